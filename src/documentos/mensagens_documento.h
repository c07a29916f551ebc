// The messages more than one reader gives, in the user's words, each naming the document.
#pragma once

#include <QString>

class ColetorParagrafos;

QString MensagemNaoEDocumento(const QString &caminho);
QString MensagemProtegidoPorSenha(const QString &caminho);
QString MensagemTextoDemais(const QString &caminho);

// Why a walk over paragraphs stopped short: the walk's own message, or the collector's limits
// ("" when the document was read whole).
QString MensagemDaLeitura(const QString &caminho, const QString &mensagemDoPercurso, const ColetorParagrafos &coletor,
                          bool aninhadoDemais);
