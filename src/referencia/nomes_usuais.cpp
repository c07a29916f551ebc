// Book names as readers write them. Every name is kept folded (upper case, no accents), so «Fp»,
// «fp.» and «FP» are one name, and «Lamentacoes» is «Lamentações».
#include "referencia/nomes_usuais.h"

#include "referencia/utilitarios_texto.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>
#include <initializer_list>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct LinhaNomes {
    int primeiro;
    int ultimo;
    std::initializer_list<const char16_t *> nomes;
};

// Names and abbreviations of the Almeida translations, of the Catholic Bibles (CNBB, Jerusalém,
// Ave-Maria) and of European Portuguese, without accents; and the OSIS book ids that other Bible
// software prints («Matt», «Phlm», «Rev»), and those of the Tradução do Novo Mundo («Le», «Je»,
// «Lu», «Ro», «He», «Re»), and the Latin ones of older Catholic books («Joan.», «Ezech.»,
// «Eccli.»). The catalogue is asked first, so the names it already knows («Gn», «Jo», «Jó», and
// «Ju», Juízes there) keep their meaning; these are what it lacks.
const LinhaNomes NOMES[] = {
    {1, 1, {u"GENESIS", u"GN", u"GEN"}},
    {2, 2, {u"EXODO", u"EX", u"EXO", u"EXOD", u"EXODUS"}},
    {3, 3, {u"LEVITICO", u"LV", u"LEV", u"LE", u"LEVITICUS"}},
    {4, 4, {u"NUMEROS", u"NM", u"NUM", u"NUMBERS"}},
    {5, 5, {u"DEUTERONOMIO", u"DEUTERONOMIOS", u"DT", u"DEUT", u"DE", u"DEUTERONOMY"}},
    {6, 6, {u"JOSUE", u"JS", u"JOS", u"JOSH", u"JOSHUA"}},
    {7, 7, {u"JUIZES", u"JZ", u"JUI", u"JUIZ", u"JUDG", u"JUDGES", u"JUDIC"}},
    {8, 8, {u"RUTE", u"RT", u"RU", u"RUTH"}},
    {15, 15, {u"ESDRAS", u"ED", u"ESD"}},
    {16, 16, {u"NEEMIAS", u"NE", u"NEEM", u"NEHEMIAH"}},
    {17, 17, {u"ESTER", u"ET", u"EST", u"ESTH", u"ESTHER"}},
    {18, 18, {u"JOB", u"JB"}},   // European Portuguese; «Jo» without its accent stays João
    {19, 19, {u"SALMOS", u"SALMO", u"SL", u"SAL", u"SLM", u"SLS", u"PS", u"PSALM", u"PSALMS",
              u"SI"}},   // «SI»: a capital I typed for the l of «Sl»,
    {20, 20, {u"PROVERBIOS", u"PV", u"PR", u"PROV", u"PROVERBS"}},
    {21, 21, {u"ECLESIASTES", u"EC", u"ECL", u"COELET", u"COHELET", u"QOHELET", u"QOELET", u"QO", u"ECCL"}},
    {22, 22, {u"CANTARES", u"CANTICOS", u"CANTICO", u"CT", u"CNT", u"CANT", u"CAN", u"CANTICO DOS CANTICOS",
              u"CANTICOS DOS CANTICOS", u"CANTARES DE SALOMAO", u"CANTICO DE SALOMAO", u"SONG"}},
    {23, 23, {u"ISAIAS", u"IS", u"ISA", u"ISAIAH"}},
    {24, 24, {u"JEREMIAS", u"JR", u"JER", u"JE", u"JEREMIAH"}},
    {25, 25, {u"LAMENTACOES", u"LM", u"LAM", u"LA", u"THREN", u"LAMENTACOES DE JEREMIAS", u"LAMENTATIONS"}},
    {26, 26, {u"EZEQUIEL", u"EZ", u"EZEQ", u"EZEK", u"EZECH", u"EZEKIEL"}},
    {27, 27, {u"DANIEL", u"DN", u"DAN", u"DA"}},
    {28, 28, {u"OSEIAS", u"OS", u"HOS", u"HOSEA"}},
    {29, 29, {u"JOEL", u"JL"}},
    {30, 30, {u"AMOS", u"AM"}},
    {31, 31, {u"OBADIAS", u"OB", u"ABDIAS", u"AB", u"ABD", u"OBAD", u"OBADIAH"}},
    {32, 32, {u"JONAS", u"JN", u"JON", u"JONAH"}},
    {33, 33, {u"MIQUEIAS", u"MQ", u"MIQ", u"MIC", u"MICH", u"MICAH"}},
    {34, 34, {u"NAUM", u"NA", u"NAH"}},
    {35, 35, {u"HABACUQUE", u"HABACUC", u"HC", u"HAB", u"HABAKKUK"}},
    {36, 36, {u"SOFONIAS", u"SF", u"SOF", u"SOPH", u"ZEPH", u"ZEPHANIAH"}},
    {37, 37, {u"AGEU", u"AG", u"AGG", u"HAG", u"HAGGAI"}},
    {38, 38, {u"ZACARIAS", u"ZC", u"ZAC", u"ZA", u"ZACH", u"ZECH", u"ZECHARIAH"}},
    {39, 39, {u"MALAQUIAS", u"ML", u"MAL", u"MALACHI"}},
    {40, 40, {u"MATEUS", u"MATHEUS", u"MATTHEUS", u"MT", u"MAT", u"MATT", u"MATTHEW"}},   // «Matheus»: older spelling
    {41, 41, {u"MARCOS", u"MC", u"MR", u"MRC", u"MARK"}},
    {42, 42, {u"LUCAS", u"LC", u"LUC", u"LU", u"LUKE"}},
    {43, 43, {u"JOAO", u"JO", u"JOAN", u"JOHN"}},
    {44, 44, {u"ATOS", u"ACTOS", u"AT", u"ACT", u"ACTS", u"ATOS DOS APOSTOLOS", u"ACTOS DOS APOSTOLOS"}},
    {45, 45, {u"ROMANOS", u"RM", u"ROM", u"RO", u"ROMANS"}},
    {48, 48, {u"GALATAS", u"GL", u"GI", u"GAL", u"GALATIANS"}},   // «GI», «CI»: as «SI» above
    {49, 49, {u"EFESIOS", u"EF", u"EFES", u"EPH", u"EPHESIANS"}},
    {50, 50, {u"FILIPENSES", u"FP", u"FL", u"FIL", u"FILIP", u"PHIL", u"PHILIPPIANS"}},
    {51, 51, {u"COLOSSENSES", u"CL", u"CI", u"COL", u"COLOSSIANS"}},
    {56, 56, {u"TITO", u"TT", u"TIT", u"TITUS"}},
    {57, 57, {u"FILEMOM", u"FILEMON", u"FM", u"FLM", u"FILEM", u"PHLM", u"PHILEMON"}},
    {58, 58, {u"HEBREUS", u"HB", u"HEB", u"HEBR", u"HE", u"HEBREWS"}},
    {59, 59, {u"TIAGO", u"TG", u"TIA", u"JAC", u"JAS", u"JAMES"}},
    {65, 65, {u"JUDAS", u"JD", u"JUD", u"JUDE"}},
    {66, 66, {u"APOCALIPSE", u"AP", u"APOC", u"APC", u"APOCALIPSE DE JOAO", u"APOCALIPSE DE SAO JOAO",
              u"REV", u"REVELACAO", u"RE", u"REVELATION"}},   // «Revelação», «Re»: the Tradução do Novo Mundo
    // The deuterocanonical books of Catholic Bibles, with the abbreviations of the CNBB, Jerusalém
    // and Ave-Maria Bibles, Portugal's, and the OSIS ids. «Jd» and «Jud» stay Judas, «Ecl»
    // Eclesiastes, «Mc» Marcos, «Ct» Cantares; the Macabeus are a numbered family below.
    {67, 67, {u"TOBIAS", u"TB", u"TOB", u"TOBITE", u"TOBIT"}},
    {68, 68, {u"JUDITE", u"JT", u"JDT", u"JUDITH"}},
    {69, 69, {u"ESTER GREGO", u"ESTHGR", u"ADDESTH"}},
    {70, 70, {u"SABEDORIA", u"SB", u"SAB", u"SAP", u"SABEDORIA DE SALOMAO", u"WIS"}},
    {71, 71, {u"ECLESIASTICO", u"ECLO", u"ECCLI", u"SIRACIDA", u"SIRACIDES", u"SIR", u"BEN SIRA"}},
    {72, 72, {u"BARUC", u"BARUQUE", u"BR", u"BAR"}},
    {73, 73, {u"CARTA DE JEREMIAS", u"EPISTOLA DE JEREMIAS", u"EPJER"}},
    {74, 74, {u"CANTICO DOS TRES JOVENS", u"ORACAO DE AZARIAS", u"PRAZAR"}},
    {75, 75, {u"SUSANA", u"SUS"}},
    {76, 76, {u"BEL E O DRAGAO", u"BEL"}},
    // Groups of books, the testaments and the whole Bible.
    {1, 5, {u"PENTATEUCO"}},
    {40, 43, {u"EVANGELHOS"}},
    {23, 27, {u"PROFETAS MAIORES"}},
    {28, 39, {u"PROFETAS MENORES"}},
    // The Old Testament is 1 to 39 here; the reader adds the deuterocanonical books to it.
    {1, 39, {u"ANTIGO TESTAMENTO", u"VELHO TESTAMENTO", u"ANTIGO"}},
    {40, 66, {u"NOVO TESTAMENTO"}},
    {1, ULTIMO_LIVRO, {u"BIBLIA TODA", u"TODA A BIBLIA", u"BIBLIA INTEIRA"}},
};

constexpr int LIVRO_PADRAO = -1;   // the row that resolves to the default book

struct LinhaAliases {
    int livro;
    std::initializer_list<const char16_t *> aliases;
};

// The catalogue: a typed beginning of any of these names (upper case, accents as written) names
// the book of the first row that has one. The order of the rows is behaviour: «J» and «JO» are
// João, «E» is Ester, «JÓ» is Jó.
const LinhaAliases TABELA_ALIASES[] = {
    {43, {u"JOÃO", u"JOAO"}},
    {17, {u"ESTER", u"ET"}},
    {23, {u"ISAÍAS", u"ISAIAS"}},
    {1, {u"GÊNESIS", u"GENESIS", u"GN"}},
    {2, {u"ÊXODO", u"EXODO"}},
    {3, {u"LEVÍTICO", u"LEVITICO", u"LV"}},
    {4, {u"NÚMEROS", u"NUMEROS", u"NM"}},
    {5, {u"DEUTERONÔMIOS", u"DEUTERONOMIOS", u"DT"}},
    {6, {u"JOSUÉ", u"JOSUE", u"JS"}},
    {7, {u"JUÍZES", u"JUIZES", u"JZ"}},
    {8, {u"RUTE", u"RT"}},
    {9, {u"1SM", u"I SAMUEL", u"1SAMUEL", u"1 SAMUEL", u"I SM", u"ISM", u"ISAMUEL"}},
    {10, {u"2SM", u"II SAMUEL", u"2SAMUEL", u"2 SAMUEL", u"II SM", u"IISM", u"IISAMUEL"}},
    {11, {u"1RS", u"I REIS", u"1REIS", u"1 REIS", u"I RS", u"IRS", u"IREIS"}},
    {12, {u"2RS", u"II REIS", u"2REIS", u"2 REIS", u"II RS", u"IIRS", u"IIREIS"}},
    {13, {u"I CRÔNICAS", u"1CRÔNICAS", u"I CRONICAS", u"1CRONICAS", u"1 CRÔNICAS", u"1 CRONICAS",
          u"ICRONICAS", u"ICRÔNICAS"}},
    {14, {u"II CRÔNICAS", u"2CRÔNICAS", u"II CRONICAS", u"2 CRONICAS", u"2CRONICAS", u"2 CRÔNICAS",
          u"IICRONICAS", u"IICRÔNICAS"}},
    {15, {u"ESDRAS", u"ED"}},
    {16, {u"NEEMIAS"}},
    {18, {u"JÓ"}},
    {19, {u"SALMOS", u"SL"}},
    {20, {u"PROVÉRBIOS", u"PROVERBIOS", u"PV"}},
    {21, {u"ECLESIASTES"}},
    {22, {u"CT", u"CANTICOS DOS CANTICOS", u"CÂNTICOS DOS CÂNTICOS", u"CANTARES DE SALOMÃO",
          u"CANTARES DE SALOMAO"}},
    {24, {u"JEREMIAS", u"JR"}},
    {25, {u"LM", u"LAMENTAÇÕES DE JEREMIAS", u"LAMENTAÇOES DE JEREMIAS"}},
    {26, {u"EZEQUIEL"}},
    {27, {u"DANIEL", u"DN"}},
    {28, {u"OSÉIAS", u"OSEIAS"}},
    {29, {u"JOEL", u"JL"}},
    {30, {u"AMÓS", u"AMOS"}},
    {31, {u"OBADIAS"}},
    {32, {u"JONAS", u"JN"}},
    {33, {u"MQ", u"MIQUÉIAS", u"MIQUEIAS"}},
    {34, {u"NAUM", u"NM"}},
    {35, {u"HABACUQUE"}},
    {36, {u"SOFONIAS", u"SF"}},
    {37, {u"AGEU"}},
    {38, {u"ZACARIAS", u"ZC"}},
    {39, {u"MALAQUIAS", u"ML"}},
    {40, {u"MATEUS", u"MT"}},
    {41, {u"MARCOS", u"MC", u"MR"}},
    {42, {u"LUCAS", u"LC"}},
    {44, {u"ATOS"}},
    {45, {u"ROMANOS", u"RM"}},
    {46, {u"I CORÍNTIOS", u"1CORÍNTIOS", u"I CORINTIOS", u"1CORINTIOS", u"1 CORÍNTIOS", u"1 CORINTIOS",
          u"ICORÍNTIOS", u"ICORINTIOS"}},
    {47, {u"II CORÍNTIOS", u"2CORÍNTIOS", u"II CORINTIOS", u"2CORINTIOS", u"2 CORÍNTIOS", u"2 CORINTIOS",
          u"IICORÍNTIOS", u"IICORINTIOS"}},
    {48, {u"GÁLATAS", u"GALATAS", u"GL"}},
    {49, {u"EFÉSIOS", u"EFESIOS"}},
    {50, {u"FILIPENSES", u"FL"}},
    {51, {u"COLOSSENSES", u"CL"}},
    {52, {u"1TS", u"I TESSALONICENSES", u"1TESSALONICENSES", u"1 TESSALONICENSES", u"I TS", u"ITS",
          u"ITESSALONICENSES"}},
    {53, {u"2TS", u"II TESSALONICENSES", u"2TESSALONICENSES", u"2 TESSALONICENSES", u"II TS", u"IITS",
          u"IITESSALONICENSES"}},
    {54, {u"1TM", u"I TIMÓTEO", u"1TIMÓTEO", u"I TIMOTEO", u"1TIMOTEO", u"1 TIMÓTEO", u"1 TIMOTEO", u"1 TM",
          u"ITM", u"ITIMÓTEO", u"ITIMOTEO", u"I TM"}},
    {55, {u"2TM", u"II TIMÓTEO", u"2TIMÓTEO", u"II TIMOTEO", u"2TIMOTEO", u"2 TIMÓTEO", u"2 TIMOTEO", u"2 TM",
          u"IITM", u"IITIMÓTEO", u"IITIMOTEO", u"II TM"}},
    {56, {u"TITO", u"TT"}},
    {57, {u"FILEMON", u"FM"}},
    {58, {u"HEBREUS", u"HB"}},
    {59, {u"TIAGO", u"TG"}},
    {60, {u"1PD", u"I PEDRO", u"1PEDRO", u"1 PEDRO", u"I PD", u"IPD", u"IPEDRO"}},
    {61, {u"2PD", u"II PEDRO", u"2PEDRO", u"2 PEDRO", u"II PD", u"IIPD", u"IIPEDRO"}},
    {62, {u"I JOÃO", u"1JOÃO", u"I JOAO", u"1JOAO", u"1 JOÃO", u"1 JOAO", u"IJOÃO", u"IJOAO"}},
    {63, {u"II JOÃO", u"2JOÃO", u"II JOAO", u"2JOAO", u"2 JOÃO", u"2 JOAO", u"IIJOÃO", u"IIJOAO"}},
    {64, {u"III JOÃO", u"3JOÃO", u"III JOAO", u"3JOAO", u"3 JOÃO", u"3 JOAO", u"IIIJOÃO", u"IIIJOAO"}},
    {65, {u"JUDAS", u"JD"}},
    {66, {u"APOCALIPSE", u"APOCALÍPSE"}},
    {LIVRO_PADRAO, {u"CAPITULOS", u"CAPÍTULOS", u"CAPS"}},
};

const std::array<const char16_t *, ULTIMO_LIVRO> NOMES_EXIBIDOS = {
    u"Gênesis", u"Êxodo", u"Levítico", u"Números", u"Deuteronômio", u"Josué", u"Juízes", u"Rute",
    u"I Samuel", u"II Samuel", u"I Reis", u"II Reis", u"I Crônicas", u"II Crônicas", u"Esdras",
    u"Neemias", u"Ester", u"Jó", u"Salmos", u"Provérbios", u"Eclesiastes", u"Cantares", u"Isaías",
    u"Jeremias", u"Lamentações", u"Ezequiel", u"Daniel", u"Oséias", u"Joel", u"Amós", u"Obadias",
    u"Jonas", u"Miquéias", u"Naum", u"Habacuque", u"Sofonias", u"Ageu", u"Zacarias", u"Malaquias",
    u"Mateus", u"Marcos", u"Lucas", u"João", u"Atos", u"Romanos", u"I Coríntios", u"II Coríntios",
    u"Gálatas", u"Efésios", u"Filipenses", u"Colossenses", u"I Tessalonicenses",
    u"II Tessalonicenses", u"I Timóteo", u"II Timóteo", u"Tito", u"Filemom", u"Hebreus", u"Tiago",
    u"I Pedro", u"II Pedro", u"I João", u"II João", u"III João", u"Judas", u"Apocalipse",
    u"Tobias", u"Judite", u"Ester (grego)", u"Sabedoria", u"Eclesiástico", u"Baruc", u"Carta de Jeremias",
    u"Cântico dos três jovens", u"Susana", u"Bel e o dragão", u"I Macabeus", u"II Macabeus",
};

struct Familia {
    const char16_t *nome;
    std::initializer_list<int> livros;               // by ordinal
    std::initializer_list<const char16_t *> nomes;   // a beginning of any of them will do
    std::initializer_list<const char16_t *> abreviacoes;
};

const Familia FAMILIAS[] = {
    {u"Samuel", {9, 10}, {u"SAMUEL"}, {u"SM", u"SML"}},
    {u"Reis", {11, 12}, {u"REIS"}, {u"RS", u"KGS", u"KINGS"}},
    {u"Crônicas", {13, 14}, {u"CRONICAS", u"PARALIPOMENOS"}, {u"CR", u"CRN", u"CHR", u"CHRONICLES"}},
    {u"Coríntios", {46, 47}, {u"CORINTIOS"}, {u"CO", u"COR", u"CORINTHIANS"}},
    {u"Tessalonicenses", {52, 53}, {u"TESSALONICENSES"}, {u"TS", u"THESS", u"TH", u"THESSALONIANS"}},
    {u"Timóteo", {54, 55}, {u"TIMOTEO"}, {u"TM", u"TIMOTHY"}},
    {u"Pedro", {60, 61}, {u"PEDRO"}, {u"PE", u"PD", u"PET", u"PETR", u"PETER"}},
    {u"João", {62, 63, 64}, {u"JOAO"}, {u"JO", u"JOHN", u"JN", u"JOAN"}},
    {u"Macabeus", {77, 78}, {u"MACABEUS"}, {u"MC", u"MAC", u"MCB", u"MACC", u"MACH"}},
    // The Greek naming of Samuel and Kings, in Catholic and older texts: only in full, so that
    // «1 Re» stays I Reis.
    {u"Reinos", {9, 10, 11, 12}, {}, {u"REINOS"}},
};

const std::array<int, ULTIMO_LIVRO> CAPITULOS = {
    50, 40, 27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 16, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 14, 14, 4,  9,  1,  4,  7,  3,  3,  3,  2,  14, 4,  28,  16, 24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5,  3,  6,  4,  3,  1,  13, 5,  5,  3,  5,   1,  1,  1,  22,
    // Tobias to II Macabeus. Ester (grego) runs to chapter 16 as the Vulgate numbers its additions.
    14, 16, 16, 19, 51, 6,  1,  1,  1,  1,  16, 15,
};

struct Indice {
    QHash<QString, NomeUsual> exatos;
    QList<std::pair<QString, NomeUsual>> prefixaveis;   // names of four letters or more

    Indice()
    {
        for (const LinhaNomes &linha : NOMES)
            for (const char16_t *nome : linha.nomes)
                Acrescentar(QString::fromUtf16(nome), {EspecieNome::Livros, linha.primeiro, linha.ultimo, {}});
        for (const Familia &familia : FAMILIAS) {
            // «João» alone is the Gospel.
            if (*familia.livros.begin() == 62)
                continue;
            QStringList existentes;
            for (int livro : familia.livros)
                existentes << NomeDoLivro(livro);
            const QString lista = existentes.mid(0, existentes.size() - 1).join(u", "_s) + u" ou "_s + existentes.last();
            for (const char16_t *nome : familia.nomes)
                Acrescentar(QString::fromUtf16(nome), {EspecieNome::SemNumero, *familia.livros.begin(), 0, lista});
        }
    }

    void Acrescentar(const QString &nome, const NomeUsual &valor)
    {
        exatos.insert(nome, valor);
        if (nome.size() >= 4)
            prefixaveis.append({nome, valor});
    }
};

const Indice &IndiceNomes()
{
    static const Indice indice;
    return indice;
}

bool MesmoNome(const NomeUsual &a, const NomeUsual &b)
{
    return a.Especie == b.Especie && a.Primeiro == b.Primeiro && a.Ultimo == b.Ultimo && a.Nome == b.Nome;
}

} // namespace

QString Dobrar(QStringView texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.unicode() < 0x80) {
            resultado.append(c.toUpper());
            continue;
        }
        if (c.category() == QChar::Mark_NonSpacing)
            continue;   // an accent typed apart from its letter
        const QString decomposto = c.decomposition();
        const QChar base = c.decompositionTag() == QChar::Canonical && !decomposto.isEmpty() ? decomposto.at(0) : c;
        resultado.append(base.toUpper());
    }
    return resultado;
}

NomeUsual ProcurarNomeUsual(QStringView dobrado, bool soExato)
{
    const Indice &indice = IndiceNomes();
    const auto exato = indice.exatos.constFind(dobrado.toString());
    if (exato != indice.exatos.constEnd())
        return *exato;
    if (soExato || dobrado.size() < 3)
        return {};
    NomeUsual achado;
    for (const auto &[nome, valor] : indice.prefixaveis) {
        if (!QStringView(nome).startsWith(dobrado))
            continue;
        if (achado.Especie != EspecieNome::Nenhum && !MesmoNome(achado, valor))
            return {};   // the beginning of names of two books: no guess
        achado = valor;
    }
    return achado;
}

LivroNumerado ProcurarLivroNumerado(int ordinal, QStringView dobrado)
{
    if (dobrado.isEmpty())
        return {};
    const Familia *achada = nullptr;
    for (const Familia &familia : FAMILIAS) {
        bool serve = false;
        for (const char16_t *abreviacao : familia.abreviacoes)
            serve = serve || (abreviacao[0] == dobrado.front().unicode() && dobrado == QStringView(abreviacao));
        for (const char16_t *nome : familia.nomes)
            serve = serve || (nome[0] == dobrado.front().unicode() && QStringView(nome).startsWith(dobrado));
        if (!serve)
            continue;
        if (achada)
            return {};   // «1 C»: Crônicas or Coríntios
        achada = &familia;
    }
    if (!achada)
        return {};
    LivroNumerado resultado;
    resultado.Familia = true;
    QStringList existentes;
    for (int livro : achada->livros)
        existentes << NomeDoLivro(livro);
    resultado.Nome = existentes.join(u" e "_s);
    if (ordinal >= 1 && ordinal <= int(achada->livros.size()))
        resultado.Livro = achada->livros.begin()[ordinal - 1];
    return resultado;
}

namespace {

// Edits between two folded words (insertions, deletions, substitutions, swaps of neighbours),
// given up on past `limite`.
int Distancia(QStringView a, QStringView b, int limite)
{
    if (std::abs(int(a.size()) - int(b.size())) > limite)
        return limite + 1;
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[std::size_t(i)][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][std::size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            const std::size_t x = std::size_t(i), y = std::size_t(j);
            int custo = std::min({d[x - 1][y] + 1, d[x][y - 1] + 1, d[x - 1][y - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                custo = std::min(custo, d[x - 2][y - 2] + 1);
            d[x][y] = custo;
        }
    return d[std::size_t(n)][std::size_t(m)];
}

} // namespace

QString LivroParecido(int ordinal, QStringView dobrado)
{
    if (dobrado.size() < 4 || dobrado.size() > 30)
        return {};
    const int limite = dobrado.size() <= 5 ? 1 : 2;
    int melhor = limite + 1;
    int livro = 0;
    bool empate = false;
    const auto considerar = [&](QStringView nome, int candidato) {
        if (nome.size() < 4 || candidato == 0)
            return;
        const int distancia = Distancia(dobrado, nome, limite);
        if (distancia < melhor) {
            melhor = distancia;
            livro = candidato;
            empate = false;
        } else if (distancia == melhor && candidato != livro) {
            empate = true;
        }
    };
    if (ordinal == 0) {
        for (const LinhaNomes &linha : NOMES)
            if (linha.primeiro == linha.ultimo)
                for (const char16_t *nome : linha.nomes)
                    considerar(QStringView(nome), linha.primeiro);
    } else {
        for (const Familia &familia : FAMILIAS)
            if (ordinal >= 1 && ordinal <= int(familia.livros.size()))
                for (const char16_t *nome : familia.nomes)
                    considerar(QStringView(nome), familia.livros.begin()[ordinal - 1]);
    }
    if (livro == 0 || empate || melhor == 0)
        return {};
    return NomeDoLivro(livro);
}

int OrdinalPorExtenso(QStringView dobrado)
{
    if (dobrado.isEmpty() || (dobrado.front() != u'I' && dobrado.front() != u'P' && dobrado.front() != u'S' && dobrado.front() != u'T'))
        return 0;
    if (dobrado == u"I" || dobrado == u"PRIMEIRO" || dobrado == u"PRIMEIRA")
        return 1;
    if (dobrado == u"II" || dobrado == u"SEGUNDO" || dobrado == u"SEGUNDA")
        return 2;
    if (dobrado == u"III" || dobrado == u"TERCEIRO" || dobrado == u"TERCEIRA")
        return 3;
    return 0;
}

int NumeroDoLivro(QStringView texto, qint16 livroPadrao)
{
    const QString maiusculo = Aparar(Maiusculas(texto.toString()));
    const QStringView digitado(maiusculo);
    if (digitado.isEmpty())
        return 0;   // the beginning of every name, and so of none
    // The aliases in the table's order, their lengths known once.
    static const std::vector<std::pair<QStringView, int>> aliases = [] {
        std::vector<std::pair<QStringView, int>> lista;
        for (const LinhaAliases &linha : TABELA_ALIASES)
            for (const char16_t *alias : linha.aliases)
                lista.emplace_back(QStringView(alias), linha.livro);
        return lista;
    }();
    for (const auto &[alias, livro] : aliases)
        if (alias.size() >= digitado.size() && alias.startsWith(digitado))
            return livro == LIVRO_PADRAO ? livroPadrao : livro;
    return 0;
}

namespace {

// The most verses each chapter has in any common numbering, for the books 1 to 78: the KJV's and
// Almeida's, the Hebrew text's, the NRSV's, the Catholic ones and the European Protestant ones
// (read off SWORD's versification tables; the psalms only from those that number them as the
// Hebrew text does).
const std::initializer_list<int> VERSICULOS[ULTIMO_LIVRO] = {
    {31, 25, 25, 26, 32, 23, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 39, 18, 34, 24, 20, 67, 34, 35, 46, 22, 35, 43, 55, 33, 20, 31, 29, 44, 36, 30, 23, 23, 57, 39, 34, 34, 28, 34, 31, 22, 33, 26},
    {22, 25, 22, 31, 23, 30, 29, 32, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 26, 37, 31, 33, 18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 40, 29, 31, 43, 38},
    {17, 16, 17, 35, 26, 40, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44, 23, 55, 46, 34},
    {54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 34, 45, 41, 50, 28, 32, 22, 30, 35, 41, 30, 25, 19, 66, 23, 31, 40, 17, 54, 42, 56, 29, 34, 13},
    {46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32, 19, 29, 23, 22, 20, 22, 21, 20, 23, 30, 26, 24, 19, 19, 27, 69, 29, 20, 30, 52, 29, 12},
    {18, 24, 17, 25, 16, 27, 26, 35, 33, 43, 23, 24, 33, 15, 64, 10, 18, 28, 54, 9, 49, 34, 16, 36},
    {36, 23, 31, 24, 32, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 32, 30, 48, 25},
    {22, 23, 18, 22},
    {28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23, 58, 30, 24, 43, 16, 23, 29, 23, 44, 25, 12, 25, 11, 32, 13},
    {27, 32, 39, 12, 26, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 33, 44, 26, 22, 51, 41, 25},
    {53, 71, 39, 34, 32, 38, 51, 66, 28, 33, 44, 54, 34, 31, 34, 42, 24, 46, 21, 43, 43, 54},
    {22, 25, 27, 44, 27, 35, 20, 29, 37, 36, 21, 22, 25, 29, 39, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30},
    {54, 55, 24, 43, 41, 81, 40, 40, 44, 14, 47, 41, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32, 31, 31, 32, 34, 21, 30},
    {18, 18, 17, 23, 14, 42, 22, 18, 31, 19, 23, 16, 23, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21, 27, 28, 23, 9, 27, 36, 27, 21, 33, 25, 33, 31, 31},
    {11, 70, 13, 24, 17, 22, 28, 36, 15, 44},
    {11, 20, 38, 23, 19, 19, 73, 18, 38, 40, 36, 47, 31},
    {22, 23, 15, 17, 22, 14, 10, 17, 35, 13, 17, 7, 30, 19, 24, 24},
    {22, 18, 26, 21, 27, 30, 22, 22, 35, 22, 20, 25, 28, 22, 35, 23, 16, 21, 29, 29, 34, 30, 17, 25, 14, 14, 24, 28, 25, 31, 40, 22, 33, 37, 16, 34, 24, 41, 38, 32, 34, 22},
    {6, 12, 9, 9, 13, 11, 18, 10, 21, 18, 7, 9, 6, 7, 5, 11, 15, 51, 15, 10, 14, 32, 6, 10, 22, 12, 14, 9, 11, 13, 25, 11, 22, 23, 28, 13, 40, 23, 14, 18, 14, 12, 5, 27, 18, 12, 10, 15, 21, 24, 21, 11, 7, 9, 24, 14, 12, 12, 18, 14, 9, 13, 12, 11, 14, 20, 8, 36, 37, 6, 24, 20, 28, 23, 11, 13, 21, 72, 13, 20, 17, 8, 19, 13, 14, 17, 7, 19, 53, 17, 16, 16, 5, 23, 11, 13, 12, 9, 9, 5, 9, 29, 22, 35, 45, 48, 43, 14, 31, 7, 10, 10, 9, 8, 18, 19, 2, 29, 176, 7, 8, 9, 4, 8, 5, 6, 5, 6, 8, 8, 3, 18, 3, 3, 21, 26, 9, 8, 24, 14, 10, 8, 12, 15, 21, 10, 20, 14, 9, 6},
    {35, 23, 38, 29, 23, 40, 28, 37, 25, 33, 31, 31, 27, 36, 38, 33, 30, 25, 29, 30, 31, 31, 36, 77, 31, 29, 29, 30, 49, 35, 31},
    {18, 26, 22, 17, 20, 12, 30, 17, 18, 20, 10, 16},
    {17, 17, 11, 17, 17, 13, 14, 15},
    {31, 22, 26, 6, 30, 13, 25, 24, 21, 34, 16, 6, 22, 32, 9, 14, 14, 7, 25, 6, 17, 25, 18, 23, 12, 21, 13, 29, 24, 33, 9, 20, 24, 17, 10, 22, 38, 22, 8, 31, 29, 25, 28, 28, 26, 13, 15, 22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 20, 12, 25, 24},
    {19, 37, 25, 31, 31, 30, 34, 23, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 42, 10, 39, 28, 46, 64, 32, 33, 47, 44, 26, 22, 19, 32, 24, 40, 44, 26, 22, 22, 32, 30, 28, 28, 16, 47, 39, 46, 64, 34},
    {22, 22, 66, 22, 22},
    {28, 13, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8, 63, 24, 32, 14, 49, 37, 31, 49, 27, 17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35},
    {21, 49, 100, 37, 31, 29, 28, 27, 27, 21, 45, 13, 65, 43},
    {11, 25, 5, 19, 15, 12, 16, 14, 17, 15, 12, 15, 16, 10},
    {20, 32, 21, 21},
    {15, 16, 15, 13, 27, 15, 17, 14, 15},
    {21},
    {17, 11, 10, 11},
    {16, 13, 12, 14, 15, 16, 20},
    {15, 14, 19},
    {17, 20, 19},
    {18, 15, 21},
    {15, 24},
    {21, 17, 11, 16, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21},
    {14, 17, 24, 6},
    {25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36, 39, 28, 27, 35, 30, 34, 46, 46, 39, 51, 46, 75, 66, 20},
    {45, 28, 35, 41, 43, 56, 37, 39, 51, 53, 33, 44, 37, 72, 47, 20},
    {80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59, 35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53},
    {52, 25, 36, 54, 47, 72, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25},
    {26, 47, 26, 37, 42, 15, 60, 40, 43, 49, 30, 25, 52, 28, 41, 40, 34, 28, 41, 38, 40, 30, 35, 28, 27, 32, 44, 31},
    {32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 26, 33, 27},
    {31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24},
    {24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14},
    {24, 21, 29, 31, 26, 18},
    {23, 22, 21, 32, 33, 24},
    {30, 30, 21, 23},
    {29, 23, 25, 18},
    {10, 20, 13, 18, 28},
    {12, 17, 18},
    {20, 15, 16, 16, 25, 21},
    {18, 26, 17, 22},
    {16, 15, 15},
    {25},
    {14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25},
    {27, 26, 18, 17, 20},
    {25, 25, 22, 19, 14},
    {21, 22, 18},
    {10, 29, 24, 21, 21},
    {13},
    {15},
    {25},
    {20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19, 18, 18, 20, 9, 21, 18, 24, 21, 15, 27, 21},
    {25, 23, 25, 23, 29, 23, 20, 24, 12, 14, 21, 22, 23, 17},
    {16, 28, 15, 17, 29, 21, 32, 36, 19, 23, 23, 21, 31, 19, 16, 31},
    {4, 8, 12, 12, 16, 9, 8, 1, 1, 13, 12, 6, 18, 19, 16, 24},
    {16, 25, 19, 20, 24, 27, 30, 21, 19, 21, 27, 28, 19, 31, 19, 29, 21, 25, 22},
    {40, 23, 34, 36, 18, 37, 40, 22, 25, 34, 36, 19, 32, 27, 22, 31, 32, 33, 31, 33, 31, 33, 38, 47, 36, 29, 33, 30, 35, 40, 42, 28, 33, 31, 26, 31, 34, 39, 42, 32, 29, 27, 37, 27, 32, 23, 31, 28, 20, 31, 38},
    {22, 35, 38, 37, 9, 73},
    {73},
    {68},
    {64},
    {42},
    {68, 70, 60, 61, 68, 63, 50, 32, 73, 89, 74, 54, 54, 49, 41, 24},
    {36, 33, 40, 50, 27, 31, 42, 36, 29, 38, 38, 46, 26, 46, 40}
};

} // namespace

int VersiculosDoCapitulo(int livro, qint64 capitulo)
{
    if (!LivroConhecido(livro) || capitulo < 1)
        return 0;
    const std::initializer_list<int> &capitulos = VERSICULOS[std::size_t(livro - 1)];
    return capitulo <= qint64(capitulos.size()) ? capitulos.begin()[capitulo - 1] : 0;
}

bool NomeDeLivroExato(const QString &dobrado)
{
    static const QSet<QString> exatos = [] {
        QSet<QString> nomes;
        for (const LinhaNomes &linha : NOMES)
            if (linha.primeiro == linha.ultimo)
                for (const char16_t *nome : linha.nomes)
                    nomes.insert(QString::fromUtf16(nome));
        for (const LinhaAliases &linha : TABELA_ALIASES)
            if (linha.livro != LIVRO_PADRAO)
                for (const char16_t *alias : linha.aliases)
                    if (!QStringView(alias).contains(u' '))
                        nomes.insert(Dobrar(QStringView(alias)));
        return nomes;
    }();
    return exatos.contains(dobrado);
}

bool PodeComecarNomeDeLivro(const QString &dobrado)
{
    // The first words of every name, of the catalogue's aliases, of the numbered families, and
    // the ordinals and titles that may come before a name.
    static const QSet<QString> primeiras = [] {
        QSet<QString> palavras;
        const auto primeira = [&](QStringView nome) {
            const qsizetype espaco = nome.indexOf(u' ');
            palavras.insert((espaco < 0 ? nome : nome.first(espaco)).toString());
        };
        for (const LinhaNomes &linha : NOMES)
            for (const char16_t *nome : linha.nomes)
                primeira(QStringView(nome));
        for (const LinhaAliases &linha : TABELA_ALIASES)
            for (const char16_t *alias : linha.aliases)
                primeira(Dobrar(QStringView(alias)));
        for (const Familia &familia : FAMILIAS) {
            for (const char16_t *nome : familia.nomes)
                palavras.insert(QString::fromUtf16(nome));
            for (const char16_t *abreviacao : familia.abreviacoes)
                palavras.insert(QString::fromUtf16(abreviacao));
        }
        for (const char16_t *palavra : {u"I", u"II", u"III", u"IV", u"PRIMEIRO", u"PRIMEIRA", u"SEGUNDO", u"SEGUNDA",
                                        u"TERCEIRO", u"TERCEIRA", u"SAO", u"S", u"L", u"EVANGELHO", u"EV", u"CARTA",
                                        u"EPISTOLA", u"EP", u"LIVRO", u"PROFETA", u"PROFECIA", u"ESDRAS"})
            palavras.insert(QString::fromUtf16(palavra));
        return palavras;
    }();
    return primeiras.contains(dobrado);
}

bool LivroConhecido(qint64 livro)
{
    return livro >= 1 && livro <= ULTIMO_LIVRO;
}

bool Deuterocanonico(qint64 livro)
{
    return livro >= PRIMEIRO_DEUTEROCANONICO && livro <= ULTIMO_LIVRO;
}

QString NomeOuNumeroDoLivro(qint64 numero)
{
    return LivroConhecido(numero) ? NomeDoLivro(int(numero)) : QStringLiteral("Livro %1").arg(numero);
}

QString NomeDoLivro(int numero)
{
    if (!LivroConhecido(numero))
        return QString();
    // The names are static: no copy for each verse formatted.
    const char16_t *nome = NOMES_EXIBIDOS[std::size_t(numero - 1)];
    return QString::fromRawData(reinterpret_cast<const QChar *>(nome), qsizetype(std::char_traits<char16_t>::length(nome)));
}

int CapitulosDoLivro(int livro)
{
    if (!LivroConhecido(livro))
        return 0;
    return CAPITULOS[std::size_t(livro - 1)];
}

namespace {

const std::array<int, ULTIMO_LIVRO> &OrdemCatolica()
{
    static const std::array<int, ULTIMO_LIVRO> ordem = [] {
        std::array<int, ULTIMO_LIVRO> livros{};
        std::size_t i = 0;
        const auto faixa = [&](int de, int ate) {
            for (int livro = de; livro <= ate; ++livro)
                livros[i++] = livro;
        };
        faixa(1, 16);
        for (const int livro : {67, 68, 17, 69, 77, 78})
            livros[i++] = livro;
        faixa(18, 22);
        faixa(70, 71);
        faixa(23, 25);
        faixa(72, 73);
        faixa(26, 27);
        faixa(74, 76);
        faixa(28, 66);
        return livros;
    }();
    return ordem;
}

} // namespace

int OrdemDeLeitura(int livro)
{
    if (!LivroConhecido(livro))
        return 0;
    static const std::array<int, ULTIMO_LIVRO> posicoes = [] {
        std::array<int, ULTIMO_LIVRO> lugar{};
        for (std::size_t i = 0; i < OrdemCatolica().size(); ++i)
            lugar[std::size_t(OrdemCatolica()[i] - 1)] = int(i) + 1;
        return lugar;
    }();
    return posicoes[std::size_t(livro - 1)];
}

QList<std::pair<int, int>> LivrosEntre(int de, int ate)
{
    QList<std::pair<int, int>> faixas;
    const int inicio = OrdemDeLeitura(de);
    const int fim = OrdemDeLeitura(ate);
    for (int posicao = inicio + 1; inicio > 0 && posicao < fim; ++posicao) {
        const int livro = OrdemCatolica()[std::size_t(posicao - 1)];
        if (!faixas.isEmpty() && faixas.last().second == livro - 1)
            faixas.last().second = livro;
        else
            faixas.append({livro, livro});
    }
    return faixas;
}

bool TemUmSoCapitulo(int livro)
{
    return livro == 31 || livro == 57 || livro == 63 || livro == 64 || livro == 65 || (livro >= 73 && livro <= 76);
}
