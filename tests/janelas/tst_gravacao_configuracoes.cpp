// When the windows write the settings file: the program's settings read once and held in memory,
// closing the main window writes the file once (not once per key), an option stored as soon as it
// changes is one write, opening the window writes nothing, and the keys and texts that reach the
// store are the ones the key-by-key store got.
#include "apoio_janelas.h"
#include "apoio/configuracao_memoria.h"
#include "apoio/vigia_arquivo.h"
#include "nucleo/preferencias.h"
#include "janelas/acoes_resultado.h"

#include <QAction>
#include <QCheckBox>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString PESQUISA = u"PESQUISA"_s;

// A search from the main window as a user makes it, then an option ticked and the window moved:
// every kind of thing the closing saves has changed.
void UsarJanela(QLTR &janela)
{
    Digitar(Editor(janela.CaixaReferencia()), u"Jo 3:16"_s);
    Digitar(Editor(janela.CaixaPalavras()), u"amou"_s);
    QTest::keyClick(Editor(janela.CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(janela));
    QTest::mouseClick(janela.CaixaMinuciosa(), Qt::LeftButton);
    janela.move(90, 60);
}

} // namespace

class TesteGravacaoConfiguracoes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fecharGravaOArquivoUmaVez();
    void fecharGravaUmLote();
    void mesmosValoresQueAntes();
    void opcaoGravaNaHora_data();
    void opcaoGravaNaHora();
    void abrirNaoGrava();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
};

void TesteGravacaoConfiguracoes::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteGravacaoConfiguracoes::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

// The real file, watched by the kernel: the history, the options and the place reach it in one
// write when the main window closes.
void TesteGravacaoConfiguracoes::fecharGravaOArquivoUmaVez()
{
    PastaConfiguracao pasta;
    {
        ConfiguracaoQt arquivo;
        arquivo.Gravar(PESQUISA, u"ARQUIVO"_s, m_biblia);
    }
    ConfiguracaoQt arquivo;
    Preferencias preferencias(arquivo);
    AmbienteJanelas ambiente(preferencias);
    auto janela = ambiente.Iniciar();
    UsarJanela(*janela);
    VigiaArquivo vigia(QFileInfo(pasta.ArquivoIni()).absolutePath(), u"QuilApp.ini"_s);
    QVERIFY(vigia.Valido());
    janela->close();
    QCOMPARE(ambiente.encerramentos, 1);
    QCOMPARE(vigia.Gravacoes(), 1);
    QVERIFY(!preferencias.Pendente());

    const QSettings disco(pasta.ArquivoIni(), QSettings::IniFormat);
    QCOMPARE(disco.value(u"PESQUISA/REFBIB0"_s).toString(), u"Jo 3:16"_s);
    QCOMPARE(disco.value(u"PESQUISA/ENC0"_s).toString(), u"amou"_s);
    QCOMPARE(disco.value(u"PESQUISA/ENC1"_s).toString(), QString());
    QVERIFY(disco.contains(u"PESQUISA/ENC1"_s));
    QCOMPARE(disco.value(u"PESQUISA/MINUCIOSA"_s).toString(), u"1"_s);
    QCOMPARE(disco.value(u"PESQUISA/LIVROPADRÃO"_s).toString(), u"43"_s);
    QCOMPARE(disco.value(u"PESQUISA/ARQUIVO"_s).toString(), m_biblia);
    QCOMPARE(ConverterPosicao(disco.value(u"PESQUISA/ESQUERDA"_s).toString()), float(PixelsParaTwipsX(90)));
    ambiente.banco.Fechar();
}

// Through the store's test double: the closing is one GravarVarios and no single writes.
void TesteGravacaoConfiguracoes::fecharGravaUmLote()
{
    ConfiguracaoMemoria armazem;
    armazem.Definir(PESQUISA, u"ARQUIVO"_s, m_biblia);
    Preferencias preferencias(armazem);
    AmbienteJanelas ambiente(preferencias);
    auto janela = ambiente.Iniciar();
    UsarJanela(*janela);
    const int lotes = armazem.Lotes();
    armazem.LimparAcessos();
    janela->close();
    QCOMPARE(armazem.Lotes(), lotes + 1);
    QCOMPARE(armazem.GravacoesAvulsas(), 0);
    QCOMPARE(armazem.LeiturasCompletas(), 1);
    const QStringList gravadas = armazem.Gravacoes();
    for (const QString &esperada : {u"PESQUISA/REFBIB0=Jo 3:16"_s, u"PESQUISA/ENC0=amou"_s, u"PESQUISA/MINUCIOSA=1"_s,
                                    u"PESQUISA/LIVROPADRÃO=43"_s})
        QVERIFY2(gravadas.contains(esperada), qPrintable(gravadas.join(u", "_s)));
    ambiente.banco.Fechar();
}

// The same use of the window with the settings in memory and with the key-by-key store: the
// store ends up holding the same keys with the same texts.
void TesteGravacaoConfiguracoes::mesmosValoresQueAntes()
{
    const auto usar = [this](Configuracao &configuracao) {
        AmbienteJanelas ambiente(configuracao);
        auto janela = ambiente.Iniciar();
        UsarJanela(*janela);
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F2);
        QTest::mouseClick(janela->BotaoPainel(), Qt::LeftButton);   // the panel back, for the check boxes
        QTest::mouseClick(janela->CaixaSempreVisivel(), Qt::LeftButton);
        janela->close();
        ambiente.banco.Fechar();
    };
    ConfiguracaoMemoria antes;
    antes.Definir(PESQUISA, u"ARQUIVO"_s, m_biblia);
    usar(antes);
    ConfiguracaoMemoria armazem;
    armazem.Definir(PESQUISA, u"ARQUIVO"_s, m_biblia);
    {
        Preferencias preferencias(armazem);
        usar(preferencias);
    }
    QCOMPARE(armazem.QuantidadeDeChaves(), antes.QuantidadeDeChaves());
    QStringList chaves;
    for (int i = 0; i < 10; ++i)
        chaves << u"REFBIB%1"_s.arg(i) << u"ENC%1"_s.arg(i);
    chaves << u"ARQUIVO"_s << u"MINUCIOSA"_s << u"MULTIPLA"_s << u"ESTATISTICAS"_s << u"ASPAS"_s << u"REFERENCIA"_s
           << u"MARCARPALAVRAS"_s << u"QUEBRALINHA"_s << u"LIVROPADRÃO"_s << u"ORDEMDIGITADA"_s << u"CATOLICA"_s
           << u"IGNORARACENTOS"_s << u"TOPO"_s << u"ESQUERDA"_s << u"VR"_s << u"SempreVisível"_s;
    for (const QString &chave : std::as_const(chaves)) {
        QVERIFY2(armazem.Contem(PESQUISA, chave), qPrintable(chave));
        QCOMPARE(armazem.Valor(PESQUISA, chave), antes.Valor(PESQUISA, chave));
    }
}

void TesteGravacaoConfiguracoes::opcaoGravaNaHora_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QString>("valor");
    QTest::newRow("Sempre Visível") << u"SV"_s << u"PESQUISA/SempreVisível"_s << u"1"_s;
    QTest::newRow("monitor") << u"CAT"_s << u"PESQUISA/AT"_s << u"1"_s;
    QTest::newRow("painel (F2)") << u"F2"_s << u"PESQUISA/VR"_s << u"0"_s;
    QTest::newRow("letra do resultado") << u"ZOOM"_s << u"VISUALIZATEXTO/ZOOM"_s << u"1"_s;
    QTest::newRow("lugar do resultado") << u"RESULTADO"_s << u"VISUALIZATEXTO/LARGURA"_s << QString();
}

// An option that has always been stored as soon as it changes is still stored then: one write of
// the file each time, with the key in it.
void TesteGravacaoConfiguracoes::opcaoGravaNaHora()
{
    QFETCH(QString, acao);
    QFETCH(QString, chave);
    QFETCH(QString, valor);
    PastaConfiguracao pasta;
    {
        ConfiguracaoQt arquivo;
        arquivo.Gravar(PESQUISA, u"ARQUIVO"_s, m_biblia);
    }
    ConfiguracaoQt arquivo;
    Preferencias preferencias(arquivo);
    AmbienteJanelas ambiente(preferencias);
    auto janela = ambiente.Iniciar();
    VigiaArquivo vigia(QFileInfo(pasta.ArquivoIni()).absolutePath(), u"QuilApp.ini"_s);
    QVERIFY(vigia.Valido());
    const int antes = vigia.Gravacoes();
    if (acao == u"SV"_s) {
        QTest::mouseClick(janela->CaixaSempreVisivel(), Qt::LeftButton);
    } else if (acao == u"CAT"_s) {
        QTest::mouseClick(janela->CaixaMonitor(), Qt::LeftButton);
    } else if (acao == u"F2"_s) {
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F2);
    } else {
        VisuRap &resultado = janela->Resultado().Janela();
        resultado.show();
        if (acao == u"ZOOM"_s) {
            resultado.Acoes().Aumentar->trigger();
        } else {
            resultado.resize(420, 310);
            resultado.close();
        }
    }
    QCOMPARE(vigia.Gravacoes() - antes, 1);
    QVERIFY(!preferencias.Pendente());
    const QSettings disco(pasta.ArquivoIni(), QSettings::IniFormat);
    QVERIFY2(disco.contains(chave), qPrintable(chave));
    if (!valor.isEmpty())
        QCOMPARE(disco.value(chave).toString(), valor);
    janela->close();
    ambiente.banco.Fechar();
}

// Opening the window on settings it wrote itself reads them and writes nothing.
void TesteGravacaoConfiguracoes::abrirNaoGrava()
{
    PastaConfiguracao pasta;
    {
        ConfiguracaoQt arquivo;
        arquivo.Gravar(PESQUISA, u"ARQUIVO"_s, m_biblia);
        Preferencias preferencias(arquivo);
        AmbienteJanelas ambiente(preferencias);
        auto janela = ambiente.Iniciar();
        UsarJanela(*janela);
        janela->close();
        ambiente.banco.Fechar();
    }
    VigiaArquivo vigia(QFileInfo(pasta.ArquivoIni()).absolutePath(), u"QuilApp.ini"_s);
    QVERIFY(vigia.Valido());
    ConfiguracaoQt arquivo;
    Preferencias preferencias(arquivo);
    AmbienteJanelas ambiente(preferencias);
    auto janela = ambiente.Iniciar();
    QCOMPARE(Itens(janela->CaixaReferencia()), QStringList{u"Jo 3:16"_s});
    QVERIFY(janela->CaixaMinuciosa()->isChecked());
    QCOMPARE(vigia.Gravacoes(), 0);
    QVERIFY(!preferencias.Pendente());
    janela->close();
    QVERIFY(vigia.Gravacoes() <= 1);
    ambiente.banco.Fechar();
}

QTEST_MAIN(TesteGravacaoConfiguracoes)
#include "tst_gravacao_configuracoes.moc"
