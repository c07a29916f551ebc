// Bibles side by side in the result window: one row per verse, the reference in the row's
// header and a column per Bible headed by its name; a verse a Bible lacks leaves its cell empty,
// and the words found are coloured in every cell they occur in. Rows get their height as they come
// into view, so a whole-Bible result shows at once. A copy of the whole gives the text form
// (FormatarParalelo) and an HTML table beside it.
#pragma once

#include "pesquisa/paralelo.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <memory>

class QMimeData;

// A column's heading: the Bible's name without the description in brackets at its end («Almeida
// 1911» for «Almeida 1911 (João Ferreira de Almeida, reimpressão de 1911)»); the whole name is
// the heading's tooltip.
QString NomeDaColuna(const QString &nome);
// The rows as an HTML table: a header row with «Referência» and the Bibles' names, then a row
// per verse with the reference in bold and the found words in their colours; a lacking verse is
// an empty cell.
QString HtmlParalelo(const ResultadoParalelo &resultado);
// The HTML document the clipboard gets: the table, then the closing that names the Bibles.
QString DocumentoHtmlParalelo(const ResultadoParalelo &resultado);
// What the clipboard gets from a result side by side: the text form and the HTML document.
QMimeData *DadosParalelo(const ResultadoParalelo &resultado);

class ModeloParalelo : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Definir(std::shared_ptr<const ResultadoParalelo> resultado);
    const ResultadoParalelo &Resultado() const { return *m_resultado; }
    std::shared_ptr<const ResultadoParalelo> Compartilhado() const { return m_resultado; }
    // The row shown highlighted (the verse a chapter was opened at); -1 for none.
    void DefinirDestaque(int linha);
    int Destaque() const { return m_destaque; }

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    std::shared_ptr<const ResultadoParalelo> m_resultado = std::make_shared<ResultadoParalelo>();
    int m_destaque = -1;
};

class TabelaParalela : public QTableView {
    Q_OBJECT
public:
    explicit TabelaParalela(QWidget *pai = nullptr);
    void Mostrar(std::shared_ptr<const ResultadoParalelo> resultado);
    const ResultadoParalelo &Resultado() const { return m_modelo->Resultado(); }
    ModeloParalelo *Modelo() const { return m_modelo; }

    int Linhas() const { return m_modelo->rowCount(); }
    int Colunas() const { return m_modelo->columnCount(); }
    QString Cabecalho(int coluna) const;
    QString Referencia(int linha) const;
    QString TextoCelula(int linha, int coluna) const;
    // The row of a verse, -1 when the result has none.
    int LinhaDoVersiculo(qint64 livro, qint64 capitulo, qint64 versiculo) const;
    // Highlights a row and brings it to the middle of the view, with the cursor on it.
    void Destacar(int linha);
    // Rows whose height has been worked out (the ones that came into view, and those above a
    // highlighted one).
    int LinhasAjustadas() const;

Q_SIGNALS:
    // The reader asked for the chapter of this row's verse (double-click or Enter).
    void VersiculoEscolhido(int linha);

protected:
    // Ctrl+C copies the whole result, text and table; Enter asks for the chapter.
    void keyPressEvent(QKeyEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    void AgendarAjuste();
    void AjustarVisiveis();
    bool AjustarLinha(int linha);   // false when it had its height already

    ModeloParalelo *m_modelo = nullptr;
    std::vector<bool> m_ajustada;
    bool m_ajustePendente = false;
};
