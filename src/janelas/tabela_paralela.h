// Bibles side by side in the result window: one row per verse, the reference in the row's
// header and a column per Bible headed by its name; a verse a Bible lacks leaves its cell empty.
// A copy of the whole gives the text form (FormatarParalelo) and an HTML table beside it.
#pragma once

#include "pesquisa/paralelo.h"

#include <QTableWidget>

class QMimeData;

// The reference a row stands for: «Romanos 8:28».
QString ReferenciaDaLinha(const LinhaParalela &linha);
// The rows as an HTML table: a header row with «Referência» and the Bibles' names, then a row
// per verse; a lacking verse is an empty cell.
QString HtmlParalelo(const ResultadoParalelo &resultado);
// What the clipboard gets from a result side by side: the text form and the HTML table.
QMimeData *DadosParalelo(const ResultadoParalelo &resultado);

class TabelaParalela : public QTableWidget {
    Q_OBJECT
public:
    explicit TabelaParalela(QWidget *pai = nullptr);
    void Mostrar(const ResultadoParalelo &resultado);
    const ResultadoParalelo &Resultado() const { return m_resultado; }

protected:
    // Ctrl+C copies the whole result, text and table.
    void keyPressEvent(QKeyEvent *evento) override;

private:
    ResultadoParalelo m_resultado;
    bool m_ajustePendente = false;
};
