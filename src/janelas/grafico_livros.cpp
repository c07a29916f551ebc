// The per-book chart of the result window.
#include "janelas/grafico_livros.h"

#include "referencia/nomes_usuais.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Book 1 to 78, as the Portuguese editions abbreviate them.
constexpr std::array<const char16_t *, 78> ABREVIATURAS = {
    u"Gn",  u"Êx",  u"Lv",  u"Nm",  u"Dt",  u"Js",  u"Jz",  u"Rt",   u"1Sm", u"2Sm", u"1Rs", u"2Rs", u"1Cr",
    u"2Cr", u"Ed",  u"Ne",  u"Et",  u"Jó",  u"Sl",  u"Pv",  u"Ec",   u"Ct",  u"Is",  u"Jr",  u"Lm",  u"Ez",
    u"Dn",  u"Os",  u"Jl",  u"Am",  u"Ob",  u"Jn",  u"Mq",  u"Na",   u"Hc",  u"Sf",  u"Ag",  u"Zc",  u"Ml",
    u"Mt",  u"Mc",  u"Lc",  u"Jo",  u"At",  u"Rm",  u"1Co", u"2Co",  u"Gl",  u"Ef",  u"Fp",  u"Cl",  u"1Ts",
    u"2Ts", u"1Tm", u"2Tm", u"Tt",  u"Fm",  u"Hb",  u"Tg",  u"1Pe",  u"2Pe", u"1Jo", u"2Jo", u"3Jo", u"Jd",
    u"Ap",  u"Tb",  u"Jt",  u"EtG", u"Sb",  u"Eclo", u"Br", u"CtJr", u"Az",  u"Sus", u"Bel", u"1Mc", u"2Mc",
};

QString Quantidade(qint64 numero, const QString &singular, const QString &plural)
{
    // Only exactly 1 takes the singular, so 0 reads as "0 versículos".
    return QString::number(numero) + u' ' + (numero == 1 ? singular : plural);
}

} // namespace

QString AbreviaturaDoLivro(qint64 livro)
{
    // Books 1 to 78 come from the table. Any other number falls back to NomeDoLivro, and if that
    // is empty, to the number itself: book 80 with no name shows "80".
    if (livro >= 1 && livro <= qint64(ABREVIATURAS.size()))
        return QString::fromUtf16(ABREVIATURAS[std::size_t(livro - 1)]);
    const QString nome = NomeDoLivro(int(livro));
    return nome.isEmpty() ? QString::number(livro) : nome;
}

GraficoLivros::GraficoLivros(QWidget *pai) : QWidget(pai)
{
    setObjectName(u"GraficoLivros"_s);
    setMouseTracking(true);
    // The widget does not paint every pixel; paintEvent fills only hovered rows and bars, so Qt
    // must clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The height is fixed by sizeHint, which grows with the number of books.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GraficoLivros::DefinirContagens(std::vector<ContagemLivro> contagens, bool comPalavras)
{
    m_contagens = std::move(contagens);
    m_comPalavras = comPalavras;
    // New counts invalidate the hovered row and both caches, label width and maximum, which is why
    // they are reset to -1. updateGeometry follows because the height depends on the count.
    m_sobre = -1;
    m_larguraRotulo = -1;
    m_maximo = -1;
    updateGeometry();
    update();
}

qint64 GraficoLivros::Valor(std::size_t indice) const
{
    if (indice >= m_contagens.size())
        return 0;
    // An index past the end reads as 0. m_comPalavras chooses between occurrences and verses.
    return m_comPalavras ? m_contagens[indice].Ocorrencias : m_contagens[indice].Versiculos;
}

QString GraficoLivros::Dica(std::size_t indice) const
{
    if (indice >= m_contagens.size())
        return {};
    const ContagemLivro &contagem = m_contagens[indice];
    QString nome = NomeDoLivro(int(contagem.Livro));
    if (nome.isEmpty())
        nome = AbreviaturaDoLivro(contagem.Livro);
    const QString versiculos = Quantidade(contagem.Versiculos, u"versículo"_s, u"versículos"_s);
    if (!m_comPalavras)
        return nome + u": "_s + versiculos;
    // Three occurrences in two verses give "<name>: 3 ocorrências em 2 versículos". When
    // NomeDoLivro has no name, the abbreviation is used instead.
    return nome + u": "_s + Quantidade(contagem.Ocorrencias, u"ocorrência"_s, u"ocorrências"_s) + u" em "_s
           + versiculos;
}

int GraficoLivros::AlturaLinha() const
{
    const QFontMetrics medida = fontMetrics();
    // A 15-pixel font gives rows 15 + 5 = 20 pixels high, and the gap is never less than 2.
    return medida.height() + std::max(2, medida.height() / 3);
}

int GraficoLivros::Margem() const { return std::max(2, fontMetrics().averageCharWidth()); }

int GraficoLivros::LarguraRotulo() const
{
    if (m_larguraRotulo >= 0)
        return m_larguraRotulo;
    const QFontMetrics medida = fontMetrics();
    // Starting from the width of "2Co" keeps the label column from collapsing when the labels are
    // short or there are none. The result is cached until the counts or the font change.
    int largura = medida.horizontalAdvance(u"2Co"_s);
    for (const ContagemLivro &contagem : m_contagens)
        largura = std::max(largura, medida.horizontalAdvance(AbreviaturaDoLivro(contagem.Livro)));
    m_larguraRotulo = largura;
    return largura;
}

int GraficoLivros::LarguraNumero() const
{
    // Sized for the largest value, but never narrower than "10".
    return fontMetrics().horizontalAdvance(QString::number(std::max<qint64>(Maximo(), 10)));
}

qint64 GraficoLivros::Maximo() const
{
    if (m_maximo >= 0)
        return m_maximo;
    qint64 maximo = 0;
    // Cached in m_maximo, where -1 means not yet computed, because Barra and LarguraNumero call
    // this for every row.
    for (std::size_t i = 0; i < m_contagens.size(); ++i)
        maximo = std::max(maximo, Valor(i));
    m_maximo = maximo;
    return maximo;
}

QRect GraficoLivros::Linha(std::size_t indice) const
{
    if (indice >= m_contagens.size())
        return {};
    const int altura = AlturaLinha();
    // Rows stack from the top margin and span the full width. An index past the end gives a null
    // rect, which Barra tests for.
    return QRect(0, Margem() + int(indice) * altura, width(), altura);
}

QRect GraficoLivros::Barra(std::size_t indice) const
{
    const QRect linha = Linha(indice);
    if (linha.isNull())
        return {};
    const int margem = Margem();
    const int inicio = margem + LarguraRotulo() + margem;
    const int espacoNumero = margem + LarguraNumero() + margem;
    // With a margin of 7 and labels 20 wide, bars start at 34. The number column and its two
    // margins are kept free on the right, and disponivel is at least 1.
    const int disponivel = std::max(1, width() - inicio - espacoNumero);
    const qint64 maximo = std::max<qint64>(1, Maximo());
    const qint64 valor = Valor(indice);
    // Any book in the result gets a bar that can be seen and clicked.
    const int comprimento = valor <= 0 ? 0 : std::max(2, int(double(disponivel) * double(valor) / double(maximo)));
    // folga centres the bar on the text height, with at least one pixel of space above and below.
    const int folga = std::max(1, (linha.height() - fontMetrics().height()) / 2);
    return QRect(inicio, linha.top() + folga, comprimento, linha.height() - 2 * folga);
}

int GraficoLivros::IndiceEm(QPoint ponto) const
{
    if (m_contagens.empty() || ponto.x() < 0 || ponto.x() >= width())
        return -1;
    const int y = ponto.y() - Margem();
    if (y < 0)
        return -1;
    // With a margin of 7 and 20-pixel rows, y = 50 gives (50 - 7) / 20 = 2. Points above the first
    // row, beside the widget or below the last row give -1.
    const int indice = y / AlturaLinha();
    return indice < int(m_contagens.size()) ? indice : -1;
}

QSize GraficoLivros::sizeHint() const
{
    const int margem = Margem();
    // Room for about 16 average characters of bar; the minimum hint below allows only 4. Both
    // heights are two margins plus one row per book.
    const int largura = margem + LarguraRotulo() + margem + fontMetrics().averageCharWidth() * 16 + margem
                        + LarguraNumero() + margem;
    return QSize(largura, 2 * margem + int(m_contagens.size()) * AlturaLinha());
}

QSize GraficoLivros::minimumSizeHint() const
{
    const int margem = Margem();
    const int largura = margem + LarguraRotulo() + margem + fontMetrics().averageCharWidth() * 4 + margem
                        + LarguraNumero() + margem;
    return QSize(largura, 2 * margem + int(m_contagens.size()) * AlturaLinha());
}

bool GraficoLivros::event(QEvent *evento)
{
    if (evento->type() == QEvent::ToolTip) {
        auto *ajuda = static_cast<QHelpEvent *>(evento);
        const int indice = IndiceEm(ajuda->pos());
        if (indice < 0)
            return QWidget::event(evento);   // the chart's own tooltip
        // Passing the row's rectangle makes the tip hide once the pointer leaves that row.
        QToolTip::showText(ajuda->globalPos(), Dica(std::size_t(indice)), this, Linha(std::size_t(indice)));
        return true;
    }
    return QWidget::event(evento);
}

void GraficoLivros::paintEvent(QPaintEvent *evento)
{
    QPainter pintor(this);
    const QPalette paleta = palette();
    const QRect area = evento->rect();
    const QFontMetrics medida = fontMetrics();
    const int margem = Margem();
    const int larguraRotulo = LarguraRotulo();
    const QColor corBarra = paleta.color(QPalette::Highlight);
    const QColor corTexto = paleta.color(QPalette::WindowText);
    for (std::size_t i = 0; i < m_contagens.size(); ++i) {
        const QRect linha = Linha(i);
        // Only rows that meet the exposed area are drawn.
        if (!linha.intersects(area))
            continue;
        if (int(i) == m_sobre)
            pintor.fillRect(linha, paleta.color(QPalette::AlternateBase));
        pintor.setPen(corTexto);
        pintor.drawText(QRect(margem, linha.top(), larguraRotulo, linha.height()), Qt::AlignRight | Qt::AlignVCenter,
                        AbreviaturaDoLivro(m_contagens[i].Livro));
        const QRect barra = Barra(i);
        pintor.fillRect(barra, int(i) == m_sobre ? corBarra.darker(130) : corBarra);
        const QString numero = QString::number(Valor(i));
        // The number starts one margin past the bar's end, so for a zero-length bar it sits near
        // where the bar would start.
        pintor.drawText(QRect(barra.right() + 1 + margem, linha.top(), medida.horizontalAdvance(numero) + margem,
                              linha.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, numero);
    }
}

void GraficoLivros::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(evento);
        return;
    }
    const int indice = IndiceEm(evento->position().toPoint());
    if (indice < 0) {
        QWidget::mousePressEvent(evento);
        return;
    }
    evento->accept();
    // Only a left press on a row is accepted and emits that row's book number; everything else
    // goes to QWidget.
    Q_EMIT LivroEscolhido(m_contagens[std::size_t(indice)].Livro);
}

void GraficoLivros::mouseMoveEvent(QMouseEvent *evento)
{
    const int indice = IndiceEm(evento->position().toPoint());
    // The cursor and the repaint change only when the hovered row changes, not on every move.
    if (indice != m_sobre) {
        m_sobre = indice;
        setCursor(indice < 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
        update();
    }
    QWidget::mouseMoveEvent(evento);
}

void GraficoLivros::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::FontChange) {
        // Only the label width depends on the font; the cached maximum is a count and stays valid.
        m_larguraRotulo = -1;
        updateGeometry();
    }
    QWidget::changeEvent(evento);
}

void GraficoLivros::leaveEvent(QEvent *evento)
{
    // Leaving the widget clears the hover highlight, repainting only if a row was highlighted.
    if (m_sobre >= 0) {
        m_sobre = -1;
        update();
    }
    QWidget::leaveEvent(evento);
}
