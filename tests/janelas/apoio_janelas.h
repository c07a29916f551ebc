// What the window tests share: the services of the windows around a private settings store, a
// file chooser that answers what the test says, typing text the way a user does (accents too),
// and opening the main window up to its first activation.
#pragma once

#include "apoio/biblia_teste.h"
#include "apoio/duplos.h"
#include "nucleo/configuracoes.h"
#include "janelas/area_transferencia_qt.h"
#include "janelas/inicio.h"
#include "janelas/janela_principal.h"
#include "janelas/janelas_comuns.h"
#include "janelas/monitor_clipboard.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Waits for the main window's search, or the monitor's lookup, to end (they run in the
// background); false when one is still going after a minute.
inline bool EsperarPesquisa(QLTR &janela)
{
    QElapsedTimer relogio;
    relogio.start();
    while ((janela.Pesquisando() || janela.Monitor().Pesquisando()) && relogio.elapsed() < 60000)
        QTest::qWait(2);
    return !janela.Pesquisando() && !janela.Monitor().Pesquisando();
}

class DialogoFalso : public DialogoArquivo {
public:
    QString DialogoAbrirArquivo(QWidget *dono, const QString &filtro, const QString &titulo,
                                const QString &pastaInicial) override
    {
        ++Chamadas;
        Dono = dono;
        Filtro = filtro;
        Titulo = titulo;
        Pasta = pastaInicial;
        return Resposta;
    }
    QString Resposta;
    int Chamadas = 0;
    QWidget *Dono = nullptr;
    QString Filtro;
    QString Titulo;
    QString Pasta;
};

// A settings folder of its own: XDG_CONFIG_HOME points here while the object lives, so the
// store of the program (ConfiguracaoQt) reads and writes a file nobody else uses.
class PastaConfiguracao {
public:
    PastaConfiguracao() : m_anterior(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_pasta.path().toUtf8());
    }
    ~PastaConfiguracao() { qputenv("XDG_CONFIG_HOME", m_anterior); }
    QString Caminho() const { return m_pasta.path(); }
    QString ArquivoIni() const { return m_pasta.filePath(QStringLiteral("QuilApp/QuilApp.ini")); }
    // The file as it is on disk, not as this process caches it.
    QString LerDoDisco() const
    {
        QFile arquivo(ArquivoIni());
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }

private:
    QTemporaryDir m_pasta;
    QByteArray m_anterior;
};

// The windows' services around one settings store. The main window's close only counts here.
struct AmbienteJanelas {
    explicit AmbienteJanelas(Configuracao &configuracao) : config(configuracao) {}

    // The main window loaded and shown, after its first activation.
    std::unique_ptr<QLTR> AbrirJanela()
    {
        auto janela = std::make_unique<QLTR>(servicos, [this] { ++encerramentos; });
        QSignalSpy ativada(janela.get(), &QLTR::Ativada);
        janela->Carregar();
        if (!ativada.wait(10000))
            qWarning("a janela principal não foi ativada");
        return janela;
    }

    // Routes A and C as the program takes them, with this environment.
    std::unique_ptr<QLTR> Iniciar(const QString &argumento = QString())
    {
        auto janela = AbrirJanelaPrincipal(servicos, argumento, [this] { ++encerramentos; });
        QSignalSpy ativada(janela.get(), &QLTR::Ativada);
        if (!ativada.wait(10000))
            qWarning("a janela principal não foi ativada");
        return janela;
    }

    Configuracao &config;
    EstadoPrograma estado;
    BancoBiblia banco;
    MensagensMemoria mensagens;
    AndamentoQt andamento;
    AreaTransferenciaQt clipboard;
    Relogio relogio;
    DialogoFalso dialogo;
    int associacoes = 0;
    ServicosJanelas servicos{config, estado, banco, mensagens, andamento, clipboard, relogio, dialogo,
                             [this] { ++associacoes; }};
    int encerramentos = 0;
};

// Types text into a widget one key at a time; characters beyond ASCII go as text events, the way
// an input method delivers them.
inline void Digitar(QWidget *controle, const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(controle, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, controle, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline QLineEdit *Editor(QComboBox *caixa)
{
    return caixa->lineEdit();
}

// Types a search into the main window's boxes as a user does and presses Enter there; false when
// the search did not end (EsperarPesquisa).
inline bool PesquisarDigitando(QLTR &janela, const QString &referencia, const QString &palavras = {})
{
    Digitar(Editor(janela.CaixaReferencia()), referencia);
    Digitar(Editor(janela.CaixaPalavras()), palavras);
    QTest::keyClick(Editor(janela.CaixaReferencia()), Qt::Key_Return);
    return EsperarPesquisa(janela);
}

inline QStringList Itens(const QComboBox *caixa)
{
    QStringList itens;
    for (int i = 0; i < caixa->count(); ++i)
        itens << caixa->itemText(i);
    return itens;
}
