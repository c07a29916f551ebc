// WordprocessingML, transitional or strict. Paragraphs (w:p; table cells hold them) are lines;
// only runs' text (w:t) is text, plus w:tab and w:ptab (a tab), w:br and w:cr (a new line) and
// w:noBreakHyphen («-»); w:softHyphen and w:sym give nothing. Tracked changes read as accepted:
// inserted text stays, deleted (w:del) and moved-away (w:moveFrom) text is left out. Of a text box
// written twice (mc:AlternateContent), the first choice is read and the fallback left out.
// Footnotes and endnotes follow the body, in their files' order, their separators left out; a note
// mark in the body is an element without text, so «Jo 3:16¹» stays «Jo 3:16». Headers, footers
// and comments are not read.
#include "documentos/leitor_docx.h"

#include "documentos/arquivo_zip.h"
#include "documentos/coletor_paragrafos.h"
#include "documentos/mensagens_documento.h"
#include "documentos/percurso_xml.h"

using namespace Qt::StringLiterals;

namespace {

const QString NS_WORD = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s;
const QString NS_WORD_ESTRITO = u"http://purl.oclc.org/ooxml/wordprocessingml/main"_s;
const QString NS_COMPATIBILIDADE = u"http://schemas.openxmlformats.org/markup-compatibility/2006"_s;

// The elements whose whole content is left out: deleted and moved-away text, and properties
// (w:pPr holds tab stops, w:tab too, that are not tabs in the text).
bool Omitido(QStringView nome)
{
    return nome == u"del" || nome == u"moveFrom" || nome == u"pPr" || nome == u"rPr" || nome == u"instrText"
        || nome == u"delText" || nome == u"delInstrText";
}

// The separator lines Word keeps as notes of their own in footnotes.xml and endnotes.xml.
bool NotaSeparadora(const QXmlStreamReader &xml)
{
    const QStringView tipo = xml.attributes().value(xml.namespaceUri().toString(), u"type"_s);
    return tipo == u"separator" || tipo == u"continuationSeparator" || tipo == u"continuationNotice";
}

class LeitorDocx {
public:
    explicit LeitorDocx(const QString &caminho) : m_caminho(caminho) {}

    // "" when the entry was read whole (or is missing and `obrigatoria` is false).
    QString LerEntrada(const ArquivoZip &arquivo, const char *nome, bool obrigatoria)
    {
        if (!obrigatoria && !arquivo.Contem(nome))
            return {};
        EntradaZip entrada(arquivo, nome);
        const QString mensagem
            = PercorrerXml(entrada, m_caminho, [this](const QXmlStreamReader &xml) { return Visitar(xml); });
        return MensagemDaLeitura(m_caminho, mensagem, m_coletor, m_aninhadoDemais);
    }

    QString Concluir() { return m_coletor.Concluir(); }

private:
    PassoXml Visitar(const QXmlStreamReader &xml)
    {
        const QStringView ns = xml.namespaceUri();
        const QStringView nome = xml.name();
        if (ns == NS_COMPATIBILIDADE)
            return xml.isStartElement() && nome == u"Fallback" ? PassoXml::Pular : PassoXml::Seguir;
        const bool word = ns == NS_WORD || ns == NS_WORD_ESTRITO;
        switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement:
            if (!word)
                break;
            if (nome == u"p") {
                m_aninhadoDemais = !m_coletor.AbrirParagrafo();
                if (m_aninhadoDemais)
                    return PassoXml::Parar;
            } else if (nome == u"t") {
                m_noTexto = true;
            } else if (nome == u"tab" || nome == u"ptab") {
                m_coletor.Acrescentar(u'\t');
            } else if (nome == u"br" || nome == u"cr") {
                m_coletor.Acrescentar(u'\n');
            } else if (nome == u"noBreakHyphen") {
                m_coletor.Acrescentar(u'-');
            } else if (Omitido(nome) || ((nome == u"footnote" || nome == u"endnote") && NotaSeparadora(xml))) {
                return PassoXml::Pular;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (word && nome == u"p")
                m_coletor.FecharParagrafo();
            else if (word && nome == u"t")
                m_noTexto = false;
            break;
        case QXmlStreamReader::Characters:
            if (m_noTexto)
                m_coletor.Acrescentar(xml.text());
            break;
        default:
            break;
        }
        return m_coletor.TextoDemais() ? PassoXml::Parar : PassoXml::Seguir;
    }

    QString m_caminho;
    ColetorParagrafos m_coletor;
    bool m_noTexto = false;   // inside a w:t
    bool m_aninhadoDemais = false;
};

} // namespace

TextoDocumento LerDocx(const ArquivoZip &arquivo, const QString &caminho)
{
    LeitorDocx leitor(caminho);
    QString mensagem = leitor.LerEntrada(arquivo, "word/document.xml", true);
    if (mensagem.isEmpty())
        mensagem = leitor.LerEntrada(arquivo, "word/footnotes.xml", false);
    if (mensagem.isEmpty())
        mensagem = leitor.LerEntrada(arquivo, "word/endnotes.xml", false);
    return {leitor.Concluir(), mensagem};
}
