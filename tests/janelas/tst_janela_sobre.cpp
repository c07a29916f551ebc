// The About window and the help: the texts and the look the window was designed with, the
// Bible file in use and what it says about itself, "Fechar", the link handed to the desktop,
// «Info Sistema...» with what helps a bug report, «Copiar» and the system-information program
// (its button only when there is one), always on top with the main window's option, and the
// built-in help from the button and F1.
#include "apoio_janelas.h"
#include "apoio/configuracao_memoria.h"
#include "janelas/info_sistema.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Records the addresses the desktop would have opened, so link() can check that the About link
// never leaves the program. The handler is called by the slot name given to
// QDesktopServices::setUrlHandler, so abrir must stay a slot with that name.
class Navegador : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they arrived; it stays empty when nothing was handed to the desktop.
    QList<QUrl> abertos;
public Q_SLOTS:
    void abrir(const QUrl &endereco) { abertos << endereco; }
};

} // namespace

class TesteJanelaSobre : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void textos();
    void semBiblia();
    void F3ESempreVisivel_data();
    void F3ESempreVisivel();
    void link();
    void infoSistema();
    void infoSistemaIndisponivel();
    void ajuda();

private:
    // Holds the test Bible for the whole test case and removes it when the object goes away.
    QTemporaryDir m_pasta;
    QString m_biblia;
    // Hash of the Bible right after it was written; cleanupTestCase compares it again, so a test
    // that writes to the file fails the run.
    QByteArray m_hash;
};

void TesteJanelaSobre::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // The three information entries written below are what textos, F3ESempreVisivel and
    // infoSistema look for as "Nome: Bíblia de Teste" and the like.
    m_biblia = m_pasta.filePath(u"com-informacoes.BBL"_s);
    EscritorBiblia escritor(m_biblia);
    for (const VersiculoImportado &versiculo : biblia_teste::QuatroVersiculos())
        escritor.Acrescentar(versiculo);
    escritor.DefinirInformacao(u"Nome"_s, u"Bíblia de Teste"_s);
    escritor.DefinirInformacao(u"Fonte"_s, u"Feita para os testes"_s);
    escritor.DefinirInformacao(u"Licença"_s, u"Domínio público"_s);
    escritor.Concluir();
    // Taken only after Concluir, so the hash covers the finished file.
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteJanelaSobre::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

void TesteJanelaSobre::textos()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    frmAbout sobre(banco, false);
    QCOMPARE(sobre.windowTitle(), QString());
    // The offscreen screen has 96 DPI: 15 twips a pixel.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    // At 15 twips a pixel, checked just above: 7395 / 15 = 493 and 5670 / 15 = 378.
    QCOMPARE(sobre.size(), QSize(493, 378));   // 7395 × 5670 twips
    QCOMPARE(sobre.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(sobre.RotuloVersao()->text(), u"Versão 3.0 Grátis!"_s);
    QCOMPARE(sobre.RotuloAutoria()->text(), u"Desenvolvido pela equipe do Quiltora."_s);
    QCOMPARE(sobre.RotuloAutoria()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(sobre.RotuloNota()->text(),
             u"Este programa é de uso livre.  O meu desejo é que ele lhe seja útil  em suas  pesquisas e na "
             u"elaboração de  estudos bíblicos."_s);
    QCOMPARE(sobre.RotuloNota()->font().pointSizeF(), 12.0);
    QVERIFY(sobre.RotuloNota()->font().bold());
    QCOMPARE(sobre.RotuloLeiaNaAjuda()->text(), u"Leia na Ajuda:"_s);
    QCOMPARE(sobre.LinkAjuda()->text(), u"O que o Quiltora faz"_s);
    QVERIFY(sobre.LinkAjuda()->font().underline());
    QCOMPARE(sobre.LinkAjuda()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(sobre.LinkAjuda()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(sobre.BotaoFechar()->text(), u"Fechar"_s);
    QCOMPARE(sobre.BotaoInfoSistema()->text(), u"Info &Sistema..."_s);
    // The Bible label must name the open file's path and each information entry as "key: value".
    const QString biblia = sobre.RotuloBiblia()->text();
    QVERIFY2(biblia.contains(m_biblia), qPrintable(biblia));
    QVERIFY(biblia.contains(u"Nome: Bíblia de Teste"_s));
    QVERIFY(biblia.contains(u"Fonte: Feita para os testes"_s));
    QVERIFY(biblia.contains(u"Licença: Domínio público"_s));
    banco.Fechar();
}

void TesteJanelaSobre::semBiblia()
{
    BancoBiblia banco;
    // Without Abrir no file is open, so the label shows its fixed message instead of a path.
    frmAbout sobre(banco, false);
    QCOMPARE(sobre.RotuloBiblia()->text(), u"Nenhum arquivo da Bíblia está aberto."_s);
}

void TesteJanelaSobre::F3ESempreVisivel_data()
{
    QTest::addColumn<bool>("sempreVisivel");
    QTest::newRow("sem Sempre Visível: janela comum") << false;
    QTest::newRow("com Sempre Visível: por cima") << true;
}

void TesteJanelaSobre::F3ESempreVisivel()
{
    QFETCH(bool, sempreVisivel);
    ConfiguracaoMemoria config;
    config.Definir(u"PESQUISA"_s, u"SempreVisível"_s, sempreVisivel ? u"1"_s : u"0"_s);
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    QCOMPARE(janela->CaixaSempreVisivel()->isChecked(), sempreVisivel);
    // F3 typed in the reference box's editor opens the About window.
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F3);
    QPointer<frmAbout> sobre = janela->Sobre();
    QVERIFY(sobre && sobre->isVisible());
    QCOMPARE(sobre->windowFlags().testFlag(Qt::WindowStaysOnTopHint), sempreVisivel);
    QVERIFY(sobre->RotuloBiblia()->text().contains(m_biblia));
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F3);
    // A second F3 makes no second window; Sobre() still returns the same object.
    QCOMPARE(janela->Sobre(), sobre.data());   // one About window at a time
    QTest::mouseClick(sobre->BotaoFechar(), Qt::LeftButton);
    // The QPointer turns null only once the window is deleted, so this waits for the deletion that
    // «Fechar» sets off.
    QTRY_VERIFY(!sobre);
    janela->close();
    ambiente.banco.Fechar();
}

void TesteJanelaSobre::link()
{
    // The link leads to the help's chapter about the program, never out to a web address.
    Navegador navegador;
    QDesktopServices::setUrlHandler(u"https"_s, &navegador, "abrir");
    QDesktopServices::setUrlHandler(u"http"_s, &navegador, "abrir");
    // The guard removes the handlers even when a check returns early, so no later test sends an
    // address to a destroyed object.
    const auto desfazer = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"http"_s);
    });
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F3);
    QPointer<frmAbout> sobre = janela->Sobre();
    QVERIFY(sobre && sobre->isVisible());
    // No help window exists before the click, so the one found at 373 must come from the link.
    QVERIFY(!janela->Ajuda());
    QTest::mouseClick(sobre->LinkAjuda(), Qt::LeftButton);
    QPointer<JanelaAjuda> ajuda = janela->Ajuda();
    QVERIFY(ajuda && ajuda->isVisible());
    // The link opens the built-in help page at its #oque anchor, not an outside address.
    QCOMPARE(ajuda->Navegador()->source(), QUrl(u"qrc:/ajuda/ajuda.html#oque"_s));
    QVERIFY(navegador.abertos.isEmpty());
    // Esc closes the help.
    ajuda->activateWindow();
    // Keys reach the help only once it is the active window; without this wait the Esc could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(ajuda));
    QTest::keyClick(ajuda->Navegador(), Qt::Key_Escape);
    QTRY_VERIFY(!ajuda);
    janela->close();
    ambiente.banco.Fechar();
}

// «Info Sistema...» shows the text for a bug report, read-only; «Copiar» puts it on the clipboard,
// and a system-information program on the PATH is started from its own button.
void TesteJanelaSobre::infoSistema()
{
    QTemporaryDir bin;
    const QString marca = bin.filePath(u"rodou"_s);
    QFile programa(bin.filePath(u"hardinfo"_s));
    QVERIFY(programa.open(QIODevice::WriteOnly));
    // The script creates the marker file with a shell redirection alone, since PATH will hold only
    // this folder and no touch.
    programa.write("#!/bin/sh\n: > '" + marca.toUtf8() + "'\n");   // no PATH for touch
    programa.close();
    // Owner execute permission, so the program search on PATH finds it as a program.
    programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray caminho = qgetenv("PATH");
    // PATH narrowed to this folder, so the window finds this script and no installed program.
    qputenv("PATH", bin.path().toUtf8());
    // PATH is put back even when a check fails, so later tests run with the usual PATH.
    const auto restaurar = qScopeGuard([&] { qputenv("PATH", caminho); });
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    frmAbout sobre(banco, false);
    sobre.show();
    QTest::mouseClick(sobre.BotaoInfoSistema(), Qt::LeftButton);
    QPointer<JanelaInfoSistema> info = sobre.InfoSistema();
    QVERIFY(info && info->isVisible());
    // The text must equal what TextoInfoSistema builds for the same Bible and the settings file
    // path.
    QCOMPARE(info->CaixaTexto()->toPlainText(), TextoInfoSistema(banco, ConfiguracaoQt().Arquivo()));
    QVERIFY(info->CaixaTexto()->toPlainText().contains(u"Nome: Bíblia de Teste"_s));
    QVERIFY(info->CaixaTexto()->isReadOnly());
    // Known text first, so the comparison at 412 proves «Copiar» replaced it.
    QGuiApplication::clipboard()->setText(u"antes"_s);
    QTest::mouseClick(info->BotaoCopiar(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), info->CaixaTexto()->toPlainText());
    QVERIFY(!info->BotaoPrograma()->isHidden());
    QTest::mouseClick(info->BotaoPrograma(), Qt::LeftButton);
    // The program runs as a separate process, so the marker appears later; QTRY keeps polling
    // until it does.
    QTRY_VERIFY(QFile::exists(marca));
    // A second click brings the same window forward.
    QTest::mouseClick(sobre.BotaoInfoSistema(), Qt::LeftButton);
    // The second click returns the same window instead of making another.
    QCOMPARE(sobre.InfoSistema(), info.data());
    QTest::mouseClick(info->BotaoFechar(), Qt::LeftButton);
    QTRY_VERIFY(!info);
    banco.Fechar();
}

// Without a system-information program the window still says all the program knows, without the
// program's button; no message box waits for an OK.
void TesteJanelaSobre::infoSistemaIndisponivel()
{
    QTemporaryDir vazio;
    const QByteArray caminho = qgetenv("PATH");
    // An empty folder as PATH, so no system-information program can be found.
    qputenv("PATH", vazio.path().toUtf8());
    const auto restaurar = qScopeGuard([&] { qputenv("PATH", caminho); });
    BancoBiblia banco;
    frmAbout sobre(banco, false);
    sobre.show();
    QTest::mouseClick(sobre.BotaoInfoSistema(), Qt::LeftButton);
    JanelaInfoSistema *info = sobre.InfoSistema();
    QVERIFY(info && info->isVisible());
    QVERIFY(info->BotaoPrograma()->isHidden());
    QVERIFY(info->CaixaTexto()->toPlainText().contains(u"Bíblia em uso: nenhuma"_s));
    // A message box waiting for OK would be the active modal widget; its absence shows the window
    // opened without one.
    QVERIFY(!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
}

void TesteJanelaSobre::ajuda()
{
    // The help page must be built into the test's resources, or the window has nothing to show.
    QVERIFY(QFile::exists(u":/ajuda/ajuda.html"_s));
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    QTest::mouseClick(janela->BotaoAjuda(), Qt::LeftButton);
    QPointer<JanelaAjuda> ajuda = janela->Ajuda();
    QVERIFY(ajuda && ajuda->isVisible());
    QCOMPARE(ajuda->Navegador()->source(), QUrl(u"qrc:/ajuda/ajuda.html"_s));
    // More than 100 characters shows the page really loaded, not just an empty document.
    QVERIFY(ajuda->Navegador()->document()->characterCount() > 100);
    ajuda->close();
    QTRY_VERIFY(!ajuda);
    // After the window closed, F1 in the reference editor must open the help again.
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F1);
    QVERIFY(janela->Ajuda() && janela->Ajuda()->isVisible());
    janela->close();
    // Closing the main window takes the help window with it; Ajuda() is null afterwards.
    QVERIFY(!janela->Ajuda());
    ambiente.banco.Fechar();
}

QTEST_MAIN(TesteJanelaSobre)
#include "tst_janela_sobre.moc"
