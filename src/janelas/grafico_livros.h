// Where the words are: a bar per book of the result, in Bible order, as long as the occurrences
// of the words in it (the verses, for a search without words). The book's abbreviation stands
// before its bar and the number after it; a tooltip gives the full numbers and a click on a bar
// asks for the verses of that book. Everything is measured in the widget's font, so it reads the
// same at any scale.
#pragma once

#include "pesquisa/distribuicao.h"

#include <QString>
#include <QWidget>

#include <vector>

// The short name the chart writes before a book's bar («Gn», «1Co», «Sl»); the full name outside
// the known books.
QString AbreviaturaDoLivro(qint64 livro);

class GraficoLivros : public QWidget {
    Q_OBJECT
public:
    explicit GraficoLivros(QWidget *pai = nullptr);

    // comPalavras: the bars count occurrences; otherwise verses.
    void DefinirContagens(std::vector<ContagemLivro> contagens, bool comPalavras);
    const std::vector<ContagemLivro> &Contagens() const { return m_contagens; }
    bool ComPalavras() const { return m_comPalavras; }

    // What a bar measures.
    qint64 Valor(std::size_t indice) const;
    // «Salmos: 123 ocorrências em 98 versículos», «Salmos: 98 versículos».
    QString Dica(std::size_t indice) const;
    // The row of a book (label, bar and number), in the widget's coordinates; the bar itself.
    QRect Linha(std::size_t indice) const;
    QRect Barra(std::size_t indice) const;
    // The row under a point, -1 for none.
    int IndiceEm(QPoint ponto) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The reader clicked the bar (or the row) of this book.
    void LivroEscolhido(qint64 livro);

protected:
    bool event(QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void leaveEvent(QEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    int AlturaLinha() const;
    int Margem() const;
    int LarguraRotulo() const;
    int LarguraNumero() const;
    qint64 Maximo() const;

    std::vector<ContagemLivro> m_contagens;
    bool m_comPalavras = false;
    // Measured once per data and font: every bar's place depends on them.
    mutable int m_larguraRotulo = -1;
    mutable qint64 m_maximo = -1;
    int m_sobre = -1;   // the row under the pointer
};
