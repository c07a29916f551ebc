// Verse by verse alignment of the Psalms between the ways Bibles number the verses inside a psalm
// (a title counted as a verse or not). The psalm itself is always named by its Hebrew number
// («Sl 23» the Shepherd psalm); the Greek and Vulgate chapter numbers are left to the reference
// reader.
#pragma once

// How a tradition numbers the verses inside a psalm (the psalm itself always by its Hebrew number).
enum class ContagemSalmos {
    SemTitulos,     // KJV, Almeida and the Bíblia Livre: a title is not a verse
    Massoretica,    // the Hebrew text (BHS, Leningrad codex) and the Catholic lectionary
    Catholic2,      // SWORD's Catholic2 versification: the Hebrew count, titles of 50 and 101 apart
};

// Verses `primeiro` to `ultimo` of one psalm; {0, 0} when what was asked has no counterpart there
// (the verse is only the psalm's title, which the other counting does not number).
struct FaixaVersos {
    int primeiro = 0;
    int ultimo = 0;

    bool operator==(const FaixaVersos &) const = default;
};

// The verses of `para` that hold verse `versiculo` of psalm `salmo` counted by `de`
// (Massoretica 51:3 -> SemTitulos {1,1}; SemTitulos 13:5 -> Massoretica {6,6}; Massoretica 13:6 -> SemTitulos {5,6};
// Massoretica 51:1 -> SemTitulos {0,0}). A psalm or verse outside the counting's range gives {0,0}.
FaixaVersos ConverterVersoSalmo(ContagemSalmos de, ContagemSalmos para, int salmo, int versiculo);

// How many verses the psalm has in that counting (0 outside 1..150).
int VersosDoSalmo(ContagemSalmos contagem, int salmo);

// How many of the first verses of the psalm are its title only, in that counting (0, 1 or 2).
int VersosDeTitulo(ContagemSalmos contagem, int salmo);
