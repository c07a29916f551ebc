// Preamble, record loop and epilogue of a search run.
//
// The buffer moves into the control only before the next record is appended, never after the
// last one, and without its trailing blanks, so the epilogue (which trims the block and drops the
// line break after the last verse) always finds the end of the text in the buffer. Leading blanks
// the epilogue would trim are dropped with the first piece, and so is the separator style 0 puts
// before its first group. The result is then exactly the text of one unbroken buffer, and the
// control is only ever appended to: a control that passes the text on as it comes (the command
// line's output) never has to take anything back.
#include "pesquisa/transferencia.h"

#include "referencia/utilitarios_texto.h"
#include "pesquisa/formatador.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool EstiloEmBloco(qint16 referencia)
{
    return referencia == 1 || referencia == 2 || referencia == 3;
}

QString ApararDireita(const QString &texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto[fim - 1] == u' ')
        --fim;
    return texto.first(fim);
}

class Buffer {
public:
    // cortarInicio: characters the whole text loses at its start.
    Buffer(QString &texto, ControleResultado &controle, bool emBloco, qsizetype cortarInicio)
        : m_texto(texto), m_controle(controle), m_emBloco(emBloco), m_cortar(cortarInicio) {}

    void Despejar()
    {
        qsizetype fim = m_texto.size();
        while (fim > 0 && m_texto[fim - 1] == u' ')
            --fim;
        qsizetype inicio = 0;
        if (!m_despejado && m_emBloco)
            while (inicio < fim && m_texto[inicio] == u' ')
                ++inicio;
        if (inicio >= fim)
            return;   // only blanks so far: they stay for the epilogue to judge
        // The piece is the buffer itself, cut to size; only the blanks after it are copied.
        QString pedaco = std::exchange(m_texto, m_texto.sliced(fim));
        pedaco.truncate(fim);
        m_despejado = true;
        Entregar(std::move(pedaco), inicio);
    }

    // The last piece: whatever the epilogue left in the buffer.
    void Concluir() { Entregar(m_texto, 0); }

    // Trimming the whole block: its start is in the control once a piece has moved there, and
    // that piece does not end with a blank.
    QString Aparado() const { return m_despejado ? ApararDireita(m_texto) : Aparar(m_texto); }

private:
    // Moves a piece into the control, without its first `inicio` characters and without what
    // is still to be cut from the start of the whole text.
    void Entregar(QString pedaco, qsizetype inicio)
    {
        const qsizetype cortados = qMin(m_cortar, pedaco.size() - inicio);
        m_cortar -= cortados;
        if (inicio + cortados > 0)
            pedaco.remove(0, inicio + cortados);
        m_controle.Acrescentar(pedaco);
    }

    QString &m_texto;
    ControleResultado &m_controle;
    bool m_emBloco;
    qsizetype m_cortar;
    bool m_despejado = false;
};

} // namespace

void TransferirRegistros(ContextoPesquisa &contexto, ControleResultado &controle, Consulta &consulta,
                         const Opcoes &opcoes, const QString &referencia, bool avancarBarra, qsizetype limiteBuffer)
{
    EstadoPrograma &estado = contexto.Estado;
    QString &texto = estado.TextoResultado;
    const qint16 estilo = opcoes.Referencia;
    const QString quebra = u"\r\n"_s;
    const QString abre = MarcaAspas(opcoes.Aspas, 0);
    const QString fecha = MarcaAspas(opcoes.Aspas, 1);
    // Style 0 starts every group with its separator (CRLF or "; "); the first one goes.
    Buffer buffer(texto, controle, EstiloEmBloco(estilo), estilo == 0 ? 2 : 0);

    if (estilo == 1 || estilo == 3)
        texto = abre;
    else if (estilo == 2)
        texto = referencia + (opcoes.QuebraLinha != 0 ? quebra : u" "_s) + abre;

    while (!consulta.NoFim()) {
        if (texto.size() > limiteBuffer)
            buffer.Despejar();
        texto += FormatarVersiculo(consulta.Atual(), opcoes, estado);
        consulta.MoverParaProximo();
        if (avancarBarra)
            contexto.Progresso.AvancarMarcador(1);
        if (estado.PesquisaCancelada != 0)
            break;
    }

    if (EstiloEmBloco(estilo) && opcoes.QuebraLinha != 0) {
        texto = buffer.Aparado();
        texto.chop(2);   // the line break after the last verse
    }
    if (estilo == 1 || estilo == 2) {
        texto = buffer.Aparado() + fecha;
    } else if (estilo == 3) {
        if (opcoes.QuebraLinha != 0)
            texto = texto + fecha + quebra + referencia;
        else
            texto = buffer.Aparado() + fecha + u' ' + referencia;
    }

    buffer.Concluir();
}
