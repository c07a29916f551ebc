// Marks of the result text and the clipboard data made from them.
#include "janelas/dados_resultado.h"

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The one format this data builds itself; every other format request is passed to QMimeData
// unchanged.
const QString TIPO_HTML = u"text/html"_s;

// Appends a piece of plain text as HTML. A blank that follows a blank (or opens a line) becomes a
// no-break space, so the reader sees the blanks the text has.
void EscreverTexto(QString &html, QStringView texto, bool &aposBranco)
{
    // aposBranco is carried in and out, so two calls on adjacent runs behave like one call on the
    // joined text. Callers start it true, so a blank that opens the piece is kept. For example, "a
    // b" gives "a &nbsp;b": the first blank becomes a space and sets the flag, so the second
    // becomes a no-break space.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        switch (c.unicode()) {
        case u'&': html += u"&amp;"_s; break;
        case u'<': html += u"&lt;"_s; break;
        case u'>': html += u"&gt;"_s; break;
        case u'"': html += u"&quot;"_s; break;
        // CR LF makes a single <br>: the LF right after a CR is skipped. So "x\r\ny" gives
        // "x<br>y", and a lone CR or LF also gives one break.
        case u'\r':
            html += u"<br>"_s;
            if (i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
            aposBranco = true;
            continue;
        case u'\n':
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            html += u"<br>"_s;
            aposBranco = true;
            continue;
        case u' ':
            html += aposBranco ? u"&nbsp;"_s : u" "_s;
            aposBranco = true;
            continue;
        default: html += c; break;
        }
        // Only ordinary characters reach this point, because breaks and blanks continue the loop.
        // A blank right after a letter therefore stays a plain space.
        aposBranco = false;
    }
}

// Only a valid colour and Negrito equal to 1 add to the style. If Negrito is 0 or -1 and there is
// no colour, the result is empty, and the caller then writes no span or closing tag.
QString AberturaSpan(const QColor &cor, int negrito)
{
    QString estilo;
    if (cor.isValid())
        estilo += u"color:"_s + cor.name() + u';';
    if (negrito == 1)
        estilo += u"font-weight:bold;"_s;
    return estilo.isEmpty() ? QString() : u"<span style=\""_s + estilo + u"\">"_s;
}

// Escapes a whole string by itself, starting as if after a blank, so leading blanks are kept; the
// heading uses this.
QString Escapado(const QString &texto)
{
    QString html;
    bool aposBranco = true;
    EscreverTexto(html, texto, aposBranco);
    return html;
}

} // namespace

// Empty or inverted ranges are dropped, so each kept mark covers at least one character.
void MarcasResultado::Acrescentar(const MarcaResultado &marca)
{
    if (marca.Fim > marca.Inicio)
        m_marcas.append(marca);
}

void MarcasResultado::Ajustar(qsizetype inicio, qsizetype fim, qsizetype tamanho)
{
    // diferenca is how far text after the replaced range moves. Replacing [10,15) with 2
    // characters gives -3, so a mark at [20,25) becomes [17,22).
    const qsizetype diferenca = tamanho - (fim - inicio);
    QList<MarcaResultado> ajustadas;
    ajustadas.reserve(m_marcas.size());
    for (MarcaResultado marca : std::as_const(m_marcas)) {
        // A mark ending exactly at inicio counts as before the replaced range and is kept as it
        // is.
        if (marca.Fim <= inicio) {
            ajustadas.append(marca);
            continue;
        }
        // A mark starting exactly at fim counts as after the range and only shifts.
        if (marca.Inicio >= fim) {
            marca.Inicio += diferenca;
            marca.Fim += diferenca;
            ajustadas.append(marca);
            continue;
        }
        // It touched the replaced text: only its parts before and after it stay marked.
        if (marca.Inicio < inicio) {
            // With a mark at [5,20) and [10,15) replaced by 2 characters, the part before is
            // [5,10) and the part after is [12,17). A mark lying wholly inside the range adds
            // nothing and disappears.
            MarcaResultado antes = marca;
            antes.Fim = inicio;
            ajustadas.append(antes);
        }
        if (marca.Fim > fim) {
            MarcaResultado depois = marca;
            depois.Inicio = fim + diferenca;
            depois.Fim = marca.Fim + diferenca;
            ajustadas.append(depois);
        }
    }
    m_marcas = std::move(ajustadas);
}

// One pass over the marks that meet the piece, sorted by where they start and end; between two
// such places the format is the marks then open, merged in the order they were made.
QString MarcasResultado::Html(const QString &trecho, qsizetype deslocamento, const EstruturaResultado *estrutura) const
{
    // posicao is relative to the piece. marca is an index into todas, and that index is also the
    // creation order used when merging formats.
    struct Evento {
        qsizetype posicao;
        bool abre;
        qsizetype marca;
    };
    const qsizetype fimTrecho = deslocamento + trecho.size();
    // The structure's ranges first: the marks made later on the text win where both say.
    QList<MarcaResultado> todas;
    if (estrutura)
        todas = estrutura->Marcas();
    // Indices below daEstrutura are structure ranges; indices from it onward are marks made on the
    // text.
    const qsizetype daEstrutura = todas.size();
    todas += m_marcas;
    std::vector<Evento> eventos;
    for (qsizetype i = 0; i < todas.size(); ++i) {
        const MarcaResultado &marca = todas[i];
        // Each mark is clipped to the piece. With deslocamento 100 and a 50-character piece, a
        // mark at [90,120) gives events at 0 and 20, and a mark wholly outside gives none.
        const qsizetype inicio = qMax(marca.Inicio, deslocamento);
        const qsizetype fim = qMin(marca.Fim, fimTrecho);
        if (fim <= inicio)
            continue;
        eventos.push_back({inicio - deslocamento, true, i});
        eventos.push_back({fim - deslocamento, false, i});
    }
    // Every event at one position is applied before the format is worked out again. Their order
    // within that position therefore does not change the output.
    std::stable_sort(eventos.begin(), eventos.end(),
                     [](const Evento &a, const Evento &b) { return a.posicao < b.posicao; });

    QString html;
    html.reserve(trecho.size() + trecho.size() / 8 + 256);
    html += u"<html><head><meta charset=\"utf-8\"></head><body><!--StartFragment-->"_s;
    if (estrutura && !estrutura->Titulo.isEmpty())
        html += u"<h3>"_s + Escapado(estrutura->Titulo) + u"</h3>"_s;
    // Kept sorted by index in todas, so in the merge below later marks override earlier ones, and
    // text marks override structure ranges.
    std::map<qsizetype, const MarcaResultado *> abertas;   // by the order they were made
    QString span, fechaSpan;
    // escrito is how much of the piece has been written. Each run is written with the span worked
    // out at the previous event position, so text before the first event is written plain.
    qsizetype escrito = 0;
    bool aposBranco = true;
    for (size_t e = 0; e < eventos.size();) {
        const qsizetype posicao = eventos[e].posicao;
        if (posicao > escrito) {
            html += span;
            EscreverTexto(html, QStringView(trecho).sliced(escrito, posicao - escrito), aposBranco);
            html += fechaSpan;
            escrito = posicao;
        }
        for (; e < eventos.size() && eventos[e].posicao == posicao; ++e) {
            if (eventos[e].abre)
                abertas.emplace(eventos[e].marca, &todas[eventos[e].marca]);
            else
                abertas.erase(eventos[e].marca);
        }
        // The merge walks the open marks in creation order. The last valid colour wins, the last
        // weight that is set wins (except as noted below), and superscript holds if any open mark
        // has it.
        QColor cor;
        int negrito = -1;
        bool sobrescrito = false;
        for (const auto &[ordem, marca] : abertas) {
            if (marca->Cor.isValid())
                cor = marca->Cor;
            // A word marked in a reference keeps the reference bold.
            if (marca->Negrito >= 0 && !(negrito == 1 && ordem >= daEstrutura && marca->Negrito == 0))
                negrito = marca->Negrito;
            sobrescrito = sobrescrito || marca->Sobrescrito;
        }
        span = AberturaSpan(cor, negrito);
        fechaSpan = span.isEmpty() ? QString() : u"</span>"_s;
        if (sobrescrito) {
            // <sup> wraps the span, so the closing tags nest in reverse order.
            span = u"<sup>"_s + span;
            fechaSpan += u"</sup>"_s;
        }
    }
    // By now every close event has been applied, because no close lies past the piece's end. The
    // tail is therefore written with no span, and if there were no events the whole piece is
    // written plain.
    EscreverTexto(html, QStringView(trecho).sliced(escrito), aposBranco);
    html += u"<!--EndFragment--></body></html>"_s;
    return html;
}

const QList<MarcaResultado> &EstruturaResultado::Marcas() const
{
    // Calcular runs only on the first call; without it the kept list is empty. The mutable cache
    // lets this work through a const object.
    if (!m_marcas)
        m_marcas = Calcular ? Calcular() : QList<MarcaResultado>();
    return *m_marcas;
}

DadosResultado::DadosResultado(const QString &texto, std::shared_ptr<const MarcasResultado> marcas,
                               qsizetype deslocamento, std::shared_ptr<const EstruturaResultado> estrutura)
    : m_marcas(std::move(marcas)), m_deslocamento(deslocamento), m_estrutura(std::move(estrutura))
{
    // Only the plain text is stored; the HTML is rebuilt in retrieveData on each request.
    setText(texto);
}

QStringList DadosResultado::formats() const
{
    // Adds text/html to what the base reports (text/plain from setText) without listing it twice.
    QStringList tipos = QMimeData::formats();
    if (!tipos.contains(TIPO_HTML))
        tipos.append(TIPO_HTML);
    return tipos;
}

bool DadosResultado::hasFormat(const QString &tipo) const
{
    return tipo == TIPO_HTML || QMimeData::hasFormat(tipo);
}

QVariant DadosResultado::retrieveData(const QString &tipo, QMetaType tipoPedido) const
{
    if (tipo != TIPO_HTML)
        return QMimeData::retrieveData(tipo, tipoPedido);
    // Without marks an empty set is used, so the HTML still has escaping, line breaks and the
    // structure's heading and ranges.
    const MarcasResultado vazio;
    const QString html = (m_marcas ? *m_marcas : vazio).Html(text(), m_deslocamento, m_estrutura.get());
    // A request for bytes gets UTF-8, matching the charset the HTML declares; any other requested
    // type gets the QString.
    if (tipoPedido.id() == QMetaType::QByteArray)
        return html.toUtf8();
    return html;
}
