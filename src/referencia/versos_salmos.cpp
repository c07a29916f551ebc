// The verse alignment of the Psalms between the three countings, kept as each psalm's verse count
// without titles (the KJV's) and a short table of the psalms that differ from it. Every verse is
// laid on one line of "pieces": the title's parts first (none, one or two), then the KJV verses;
// a verse of a counting covers one or more pieces, and a conversion looks for the verses of the
// other counting that cover the same pieces. Nothing is allocated and nothing is read at run time.
//
// Sources, and how they were settled:
// - The KJV counts are SWORD's KJV versification (libsword 1.9.0, Debian 12); the Bíblia Livre
//   and the Almeida 1911 shipped in data/ have the same 150 counts.
// - The Hebrew alignment is Paratext's English versification file (eng.vrs, «Version=2.0»,
//   «modifications by Reinier de Blois 13/March/2012»), its «PSA» lines as copied in PTXprint
//   (GitHub n7s/ptx2pdf, python/lib/ptxprint/eng.vrs, commit 55750b219cbaf87a31fa2d34f9c17d12a4381650),
//   checked against the Copenhagen Alliance's standard mapping eng.json (its GitHub repository,
//   versification-mappings/standard-mappings/eng.json, commits
//   630fefb80d18a5faf48f0794f0c099293a4a433d and 2e8c0819a58dc52c311308f29d4dc51b292620ba, whose
//   psalm lines are the same; tests/dados/README.md names the repository) and against the counts
//   of SWORD's Leningrad versification.
//   The three agree on every verse the countings number. Where the files differ, or say nothing,
//   the result is the same:
//   * eng.vrs sends the English title (verse 0) of Psalms 51, 52, 54 and 60 to Hebrew verses 1
//     and 2, eng.json to verse 2 alone. Verse 0 is no verse here, and both leave Hebrew verse 1
//     without any English verse, so it is title only; Leningrad's counts (the KJV's plus two)
//     say the same. Two title verses it is.
//   * Both files say «PSA 13:0-5 = PSA 13:1-6» and do not name English 13:6, which so keeps its
//     number: English 13:5 and 13:6 both are Hebrew 13:6, as a line «PSA 13:5-6 = PSA 13:6»
//     would say. Psalm 13 is the one psalm where the Hebrew joins two English verses; with its
//     title the count stays 6.
//   * Neither file maps Psalms 50 and 101: their titles sit inside Hebrew verse 1, as Leningrad's
//     counts (equal to the KJV's) confirm.
// - Catholic2 is SWORD's Catholic2 versification (libsword 1.9.0). Its psalm counts are
//   Leningrad's, plus one in Psalms 50 and 101. Counts alone cannot say where verses move, so:
//   where Catholic2 has Leningrad's count it is aligned as the Hebrew (its modules count titles as
//   verses, and a psalm of Leningrad's length with its title as verse 1 can only be laid out as
//   the Hebrew is: this makes Catholic2 13:6 = KJV 13:5-6, where a bare count would have matched
//   the KJV verse for verse); in 50 and 101 the extra verse is the title standing as verse 1 on
//   its own, the same pattern as every other psalm whose count exceeds the KJV's by one.
#include "referencia/versos_salmos.h"

#include <array>
#include <cstdint>

namespace {

constexpr int SALMOS = 150;

// Verses of each psalm without titles (SWORD's KJV, the Bíblia Livre, the Almeida 1911).
constexpr std::array<std::uint8_t, SALMOS> VERSOS_SEM_TITULOS = {
    6,  12, 8,  8,  12, 10, 17, 9,  20, 18, 7,  8,  6,  7,  5,  11, 15, 50, 14, 9,  13, 31, 6,  10, 22,
    12, 14, 9,  11, 12, 24, 11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5,  26, 17, 11, 9,  14, 20, 23,
    19, 9,  6,  7,  23, 13, 11, 11, 17, 12, 8,  12, 11, 10, 13, 20, 7,  35, 36, 5,  24, 20, 28, 23, 10,
    12, 20, 72, 13, 19, 16, 8,  18, 12, 13, 17, 7,  18, 52, 17, 16, 15, 5,  23, 11, 13, 12, 9,  9,  5,
    8,  28, 22, 35, 45, 48, 43, 13, 31, 7,  10, 10, 9,  8,  18, 19, 2,  29, 176, 7, 8,  9,  4,  8,  5,
    6,  5,  6,  8,  8,  3,  18, 3,  3,  21, 26, 9,  8,  24, 13, 10, 7,  12, 15, 21, 10, 20, 14, 9,  6,
};

// A psalm that the Hebrew or Catholic2 numbers differently from the KJV: how many verses its
// title takes in each, and whether the Hebrew's last verse holds the KJV's last two.
struct DiferencaSalmo {
    std::uint8_t salmo;
    std::uint8_t tituloMassoretica;
    std::uint8_t tituloCatholic2;
    bool fimJunto;
};

constexpr DiferencaSalmo DIFERENCAS[] = {
    {3, 1, 1, false},   {4, 1, 1, false},   {5, 1, 1, false},   {6, 1, 1, false},   {7, 1, 1, false},
    {8, 1, 1, false},   {9, 1, 1, false},   {12, 1, 1, false},
    // Hebrew 13:6 is KJV 13:5-6 (eng.vrs: «PSA 13:0-5 = PSA 13:1-6», 13:6 left as it is).
    {13, 1, 1, true},
    {18, 1, 1, false},  {19, 1, 1, false},  {20, 1, 1, false},  {21, 1, 1, false},  {22, 1, 1, false},
    {30, 1, 1, false},  {31, 1, 1, false},  {34, 1, 1, false},  {36, 1, 1, false},  {38, 1, 1, false},
    {39, 1, 1, false},  {40, 1, 1, false},  {41, 1, 1, false},  {42, 1, 1, false},  {44, 1, 1, false},
    {45, 1, 1, false},  {46, 1, 1, false},  {47, 1, 1, false},  {48, 1, 1, false},  {49, 1, 1, false},
    // The title is inside Hebrew verse 1; Catholic2 gives it a verse of its own.
    {50, 0, 1, false},
    {51, 2, 2, false},  {52, 2, 2, false},  {53, 1, 1, false},  {54, 2, 2, false},  {55, 1, 1, false},
    {56, 1, 1, false},  {57, 1, 1, false},  {58, 1, 1, false},  {59, 1, 1, false},  {60, 2, 2, false},
    {61, 1, 1, false},  {62, 1, 1, false},  {63, 1, 1, false},  {64, 1, 1, false},  {65, 1, 1, false},
    {67, 1, 1, false},  {68, 1, 1, false},  {69, 1, 1, false},  {70, 1, 1, false},  {75, 1, 1, false},
    {76, 1, 1, false},  {77, 1, 1, false},  {80, 1, 1, false},  {81, 1, 1, false},  {83, 1, 1, false},
    {84, 1, 1, false},  {85, 1, 1, false},  {88, 1, 1, false},  {89, 1, 1, false},  {92, 1, 1, false},
    {101, 0, 1, false}, {102, 1, 1, false}, {108, 1, 1, false}, {140, 1, 1, false}, {142, 1, 1, false},
};

// The same table by psalm number, built at compile time (index 0 unused).
constexpr std::array<DiferencaSalmo, SALMOS + 1> DIFERENCA_DO_SALMO = [] {
    std::array<DiferencaSalmo, SALMOS + 1> tabela{};
    for (const DiferencaSalmo &diferenca : DIFERENCAS)
        tabela[diferenca.salmo] = diferenca;
    return tabela;
}();

// How one counting lays out one psalm over its pieces: pieces 1 to `pecasTitulo` are the title's
// parts, then one piece per KJV verse.
struct Disposicao {
    int pecasTitulo;      // parts of the title, as many as the counting that numbers most of them
    int versosSemTitulo;  // the KJV's verses
    int titulo;           // verses that are title only in this counting
    bool tituloJunto;     // the title's parts, numbered by none of its verses, are in verse 1
    bool fimJunto;        // the last verse holds the last two KJV verses

    int Versos() const { return titulo + versosSemTitulo - (fimJunto ? 1 : 0); }
};

bool SalmoValido(int salmo)
{
    return salmo >= 1 && salmo <= SALMOS;
}

Disposicao DisposicaoDoSalmo(ContagemSalmos contagem, int salmo)
{
    const DiferencaSalmo &diferenca = DIFERENCA_DO_SALMO[salmo];
    Disposicao disposicao{diferenca.tituloCatholic2, VERSOS_SEM_TITULOS[salmo - 1], 0, false, false};
    switch (contagem) {
    case ContagemSalmos::SemTitulos:
        // The KJV prints the title above verse 1 without a number: it belongs to no verse.
        break;
    case ContagemSalmos::Massoretica:
        disposicao.titulo = diferenca.tituloMassoretica;
        disposicao.tituloJunto = disposicao.titulo < disposicao.pecasTitulo;
        disposicao.fimJunto = diferenca.fimJunto;
        break;
    case ContagemSalmos::Catholic2:
        disposicao.titulo = diferenca.tituloCatholic2;
        disposicao.fimJunto = diferenca.fimJunto;
        break;
    }
    return disposicao;
}

// The pieces verse `versiculo` (1 to Versos()) covers.
FaixaVersos PecasDoVerso(const Disposicao &disposicao, int versiculo)
{
    if (versiculo <= disposicao.titulo)
        return {versiculo, versiculo};
    const int corpo = versiculo - disposicao.titulo;
    FaixaVersos pecas{disposicao.pecasTitulo + corpo, disposicao.pecasTitulo + corpo};
    if (disposicao.fimJunto && corpo == disposicao.versosSemTitulo - 1)
        ++pecas.ultimo;
    if (disposicao.tituloJunto && corpo == 1)
        pecas.primeiro = 1;
    return pecas;
}

// The verse that covers piece `peca`, or 0 when no verse does (a title the counting leaves out).
int VersoDaPeca(const Disposicao &disposicao, int peca)
{
    if (peca <= disposicao.pecasTitulo) {
        if (peca <= disposicao.titulo)
            return peca;
        return disposicao.tituloJunto ? 1 : 0;
    }
    int corpo = peca - disposicao.pecasTitulo;
    if (disposicao.fimJunto && corpo == disposicao.versosSemTitulo)
        --corpo;
    return disposicao.titulo + corpo;
}

} // namespace

FaixaVersos ConverterVersoSalmo(ContagemSalmos de, ContagemSalmos para, int salmo, int versiculo)
{
    if (!SalmoValido(salmo))
        return {};
    const Disposicao origem = DisposicaoDoSalmo(de, salmo);
    if (versiculo < 1 || versiculo > origem.Versos())
        return {};
    if (de == para)
        return {versiculo, versiculo};
    const Disposicao destino = DisposicaoDoSalmo(para, salmo);
    const FaixaVersos pecas = PecasDoVerso(origem, versiculo);
    FaixaVersos faixa;
    for (int peca = pecas.primeiro; peca <= pecas.ultimo; ++peca) {
        const int verso = VersoDaPeca(destino, peca);
        if (verso == 0)
            continue;
        if (faixa.primeiro == 0)
            faixa.primeiro = verso;
        faixa.ultimo = verso;
    }
    return faixa;
}

int VersosDoSalmo(ContagemSalmos contagem, int salmo)
{
    return SalmoValido(salmo) ? DisposicaoDoSalmo(contagem, salmo).Versos() : 0;
}

int VersosDeTitulo(ContagemSalmos contagem, int salmo)
{
    return SalmoValido(salmo) ? DisposicaoDoSalmo(contagem, salmo).titulo : 0;
}
