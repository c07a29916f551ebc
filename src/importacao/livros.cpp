// The OSIS names and USFM codes of the books, as OSIS 2.1, Paratext and the SWORD library spell
// them, and the names Zefania files give the deuterocanonical books.
#include "importacao/livros.h"

#include "referencia/nomes_usuais.h"

#include <QHash>
#include <QString>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Book number of Baruc, which also receives the Letter of Jeremiah.
constexpr int BARUC = 72;
constexpr int CARTA_DE_JEREMIAS_EM_BARUC = 6;   // the chapter of Baruc the Letter of Jeremiah is

// The books 1 to 66 and 67 to 78 in order, by OSIS name and by USFM code. nullptr: no such
// identifier for that number.
struct Identificadores {
    const char *osis;
    const char *usfm;
};
// Indexed by book number minus one; the null entry for 73 means no OSIS name or USFM code yields
// book 73.
const Identificadores IDENTIFICADORES[ULTIMO_LIVRO] = {
    {"Gen", "GEN"}, {"Exod", "EXO"}, {"Lev", "LEV"}, {"Num", "NUM"}, {"Deut", "DEU"}, {"Josh", "JOS"},
    {"Judg", "JDG"}, {"Ruth", "RUT"}, {"1Sam", "1SA"}, {"2Sam", "2SA"}, {"1Kgs", "1KI"}, {"2Kgs", "2KI"},
    {"1Chr", "1CH"}, {"2Chr", "2CH"}, {"Ezra", "EZR"}, {"Neh", "NEH"}, {"Esth", "EST"}, {"Job", "JOB"},
    {"Ps", "PSA"}, {"Prov", "PRO"}, {"Eccl", "ECC"}, {"Song", "SNG"}, {"Isa", "ISA"}, {"Jer", "JER"},
    {"Lam", "LAM"}, {"Ezek", "EZK"}, {"Dan", "DAN"}, {"Hos", "HOS"}, {"Joel", "JOL"}, {"Amos", "AMO"},
    {"Obad", "OBA"}, {"Jonah", "JON"}, {"Mic", "MIC"}, {"Nah", "NAM"}, {"Hab", "HAB"}, {"Zeph", "ZEP"},
    {"Hag", "HAG"}, {"Zech", "ZEC"}, {"Mal", "MAL"},
    {"Matt", "MAT"}, {"Mark", "MRK"}, {"Luke", "LUK"}, {"John", "JHN"}, {"Acts", "ACT"}, {"Rom", "ROM"},
    {"1Cor", "1CO"}, {"2Cor", "2CO"}, {"Gal", "GAL"}, {"Eph", "EPH"}, {"Phil", "PHP"}, {"Col", "COL"},
    {"1Thess", "1TH"}, {"2Thess", "2TH"}, {"1Tim", "1TI"}, {"2Tim", "2TI"}, {"Titus", "TIT"}, {"Phlm", "PHM"},
    {"Heb", "HEB"}, {"Jas", "JAS"}, {"1Pet", "1PE"}, {"2Pet", "2PE"}, {"1John", "1JN"}, {"2John", "2JN"},
    {"3John", "3JN"}, {"Jude", "JUD"}, {"Rev", "REV"},
    {"Tob", "TOB"}, {"Jdt", "JDT"}, {"EsthGr", "ESG"}, {"Wis", "WIS"}, {"Sir", "SIR"}, {"Bar", "BAR"},
    {nullptr, nullptr},   // 73: the Letter of Jeremiah is read into Baruc 6
    {"PrAzar", "S3Y"}, {"Sus", "SUS"}, {"Bel", "BEL"}, {"1Macc", "1MA"}, {"2Macc", "2MA"},
};

// Built once: osis is keyed by exact OSIS name, usfm by upper-case code, and nomes by the folded
// key from Chave.
struct Tabelas {
    QHash<QString, LivroDaFonte> osis;
    QHash<QString, LivroDaFonte> usfm;
    QHash<QString, LivroDaFonte> nomes;   // folded, without blanks and dots

    Tabelas()
    {
        for (int livro = 1; livro <= ULTIMO_LIVRO; ++livro) {
            const Identificadores &id = IDENTIFICADORES[livro - 1];
            if (id.osis)
                osis.insert(QString::fromLatin1(id.osis), {livro, 0});
            if (id.usfm)
                usfm.insert(QString::fromLatin1(id.usfm), {livro, 0});
        }
        // EpJer and LJE map to Baruc chapter 6 and never to book 73.
        const LivroDaFonte cartaDeJeremias{BARUC, CARTA_DE_JEREMIAS_EM_BARUC};
        osis.insert(u"EpJer"_s, cartaDeJeremias);
        usfm.insert(u"LJE"_s, cartaDeJeremias);
        // The Greek parts of Ester under the other OSIS name; Daniel with its Greek parts, as
        // Catholic Bibles print it, is Daniel.
        osis.insert(u"AddEsth"_s, {69, 0});
        osis.insert(u"DanGr"_s, {27, 0});
        usfm.insert(u"DAG"_s, {27, 0});

        for (int livro = PRIMEIRO_DEUTEROCANONICO; livro <= ULTIMO_LIVRO; ++livro)
            if (livro != 73)
                AcrescentarNome(NomeDoLivro(livro), {livro, 0});
        // Only the identifiers of deuterocanonical books, or those that carry a chapter, become
        // names too, so «Tob» and «1MA» resolve in nomes but «Gen» does not.
        for (auto it = osis.cbegin(); it != osis.cend(); ++it)
            if (Deuterocanonico(it->Livro) || it->Capitulo != 0)
                AcrescentarNome(it.key(), *it);
        for (auto it = usfm.cbegin(); it != usfm.cend(); ++it)
            if (Deuterocanonico(it->Livro) || it->Capitulo != 0)
                AcrescentarNome(it.key(), *it);
        // An aggregate, so the lists live as long as the array.
        struct NomesDoLivro {
            int livro;
            std::initializer_list<const char16_t *> nomes;
        };
        // Names as Zefania files write them in English, Portuguese and German. A name whose key
        // matches an earlier one replaces that entry.
        const NomesDoLivro outros[] = {
            {67, {u"Tobit", u"Tobias", u"Tb"}},
            {68, {u"Judith", u"Judit", u"Jt", u"Jdt"}},
            {69, {u"Additions to Esther", u"Esther (Greek)", u"Greek Esther", u"Ester grego", u"Stücke zu Ester",
                  u"Zusätze zu Ester", u"Rest of Esther"}},
            {70, {u"Wisdom", u"Wisdom of Solomon", u"Sabedoria de Salomão", u"Weisheit", u"Weisheit Salomos", u"Sb"}},
            {71, {u"Sirach", u"Jesus Sirach", u"Ecclesiasticus", u"Sirácida", u"Siracides", u"Ben Sira", u"Eclo"}},
            {72, {u"Baruch", u"Baruque", u"Br"}},
            {74, {u"Prayer of Azariah", u"Song of the Three Young Men", u"Song of the Three Children",
                  u"Cântico dos três jovens", u"Oração de Azarias", u"Gebet des Asarja"}},
            {75, {u"Susanna", u"Susana"}},
            {76, {u"Bel and the Dragon", u"Bel e o dragão", u"Bel und der Drache", u"Vom Bel zu Babel"}},
            {77, {u"1 Maccabees", u"I Maccabees", u"1 Macabeus", u"1 Makkabäer", u"1Mc", u"1Mac"}},
            {78, {u"2 Maccabees", u"II Maccabees", u"2 Macabeus", u"2 Makkabäer", u"2Mc", u"2Mac"}},
        };
        for (const NomesDoLivro &linha : outros)
            for (const char16_t *nome : linha.nomes)
                AcrescentarNome(QString::fromUtf16(nome), {linha.livro, 0});
        // Every name of the Letter, «Baruch 6» included, resolves to Baruc chapter 6.
        for (const char16_t *nome : {u"Letter of Jeremiah", u"Epistle of Jeremiah", u"Epistle of Jeremy",
                                     u"Carta de Jeremias", u"Brief des Jeremia", u"Baruch 6"})
            AcrescentarNome(QString::fromUtf16(nome), cartaDeJeremias);
    }

    // QHash::insert replaces an existing key, so among names that fold alike the last one added
    // wins.
    void AcrescentarNome(const QString &nome, const LivroDaFonte &livro) { nomes.insert(Chave(nome), livro); }

    // Folded, without blanks, dots and hyphens: «1. Makkabäer» and «1 Makkabaer» are one name.
    static QString Chave(QStringView nome)
    {
        // With blanks, dots and hyphens removed after folding, «Bel and the Dragon» and
        // «Bel-and-the-Dragon» share one key.
        QString chave = Dobrar(nome);
        chave.remove(u' ');
        chave.remove(u'.');
        chave.remove(u'-');
        return chave;
    }
};

// A function-local static is built on the first call, and C++ guarantees that initialization runs
// only once even under concurrent calls.
const Tabelas &TabelasDeLivros()
{
    static const Tabelas tabelas;
    return tabelas;
}

} // namespace

LivroDaFonte LivroPorNomeOsis(QStringView nome)
{
    // The match is exact and case-sensitive; an unknown name gives a default-constructed
    // LivroDaFonte.
    return TabelasDeLivros().osis.value(nome.toString());
}

LivroDaFonte LivroPorCodigoUsfm(QStringView codigo)
{
    // Upper-casing makes the lookup ignore case: «gen» and «Gen» both find book 1.
    return TabelasDeLivros().usfm.value(codigo.toString().toUpper());
}

LivroDaFonte LivroDeuterocanonicoPorNome(QStringView nome)
{
    // The name is trimmed, then folded with Chave, so it matches whatever way nomes was keyed.
    return TabelasDeLivros().nomes.value(Tabelas::Chave(nome.trimmed()));
}

LivroDaFonte LivroPorNumeroZefania(int numero)
{
    // Numbers past 66 as Zefania files commonly give them: 69 becomes 67 and 67 becomes 68, 79
    // becomes Baruc 6, and 74 and 76 to 78 give a default-constructed result.
    switch (numero) {
    case 67: return {68, 0};
    case 68: return {70, 0};
    case 69: return {67, 0};
    case 70: return {71, 0};
    case 71: return {BARUC, 0};
    case 72: return {77, 0};
    case 73: return {78, 0};
    case 75: return {69, 0};
    case 79: return {BARUC, CARTA_DE_JEREMIAS_EM_BARUC};
    default: return {};
    }
}
