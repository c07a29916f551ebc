// The psalms of a reference, from the numbering it was written in to the open Bible's. A
// reference gives a psalm by its Hebrew number («Sl 23», the Shepherd psalm, as Almeida and the
// Bíblia Livre number it) or, in Catholic texts, by the Greek one of the Septuagint and the
// Vulgate («Sl 22»), and counts its verses without the titles (Almeida) or with them, as the Hebrew
// text and the lectionary do («Sl 50,3-4», the Miserere's «Tende piedade de mim», is Almeida's
// 51:1-2). The open Bible says its own numbering (referencia/numeracao_salmos.h).
#pragma once

#include "referencia/numeracao_salmos.h"
#include "referencia/trechos_referencia.h"

#include <QList>
#include <QtGlobal>

// How the psalms of a reference were written.
enum class ModoSalmo {
    Hebraico,              // the Hebrew number, the verses without the titles (Protestant references)
    HebraicoMassoretico,   // the Hebrew number, the verses as the Hebrew text counts them
    Lecionario,            // the Greek number, the verses as the Hebrew text counts them (the lectionary)
};

// A place in a psalm: its number and a verse, 0 as a verse being the psalm's beginning and FIM
// its end.
struct LugarNoSalmo {
    qint64 salmo;
    qint64 versiculo;
};

// Greek (Vulgate) to Hebrew, psalm and verse, the verses counted as the Hebrew text counts them:
// 9 is 9 and 10, 113 is 114 and 115, 114 and 115 are 116, 146 and 147 are 147; 10 to 112 and
// 116 to 145 are one more.
LugarNoSalmo GregoParaHebraico(LugarNoSalmo lugar);
// The inverse: Hebrew to Greek. titulos: the verses are counted with the titles (the Hebrew 9
// then has 21 verses before the Hebrew 10 begins in the Greek 9, else 20); the other psalms
// that are split or joined have no title.
LugarNoSalmo HebraicoParaGrego(LugarNoSalmo lugar, bool titulos);

// The stretches of a piece of Psalms, written as `modo` says, in the numbering of the open Bible.
// A verse that is only a psalm's title, which that Bible does not number, is left out: as the
// beginning of a stretch the stretch begins at the psalm's first verse, as its end the stretch
// ends before it (and is dropped when nothing is left). soTitulo gets the verses typed that were
// only a title, as typed. mudados gets the psalms typed whose number is another in the Bible.
QList<Trecho> SalmosNaBiblia(const QList<Trecho> &digitados, ModoSalmo modo, NumeracaoSalmos biblia,
                             QList<qint64> *soTitulo = nullptr, QList<qint64> *mudados = nullptr);
