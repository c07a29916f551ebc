// content.xml in reading order. Paragraphs and headings (text:p, text:h; list items and table cells
// hold them) are lines; text:s is one or text:c blanks, text:tab a tab, text:line-break a new line.
// A footnote or endnote (text:note) comes out as lines of its own after the paragraph that holds
// it, its number (text:note-citation) left out, so that «Jo 3:16¹» stays «Jo 3:16». Left out as
// not being the document's text: deleted text kept for tracked changes (text:tracked-changes),
// comments (office:annotation), the alternative text of pictures (svg:title, svg:desc) and ruby
// annotations. Headers and footers live in styles.xml, which is not read.
#include "documentos/leitor_odt.h"

#include "documentos/arquivo_zip.h"
#include "documentos/coletor_paragrafos.h"
#include "documentos/limites.h"
#include "documentos/mensagens_documento.h"
#include "documentos/percurso_xml.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString NS_TEXTO = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s;
const QString NS_OFFICE = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"_s;
const QString NS_SVG = u"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"_s;

// A document saved with a password keeps its manifest in the clear and says there which entries
// are encrypted; content.xml itself is then not XML at all.
bool ProtegidoPorSenha(const ArquivoZip &arquivo)
{
    return arquivo.LerInicio("META-INF/manifest.xml", 1024 * 1024).contains("encryption-data");
}

int Espacos(const QXmlStreamReader &xml)
{
    const QStringView valor = xml.attributes().value(NS_TEXTO, u"c"_s);
    if (valor.isEmpty())
        return 1;
    bool numero = false;
    const int contagem = valor.toInt(&numero);
    return numero ? std::clamp(contagem, 0, limites::ESPACOS_SEGUIDOS) : 1;
}

} // namespace

TextoDocumento LerOdt(const ArquivoZip &arquivo, const QString &caminho)
{
    if (ProtegidoPorSenha(arquivo))
        return {{}, MensagemProtegidoPorSenha(caminho)};
    ColetorParagrafos coletor;
    bool aninhadoDemais = false;
    const auto visitar = [&](const QXmlStreamReader &xml) {
        const QStringView ns = xml.namespaceUri();
        const QStringView nome = xml.name();
        switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement:
            if (ns == NS_TEXTO) {
                if (nome == u"p" || nome == u"h") {
                    aninhadoDemais = !coletor.AbrirParagrafo();
                    if (aninhadoDemais)
                        return PassoXml::Parar;
                } else if (nome == u"s") {
                    coletor.Acrescentar(QString(Espacos(xml), u' '));
                } else if (nome == u"tab") {
                    coletor.Acrescentar(u'\t');
                } else if (nome == u"line-break") {
                    coletor.Acrescentar(u'\n');
                } else if (nome == u"note-citation" || nome == u"tracked-changes" || nome == u"ruby-text") {
                    return PassoXml::Pular;
                }
            } else if ((ns == NS_OFFICE && nome == u"annotation")
                       || (ns == NS_SVG && (nome == u"title" || nome == u"desc"))) {
                return PassoXml::Pular;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (ns == NS_TEXTO && (nome == u"p" || nome == u"h"))
                coletor.FecharParagrafo();
            break;
        case QXmlStreamReader::Characters:
            coletor.AcrescentarCompactando(xml.text());
            break;
        default:
            break;
        }
        return coletor.TextoDemais() ? PassoXml::Parar : PassoXml::Seguir;
    };
    EntradaZip conteudo(arquivo, "content.xml");
    const QString mensagem = PercorrerXml(conteudo, caminho, visitar);
    return {coletor.Concluir(), MensagemDaLeitura(caminho, mensagem, coletor, aninhadoDemais)};
}
