// Finding a text in the result the way the search matches words when it forgives accents and
// case: «oracao» finds «oração», «ORAÇÃO», and «oração» written with combining marks. Both texts
// are folded letter by letter as the search folds them (DobrarAcentos: the marks dropped after the
// canonical decomposition, the case folded), and a match in the folded text is mapped back to the
// characters of the original one, its combining marks included. No widgets here.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

struct TextoDobrado {
    QString Texto;              // the folded text
    QList<qsizetype> Origem;    // for each unit of Texto, the position of the unit it came from
};

TextoDobrado DobrarParaLocalizar(QStringView texto);

struct Trecho {
    qsizetype Inicio = 0;   // positions in the original text, [Inicio, Fim)
    qsizetype Fim = 0;
    bool operator==(const Trecho &) const = default;
};

// The first place at or after `de` (a position in texto) where procurado is, once both are
// folded; nothing when it is not there or when procurado folds to nothing.
std::optional<Trecho> LocalizarSemAcentos(QStringView texto, QStringView procurado, qsizetype de = 0);
