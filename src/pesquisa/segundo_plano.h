// A search run on a thread of its own, so the window that asked for it never waits.
//
// The run has its own connection to the Bible file and its own copy of the program state. What
// it would have done to the window (text written into the result, marks, the status caption, the
// bar, the busy pointer, the clipboard) it records as steps, in order; the window takes them as
// they come and repeats them on its own thread, a few milliseconds at a time, so it answers the
// keyboard and paints in between. Reading back the result text (marking looks for the words in
// it) is answered from the run's own copy of that text. Messages wait for the end.
//
// Cancelling sets a flag the run reads between records, between marks and, through SQLite's
// progress handler, while a statement runs.
#pragma once

#include "nucleo/mensagens.h"
#include "nucleo/opcoes.h"
#include "banco/motor.h"
#include "pesquisa/distribuicao.h"
#include "pesquisa/relogio.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct PassoPesquisa {
    enum class Acao : quint8 {
        // The result control: the operations of ControleResultado that change it.
        DefinirTexto, Acrescentar, RemoverInicio, SelInicio, SelTamanho, SelCor, SelNegrito, SubstituirSelecao,
        IniciarMarcacao, TerminarMarcacao,
        // The progress seams: Texto the caption; Barra the bar's letters in Texto, Numero bit 0
        // visible and bit 1 a bar that has just started; Ampulheta Numero 0 or 1.
        Status, Barra, Ampulheta,
        // The clipboard.
        LimparClipboard, TextoClipboard,
    };
    Acao Tipo;
    qint64 Numero = 0;
    QString Texto = {};
};

struct MensagemPesquisa {
    enum class Gravidade : quint8 { Aviso, Erro, Informacao };
    Gravidade Tipo;
    QString Texto;
    QString Titulo;
};

// What a run needs besides its own connection.
struct PedidoSegundoPlano {
    enum class Modo : quint8 { Completa, Rapida };   // the main window's search, the monitor's
    Modo Tipo = Modo::Completa;
    QString ArquivoBiblia;       // the Bible the window has open ("" for none)
    EstadoPrograma Estado;       // a copy; the run's changes come back in FimPesquisa
    QString Referencia;
    QString Palavras;
    qint16 Copiar = -1;
    QString Clipboard;           // what the clipboard holds as the run starts
};

struct FimPesquisa {
    EstadoPrograma Estado;
    std::vector<MensagemPesquisa> Mensagens;
    bool Cancelada = false;      // the user stopped it
    qint16 RefazerConsultaAntes = 0;   // the option as the run found it
    // A full search with the statistics on that got to them: the verses and occurrences per book,
    // in Bible order; nothing otherwise.
    std::optional<std::vector<ContagemLivro>> PorLivro;
};

// Brings into the window's state what a run changed in its copy (the default book, how the
// reference was read, the query to rebuild or not, the clipboard text seen). The options the user
// may have changed meanwhile stay as the window has them.
struct FimPesquisa;
void TrazerEstado(EstadoPrograma &janela, const FimPesquisa &fim);

class PesquisaEmSegundoPlano : public QObject {
    Q_OBJECT
public:
    explicit PesquisaEmSegundoPlano(Relogio &tempo, QObject *pai = nullptr);
    // Stops a run still going and waits for its thread.
    ~PesquisaEmSegundoPlano() override;

    // Starts a run; false (nothing started) while one has not been taken to its end.
    bool Iniciar(PedidoSegundoPlano pedido);
    // Asks the running search to stop; it stops at its next check, well within 50 ms.
    void Cancelar();
    bool CancelamentoPedido() const { return m_cancelar.load(); }
    // A run has started and its end has not been taken yet.
    bool Ocupada() const { return m_ocupada; }

    // Waits up to `ms` for the run to end (a short search ends well within a turn of the event
    // loop: waiting for it costs the window less than being woken for it later).
    bool EsperarFim(int ms);

    // The steps recorded since the last call, in order.
    std::vector<PassoPesquisa> Retirar();
    // Once the run has ended and every step has been taken: its end, once; then the engine is
    // free for the next run.
    std::optional<FimPesquisa> RetirarFim();

Q_SIGNALS:
    // Steps (or the end) are waiting. Sent from the run's thread, delivered on the owner's; one
    // signal may stand for many batches.
    void PassosProntos();

private:
    void Executar(PedidoSegundoPlano pedido);
    // Hands the run's batch over; the owner hears of it when it was waiting for nothing.
    void Entregar(std::vector<PassoPesquisa> &lote, std::optional<FimPesquisa> fim = std::nullopt);

    Relogio &m_tempo;
    BancoBiblia m_banco;          // used by one run at a time, on its thread
    std::atomic<bool> m_cancelar{false};
    std::thread m_thread;
    bool m_ocupada = false;

    std::mutex m_mutex;           // guards the two below
    std::condition_variable m_terminou;
    std::vector<PassoPesquisa> m_passos;
    std::optional<FimPesquisa> m_fim;
};
