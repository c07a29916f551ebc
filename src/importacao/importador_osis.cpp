// OSIS XML: verses by osisID («Gen.1.1»), as containers (<verse osisID="Gen.1.1">…</verse>) or as
// milestones (<verse sID="Gen.1.1" osisID="Gen.1.1"/>…<verse eID="Gen.1.1"/>). Notes, titles and
// speakers are dropped, Strong's <w> and other inline markup keep only their words. Books go by
// their OSIS names (importacao/livros.h): «Tob», «Sir», «1Macc» are books 67 to 78, «EpJer» is
// Baruc 6; a book this program does not know is left out and named in the summary. The header's
// <work> gives the name, source and rights.
#include "importacao/coletor.h"
#include "importacao/livros.h"
#include "importacao/texto_plano.h"
#include "importacao/xml_comum.h"

using namespace Qt::StringLiterals;

namespace {

struct Referencia {
    QString Livro;
    int Capitulo = 0;
    int Versiculo = 0;
};

bool LerInteiro(QStringView texto, int &numero)
{
    bool ok = false;
    numero = texto.toInt(&ok);
    return ok && numero >= 0 && !texto.startsWith(u'+');
}

// «Gen.1.1», «KJV:Gen.1.1», «Gen.1.1!a», «Gen.1.1 Gen.1.2» (the first one names the verse).
bool LerOsisId(QStringView id, Referencia &referencia)
{
    id = id.trimmed();
    if (const qsizetype espaco = id.indexOf(u' '); espaco >= 0)
        id = id.left(espaco);
    if (const qsizetype obra = id.indexOf(u':'); obra >= 0)
        id = id.mid(obra + 1);
    if (const qsizetype sub = id.indexOf(u'!'); sub >= 0)
        id = id.left(sub);
    const QList<QStringView> partes = id.split(u'.');
    if (partes.size() != 3 || partes[0].isEmpty())
        return false;
    referencia.Livro = partes[0].toString();
    return LerInteiro(partes[1], referencia.Capitulo) && LerInteiro(partes[2], referencia.Versiculo)
        && referencia.Capitulo > 0 && referencia.Versiculo > 0;
}

class LeitorOsis {
public:
    LeitorOsis(QXmlStreamReader &xml, ColetorVersiculos &coletor) : m_xml(xml), m_coletor(coletor) {}

    void Ler()
    {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                Inicio();
                break;
            case QXmlStreamReader::EndElement:
                Fim();
                break;
            case QXmlStreamReader::Characters:
                if (m_ativo)
                    m_texto.AcrescentarTexto(m_xml.text());
                break;
            default:
                break;
            }
            VerificarErroXml(m_xml, m_elemento);
        }
        VerificarErroXml(m_xml, m_elemento);
        if (!m_raizVista)
            throw ErroImportacao{u"Não é um documento OSIS: falta o elemento osis."_s};
        if (m_ativo)
            ConcluirVersiculo();
        GravarInformacoes();
    }

private:
    void Inicio()
    {
        ++m_profundidade;
        const QStringView nome = m_xml.name();
        m_elemento.resize(0);   // keeps its buffer: this runs for every element
        m_elemento.append(nome);
        if (!m_raizVista) {
            if (nome != u"osis" && nome != u"osisCorpus")
                throw ErroImportacao{u"Não é um documento OSIS: o elemento raiz é %1."_s.arg(nome)};
            m_raizVista = true;
            return;
        }
        if (nome == u"osisText") {
            m_obraPrincipal = m_xml.attributes().value("osisIDWork"_L1).toString();
        } else if (nome == u"work") {
            LerObra();
        } else if (nome == u"verse") {
            InicioVersiculo();
        } else if (nome == u"chapter") {
            if (m_ativo)
                ConcluirVersiculo();   // a verse never runs into the next chapter
        } else if (m_ativo) {
            switch (TratamentoOsis(nome)) {
            case TratamentoElemento::Omitir:
                m_xml.skipCurrentElement();
                --m_profundidade;
                m_texto.MarcarOmissao();
                break;
            case TratamentoElemento::Quebra:
                m_texto.MarcarQuebra();
                break;
            case TratamentoElemento::Manter:
                break;
            }
        } else if (TratamentoOsis(nome) == TratamentoElemento::Omitir) {
            m_xml.skipCurrentElement();   // a heading between verses: nothing in it is verse text
            --m_profundidade;
        }
    }

    void Fim()
    {
        const QStringView nome = m_xml.name();
        if (m_ativo) {
            if (nome == u"verse" && m_profundidadeContainer == m_profundidade)
                ConcluirVersiculo();
            else if (nome == u"chapter")
                ConcluirVersiculo();
            else if (TratamentoOsis(nome) == TratamentoElemento::Quebra)
                m_texto.MarcarQuebra();
        }
        --m_profundidade;
    }

    void InicioVersiculo()
    {
        const QXmlStreamAttributes atributos = m_xml.attributes();
        if (atributos.hasAttribute("eID"_L1)) {
            if (m_ativo)
                ConcluirVersiculo();
            return;
        }
        if (m_ativo)
            ConcluirVersiculo();   // a milestone verse left without its end
        QStringView id = atributos.value("osisID"_L1);
        if (id.isEmpty())
            id = atributos.value("sID"_L1);
        m_lugar = LugarXml(m_xml, u"verse");
        if (!LerOsisId(id, m_referencia))
            throw ErroImportacao{u"%1: osisID inválido «%2» (esperado Livro.capítulo.versículo, como Gen.1.1)."_s
                                     .arg(m_lugar, id)};
        m_ativo = true;
        m_profundidadeContainer = atributos.hasAttribute("sID"_L1) ? -1 : m_profundidade;
        m_texto.Concluir();
    }

    void ConcluirVersiculo()
    {
        m_ativo = false;
        const QString texto = m_texto.Concluir();
        const LivroDaFonte livro = LivroPorNomeOsis(m_referencia.Livro);
        if (livro.Livro == 0) {
            m_coletor.IgnorarLivro(m_referencia.Livro);
            return;
        }
        if (texto.isEmpty()) {
            m_coletor.IgnorarVersiculoVazio();
            return;
        }
        VersiculoImportado versiculo;
        versiculo.Livro = livro.Livro;
        versiculo.Capitulo = livro.CapituloDe(m_referencia.Capitulo);
        versiculo.Versiculo = m_referencia.Versiculo;
        versiculo.Texto = texto;
        m_coletor.Acrescentar(versiculo, [this] { return m_lugar; });
    }

    // <work osisWork="…"><title/><rights/><source/>…</work>: the work that osisText names wins,
    // else the first one.
    void LerObra()
    {
        const QString obra = m_xml.attributes().value("osisWork"_L1).toString();
        QString titulo, direitos, fonte;
        while (m_xml.readNextStartElement()) {
            const QStringView nome = m_xml.name();
            m_elemento = nome.toString();
            QString *destino = nome == u"title" ? &titulo : nome == u"rights" ? &direitos : nome == u"source" ? &fonte : nullptr;
            const QString valor = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (destino && destino->isEmpty())
                *destino = valor;
        }
        VerificarErroXml(m_xml, u"work");
        --m_profundidade;
        const bool principal = !m_obraPrincipal.isEmpty() && obra == m_obraPrincipal;
        const bool vazia = titulo.isEmpty() && direitos.isEmpty() && fonte.isEmpty();
        if (m_obraEscolhida || (!principal && (vazia || m_obraVista)))
            return;
        m_titulo = titulo;
        m_direitos = direitos;
        m_fonte = fonte;
        m_obraEscolhida = principal;
        m_obraVista = true;
    }

    void GravarInformacoes()
    {
        m_coletor.DefinirInformacao(u"Nome"_s, m_titulo);
        m_coletor.DefinirInformacao(u"Fonte"_s, m_fonte);
        m_coletor.DefinirInformacao(u"Licença"_s, m_direitos);
    }

    QXmlStreamReader &m_xml;
    ColetorVersiculos &m_coletor;
    TextoPlano m_texto;
    Referencia m_referencia;
    QString m_lugar;
    QString m_elemento;
    QString m_obraPrincipal;
    QString m_titulo, m_direitos, m_fonte;
    bool m_obraEscolhida = false;   // the work osisText names was read: later ones do not count
    bool m_obraVista = false;       // a work with a title, rights or source was read
    bool m_raizVista = false;
    bool m_ativo = false;
    int m_profundidade = 0;
    int m_profundidadeContainer = -1;
};

} // namespace

void ImportarOsis(const QString &origem, ColetorVersiculos &coletor)
{
    QFile arquivo;
    AbrirXml(arquivo, origem);
    QXmlStreamReader xml(&arquivo);
    LeitorOsis(xml, coletor).Ler();
}
