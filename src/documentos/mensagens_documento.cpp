// Messages shared by the readers of each kind of document.
#include "documentos/mensagens_documento.h"

#include "documentos/coletor_paragrafos.h"
#include "documentos/limites.h"

using namespace Qt::StringLiterals;

QString MensagemNaoEDocumento(const QString &caminho)
{
    return u"%1 não é um documento de texto que o Quiltora leia (texto, ODT, DOCX ou PDF)."_s.arg(caminho);
}

QString MensagemProtegidoPorSenha(const QString &caminho)
{
    return u"%1 é um documento protegido por senha."_s.arg(caminho);
}

QString MensagemTextoDemais(const QString &caminho)
{
    return u"%1 tem texto demais: só os primeiros %2 milhões de caracteres foram lidos."_s.arg(caminho).arg(
        limites::CARACTERES / 1'000'000);
}

QString MensagemDaLeitura(const QString &caminho, const QString &mensagemDoPercurso, const ColetorParagrafos &coletor,
                          bool aninhadoDemais)
{
    if (!mensagemDoPercurso.isEmpty())
        return mensagemDoPercurso;
    if (aninhadoDemais)
        return u"%1 não foi lido por inteiro: tem mais de %2 parágrafos um dentro do outro."_s.arg(caminho).arg(
            limites::PARAGRAFOS_ANINHADOS);
    if (coletor.TextoDemais())
        return MensagemTextoDemais(caminho);
    return {};
}
