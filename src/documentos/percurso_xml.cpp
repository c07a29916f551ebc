// The walk over an XML entry: fed to QXmlStreamReader piece by piece as libzip decompresses it.
// QXmlStreamReader fetches no external entity and caps the expansion of internal ones; the depth
// of elements is capped here, because nothing else bounds the reader's own stack of open tags.
#include "documentos/percurso_xml.h"

#include "documentos/arquivo_zip.h"
#include "documentos/limites.h"

using namespace Qt::StringLiterals;

namespace {

QString XmlInvalido(const QString &caminho, const EntradaZip &entrada, const QXmlStreamReader &xml)
{
    return u"%1 está danificado: a parte «%2» do documento não é um XML bem formado (linha %3, coluna %4); "
           "o texto dali em diante não foi lido."_s.arg(caminho, QString::fromUtf8(entrada.Nome()))
        .arg(xml.lineNumber())
        .arg(xml.columnNumber());
}

} // namespace

QString PercorrerXml(EntradaZip &entrada, const QString &caminho, const VisitanteXml &visitante)
{
    QXmlStreamReader xml;
    int profundidade = 0;
    int pulando = 0;   // how deep inside a left-out element; 0 outside one
    for (;;) {
        xml.readNext();
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const QByteArray pedaco = entrada.Ler();
            if (!pedaco.isEmpty()) {
                xml.addData(pedaco);
                continue;
            }
            if (entrada.Situacao() != EntradaZip::Estado::Concluida)
                return entrada.Mensagem(caminho);
            return XmlInvalido(caminho, entrada, xml);   // the entry ended inside the document
        }
        if (xml.hasError())
            return XmlInvalido(caminho, entrada, xml);
        switch (xml.tokenType()) {
        case QXmlStreamReader::EndDocument:
            return {};
        case QXmlStreamReader::StartElement:
            if (++profundidade > limites::PROFUNDIDADE_XML)
                return u"%1 não foi lido por inteiro: a parte «%2» do documento tem mais de %3 elementos um dentro "
                       "do outro."_s.arg(caminho, QString::fromUtf8(entrada.Nome()))
                    .arg(limites::PROFUNDIDADE_XML);
            if (pulando > 0) {
                ++pulando;
                break;
            }
            switch (visitante(xml)) {
            case PassoXml::Seguir: break;
            case PassoXml::Pular: pulando = 1; break;
            case PassoXml::Parar: return {};
            }
            break;
        case QXmlStreamReader::EndElement:
            --profundidade;
            if (pulando > 0) {
                --pulando;
                break;
            }
            if (visitante(xml) == PassoXml::Parar)
                return {};
            break;
        case QXmlStreamReader::Characters:
            if (pulando == 0 && visitante(xml) == PassoXml::Parar)
                return {};
            break;
        default:
            break;
        }
    }
}
