// Zefania XML: <XMLBIBLE><INFORMATION>…</INFORMATION><BIBLEBOOK bnumber="1"><CHAPTER cnumber="1">
// <VERS vnumber="1">…</VERS>. bnumber 1 to 66 is the book. Zefania has no fixed numbers past 66,
// so a higher one goes by the book's name (bname, in Portuguese, English or German, or an OSIS
// or USFM identifier) where the file gives one, and otherwise by the numbers Zefania files
// commonly use, with a warning; a book known neither way is left out and named in the summary.
// Notes, cross references and captions are dropped, <STYLE> and Strong's <gr> keep their words.
#include "importacao/coletor.h"
#include "importacao/livros.h"
#include "importacao/texto_plano.h"
#include "referencia/nomes_usuais.h"
#include "importacao/xml_comum.h"

using namespace Qt::StringLiterals;

namespace {

class LeitorZefania {
public:
    LeitorZefania(QXmlStreamReader &xml, ColetorVersiculos &coletor) : m_xml(xml), m_coletor(coletor) {}

    void Ler()
    {
        // The reader's own parse error is checked before concluding that the document holds no
        // element at all, so a malformed file is not reported as an empty one.
        if (!m_xml.readNextStartElement()) {
            VerificarErroXml(m_xml, {});
            throw ErroImportacao{u"Não é um documento Zefania: não há elementos."_s};
        }
        // The root name is compared without case, as are all element names here through Nome, so
        // «xmlbible» is accepted too.
        if (m_xml.name().compare(u"XMLBIBLE", Qt::CaseInsensitive) != 0)
            throw ErroImportacao{u"Não é um documento Zefania: o elemento raiz é %1."_s.arg(m_xml.name())};
        // The biblename attribute is only the fallback name: LerInformacoes overwrites m_nome with
        // a non-empty title, and INFORMATION is read after this attribute.
        m_nome = m_xml.attributes().value("biblename"_L1).toString();
        // Children other than INFORMATION and BIBLEBOOK are skipped whole, subtree included.
        while (m_xml.readNextStartElement()) {
            if (Nome(u"INFORMATION"))
                LerInformacoes();
            else if (Nome(u"BIBLEBOOK"))
                LerLivro();
            else
                m_xml.skipCurrentElement();
        }
        VerificarErroXml(m_xml, u"XMLBIBLE");
        m_coletor.DefinirInformacao(u"Nome"_s, m_nome);
        m_coletor.DefinirInformacao(u"Fonte"_s, m_fonte);
        m_coletor.DefinirInformacao(u"Licença"_s, m_direitos);
    }

private:
    bool Nome(QStringView nome) const { return m_xml.name().compare(nome, Qt::CaseInsensitive) == 0; }

    // Being [[noreturn]] lets Numero return its value straight after the check, with no dummy
    // return on the failing path.
    [[noreturn]] void Falhar(QStringView elemento, const QString &motivo) const
    {
        throw ErroImportacao{u"%1: %2"_s.arg(LugarXml(m_xml, elemento), motivo)};
    }

    // The value is trimmed before conversion, so « 3 » reads as 3; an empty, non-numeric, zero or
    // negative value aborts the import with the element's location.
    int Numero(QStringView elemento, QStringView atributo) const
    {
        const QStringView valor = m_xml.attributes().value(atributo.toString());
        bool ok = false;
        const int numero = valor.trimmed().toInt(&ok);
        if (!ok || numero < 1)
            Falhar(elemento, u"atributo %1 inválido «%2»."_s.arg(atributo, valor));
        return numero;
    }

    void LerInformacoes()
    {
        while (m_xml.readNextStartElement()) {
            // A title, rights or source element with non-empty text overwrites any earlier one, so
            // the last of each wins; the text of nested children is included and blanks are
            // collapsed.
            QString *destino = Nome(u"title") ? &m_nome : Nome(u"rights") ? &m_direitos : Nome(u"source") ? &m_fonte : nullptr;
            const QString valor = m_xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (destino && !valor.isEmpty())
                *destino = valor;
        }
        VerificarErroXml(m_xml, u"INFORMATION");
    }

    void LerLivro()
    {
        const int numero = Numero(u"BIBLEBOOK", u"bnumber");
        const QString nomeLivro = m_xml.attributes().value("bname"_L1).toString().trimmed();
        LivroDaFonte livro{numero, 0};
        // Past ULTIMO_LIVRO_COMUM a bname, when present, decides alone: bnumber 69 with bname
        // «Tobit» is book 67, with no bname it is 67 by number with a warning, and with an unknown
        // bname it is 0 and its verses are ignored.
        if (numero > ULTIMO_LIVRO_COMUM) {
            if (!nomeLivro.isEmpty()) {
                livro = LivroDeuterocanonicoPorNome(nomeLivro);
            } else {
                livro = LivroPorNumeroZefania(numero);
                // The warning is given only when the number was mapped; an unmapped book is
                // reported verse by verse through IgnorarLivro.
                if (livro.Livro != 0)
                    m_coletor.Avisar(u"o livro %1 do arquivo Zefania não tem nome (bname) e foi lido como %2, pelo número "
                                     "que os arquivos Zefania costumam dar a ele; confira."_s
                                         .arg(numero)
                                         .arg(livro.Capitulo != 0 ? u"%1 %2"_s.arg(NomeDoLivro(livro.Livro)).arg(livro.Capitulo)
                                                                  : NomeDoLivro(livro.Livro)));
            }
        }
        // Names the book in the summary: its bname, or «livro 69» when it has none.
        const QString identificador = nomeLivro.isEmpty() ? u"livro %1"_s.arg(numero) : nomeLivro;
        while (m_xml.readNextStartElement()) {
            if (!Nome(u"CHAPTER")) {
                m_xml.skipCurrentElement();
                continue;
            }
            // Chapter and verse numbers are validated even in a book that will be ignored, so a
            // bad cnumber there still aborts the import.
            const int capitulo = Numero(u"CHAPTER", u"cnumber");
            while (m_xml.readNextStartElement()) {
                if (!Nome(u"VERS")) {
                    m_xml.skipCurrentElement();   // CAPTION, PROLOG, REMARK between verses
                    continue;
                }
                VersiculoImportado versiculo;
                versiculo.Livro = livro.Livro;
                versiculo.Capitulo = livro.CapituloDe(capitulo);
                // The number and the location are taken while VERS is still the current start
                // element; LerTexto moves the reader past it.
                versiculo.Versiculo = Numero(u"VERS", u"vnumber");
                const QString lugar = LugarXml(m_xml, u"VERS");
                // The text is read even when the verse is dropped, to consume the VERS up to its
                // end tag.
                versiculo.Texto = LerTexto();
                if (livro.Livro == 0)
                    m_coletor.IgnorarLivro(identificador);
                else if (versiculo.Texto.isEmpty())
                    m_coletor.IgnorarVersiculoVazio();
                else
                    m_coletor.Acrescentar(versiculo, [&lugar] { return lugar; });
            }
            VerificarErroXml(m_xml, u"CHAPTER");
        }
        VerificarErroXml(m_xml, u"BIBLEBOOK");
    }

    // The text of the current VERS, up to its end tag.
    QString LerTexto()
    {
        // Depth 1 stands for the VERS itself and drops to 0 at its end tag. Omitted elements are
        // consumed whole by skipCurrentElement, end tag included, so they never change the depth.
        int profundidade = 1;
        // The atEnd guard stops a truncated or broken document; the check after the loop then
        // reports it.
        while (profundidade > 0 && !m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                switch (TratamentoZefania(m_xml.name())) {
                case TratamentoElemento::Omitir:
                    m_xml.skipCurrentElement();
                    m_texto.MarcarOmissao();
                    break;
                case TratamentoElemento::Quebra:
                    m_texto.MarcarQuebra();
                    ++profundidade;
                    break;
                case TratamentoElemento::Manter:
                    ++profundidade;
                    break;
                }
                break;
            case QXmlStreamReader::EndElement:
                --profundidade;
                if (TratamentoZefania(m_xml.name()) == TratamentoElemento::Quebra)
                    m_texto.MarcarQuebra();
                break;
            case QXmlStreamReader::Characters:
                m_texto.AcrescentarTexto(m_xml.text());
                break;
            default:
                break;
            }
        }
        VerificarErroXml(m_xml, u"VERS");
        // Returns the verse's plain text; the same TextoPlano is reused for the next verse.
        return m_texto.Concluir();
    }

    QXmlStreamReader &m_xml;
    ColetorVersiculos &m_coletor;
    TextoPlano m_texto;
    QString m_nome, m_fonte, m_direitos;
};

} // namespace

void ImportarZefania(const QString &origem, ColetorVersiculos &coletor)
{
    QFile arquivo;
    AbrirXml(arquivo, origem);
    QXmlStreamReader xml(&arquivo);
    LeitorZefania(xml, coletor).Ler();
}
