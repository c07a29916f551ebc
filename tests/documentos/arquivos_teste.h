// The small files the document reader's tests make for themselves: ZIPs written with libzip (ODT and
// DOCX around a fragment of XML, a zip bomb), PDFs written by hand, texts in other encodings.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringEncoder>

#include <utility>

#include <zip.h>

namespace arquivos_teste {

using Entradas = QList<std::pair<QByteArray, QByteArray>>;   // name, contents

// A ZIP of `entradas`, in that order, deflated (the «mimetype» of an ODT too: the reader does not
// mind). False if libzip could not write it.
inline bool CriarZip(const QString &caminho, const Entradas &entradas)
{
    int erro = 0;
    zip_t *arquivo = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!arquivo)
        return false;
    for (const auto &[nome, conteudo] : entradas) {
        zip_source_t *fonte = zip_source_buffer(arquivo, conteudo.constData(), zip_uint64_t(conteudo.size()), 0);
        if (!fonte || zip_file_add(arquivo, nome.constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(fonte);
            zip_discard(arquivo);
            return false;
        }
    }
    return zip_close(arquivo) == 0;   // the contents are read here: `entradas` lives until then
}

inline const QByteArray MIMETYPE_ODT = QByteArrayLiteral("application/vnd.oasis.opendocument.text");

// content.xml with `corpo` inside office:text.
inline QByteArray ConteudoOdt(const QString &corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
           "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.3\">"
           "<office:body><office:text>"
        + corpo.toUtf8() + "</office:text></office:body></office:document-content>\n";
}

inline bool CriarOdt(const QString &caminho, const QString &corpo, const QByteArray &mimetype = MIMETYPE_ODT)
{
    return CriarZip(caminho, {{"mimetype", mimetype}, {"content.xml", ConteudoOdt(corpo)}});
}

inline QByteArray AbrirWord(const char *raiz)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:") + raiz
        + " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
          "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
          "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">";
}

// word/document.xml with `corpo` inside w:body; footnotes.xml and endnotes.xml with `rodape` and
// `finais` inside their root, each left out when null.
inline bool CriarDocx(const QString &caminho, const QString &corpo, const QString &rodape = {}, const QString &finais = {})
{
    Entradas entradas{{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
                      {"word/document.xml", AbrirWord("document") + "<w:body>" + corpo.toUtf8() + "</w:body></w:document>"}};
    if (!rodape.isNull())
        entradas.append({"word/footnotes.xml", AbrirWord("footnotes") + rodape.toUtf8() + "</w:footnotes>"});
    if (!finais.isNull())
        entradas.append({"word/endnotes.xml", AbrirWord("endnotes") + finais.toUtf8() + "</w:endnotes>"});
    return CriarZip(caminho, entradas);
}

// A PDF of `paginas` pages; the first shows `primeira` and the last `ultima` (Helvetica, ASCII),
// the others nothing. The cross-reference table is exact, so poppler needs no repair.
inline QByteArray MontarPdf(int paginas, const QByteArray &primeira, const QByteArray &ultima = {})
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    const auto objeto = [&](const QByteArray &corpo) {
        posicoes.append(pdf.size());
        pdf += QByteArray::number(posicoes.size()) + " 0 obj\n" + corpo + "\nendobj\n";
    };
    const auto conteudo = [](const QByteArray &texto) {
        const QByteArray fluxo = "BT /F1 12 Tf 72 720 Td (" + texto + ") Tj ET";
        return "<< /Length " + QByteArray::number(fluxo.size()) + " >>\nstream\n" + fluxo + "\nendstream";
    };
    QByteArray filhas;
    for (int pagina = 0; pagina < paginas; ++pagina)
        filhas += QByteArray::number(5 + pagina) + " 0 R ";
    objeto("<< /Type /Catalog /Pages 2 0 R >>");
    objeto("<< /Type /Pages /Kids [" + filhas + "] /Count " + QByteArray::number(paginas) + " >>");
    objeto(conteudo(primeira));
    objeto(conteudo(ultima));
    const QByteArray recursos = " /MediaBox [0 0 612 792] /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 "
                                "/BaseFont /Helvetica >> >> >>";
    for (int pagina = 0; pagina < paginas; ++pagina) {
        QByteArray corpo = "<< /Type /Page /Parent 2 0 R" + recursos;
        if (pagina == 0 && !primeira.isEmpty())
            corpo += " /Contents 3 0 R";
        else if (pagina == paginas - 1 && !ultima.isEmpty())
            corpo += " /Contents 4 0 R";
        objeto(corpo + " >>");
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(posicoes.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype posicao : posicoes)
        pdf += QByteArray::number(posicao).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(posicoes.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// `texto` in UTF-16 with its byte order mark.
inline QByteArray Utf16ComMarca(const QString &texto, bool bigEndian)
{
    QStringEncoder codificador(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                               QStringConverter::Flag::WriteBom);
    return codificador.encode(texto);
}

inline bool Gravar(const QString &caminho, const QByteArray &bytes)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) && arquivo.write(bytes) == bytes.size();
}

} // namespace arquivos_teste
