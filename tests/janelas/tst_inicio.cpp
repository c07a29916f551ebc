// Starting the program: the three routes by the command line, the first start with no settings,
// the default Bible, the startup message, and what survives a restart (panel, history, place on
// the screen) through the settings file on disk.
#include "apoio/fecho_teste.h"
#include "apoio_janelas.h"
#include "nucleo/biblia_padrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// What the result window showed when a timer closed it.
struct JanelaVista {
    bool vista = false;
    bool modal = false;
    QString texto;
};

// Closes the result window as soon as it is on the screen, remembering what it held.
void FecharResultadoQuandoAparecer(JanelaVista &vista)
{
    auto *vigia = new QTimer;
    QObject::connect(vigia, &QTimer::timeout, vigia, [vigia, &vista] {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            auto *resultado = qobject_cast<VisuRap *>(janela);
            if (!resultado || !resultado->isVisible())
                continue;
            vista.vista = true;
            vista.modal = resultado->isModal();
            vista.texto = resultado->Controle().Texto();
            resultado->close();
            vigia->deleteLater();
            return;
        }
    });
    vigia->start(10);
}

QPoint Centro(const QLTR &janela)
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    const int largura = TwipsParaPixelsX(janela.Largura());
    const int altura = TwipsParaPixelsY(janela.Altura());
    return {tela.x() + (tela.width() - largura) / 2, tela.y() + (tela.height() - altura) / 2};
}

} // namespace

class TesteInicio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void rotas_data();
    void rotas();
    void perfil();
    void primeiroInicio();
    void bibliaPadraoAoLado();
    void opcaoGravadaInvalida_data();
    void opcaoGravadaInvalida();
    void arquivoPelaLinhaDeComando_data();
    void arquivoPelaLinhaDeComando();
    void pesquisaUnica_data();
    void pesquisaUnica();
    void painelDepoisDeReiniciar();
    void historicoDepoisDeReiniciar();
    void posicaoGravada_data();
    void posicaoGravada();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    QString m_comEspaco;   // the same Bible, with a blank in its name
    QByteArray m_hash;
};

void TesteInicio::initTestCase()
{
    // Heights below are pixels of the offscreen screen: 96 DPI, 15 twips a pixel.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    QVERIFY(m_pasta.isValid());
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_comEspaco = m_pasta.filePath(u"minha Bíblia.BBL"_s);
    QVERIFY(QFile::copy(m_biblia, m_comEspaco));
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteInicio::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

void TesteInicio::rotas_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("rota");
    QTest::newRow("nada") << QStringList{} << QString() << int(Rota::Janela);
    QTest::newRow("referência em vários argumentos") << QStringList{u"Jo"_s, u"3:16@amor"_s} << u"Jo 3:16@amor"_s
                                                     << int(Rota::PesquisaUnica);
    QTest::newRow("referência num argumento só") << QStringList{u"Jo 3:16@amor"_s} << u"Jo 3:16@amor"_s
                                                 << int(Rota::PesquisaUnica);
    QTest::newRow("só palavras") << QStringList{u"@graça"_s} << u"@graça"_s << int(Rota::PesquisaUnica);
    QTest::newRow("caminho com arroba é pesquisa") << QStringList{u"/tmp/a@b.BBL"_s} << u"/tmp/a@b.BBL"_s
                                                   << int(Rota::PesquisaUnica);
    QTest::newRow("arquivo") << QStringList{m_biblia} << m_biblia << int(Rota::Arquivo);
    QTest::newRow("arquivo com espaço em dois argumentos") << QStringList{m_comEspaco.section(u' ', 0, 0),
                                                                          m_comEspaco.section(u' ', 1)}
                                                           << m_comEspaco << int(Rota::Arquivo);
    // What names no file is a reference: once «quiltora 'Rm 8:28'» became the Bible file.
    QTest::newRow("referência sem arroba") << QStringList{u"Rm 8:28"_s} << u"Rm 8:28"_s << int(Rota::PesquisaUnica);
    QTest::newRow("caminho que não existe") << QStringList{u"/tmp/nada/Bíblia.BBL"_s} << u"/tmp/nada/Bíblia.BBL"_s
                                            << int(Rota::PesquisaUnica);
    QTest::newRow("pasta") << QStringList{QDir::tempPath()} << QDir::tempPath() << int(Rota::PesquisaUnica);
}

void TesteInicio::rotas()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, texto);
    QFETCH(int, rota);
    QCOMPARE(JuntarArgumentos(argumentos), texto);
    QCOMPARE(int(EscolherRota(texto)), rota);
}

void TesteInicio::perfil()
{
    // Into the settings file itself, and into no other file of the settings folder.
    PastaConfiguracao pasta;
    {
        ConfiguracaoQt configuracao;
        GravarPerfil(configuracao, u"/opt/quiltora/quiltora"_s);
    }
    QSettings lidas(pasta.ArquivoIni(), QSettings::IniFormat);
    QCOMPARE(lidas.value(u"Quiltora/Programa"_s).toString(), u"/opt/quiltora/quiltora"_s);
    QDirIterator arquivos(pasta.Caminho(), QDir::Files, QDirIterator::Subdirectories);
    QStringList achados;
    while (arquivos.hasNext())
        achados << QFileInfo(arquivos.next()).fileName();
    QCOMPARE(achados, QStringList{u"QuilApp.ini"_s});
}

// Nothing stored: the default file, the panel shown, every option at zero, not on top, the
// monitor off; and when the file is not where it should be, the startup message.
void TesteInicio::primeiroInicio()
{
    PastaConfiguracao pasta;
    ConfiguracaoQt config;
    AmbienteJanelas ambiente(config);
    auto janela = ambiente.Iniciar();
    const QString padrao = CaminhoBibliaPadrao();
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, padrao);
    QCOMPARE(janela->CampoArquivo()->text(), padrao);
    if (QFileInfo::exists(padrao)) {
        QVERIFY(ambiente.mensagens.Lista.isEmpty());
    } else {
        QCOMPARE(ambiente.mensagens.Lista.size(), 1);
        QCOMPARE(ambiente.mensagens.Lista[0].Tipo, u"informacao"_s);
        QCOMPARE(ambiente.mensagens.Lista[0].Titulo, u"Quiltora"_s);
        QCOMPARE(ambiente.mensagens.Lista[0].Texto, QString::fromUtf16(MENSAGEM_INICIO));
    }
    QCOMPARE(janela->TagBTOp(), u"1"_s);
    // The size the layout asks for, with the panel, within the screen.
    QCOMPARE(janela->size(), CaberNaTela(janela->sizeHint(), QLTR::MolduraEstimada()));
    QVERIFY(janela->GrupoFormatacao()->isVisible());
    QVERIFY(janela->OpcaoAspas(0)->isChecked());
    QVERIFY(janela->OpcaoReferencia(2)->isChecked());   // the verses, with the reference as typed
    for (QCheckBox *caixa : {janela->CaixaMinuciosa(), janela->CaixaMarcarPalavras(), janela->CaixaMultipla(), janela->CaixaEstatisticas(), janela->CaixaSempreVisivel(), janela->CaixaMonitor(), janela->CaixaQuebraLinhas()})
        QVERIFY2(!caixa->isChecked(), qPrintable(caixa->objectName()));
    QVERIFY(!janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!janela->TemporizadorMonitor()->isActive());
    QVERIFY(!janela->BotaoPesquisar()->isEnabled());
    QCOMPARE(janela->pos(), Centro(*janela));
    QCOMPARE(ambiente.associacoes, 1);

    janela->close();
    const QString disco = pasta.LerDoDisco();
    QVERIFY2(disco.contains(u"ARQUIVO="_s + padrao), qPrintable(disco));
    QVERIFY(disco.contains(u"VR=1"_s));
    QVERIFY(disco.contains(u"ASPAS=0"_s));
    QVERIFY(disco.contains(u"REFERENCIA=2"_s));
}

void TesteInicio::bibliaPadraoAoLado()
{
    const QString aoLado = QCoreApplication::applicationDirPath() + u"/BIBLIA.BBL"_s;
    if (QFileInfo::exists(aoLado))
        QSKIP("já existe um BIBLIA.BBL ao lado do programa de teste");
    QVERIFY(QFile::copy(m_biblia, aoLado));
    const auto remover = qScopeGuard([&] { QFile::remove(aoLado); });
    const QByteArray hash = biblia_teste::Hash(aoLado);

    PastaConfiguracao pasta;
    ConfiguracaoQt config;
    AmbienteJanelas ambiente(config);
    auto janela = ambiente.Iniciar();
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, aoLado);
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    QVERIFY(ambiente.banco.Aberto());
    Digitar(Editor(janela->CaixaReferencia()), u"Jo 3:16"_s);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             fecho_teste::ComFecho(u"Jo 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito."_s,
                                   u"BIBLIA.BBL"_s));
    janela->close();
    ambiente.banco.Fechar();
    QCOMPARE(biblia_teste::Hash(aoLado), hash);
}

void TesteInicio::opcaoGravadaInvalida_data()
{
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<bool>("mensagem");
    QTest::newRow("sem argumento: avisa") << QString() << true;
    QTest::newRow("com arquivo: calado") << u"ARQUIVO"_s << false;
}

// Reading the options stops at the value that is not a number; the start goes on.
void TesteInicio::opcaoGravadaInvalida()
{
    QFETCH(QString, argumento);
    QFETCH(bool, mensagem);
    PastaConfiguracao pasta;
    ConfiguracaoQt config;
    config.Gravar(u"PESQUISA"_s, u"ARQUIVO"_s, m_biblia);
    config.Gravar(u"PESQUISA"_s, u"MINUCIOSA"_s, u"x"_s);
    config.Gravar(u"PESQUISA"_s, u"MULTIPLA"_s, u"1"_s);
    AmbienteJanelas ambiente(config);
    auto janela = ambiente.Iniciar(argumento.isEmpty() ? QString() : m_biblia);
    QCOMPARE(ambiente.mensagens.Lista.size(), mensagem ? 1 : 0);
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, m_biblia);
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Multipla, qint16(0));
    QVERIFY(ambiente.banco.Aberto());
    janela->close();
}

void TesteInicio::arquivoPelaLinhaDeComando_data()
{
    QTest::addColumn<bool>("entreAspas");
    QTest::newRow("caminho") << false;
    QTest::newRow("caminho entre aspas: não abre, não fica") << true;
}

// A Bible file given on the command line (a .BBL opened from the file manager) is used as given
// and is the remembered file after the window closes. One that does not open as a Bible is said
// so and never remembered: the Bible of before stays (once a quoted path, or any text, became the
// stored Bible and every later search failed with 91).
void TesteInicio::arquivoPelaLinhaDeComando()
{
    QFETCH(bool, entreAspas);
    PastaConfiguracao pasta;
    ConfiguracaoQt config;
    const QString antes = m_pasta.filePath(u"antes.BBL"_s);
    QVERIFY(QFile::copy(m_biblia, antes) || QFileInfo::exists(antes));
    config.Gravar(u"PESQUISA"_s, u"ARQUIVO"_s, antes);
    AmbienteJanelas ambiente(config);
    const QString argumento = entreAspas ? u'"' + m_biblia + u'"' : m_biblia;
    auto janela = ambiente.Iniciar(argumento);
    const QString esperado = entreAspas ? antes : argumento;
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Arquivo, esperado);
    QCOMPARE(janela->CampoArquivo()->text(), esperado);
    QVERIFY(ambiente.banco.Aberto());
    QCOMPARE(ambiente.banco.Caminho(), esperado);
    QCOMPARE(ambiente.mensagens.Lista.size(), entreAspas ? 1 : 0);
    if (entreAspas) {
        QCOMPARE(ambiente.mensagens.Lista[0].Tipo, u"erro"_s);
        QVERIFY2(ambiente.mensagens.Lista[0].Texto.startsWith(u"«"_s + argumento + u"» não é um arquivo da Bíblia"_s),
                 qPrintable(ambiente.mensagens.Lista[0].Texto));
    }
    janela->close();
    QSettings disco(pasta.ArquivoIni(), QSettings::IniFormat);
    QCOMPARE(disco.value(u"PESQUISA/ARQUIVO"_s).toString(), esperado);
}

void TesteInicio::pesquisaUnica_data()
{
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<bool>("comBiblia");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("referência") << u"Jo 3:16@"_s << true << u"João 3: 16"_s << QString();
    QTest::newRow("referência e palavras, o resto ignorado") << u"Gn@terra@céus"_s << true
                                                             << u"Gênesis 1: 1, 2; Gênesis 2: 1"_s << QString();
    QTest::newRow("só palavras") << u"@amou"_s << true << u"João 3: 16"_s << QString();
    // A text that names no file is a reference too, with no words.
    QTest::newRow("referência sem arroba") << u"Jo 3:16"_s << true << u"João 3: 16"_s << QString();
    QTest::newRow("nada encontrado") << u"Ap 1:1@"_s << true << QString() << u"aviso"_s;
    QTest::newRow("sem arquivo lembrado") << u"Jo 3:16@"_s << false << QString() << u"erro"_s;
}

// The one-shot search: its window is modal, the result is on the clipboard, no main window is
// made, and the options go back to the store as they were (the book last named aside).
void TesteInicio::pesquisaUnica()
{
    QFETCH(QString, argumento);
    QFETCH(bool, comBiblia);
    QFETCH(QString, esperado);
    QFETCH(QString, mensagem);
    PastaConfiguracao pasta;
    ConfiguracaoQt config;
    if (comBiblia)
        config.Gravar(u"PESQUISA"_s, u"ARQUIVO"_s, m_biblia);
    config.Gravar(u"PESQUISA"_s, u"ASPAS"_s, u"2"_s);
    config.Gravar(u"PESQUISA"_s, u"REFERENCIA"_s, u"0"_s);
    AmbienteJanelas ambiente(config);
    QGuiApplication::clipboard()->setText(u"antes"_s);

    JanelaVista vista;
    FecharResultadoQuandoAparecer(vista);
    ExecutarPesquisaUnica(ambiente.servicos, argumento);
    QVERIFY(vista.vista);
    QVERIFY(vista.modal);
    QCOMPARE(vista.texto, fecho_teste::ComFecho(esperado, u"teste.BBL"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             esperado.isEmpty() ? u"antes"_s : fecho_teste::ComFecho(esperado, u"teste.BBL"_s));
    if (mensagem.isEmpty())
        QVERIFY(ambiente.mensagens.Lista.isEmpty());
    else
        QCOMPARE(ambiente.mensagens.Lista.value(0).Tipo, mensagem);
    for (QWidget *janela : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QLTR *>(janela));

    QSettings disco(pasta.ArquivoIni(), QSettings::IniFormat);
    QCOMPARE(disco.value(u"PESQUISA/ARQUIVO"_s).toString(), comBiblia ? m_biblia : QString());
    QCOMPARE(disco.value(u"PESQUISA/ASPAS"_s).toString(), u"2"_s);
    QCOMPARE(disco.value(u"PESQUISA/REFERENCIA"_s).toString(), u"0"_s);
    QCOMPARE(disco.value(u"PESQUISA/MINUCIOSA"_s).toString(), u"0"_s);
}

// F2 folds the panel away and says so in the store at once; the next start opens folded.
void TesteInicio::painelDepoisDeReiniciar()
{
    PastaConfiguracao pasta;
    int comPainel = 0;
    int semPainel = 0;
    {
        ConfiguracaoQt config;
        config.Gravar(u"PESQUISA"_s, u"ARQUIVO"_s, m_biblia);
        AmbienteJanelas ambiente(config);
        auto janela = ambiente.Iniciar();
        comPainel = janela->height();
        QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F2);
        QCOMPARE(janela->TagBTOp(), u"0"_s);
        // Without the panel the window shrinks to what is left, and no further room is offered.
        QVERIFY(janela->height() < comPainel);
        QCOMPARE(janela->height(), janela->maximumHeight());
        semPainel = janela->height();
        QVERIFY(!janela->GrupoFormatacao()->isVisible());
        QVERIFY(!janela->AreaPainel()->isVisible());
        QVERIFY(pasta.LerDoDisco().contains(u"VR=0"_s));
        QVERIFY(janela->CaixaReferencia()->hasFocus() || Editor(janela->CaixaReferencia())->hasFocus());
        janela->close();
    }
    ConfiguracaoQt config;
    AmbienteJanelas ambiente(config);
    auto janela = ambiente.Iniciar();
    QCOMPARE(janela->TagBTOp(), u"0"_s);
    QCOMPARE(janela->height(), semPainel);
    QTest::mouseClick(janela->BotaoPainel(), Qt::LeftButton);
    QCOMPARE(janela->height(), comPainel);   // the layout's height again
    QVERIFY(janela->GrupoFormatacao()->isVisible());
    QVERIFY(pasta.LerDoDisco().contains(u"VR=1"_s));
    janela->close();
}

// Twelve searches: the ten newest of each list come back after a restart, in order; a text
// that differs only in letter case is not a new entry.
void TesteInicio::historicoDepoisDeReiniciar()
{
    PastaConfiguracao pasta;
    QStringList referencias;
    for (int i = 1; i <= 12; ++i)
        referencias << u"Gn 1:%1"_s.arg(i % 3 + 1);
    const QStringList distintas = {u"Gn 1:1"_s, u"Gn 2:1"_s, u"Jo 3:16"_s, u"Gênesis"_s, u"Gn 1"_s, u"Gn"_s,
                                   u"Jo 3"_s, u"Jo"_s, u"Gn 1:2"_s, u"Gn 1-2"_s, u"Gn 2"_s, u"NT"_s};
    {
        ConfiguracaoQt config;
        config.Gravar(u"PESQUISA"_s, u"ARQUIVO"_s, m_biblia);
        AmbienteJanelas ambiente(config);
        auto janela = ambiente.Iniciar();
        for (qsizetype i = 0; i < distintas.size(); ++i) {
            janela->CaixaReferencia()->setEditText(distintas[i]);
            janela->CaixaPalavras()->setEditText(i == 0 ? u"terra"_s : i == 1 ? u"TERRA"_s : QString());
            QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
            QVERIFY(EsperarPesquisa(*janela));
        }
        QCOMPARE(janela->CaixaReferencia()->count(), 12);
        QCOMPARE(janela->CaixaPalavras()->count(), 1);
        janela->close();
    }
    const QString disco = pasta.LerDoDisco();
    QVERIFY2(disco.contains(u"REFBIB0=NT"_s), qPrintable(disco));
    QVERIFY(disco.contains(u"ENC0=terra"_s));
    QVERIFY(disco.contains(u"ENC1=\n"_s) || disco.contains(u"ENC1=\r\n"_s));

    ConfiguracaoQt config;
    AmbienteJanelas ambiente(config);
    auto janela = ambiente.Iniciar();
    QStringList esperadas;
    for (qsizetype i = distintas.size() - 1; i >= 2; --i)
        esperadas << distintas[i];
    QCOMPARE(Itens(janela->CaixaReferencia()), esperadas);
    QCOMPARE(Itens(janela->CaixaPalavras()), QStringList{u"terra"_s});
    QCOMPARE(janela->CaixaReferencia()->currentText(), QString());
    QVERIFY(!janela->BotaoPesquisar()->isEnabled());
    janela->close();
}

void TesteInicio::posicaoGravada_data()
{
    QTest::addColumn<QString>("topo");
    QTest::addColumn<QString>("esquerda");
    QTest::addColumn<bool>("centrada");
    QTest::newRow("dentro da tela") << u" 1500"_s << u" 1200"_s << false;
    QTest::newRow("sem o branco na frente") << u"1500"_s << u"1200"_s << false;
    QTest::newRow("embaixo, fora da tela") << u" 90000"_s << u" 1200"_s << true;
    QTest::newRow("à direita, fora da tela") << u" 1500"_s << u" 90000"_s << true;
    QTest::newRow("topo um pouco negativo fica") << u"-120"_s << u" 1200"_s << false;
    QTest::newRow("acima de qualquer tela") << u"-90000"_s << u" 1200"_s << true;
    QTest::newRow("letras valem zero") << u"abc"_s << u"xyz"_s << false;
}

void TesteInicio::posicaoGravada()
{
    QFETCH(QString, topo);
    QFETCH(QString, esquerda);
    QFETCH(bool, centrada);
    PastaConfiguracao pasta;
    ConfiguracaoQt config;
    config.Gravar(u"PESQUISA"_s, u"ARQUIVO"_s, m_biblia);
    config.Gravar(u"PESQUISA"_s, u"TOPO"_s, topo);
    config.Gravar(u"PESQUISA"_s, u"ESQUERDA"_s, esquerda);
    AmbienteJanelas ambiente(config);
    auto janela = ambiente.Iniciar();
    const QPoint esperada = centrada ? Centro(*janela)
                                     : QPoint(TwipsParaPixelsX(ConverterPosicao(esquerda)),
                                              TwipsParaPixelsY(ConverterPosicao(topo)));
    QCOMPARE(janela->pos(), esperada);
    janela->close();
    const QSettings disco(pasta.ArquivoIni(), QSettings::IniFormat);
    QCOMPARE(TwipsParaPixelsY(ConverterPosicao(disco.value(u"PESQUISA/TOPO"_s).toString())), esperada.y());
}

QTEST_MAIN(TesteInicio)
#include "tst_inicio.moc"
