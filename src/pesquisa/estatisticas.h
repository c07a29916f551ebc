// The statistics block that ends a search run with statistics on: times of each phase, what was
// searched, in which file, what was found and with which options.
#pragma once

#include "nucleo/opcoes.h"

#include <QDateTime>
#include <QString>

// Elapsed time as "NN' SS''" (minutes and seconds; whole hours are not shown).
QString TextoDuracao(const QDateTime &de, const QDateTime &ate);

// Line naming the reference style ("Só Referência." ... "Referência Versículo a Versículo (Depois).").
QString LinhaEstiloReferencia(qint16 referencia);

QString MontarEstatisticas(const QString &referencia, const QString &palavras, const QDateTime &inicio,
                           const QDateTime &consultaPronta, const QDateTime &transferencia,
                           const QDateTime &analise, const QString &textoAnalise, const Opcoes &opcoes,
                           qint16 pesquisaCancelada, const QDateTime &agora);
