// The windows' layouts on a 1366 × 768 screen: each window (the main one with and without its
// panel, the result, the help, About and «Info Sistema») fits the screen's free area with its
// border, no two visible controls overlap, every control lies inside the window (or inside the
// panel that scrolls), and no caption is cut. CTest runs this twice: at 96 DPI and with
// QT_SCALE_FACTOR=2, where the same screen is 683 × 384 for the windows.
#include "apoio_janelas.h"
#include "apoio/configuracao_memoria.h"
#include "janelas/janela_sobre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int LARGURA_TELA = 1366;
constexpr int ALTURA_TELA = 768;

// The controls a user sees and uses: the widgets that are no mere containers.
bool EhControle(const QWidget *controle)
{
    return qobject_cast<const QAbstractButton *>(controle) || qobject_cast<const QLabel *>(controle)
           || qobject_cast<const QComboBox *>(controle) || qobject_cast<const QLineEdit *>(controle)
           || qobject_cast<const QAbstractScrollArea *>(controle);
}

// The nearest scrolling area's content that holds the control (null: none, the window does).
QWidget *ConteudoRolavel(const QWidget *controle, const QWidget *janela)
{
    for (QWidget *acima = controle->parentWidget(); acima && acima != janela; acima = acima->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(acima->parentWidget() ? acima->parentWidget()->parentWidget() : nullptr))
            if (area->widget() == acima)
                return acima;
    return nullptr;
}

QList<QWidget *> ControlesVisiveis(QWidget *janela)
{
    QList<QWidget *> controles;
    for (QWidget *filho : janela->findChildren<QWidget *>())
        if (filho->isVisible() && !filho->isWindow() && filho->window() == janela && EhControle(filho))
            controles << filho;
    return controles;
}

QRect NaJanela(const QWidget *controle, const QWidget *janela)
{
    return QRect(controle->mapTo(janela, QPoint(0, 0)), controle->size());
}

} // namespace

class TesteDisposicaoJanelas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cabeNaTela_data();
    void cabeNaTela();
    void semPainelSoEncolhe();
    void guardaAGeometria_data();
    void guardaAGeometria();

private:
    // Opens the window the row names, from a main window opened for it.
    QWidget *Abrir(const QString &qual, QLTR &principal);

    QTemporaryDir m_pasta;
    QString m_livre;
    QByteArray m_hash;
};

void TesteDisposicaoJanelas::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hash = biblia_teste::Hash(m_livre);
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    const qreal escala = QGuiApplication::primaryScreen()->devicePixelRatio();
    qInfo("tela: %dx%d, escala %g", tela.width(), tela.height(), escala);
    QCOMPARE(QSize(qRound(tela.width() * escala), qRound(tela.height() * escala)), QSize(LARGURA_TELA, ALTURA_TELA));
    QCOMPARE(escala, qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0);
}

void TesteDisposicaoJanelas::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_livre), m_hash);
}

QWidget *TesteDisposicaoJanelas::Abrir(const QString &qual, QLTR &principal)
{
    if (qual == u"principal")
        return &principal;
    if (qual == u"principal sem painel") {
        QTest::keyClick(Editor(principal.CaixaReferencia()), Qt::Key_F2);
        return &principal;
    }
    if (qual == u"resultado") {
        Digitar(Editor(principal.CaixaReferencia()), u"Jo 3"_s);
        QTest::keyClick(Editor(principal.CaixaReferencia()), Qt::Key_Return);
        if (!EsperarPesquisa(principal))
            return nullptr;
        return principal.Resultado().Existente();
    }
    if (qual == u"ajuda") {
        principal.MostrarAjuda();
        return principal.Ajuda();
    }
    if (qual == u"sobre") {
        principal.MostrarSobre();
        return principal.Sobre();
    }
    if (qual == u"info sistema") {
        principal.MostrarSobre();
        principal.Sobre()->StartSysInfo();
        return principal.Sobre()->InfoSistema();
    }
    return nullptr;
}

void TesteDisposicaoJanelas::cabeNaTela_data()
{
    QTest::addColumn<QString>("qual");
    for (const QString &qual : {u"principal"_s, u"principal sem painel"_s, u"resultado"_s, u"ajuda"_s, u"sobre"_s,
                                u"info sistema"_s})
        QTest::newRow(qPrintable(qual)) << qual;
}

void TesteDisposicaoJanelas::cabeNaTela()
{
    QFETCH(QString, qual);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto principal = ambiente.AbrirJanela();
    QWidget *janela = Abrir(qual, *principal);
    QVERIFY(janela);
    QVERIFY(QTest::qWaitForWindowExposed(janela));
    QCoreApplication::processEvents();

    // The window with its border fits the free area of the screen, and it is no fixed size.
    const QRect livre = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect externo(janela->pos(), janela->size() + QLTR::MolduraEstimada());
    QVERIFY2(livre.contains(externo), qPrintable(u"%1,%2 %3x%4 (mínimo %5x%6)"_s.arg(externo.x()).arg(externo.y())
                                                     .arg(externo.width()).arg(externo.height())
                                                     .arg(janela->minimumWidth()).arg(janela->minimumHeight())));
    QVERIFY(janela->minimumSize() != janela->maximumSize());
    QVERIFY(janela->width() >= janela->minimumWidth() && janela->height() >= janela->minimumHeight());

    const QList<QWidget *> controles = ControlesVisiveis(janela);
    QVERIFY(controles.size() >= 1);
    for (const QWidget *controle : controles) {
        const QString nome = controle->objectName().isEmpty() ? QString::fromLatin1(controle->metaObject()->className())
                                                               : controle->objectName();
        // Inside the window, or inside the content of the area it scrolls in.
        if (QWidget *conteudo = ConteudoRolavel(controle, janela))
            QVERIFY2(conteudo->rect().contains(QRect(controle->mapTo(conteudo, QPoint(0, 0)), controle->size())),
                     qPrintable(nome));
        else
            QVERIFY2(janela->rect().contains(NaJanela(controle, janela)), qPrintable(nome));
        QVERIFY2(!controle->size().isEmpty(), qPrintable(nome));
        // Captions whole: a check box, an option button or a one-line label gets the width it asks for.
        const auto *rotulo = qobject_cast<const QLabel *>(controle);
        if (qobject_cast<const QCheckBox *>(controle) || qobject_cast<const QRadioButton *>(controle)
            || (rotulo && !rotulo->wordWrap() && rotulo->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored))
            QVERIFY2(controle->width() >= controle->sizeHint().width(),
                     qPrintable(u"%1: %2 < %3"_s.arg(nome).arg(controle->width()).arg(controle->sizeHint().width())));
        // A label that wraps has the height its lines need at its width.
        if (rotulo && rotulo->wordWrap())
            QVERIFY2(rotulo->height() >= rotulo->heightForWidth(rotulo->width()),
                     qPrintable(u"%1: %2 < %3"_s.arg(nome).arg(rotulo->height()).arg(rotulo->heightForWidth(rotulo->width()))));
    }
    // No two overlap (a control and what it holds, as a scrolling area and its content, aside).
    for (qsizetype i = 0; i < controles.size(); ++i)
        for (qsizetype j = i + 1; j < controles.size(); ++j) {
            const QWidget *a = controles[i];
            const QWidget *b = controles[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            QVERIFY2(!NaJanela(a, janela).intersects(NaJanela(b, janela)),
                     qPrintable(a->objectName() + u" × "_s + b->objectName()));
        }
    if (janela != principal.get())
        janela->close();
    principal->close();
}

// F2 hides the panel and the window takes the height that is left; F2 again gives the height back.
void TesteDisposicaoJanelas::semPainelSoEncolhe()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = ambiente.AbrirJanela();
    const QSize comPainel = janela->size();
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F2);
    QCoreApplication::processEvents();
    QCOMPARE(janela->width(), comPainel.width());
    QVERIFY(janela->height() < comPainel.height());
    for (QWidget *caixa : {static_cast<QWidget *>(janela->CaixaReferencia()), static_cast<QWidget *>(janela->CaixaPalavras())})
        QVERIFY(janela->rect().contains(NaJanela(caixa, janela.get())));
    QVERIFY(NaJanela(janela->CaixaPalavras(), janela.get()).bottom() < janela->height());
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_F2);
    QCoreApplication::processEvents();
    QCOMPARE(janela->size(), comPainel);
    janela->close();
}

void TesteDisposicaoJanelas::guardaAGeometria_data()
{
    QTest::addColumn<QString>("qual");
    QTest::addColumn<QString>("secao");
    QTest::newRow("principal") << u"principal"_s << u"PESQUISA"_s;
    QTest::newRow("resultado") << u"resultado"_s << u"VISUALIZATEXTO"_s;
    QTest::newRow("ajuda") << u"ajuda"_s << u"AJUDA"_s;
}

// Closing a window keeps its geometry beside its placement keys; the geometry alone brings the
// next one back to the same place and size.
void TesteDisposicaoJanelas::guardaAGeometria()
{
    QFETCH(QString, qual);
    QFETCH(QString, secao);
    const QPoint lugar(40, 30);
    QSize tamanho;
    QString geometria;
    {
        ConfiguracaoMemoria config;
        AmbienteJanelas ambiente(config);
        ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
        auto principal = ambiente.AbrirJanela();
        QPointer<QWidget> janela = Abrir(qual, *principal);
        QVERIFY(janela);
        janela->move(lugar);
        janela->resize(520, 300);   // within the screen at both scales
        QCoreApplication::processEvents();
        tamanho = janela->size();
        janela->close();
        QTRY_VERIFY(config.Contem(secao, u"GEOMETRIA"_s));
        geometria = config.Valor(secao, u"GEOMETRIA"_s);
        if (principal->isVisible())
            principal->close();
    }
    ConfiguracaoMemoria config;
    config.Definir(secao, u"GEOMETRIA"_s, geometria);
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto principal = ambiente.AbrirJanela();
    QWidget *janela = Abrir(qual, *principal);
    QVERIFY(janela);
    QCOMPARE(janela->size(), tamanho);
    // The place within the border's width: a window not yet shown has no border to count.
    const QPoint diferenca = janela->pos() - lugar;
    QVERIFY2(qAbs(diferenca.x()) <= 2 && qAbs(diferenca.y()) <= 2,
             qPrintable(u"%1,%2"_s.arg(janela->x()).arg(janela->y())));
    if (janela != principal.get())
        janela->close();
    principal->close();
}

// A screen of 1366 × 768 pixels: the offscreen platform reads it from a file, given before the
// application starts.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"tela.json"_s);
    {
        QFile json(arquivo);
        if (!json.open(QIODevice::WriteOnly))
            return 1;
        json.write(QStringLiteral(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(LARGURA_TELA)
                       .arg(ALTURA_TELA)
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + arquivo.toUtf8());
    QApplication aplicacao(argc, argv);
    TesteDisposicaoJanelas teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_disposicao_janelas.moc"
