// Bibles side by side in the result window.
#include "janelas/tabela_paralela.h"

#include "pesquisa/formatador.h"
#include "pesquisa/marcacao.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A highlighter's yellow, as the plain result highlights the verse of a chapter.
const QColor COR_DESTAQUE(255, 236, 139);
// Blank above and below a cell's text, in pixels.
constexpr int MARGEM_VERTICAL = 3;

QColor CorDaMarca(int numero)
{
    const Cor cor = CorDeMarcacao(numero);
    return QColor(int((cor >> 16) & 0xff), int((cor >> 8) & 0xff), int(cor & 0xff));
}

// The marks of one cell as formats of its text: coloured and bold.
QList<QTextLayout::FormatRange> FormatosDaCelula(const LinhaParalela &linha, std::size_t coluna)
{
    QList<QTextLayout::FormatRange> formatos;
    for (const MarcaCelula &marca : linha.Marcas) {
        if (marca.Coluna != coluna)
            continue;
        QTextLayout::FormatRange formato;
        formato.start = int(marca.Inicio);
        formato.length = int(marca.Tamanho);
        formato.format.setForeground(CorDaMarca(marca.Cor));
        formato.format.setFontWeight(QFont::Bold);
        formatos << formato;
    }
    return formatos;
}

// Lays a text out in lines of the given width; returns its height.
qreal Dispor(QTextLayout &disposicao, qreal largura)
{
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicao.setTextOption(opcao);
    disposicao.beginLayout();
    qreal altura = 0;
    for (QTextLine linha = disposicao.createLine(); linha.isValid(); linha = disposicao.createLine()) {
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, altura));
        altura += linha.height();
    }
    disposicao.endLayout();
    return altura;
}

// A cell's text wrapped to the column, with its found words in colour.
class DelegadoParalelo : public QStyledItemDelegate {
public:
    DelegadoParalelo(const ModeloParalelo &modelo, QObject *pai) : QStyledItemDelegate(pai), m_modelo(modelo) {}

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem item = opcao;
        initStyleOption(&item, indice);
        const QString texto = std::exchange(item.text, QString());
        const QWidget *controle = item.widget;
        QStyle *estilo = controle ? controle->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &item, pintor, controle);
        if (texto.isEmpty())
            return;
        const QRect area = AreaDoTexto(item);
        QTextLayout disposicao(texto, item.font);
        disposicao.setFormats(FormatosDaCelula(m_modelo.Resultado().Linhas[std::size_t(indice.row())],
                                               std::size_t(indice.column())));
        Dispor(disposicao, area.width());
        pintor->save();
        pintor->setClipRect(opcao.rect);
        const bool selecionada = item.state & QStyle::State_Selected;
        pintor->setPen(item.palette.color(item.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive,
                                          selecionada ? QPalette::HighlightedText : QPalette::Text));
        disposicao.draw(pintor, area.topLeft());
        pintor->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem item = opcao;
        initStyleOption(&item, indice);
        const int largura = qMax(opcao.rect.width(), 40);
        item.rect.setWidth(largura);
        QTextLayout disposicao(item.text, item.font);
        disposicao.setFormats(FormatosDaCelula(m_modelo.Resultado().Linhas[std::size_t(indice.row())],
                                               std::size_t(indice.column())));
        const qreal altura = Dispor(disposicao, AreaDoTexto(item).width());
        return QSize(largura, int(std::ceil(altura)) + 2 * MARGEM_VERTICAL);
    }

private:
    static QRect AreaDoTexto(const QStyleOptionViewItem &item)
    {
        const QWidget *controle = item.widget;
        QStyle *estilo = controle ? controle->style() : QApplication::style();
        const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, controle) + 1;
        return item.rect.adjusted(margem, MARGEM_VERTICAL, -margem, -MARGEM_VERTICAL);
    }

    const ModeloParalelo &m_modelo;
};

// A cell's text as HTML, its found words in bold and in their colours (a later mark over an
// earlier one, as on screen).
QString CelulaHtml(const QString &texto, const LinhaParalela &linha, std::size_t coluna)
{
    std::vector<int> cores(std::size_t(texto.size()), 0);
    for (const MarcaCelula &marca : linha.Marcas)
        if (marca.Coluna == coluna)
            for (qsizetype i = marca.Inicio; i < marca.Inicio + marca.Tamanho && i < texto.size(); ++i)
                cores[std::size_t(i)] = marca.Cor;
    QString html;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        const int cor = cores[std::size_t(inicio)];
        qsizetype fim = inicio;
        while (fim < texto.size() && cores[std::size_t(fim)] == cor)
            ++fim;
        const QString trecho = texto.sliced(inicio, fim - inicio).toHtmlEscaped();
        if (cor == 0)
            html += trecho;
        else
            html += u"<span style=\"color:"_s + CorDaMarca(cor).name() + u";font-weight:bold;\">"_s + trecho + u"</span>"_s;
        inicio = fim;
    }
    return html;
}

} // namespace

QString NomeDaColuna(const QString &nome)
{
    const qsizetype parentese = nome.indexOf(u" ("_s);
    return parentese > 0 && nome.endsWith(u')') ? nome.first(parentese) : nome;
}

QString HtmlParalelo(const ResultadoParalelo &resultado)
{
    QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr><th>Referência</th>"_s;
    for (const DescricaoBiblia &biblia : resultado.Biblias)
        html += u"<th>"_s + biblia.Nome.toHtmlEscaped() + u"</th>"_s;
    html += u"</tr>\n"_s;
    for (const LinhaParalela &linha : resultado.Linhas) {
        html += u"<tr><td><b>"_s + ReferenciaDaLinha(linha).toHtmlEscaped() + u"</b></td>"_s;
        for (std::size_t i = 0; i < resultado.Biblias.size(); ++i) {
            const bool tem = i < linha.Textos.size() && linha.Textos[i];
            html += u"<td>"_s + (tem ? CelulaHtml(*linha.Textos[i], linha, i) : QString()) + u"</td>"_s;
        }
        html += u"</tr>\n"_s;
    }
    return html + u"</table>\n"_s;
}

QString DocumentoHtmlParalelo(const ResultadoParalelo &resultado)
{
    // The closing that names the Bibles (and the credit their licences ask for) goes with the table too.
    const QStringList fecho = FechoDoResultado(resultado.Biblias).split(u"\r\n"_s, Qt::SkipEmptyParts);
    QStringList linhas;
    for (const QString &linha : fecho)
        linhas << linha.toHtmlEscaped();
    return u"<html><head><meta charset=\"utf-8\"></head><body>\n"_s + HtmlParalelo(resultado)
           + (linhas.isEmpty() ? QString() : u"<p>"_s + linhas.join(u"<br>"_s) + u"</p>\n"_s) + u"</body></html>\n"_s;
}

QMimeData *DadosParalelo(const ResultadoParalelo &resultado)
{
    auto *dados = new QMimeData;
    dados->setText(FormatarParalelo(resultado));
    dados->setHtml(DocumentoHtmlParalelo(resultado));
    return dados;
}

// --- The model -------------------------------------------------------------------------------

void ModeloParalelo::Definir(std::shared_ptr<const ResultadoParalelo> resultado)
{
    beginResetModel();
    m_resultado = resultado ? std::move(resultado) : std::make_shared<ResultadoParalelo>();
    m_destaque = -1;
    endResetModel();
}

void ModeloParalelo::DefinirDestaque(int linha)
{
    const int antes = std::exchange(m_destaque, linha >= 0 && linha < rowCount() ? linha : -1);
    for (int mudou : {antes, m_destaque})
        if (mudou >= 0)
            Q_EMIT dataChanged(index(mudou, 0), index(mudou, columnCount() - 1), {Qt::BackgroundRole});
}

int ModeloParalelo::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_resultado->Linhas.size());
}

int ModeloParalelo::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_resultado->Biblias.size());
}

QVariant ModeloParalelo::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount())
        return {};
    const LinhaParalela &linha = m_resultado->Linhas[std::size_t(indice.row())];
    const std::size_t coluna = std::size_t(indice.column());
    const bool tem = coluna < linha.Textos.size() && linha.Textos[coluna];
    switch (papel) {
    case Qt::DisplayRole:
        return tem ? *linha.Textos[coluna] : QString();
    case Qt::ToolTipRole:
        return tem ? QVariant() : QVariant(u"Este versículo não está nesta Bíblia."_s);
    case Qt::BackgroundRole:
        return indice.row() == m_destaque ? QVariant(COR_DESTAQUE) : QVariant();
    case Qt::ForegroundRole:   // the highlight's yellow keeps the text black in a dark theme too
        return indice.row() == m_destaque ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    default:
        return {};
    }
}

QVariant ModeloParalelo::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal) {
        if (secao < 0 || secao >= columnCount())
            return {};
        const DescricaoBiblia &biblia = m_resultado->Biblias[std::size_t(secao)];
        if (papel == Qt::DisplayRole)
            return NomeDaColuna(biblia.Nome);
        if (papel == Qt::ToolTipRole)
            return biblia.Nome + u'\n' + biblia.Caminho;
        return {};
    }
    if (secao < 0 || secao >= rowCount())
        return {};
    if (papel == Qt::DisplayRole)
        return ReferenciaDaLinha(m_resultado->Linhas[std::size_t(secao)]);
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

// --- The view --------------------------------------------------------------------------------

TabelaParalela::TabelaParalela(QWidget *pai) : QTableView(pai), m_modelo(new ModeloParalelo(this))
{
    setObjectName(u"TabelaParalela"_s);
    setModel(m_modelo);
    setItemDelegate(new DelegadoParalelo(*m_modelo, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Until a row comes into view and gets its own height, it is as tall as two lines.
    verticalHeader()->setDefaultSectionSize(2 * fontMetrics().lineSpacing() + 2 * MARGEM_VERTICAL);
    // A new width wraps every verse again.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        std::fill(m_ajustada.begin(), m_ajustada.end(), false);
        AgendarAjuste();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TabelaParalela::AgendarAjuste);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &indice) {
        if (indice.isValid())
            Q_EMIT VersiculoEscolhido(indice.row());
    });
}

void TabelaParalela::Mostrar(std::shared_ptr<const ResultadoParalelo> resultado)
{
    m_modelo->Definir(std::move(resultado));
    m_ajustada.assign(std::size_t(m_modelo->rowCount()), false);
    scrollToTop();
    AjustarVisiveis();
    AgendarAjuste();   // (once the view has its size, when it is shown only now)
}

QString TabelaParalela::Cabecalho(int coluna) const
{
    return m_modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString TabelaParalela::Referencia(int linha) const
{
    return m_modelo->headerData(linha, Qt::Vertical, Qt::DisplayRole).toString();
}

QString TabelaParalela::TextoCelula(int linha, int coluna) const
{
    return m_modelo->data(m_modelo->index(linha, coluna), Qt::DisplayRole).toString();
}

int TabelaParalela::LinhaDoVersiculo(qint64 livro, qint64 capitulo, qint64 versiculo) const
{
    const std::vector<LinhaParalela> &linhas = Resultado().Linhas;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].Livro == livro && linhas[i].Capitulo == capitulo && linhas[i].Versiculo == versiculo)
            return int(i);
    return -1;
}

void TabelaParalela::Destacar(int linha)
{
    m_modelo->DefinirDestaque(linha);
    if (linha < 0 || linha >= Linhas())
        return;
    // The rows above get their heights first, so the row lands where it is asked to.
    for (int i = 0; i <= linha; ++i)
        AjustarLinha(i);
    // The keyboard's place, not a selection: the highlight's yellow stays visible.
    const QModelIndex indice = m_modelo->index(linha, 0);
    selectionModel()->clearSelection();
    selectionModel()->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
    scrollTo(indice, QAbstractItemView::PositionAtCenter);
    AjustarVisiveis();
}

int TabelaParalela::LinhasAjustadas() const
{
    return int(std::count(m_ajustada.begin(), m_ajustada.end(), true));
}

void TabelaParalela::keyPressEvent(QKeyEvent *evento)
{
    if (evento->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setMimeData(DadosParalelo(Resultado()), QClipboard::Clipboard);
        return;
    }
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        Q_EMIT VersiculoEscolhido(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(evento);
}

void TabelaParalela::changeEvent(QEvent *evento)
{
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {   // a new size wraps every verse again
        verticalHeader()->setDefaultSectionSize(2 * fontMetrics().lineSpacing() + 2 * MARGEM_VERTICAL);
        std::fill(m_ajustada.begin(), m_ajustada.end(), false);
        AgendarAjuste();
    }
}

void TabelaParalela::resizeEvent(QResizeEvent *evento)
{
    QTableView::resizeEvent(evento);
    AgendarAjuste();
}

void TabelaParalela::AgendarAjuste()
{
    if (!std::exchange(m_ajustePendente, true))
        QTimer::singleShot(0, this, [this] {
            m_ajustePendente = false;
            AjustarVisiveis();
        });
}

// The rows in view get the height of their longest verse at the columns' present width. A row
// made taller pushes the next ones down, so this goes on until the view is full; a view at the
// end stays at the end.
void TabelaParalela::AjustarVisiveis()
{
    for (int volta = 0; volta < 16; ++volta) {
        const QScrollBar *barra = verticalScrollBar();
        const bool noFim = barra->maximum() > 0 && barra->value() >= barra->maximum();
        const int primeira = rowAt(0);
        if (primeira < 0)
            return;
        const int altura = viewport()->height();
        bool mudou = false;
        for (int linha = primeira; linha < Linhas() && rowViewportPosition(linha) < altura; ++linha)
            mudou = AjustarLinha(linha) || mudou;
        if (!mudou || !noFim)
            return;
        updateGeometries();
        scrollToBottom();
    }
}

bool TabelaParalela::AjustarLinha(int linha)
{
    if (linha < 0 || std::size_t(linha) >= m_ajustada.size() || m_ajustada[std::size_t(linha)])
        return false;
    m_ajustada[std::size_t(linha)] = true;
    resizeRowToContents(linha);
    return true;
}
