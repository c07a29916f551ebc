// The file and what kind of document it is: it must be a regular file (a pipe or a device could
// block or never end) no larger than limites::TAMANHO_ARQUIVO; it is read once into memory, and its
// first bytes choose the reader. A ZIP is an ODT when its «mimetype» entry says so, a DOCX when it
// holds word/document.xml, and nothing this program reads otherwise.
#include "documentos/leitura_documento.h"

#include "documentos/arquivo_zip.h"
#include "documentos/leitor_docx.h"
#include "documentos/leitor_odt.h"
#include "documentos/leitor_pdf.h"
#include "documentos/limites.h"
#include "documentos/mensagens_documento.h"
#include "documentos/texto_simples.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <new>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype INICIO = 1024;
constexpr qint64 PEDACO = 1024 * 1024;

const QByteArray MIMETYPE_ODT = QByteArrayLiteral("application/vnd.oasis.opendocument.text");
const QByteArray MIMETYPE_MODELO_ODT = QByteArrayLiteral("application/vnd.oasis.opendocument.text-template");

QString MensagemGrandeDemais(const QString &caminho)
{
    return u"%1 é grande demais para ser lido (passa de %2 MB)."_s.arg(caminho).arg(
        limites::TAMANHO_ARQUIVO / (1024 * 1024));
}

// The file's bytes, or a message.
std::variant<QByteArray, QString> LerBytes(const QString &caminho)
{
    const QFileInfo informacao(caminho);
    if (!informacao.exists())
        return u"%1 não foi encontrado."_s.arg(caminho);
    if (informacao.isDir())
        return u"%1 é uma pasta, não um documento."_s.arg(caminho);
    if (!informacao.isFile())
        return u"%1 não é um arquivo comum que se possa ler como documento."_s.arg(caminho);
    if (informacao.size() > limites::TAMANHO_ARQUIVO)
        return MensagemGrandeDemais(caminho);
    if (!informacao.isReadable())
        return u"não há permissão para ler %1."_s.arg(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return u"não foi possível ler %1: %2"_s.arg(caminho, arquivo.errorString());
    // The size may have changed since it was asked (or be 0 for a file the kernel makes up as it
    // is read): the limit is kept while reading.
    QByteArray bytes;
    bytes.reserve(qsizetype(informacao.size()));
    for (;;) {
        const QByteArray pedaco = arquivo.read(PEDACO);
        if (arquivo.error() != QFileDevice::NoError)
            return u"não foi possível ler %1: %2"_s.arg(caminho, arquivo.errorString());
        if (pedaco.isEmpty())
            return bytes;
        if (bytes.size() + pedaco.size() > limites::TAMANHO_ARQUIVO)
            return MensagemGrandeDemais(caminho);
        bytes += pedaco;
    }
}

TextoDocumento LerZip(const QByteArray &bytes, const QString &caminho)
{
    const ArquivoZip arquivo(bytes);
    if (arquivo.EntradasDemais())
        return {{}, u"%1 não foi lido: é um arquivo ZIP com mais de %2 partes, o que nenhum documento tem."_s.arg(caminho).arg(
                        limites::ENTRADAS_ZIP)};
    if (!arquivo.Aberto())
        return {{}, u"%1 está danificado: é um arquivo ZIP (como um ODT ou um DOCX) que não pôde ser aberto."_s.arg(
                        caminho)};
    const QByteArray mimetype = arquivo.LerInicio("mimetype", 200).trimmed();
    if (mimetype == MIMETYPE_ODT || mimetype == MIMETYPE_MODELO_ODT)
        return LerOdt(arquivo, caminho);
    if (arquivo.Contem("word/document.xml"))
        return LerDocx(arquivo, caminho);
    return {{}, MensagemNaoEDocumento(caminho)};
}

// An Office file saved with a password is an OLE compound file holding the encrypted package.
bool OfficeProtegido(const QByteArray &bytes)
{
    static const QByteArray pacote = QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    return bytes.contains(pacote);
}

TextoDocumento LerConteudo(const QByteArray &bytes, const QString &caminho)
{
    switch (TipoDoConteudo(bytes)) {
    case TipoDocumento::Zip:
        return LerZip(bytes, caminho);
    case TipoDocumento::Pdf:
        return LerPdf(bytes, caminho);
    case TipoDocumento::WordAntigo:
        if (OfficeProtegido(bytes))
            return {{}, MensagemProtegidoPorSenha(caminho)};
        return {{}, u"%1 é um documento do Word 97-2003 (.doc), que o Quiltora não lê: salve-o como DOCX ou ODT."_s.arg(
                        caminho)};
    case TipoDocumento::Texto:
        break;
    }
    return LerTextoSimples(bytes, caminho);
}

} // namespace

TipoDocumento TipoDoConteudo(QByteArrayView inicio)
{
    if (inicio.startsWith("PK\x03\x04") || inicio.startsWith("PK\x05\x06"))
        return TipoDocumento::Zip;
    if (inicio.first(std::min(inicio.size(), INICIO)).contains("%PDF-"))
        return TipoDocumento::Pdf;
    if (inicio.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return TipoDocumento::WordAntigo;
    return TipoDocumento::Texto;
}

TextoDocumento LerDocumento(const QString &caminho)
{
    // The readers below call libzip, poppler and Qt, which report running out of memory (or worse)
    // by throwing; this is where the document's reading meets its caller, across a C entry point
    // too, and no exception crosses it.
    try {
        std::variant<QByteArray, QString> lido = LerBytes(caminho);
        if (const QString *mensagem = std::get_if<QString>(&lido))
            return {{}, *mensagem};
        return LerConteudo(std::get<QByteArray>(lido), caminho);
    } catch (const std::bad_alloc &) {
        return {{}, u"não houve memória para ler %1."_s.arg(caminho)};
    } catch (const std::exception &) {
        return {{}, u"não foi possível ler %1: erro inesperado ao interpretá-lo."_s.arg(caminho)};
    }
}

void QuiltoraLerDocumento(const QString &caminho, TextoDocumento &documento)
{
    documento = LerDocumento(caminho);
}
