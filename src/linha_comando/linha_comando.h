// The headless command line: --imprimir (one search printed on standard output), --importar,
// --help and --version. None of them needs a display or creates a window.
#pragma once

#include <QStringList>
#include <QTextStream>

// Exit statuses of --imprimir.
enum StatusImpressao {
    ImpressaoConcluida = 0,
    ImpressaoNadaEncontrado = 1,
    ImpressaoErroNumerado = 2,
    ImpressaoUsoIncorreto = 64,
};

// True when the arguments (without the program name) ask for a headless route.
bool RotaSemJanela(const QStringList &argumentos);

// Runs a headless route; returns the process exit status.
int ExecutarSemJanela(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);

// `quiltora --imprimir 'REFERÊNCIA@PALAVRAS' [options]`; `argumentos` come after --imprimir.
int ExecutarImpressao(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);

// The Portuguese help of the command line.
QString TextoAjudaLinhaComando();
