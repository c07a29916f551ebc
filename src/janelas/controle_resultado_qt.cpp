// Result control on a QPlainTextEdit.
#include "janelas/controle_resultado_qt.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';

// Where each CR LF starts in texto, each shifted by deslocamento.
void ListarPares(QStringView texto, qsizetype deslocamento, std::vector<qsizetype> &pares)
{
    for (qsizetype i = texto.indexOf(u"\r\n"); i >= 0; i = texto.indexOf(u"\r\n", i + 2))
        pares.push_back(i + deslocamento);
}

// The text as the document gets it: a blank after more than `limite` characters of one
// paragraph becomes a paragraph break. `coluna` is how far the paragraph already runs.
QString DividirParagrafos(QStringView texto, qsizetype coluna, qsizetype limite)
{
    QString resultado(texto.size(), Qt::Uninitialized);
    QChar *destino = resultado.data();
    const QChar *origem = texto.data();
    for (qsizetype i = 0, n = texto.size(); i < n; ++i) {
        const char16_t u = origem[i].unicode();
        if (u == CR || u == LF || u == QChar::ParagraphSeparator) {
            coluna = 0;
            destino[i] = origem[i];
        } else if (u == u' ' && coluna >= limite) {
            destino[i] = QChar::ParagraphSeparator;
            coluna = 0;
        } else {
            ++coluna;
            destino[i] = origem[i];
        }
    }
    return resultado;
}

} // namespace

ControleResultadoQt::ControleResultadoQt(QPlainTextEdit &editor) : m_editor(editor)
{
    m_editor.setUndoRedoEnabled(false);
}

int ControleResultadoQt::PosicaoDocumento(qsizetype posicao) const
{
    // Every pair that starts before the position stands for one character fewer in the document;
    // a position between CR and LF falls just before the paragraph break.
    const auto pares = std::lower_bound(m_pares.begin(), m_pares.end(), posicao) - m_pares.begin();
    return int(posicao - pares);
}

void ControleResultadoQt::DefinirTexto(const QString &texto)
{
    TerminarMarcacao();
    m_pendenteDesde = -1;
    m_texto = texto;
    m_pares.clear();
    ListarPares(m_texto, 0, m_pares);
    m_editor.setPlainText(DividirParagrafos(texto, 0, LIMITE_PARAGRAFO));   // each CR LF: one break
    m_editor.setUndoRedoEnabled(false);   // setPlainText turns undo back on; marks must stay
    m_selInicio = 0;
    m_selTamanho = 0;
    m_formatoInsercao = QTextCharFormat();
    // A new set: clipboard data made from the old text keeps the old marks.
    m_marcas = std::make_shared<MarcasResultado>();
}

void ControleResultadoQt::Acrescentar(const QString &texto)
{
    if (texto.isEmpty())
        return;
    if (m_pendenteDesde < 0)
        m_pendenteDesde = m_texto.size();
    m_texto += texto;
}

// The pending text goes in with one insertion at the end of the document. A CR already in the
// document stands for a pair when the pending text starts with its LF.
void ControleResultadoQt::Sincronizar()
{
    if (m_pendenteDesde < 0)
        return;
    qsizetype inicio = m_pendenteDesde;
    m_pendenteDesde = -1;
    qsizetype primeiroPar = inicio;
    if (inicio > 0 && m_texto.at(inicio - 1) == CR && inicio < m_texto.size() && m_texto.at(inicio) == LF) {
        primeiroPar = inicio - 1;
        ++inicio;
    }
    QTextDocument *documento = m_editor.document();
    QTextCursor cursor(documento);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    const qsizetype coluna = cursor.position() - cursor.block().position();
    cursor.insertText(DividirParagrafos(QStringView(m_texto).sliced(inicio), coluna, LIMITE_PARAGRAFO), m_formatoInsercao);
    cursor.endEditBlock();
    ListarPares(QStringView(m_texto).sliced(primeiroPar), primeiroPar, m_pares);
    GuardarMarca(inicio, m_texto.size(), m_formatoInsercao);
}

void ControleResultadoQt::RemoverInicio(qsizetype quantidade)
{
    AplicarPendente();
    quantidade = qBound<qsizetype>(0, quantidade, m_texto.size());
    if (m_pendenteDesde == 0) {
        m_texto.remove(0, quantidade);   // nothing of it is in the document yet
    } else {
        Sincronizar();
        Substituir(0, quantidade, QString());
    }
    m_selInicio = qMax<qsizetype>(0, m_selInicio - quantidade);
    m_selTamanho = qMin(m_selTamanho, m_texto.size() - m_selInicio);
}

// The document turns every CR LF into one paragraph break, and a lone CR or LF into one too. A
// change must never cut a pair in two or make a new one out of a CR on one side and an LF on the
// other, or the two copies would count breaks differently; such an edge is widened by that one
// character, which goes back in with the new text, so the text ends up exactly as asked.
void ControleResultadoQt::Substituir(qsizetype inicio, qsizetype fim, QString novo)
{
    const qsizetype tamanho = m_texto.size();
    inicio = qBound<qsizetype>(0, inicio, tamanho);
    fim = qBound(inicio, fim, tamanho);
    const auto dentroDePar = [this, tamanho](qsizetype p) {
        return p > 0 && p < tamanho && m_texto.at(p - 1) == CR && m_texto.at(p) == LF;
    };
    if (dentroDePar(inicio)) {
        --inicio;
        novo.prepend(QChar(CR));
    }
    if (dentroDePar(fim)) {
        ++fim;
        novo.append(QChar(LF));
    }
    const QChar antes = inicio > 0 ? m_texto.at(inicio - 1) : QChar();
    const QChar primeiro = !novo.isEmpty() ? std::as_const(novo).front() : fim < tamanho ? m_texto.at(fim) : QChar();
    if (antes == CR && primeiro == LF) {
        --inicio;
        novo.prepend(QChar(CR));
    }
    const QChar ultimo = !novo.isEmpty() ? std::as_const(novo).back() : inicio > 0 ? m_texto.at(inicio - 1) : QChar();
    const QChar depois = fim < tamanho ? m_texto.at(fim) : QChar();
    if (ultimo == CR && depois == LF) {
        ++fim;
        novo.append(QChar(LF));
    }

    // Inside an edit block the cursor does not lay the paragraph out to learn where it stands.
    QTextCursor cursor(m_editor.document());
    cursor.beginEditBlock();
    cursor.setPosition(PosicaoDocumento(inicio));
    cursor.setPosition(PosicaoDocumento(fim), QTextCursor::KeepAnchor);
    if (novo.isEmpty()) {
        cursor.removeSelectedText();
    } else {
        const qsizetype coluna = cursor.selectionStart() - cursor.block().position();
        cursor.insertText(DividirParagrafos(novo, coluna, LIMITE_PARAGRAFO), m_formatoInsercao);
    }
    cursor.endEditBlock();

    const auto primeiroPar = std::lower_bound(m_pares.begin(), m_pares.end(), inicio);
    const auto depoisDoFim = std::lower_bound(primeiroPar, m_pares.end(), fim);
    const qsizetype diferenca = novo.size() - (fim - inicio);
    for (auto par = depoisDoFim; par != m_pares.end(); ++par)
        *par += diferenca;
    std::vector<qsizetype> novos;
    ListarPares(novo, inicio, novos);
    const auto onde = m_pares.erase(primeiroPar, depoisDoFim);
    m_pares.insert(onde, novos.begin(), novos.end());

    m_texto.replace(inicio, fim - inicio, novo);
    m_marcas->Ajustar(inicio, fim, novo.size());
    GuardarMarca(inicio, inicio + novo.size(), m_formatoInsercao);
}

void ControleResultadoQt::DefinirSelInicio(qsizetype posicao)
{
    AplicarPendente();
    m_selInicio = qBound<qsizetype>(0, posicao, m_texto.size());
    m_selTamanho = 0;
    MostrarCursor();
}

void ControleResultadoQt::DefinirSelTamanho(qsizetype tamanho)
{
    AplicarPendente();
    m_selTamanho = qBound<qsizetype>(0, tamanho, m_texto.size() - m_selInicio);
}

void ControleResultadoQt::DefinirSelCor(Cor cor)
{
    const QColor qcor = QColor::fromRgb(QRgb(cor));
    if (m_selTamanho == 0) {
        m_formatoInsercao.setForeground(qcor);
        return;
    }
    QTextCharFormat formato;
    formato.setForeground(qcor);
    AplicarNaSelecao(formato);
}

void ControleResultadoQt::DefinirSelNegrito(bool negrito)
{
    if (m_selTamanho == 0) {
        m_formatoInsercao.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
        return;
    }
    QTextCharFormat formato;
    formato.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    AplicarNaSelecao(formato);
}

// mergeCharFormat puts the colour and weight into the document itself, so they are there for a
// copy as rich text and for anything inserted later, not only painted.
void ControleResultadoQt::AplicarNaSelecao(const QTextCharFormat &formato)
{
    if (m_cursorMarcacao) {
        m_formatoPendente.merge(formato);
        return;
    }
    Sincronizar();
    QTextCursor cursor(m_editor.document());
    cursor.setPosition(PosicaoDocumento(m_selInicio));
    cursor.setPosition(PosicaoDocumento(m_selInicio + m_selTamanho), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(formato);
    GuardarMarca(m_selInicio, m_selInicio + m_selTamanho, formato);
}

// Only what differs from plain black text is kept; a search starts by asking for exactly that.
void ControleResultadoQt::GuardarMarca(qsizetype inicio, qsizetype fim, const QTextCharFormat &formato)
{
    MarcaResultado marca{inicio, fim, QColor(), -1};
    if (formato.hasProperty(QTextFormat::ForegroundBrush) && formato.foreground().color() != QColor(Qt::black))
        marca.Cor = formato.foreground().color();
    if (formato.hasProperty(QTextFormat::FontWeight))
        marca.Negrito = formato.fontWeight() >= QFont::Bold ? 1 : 0;
    if (!marca.Cor.isValid() && marca.Negrito != 1)
        return;
    m_marcas->Acrescentar(marca);
}

void ControleResultadoQt::AplicarPendente()
{
    if (!m_cursorMarcacao || !m_formatoPendente.isValid() || m_formatoPendente.properties().isEmpty())
        return;
    QTextCursor &cursor = *m_cursorMarcacao;
    cursor.setPosition(PosicaoDocumento(m_selInicio));
    cursor.setPosition(PosicaoDocumento(m_selInicio + m_selTamanho), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(m_formatoPendente);
    GuardarMarca(m_selInicio, m_selInicio + m_selTamanho, m_formatoPendente);
    m_formatoPendente = QTextCharFormat();
}

void ControleResultadoQt::SubstituirSelecao(const QString &texto)
{
    AplicarPendente();
    Sincronizar();
    Substituir(m_selInicio, m_selInicio + m_selTamanho, texto);
    m_selInicio = qMin(m_selInicio + texto.size(), m_texto.size());
    m_selTamanho = 0;
    MostrarCursor();
}

qsizetype ControleResultadoQt::PosicaoTexto(int posicaoDocumento) const
{
    // A pair at index i stands at document position m_pares[i] - i; those before the position
    // each add one character back.
    qsizetype antes = 0;
    qsizetype fim = qsizetype(m_pares.size());
    while (antes < fim) {
        const qsizetype meio = (antes + fim) / 2;
        if (m_pares[meio] - meio < posicaoDocumento)
            antes = meio + 1;
        else
            fim = meio;
    }
    return posicaoDocumento + antes;
}

QString ControleResultadoQt::TextoEntre(int inicioDocumento, int fimDocumento) const
{
    const qsizetype inicio = PosicaoTexto(qMin(inicioDocumento, fimDocumento));
    const qsizetype fim = PosicaoTexto(qMax(inicioDocumento, fimDocumento));
    return m_texto.mid(inicio, fim - inicio);
}

qsizetype ControleResultadoQt::Localizar(const QString &texto, qsizetype inicio) const
{
    if (texto.isEmpty() || inicio < 0 || inicio > m_texto.size())
        return -1;
    return m_texto.indexOf(texto, inicio, Qt::CaseInsensitive);
}

// One edit block for all the marks: the document lays itself out once, at the end, however
// many ranges change. The event queue is still served inside it (by the progress routine).
void ControleResultadoQt::IniciarMarcacao()
{
    if (m_cursorMarcacao)
        return;
    m_cursorMarcacao.emplace(m_editor.document());
    m_cursorMarcacao->beginEditBlock();
    Sincronizar();   // inside the block: the text and the marks are laid out once, at the end
}

void ControleResultadoQt::TerminarMarcacao()
{
    if (!m_cursorMarcacao)
        return;
    AplicarPendente();
    m_cursorMarcacao->endEditBlock();
    m_cursorMarcacao.reset();
}

void ControleResultadoQt::MostrarCursor()
{
    if (m_cursorMarcacao)
        return;
    Sincronizar();
    QTextCursor cursor(m_editor.document());
    cursor.setPosition(PosicaoDocumento(m_selInicio));
    m_editor.setTextCursor(cursor);
}
