// An installed SWORD module («sword:NOME»), found the way the SWORD library finds modules
// (SWORD_PATH, ~/.sword, the system's module folders). Each verse of the module's versification
// is read raw: an OSIS entry goes through our own plain-text rules, so a dropped note between two
// words leaves a blank (SWORD's own plain rendering joins them, «Godcreated»), and «&amp;» stays
// «&». Other markups (ThML, GBF, TEI) use SWORD's plain rendering with notes and headings off.
// Books map by their OSIS names, never by their place in the versification (NRSVA, Catholic,
// Catholic2, Vulg, KJVA and LXX each order them their own way): 1 to 66, the deuterocanonical
// books 67 to 78, the Letter of Jeremiah as Baruc 6. How the versification numbers the psalms
// (Greek or Hebrew chapters, titles counted as verses or not) is written in the file's
// Informações, so that a reference finds the same psalm in it as in any other Bible. Books this program does not know (1Esd,
// PrMan, 3Macc ...) are left out and named in the summary, as are verses
// without text and verses linked to the one before. A verse without text counts as a left-out
// empty verse when a later verse of its chapter has text (Sl 46:3 of a module that joined it to
// 46:2), or when its entry holds only markup; the verses a versification has past the end of a
// translation's chapter (3 Jo 15 in NRSV), or whole chapters the module lacks, are not counted.
#include "leitor_sword/leitor_sword.h"

#include "importacao/livros.h"
#include "importacao/texto_plano.h"
#include "referencia/numeracao_salmos.h"

#include <QRegularExpression>

#include <markupfiltmgr.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Plain rendering: every option filter to its quietest value (notes, headings, Strong's off).
void DesligarOpcoes(sword::SWMgr &gerente)
{
    for (const sword::SWBuf &opcao : gerente.getGlobalOptions()) {
        const sword::StringList valores = gerente.getGlobalOptionValues(opcao.c_str());
        bool temOff = false;
        for (const sword::SWBuf &valor : valores)
            temOff = temOff || valor == "Off";
        if (temOff)
            gerente.setGlobalOption(opcao.c_str(), "Off");
        else if (!valores.empty())
            gerente.setGlobalOption(opcao.c_str(), valores.front().c_str());
    }
}

QString EntradaConf(const sword::SWModule &modulo, const char *chave)
{
    const char *valor = modulo.getConfigEntry(chave);
    return valor ? QString::fromUtf8(valor) : QString();
}

// The conf's About uses RTF's «\par» and «\qc» for layout.
QString SemRtf(QString texto)
{
    static const QRegularExpression controle(u"\\\\(par|pard|qc|ql|qr|line)\\b ?"_s);
    return texto.replace(controle, u" "_s).simplified();
}

// How a versification numbers the psalms, read from its own verse counts (libsword 1.9):
// - Greek chapters: Ps 9 joins the Hebrew 9 and 10 (39 or 40 verses against 20 or 21): Vulg,
//   LXX, Orthodox, Synodal, SynodalProt;
// - titles counted as verses: Ps 3, the same psalm in both numberings, has 9 verses against 8:
//   Catholic, Catholic2, Calvin, German, Leningrad, Luther, MT, Segond and the Greek ones above;
//   KJV, KJVA, NRSV, NRSVA and DarbyFr leave them out (Ps 3 has 8 verses, Ps 51 19).
// Synodal's verse counts differ from the Vulgate's in a few psalms (its Ps 10 has 7 verses): the
// nearest of the numberings this program knows is the one given.
NumeracaoSalmos NumeracaoDaVersificacao(const char *versificacao)
{
    NumeracaoSalmos numeracao;
    const sword::VersificationMgr::System *sistema
        = sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(versificacao ? versificacao : "KJV");
    if (!sistema)
        return numeracao;
    const int livro = sistema->getBookNumberByOSISName("Ps");
    const sword::VersificationMgr::Book *salmos = livro > 0 ? sistema->getBook(livro - 1) : nullptr;
    if (!salmos || salmos->getChapterMax() < 9)
        return numeracao;
    numeracao.Grega = salmos->getVerseMax(9) > 30;
    numeracao.TitulosContados = salmos->getVerseMax(3) >= 9;
    return numeracao;
}

QString Juntar(const QStringList &partes)
{
    QStringList presentes;
    for (const QString &parte : partes)
        if (!parte.trimmed().isEmpty() && !presentes.contains(parte.trimmed()))
            presentes << parte.trimmed();
    return presentes.join(u"; "_s);
}

class LeitorSword {
public:
    LeitorSword(const QString &nome, ColetorVersiculos &coletor) : m_nome(nome), m_coletor(coletor) {}

    void Ler()
    {
        sword::SWLog::getSystemLog()->setLogLevel(0);
        sword::SWMgr gerente(new sword::MarkupFilterMgr(sword::FMT_PLAIN));
        m_modulo = gerente.getModule(m_nome.toUtf8().constData());
        if (!m_modulo)
            throw ErroImportacao{u"Módulo SWORD desconhecido: %1 (procurado em SWORD_PATH, ~/.sword e nas pastas do "
                                 "sistema)."_s.arg(m_nome)};
        if (std::strcmp(m_modulo->getType(), "Biblical Texts") != 0)
            throw ErroImportacao{u"O módulo SWORD %1 não é uma Bíblia (tipo «%2»)."_s
                                     .arg(m_nome, QString::fromUtf8(m_modulo->getType()))};
        DesligarOpcoes(gerente);
        GravarInformacoes();

        std::unique_ptr<sword::SWKey> chaveCriada(m_modulo->createKey());
        auto *chave = dynamic_cast<sword::VerseKey *>(chaveCriada.get());
        if (!chave)
            throw ErroImportacao{u"O módulo SWORD %1 não é organizado por versículos."_s.arg(m_nome)};
        for (const auto &[chaveInfo, valor] : InformacoesDaNumeracao(NumeracaoDaVersificacao(chave->getVersificationSystem())))
            m_coletor.DefinirInformacao(chaveInfo, valor);
        chave->setIntros(false);
        std::unique_ptr<sword::VerseKey> anterior;
        sword::SWBuf brutoAnterior;
        for (chave->setPosition(sword::TOP); !chave->popError(); chave->increment()) {
            m_modulo->setKey(*chave);
            const sword::SWBuf bruto = m_modulo->getRawEntryBuf();
            // Only an entry equal to the one before can be a link; asking the index costs reads.
            const bool ligado = anterior && bruto.length() > 0 && bruto == brutoAnterior
                && m_modulo->isLinked(anterior.get(), chave);
            if (!anterior)
                anterior.reset(static_cast<sword::VerseKey *>(chave->clone()));
            else
                anterior->positionFrom(*chave);
            LerVersiculo(*chave, bruto, ligado);
            brutoAnterior = bruto;
        }
    }

private:
    void LerVersiculo(const sword::VerseKey &chave, const sword::SWBuf &bruto, bool ligado)
    {
        const QString nomeLivro = QString::fromUtf8(chave.getOSISBookName());
        const LivroDaFonte livro = LivroPorNomeOsis(nomeLivro);
        const QString texto = Texto(chave, bruto);
        if (livro.Livro == 0) {
            if (!texto.isEmpty())
                m_coletor.IgnorarLivro(nomeLivro);
            return;
        }
        const int capitulo = livro.Livro * 1000 + livro.CapituloDe(chave.getChapter());
        if (capitulo != m_capituloAtual) {
            m_capituloAtual = capitulo;
            m_vaziosPendentes = 0;
        }
        if ((ligado && !texto.isEmpty()) || m_somenteMarcacao) {
            m_coletor.IgnorarVersiculoVazio();   // its text is the verse before, or there is none
            return;
        }
        if (texto.isEmpty()) {
            ++m_vaziosPendentes;
            return;
        }
        for (; m_vaziosPendentes > 0; --m_vaziosPendentes)
            m_coletor.IgnorarVersiculoVazio();
        VersiculoImportado versiculo;
        versiculo.Livro = livro.Livro;
        versiculo.Capitulo = livro.CapituloDe(chave.getChapter());
        versiculo.Versiculo = chave.getVerse();
        versiculo.Texto = texto;
        m_coletor.Acrescentar(versiculo, [&] { return Lugar(chave); });
    }

    QString Lugar(const sword::VerseKey &chave) const
    {
        return u"módulo %1, %2 %3:%4"_s.arg(m_nome, QString::fromUtf8(chave.getOSISBookName()))
            .arg(chave.getChapter())
            .arg(chave.getVerse());
    }

    QString Texto(const sword::VerseKey &chave, const sword::SWBuf &bruto)
    {
        m_somenteMarcacao = false;
        if (bruto.length() == 0)
            return {};
        const QByteArrayView bytes(bruto.c_str(), qsizetype(bruto.length()));
        const char marcacao = m_modulo->getMarkup();
        const char codificacao = m_modulo->getEncoding();
        if ((marcacao == sword::FMT_OSIS || marcacao == sword::FMT_PLAIN)
            && (codificacao == sword::ENC_UTF8 || codificacao == sword::ENC_LATIN1)) {
            const std::optional<QString> limpo
                = TextoDeEntradaSword(bytes, marcacao == sword::FMT_OSIS, codificacao == sword::ENC_LATIN1);
            if (!limpo)
                throw ErroImportacao{u"%1: o texto não é UTF-8 válido, como o módulo declara."_s.arg(Lugar(chave))};
            m_somenteMarcacao = limpo->isEmpty();
            return *limpo;
        }
        TextoPlano plano;
        plano.AcrescentarTexto(QString::fromUtf8(m_modulo->renderText().c_str()));
        const QString limpo = plano.Concluir();
        m_somenteMarcacao = limpo.isEmpty();
        return limpo;
    }

    void GravarInformacoes()
    {
        QString nome = EntradaConf(*m_modulo, "Description");
        if (nome.isEmpty())
            nome = m_nome;
        m_coletor.DefinirInformacao(u"Nome"_s, nome);
        m_coletor.DefinirInformacao(u"Fonte"_s, Juntar({SemRtf(EntradaConf(*m_modulo, "About")),
                                                        EntradaConf(*m_modulo, "TextSource")}));
        m_coletor.DefinirInformacao(u"Licença"_s, Juntar({EntradaConf(*m_modulo, "DistributionLicense"),
                                                          EntradaConf(*m_modulo, "Copyright")}));
    }

    QString m_nome;
    ColetorVersiculos &m_coletor;
    sword::SWModule *m_modulo = nullptr;
    int m_capituloAtual = 0;
    int m_vaziosPendentes = 0;      // verses without text since the last one with text
    bool m_somenteMarcacao = false; // the last entry read had markup but no text
};

} // namespace

void QuiltoraImportarSword(const QString &modulo, ColetorVersiculos &coletor)
{
    LeitorSword(modulo, coletor).Ler();
}
