// Where the ODT and DOCX readers put the text of a document's paragraphs, in reading order. A
// paragraph opened inside another (a footnote's body, a text box anchored in the paragraph) comes
// out as lines of its own right after the paragraph that holds it: «Veja a nota.¹» and then the
// note «¹ Jo 3:16», never the note's text cut into the middle of the sentence.
// Text outside any paragraph (the XML's indentation) is not the document's and is dropped.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class ColetorParagrafos {
public:
    // False when the paragraph would be nested deeper than limites::PARAGRAFOS_ANINHADOS; it is not
    // opened then, and the reader stops.
    bool AbrirParagrafo();
    void FecharParagrafo();
    bool DentroDeParagrafo() const { return !m_abertos.empty(); }

    // Text exactly as given (DOCX runs, tabs, breaks, ODF's counted blanks).
    void Acrescentar(QStringView texto);
    void Acrescentar(QChar caractere) { Acrescentar(QStringView(&caractere, 1)); }
    // ODF character data: a run of blanks, tabs and line ends is one blank, and none at the start
    // of a paragraph (the document's own blanks and breaks come as elements, Acrescentar).
    void AcrescentarCompactando(QStringView texto);

    // Past limites::CARACTERES nothing more is taken and the reader should stop.
    bool TextoDemais() const { return m_textoDemais; }

    // The text so far, each paragraph ended by '\n'; paragraphs still open (a reader stopped
    // halfway) are closed first.
    QString Concluir();

private:
    struct Paragrafo {
        QString Linha;
        QString Depois;          // whole lines of the paragraphs opened inside this one
        bool AposBranco = true;  // for AcrescentarCompactando: the last thing added was a blank
    };
    QStringView Admitir(QStringView texto);

    std::vector<Paragrafo> m_abertos;
    QString m_texto;
    qsizetype m_total = 0;      // characters taken so far, over all paragraphs
    bool m_textoDemais = false;
};
