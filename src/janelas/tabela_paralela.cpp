// Bibles side by side in the result window.
#include "janelas/tabela_paralela.h"

#include "pesquisa/formatador.h"
#include "referencia/nomes_usuais.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

QString ReferenciaDaLinha(const LinhaParalela &linha)
{
    const QString livro = LivroConhecido(linha.Livro) ? NomeDoLivro(int(linha.Livro)) : u"Livro %1"_s.arg(linha.Livro);
    return livro + u' ' + QString::number(linha.Capitulo) + u':' + QString::number(linha.Versiculo);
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
            html += u"<td>"_s + (tem ? linha.Textos[i]->trimmed().toHtmlEscaped() : QString()) + u"</td>"_s;
        }
        html += u"</tr>\n"_s;
    }
    return html + u"</table>\n"_s;
}

QMimeData *DadosParalelo(const ResultadoParalelo &resultado)
{
    auto *dados = new QMimeData;
    dados->setText(FormatarParalelo(resultado));
    // The closing that names the Bibles (and the credit their licences ask for) goes with the table too.
    const QStringList fecho = FechoDoResultado(resultado.Biblias).split(u"\r\n"_s, Qt::SkipEmptyParts);
    QStringList linhas;
    for (const QString &linha : fecho)
        linhas << linha.toHtmlEscaped();
    dados->setHtml(u"<html><head><meta charset=\"utf-8\"></head><body>\n"_s + HtmlParalelo(resultado)
                   + (linhas.isEmpty() ? QString() : u"<p>"_s + linhas.join(u"<br>"_s) + u"</p>\n"_s)
                   + u"</body></html>\n"_s);
    return dados;
}

TabelaParalela::TabelaParalela(QWidget *pai) : QTableWidget(pai)
{
    setObjectName(u"TabelaParalela"_s);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    setAlternatingRowColors(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // A row is as tall as its longest verse at the columns' present width.
    // (Once the header has laid every column out: the stretch sets them one by one.)
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!std::exchange(m_ajustePendente, true))
            QTimer::singleShot(0, this, [this] {
                m_ajustePendente = false;
                resizeRowsToContents();
            });
    });
}

void TabelaParalela::Mostrar(const ResultadoParalelo &resultado)
{
    m_resultado = resultado;
    clear();
    const int colunas = int(resultado.Biblias.size());
    setColumnCount(colunas);
    setRowCount(int(resultado.Linhas.size()));
    QStringList cabecalhos;
    for (const DescricaoBiblia &biblia : resultado.Biblias)
        cabecalhos << biblia.Nome;
    setHorizontalHeaderLabels(cabecalhos);
    for (int coluna = 0; coluna < colunas; ++coluna)
        horizontalHeaderItem(coluna)->setToolTip(resultado.Biblias[std::size_t(coluna)].Nome + u'\n'
                                                 + resultado.Biblias[std::size_t(coluna)].Caminho);
    for (int linha = 0; linha < rowCount(); ++linha) {
        const LinhaParalela &versiculo = resultado.Linhas[std::size_t(linha)];
        setVerticalHeaderItem(linha, new QTableWidgetItem(ReferenciaDaLinha(versiculo)));
        for (int coluna = 0; coluna < colunas; ++coluna) {
            const std::size_t i = std::size_t(coluna);
            const bool tem = i < versiculo.Textos.size() && versiculo.Textos[i];
            auto *celula = new QTableWidgetItem(tem ? versiculo.Textos[i]->trimmed() : QString());
            celula->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (!tem)
                celula->setToolTip(u"Este versículo não está nesta Bíblia."_s);
            setItem(linha, coluna, celula);
        }
    }
    resizeRowsToContents();
}

void TabelaParalela::keyPressEvent(QKeyEvent *evento)
{
    if (evento->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setMimeData(DadosParalelo(m_resultado), QClipboard::Clipboard);
        return;
    }
    QTableWidget::keyPressEvent(evento);
}
