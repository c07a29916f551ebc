// Book catalogue. The order of the alias rows is behaviour: a text that begins aliases of several
// rows resolves to the first of them, so «J» and «JO» are João and «E» is Ester.
#include "referencia/catalogo.h"

#include "referencia/utilitarios_texto.h"

#include <array>
#include <string>
#include <initializer_list>

namespace {

constexpr int LIVRO_PADRAO = -1;   // the row that resolves to the default book

struct LinhaAliases {
    int livro;
    std::initializer_list<const char16_t *> aliases;
};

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

const std::array<const char16_t *, 66> NOMES = {
    u"Gênesis", u"Êxodo", u"Levítico", u"Números", u"Deuteronômio", u"Josué", u"Juízes", u"Rute",
    u"I Samuel", u"II Samuel", u"I Reis", u"II Reis", u"I Crônicas", u"II Crônicas", u"Esdras",
    u"Neemias", u"Ester", u"Jó", u"Salmos", u"Provérbios", u"Eclesiastes", u"Cantares", u"Isaías",
    u"Jeremias", u"Lamentações", u"Ezequiel", u"Daniel", u"Oséias", u"Joel", u"Amós", u"Obadias",
    u"Jonas", u"Miquéias", u"Naum", u"Habacuque", u"Sofonias", u"Ageu", u"Zacarias", u"Malaquias",
    u"Mateus", u"Marcos", u"Lucas", u"João", u"Atos", u"Romanos", u"I Coríntios", u"II Coríntios",
    u"Gálatas", u"Efésios", u"Filipenses", u"Colossenses", u"I Tessalonicenses",
    u"II Tessalonicenses", u"I Timóteo", u"II Timóteo", u"Tito", u"Filemom", u"Hebreus", u"Tiago",
    u"I Pedro", u"II Pedro", u"I João", u"II João", u"III João", u"Judas", u"Apocalipse",
};

} // namespace

int NumeroDoLivro(QString &texto, const EstadoPrograma &estado)
{
    texto = Aparar(Maiusculas(texto));
    const QStringView digitado(texto);
    for (const LinhaAliases &linha : TABELA_ALIASES) {
        for (const char16_t *alias : linha.aliases) {
            if (QStringView(alias).startsWith(digitado))
                return linha.livro == LIVRO_PADRAO ? estado.LivroPadrao : linha.livro;
        }
    }
    return 0;
}

QString NomeDoLivro(int numero)
{
    if (numero < 1 || numero > 66)
        return QString();
    // The names are static: no copy for each verse formatted.
    const char16_t *nome = NOMES[std::size_t(numero - 1)];
    return QString::fromRawData(reinterpret_cast<const QChar *>(nome), qsizetype(std::char_traits<char16_t>::length(nome)));
}
