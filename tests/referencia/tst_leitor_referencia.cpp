// The reader of references as Portuguese readers write them: the passages each form becomes
// (written out as canonical text, apoio/canonica_teste.h), what it refuses and with which words,
// and the clipboard monitor's test of the first word. The verses these forms find are checked
// against a whole Bible in the query's own tests.
#include "apoio/canonica_teste.h"
#include "referencia/leitor_referencia.h"
#include "referencia/nomes_usuais.h"
#include "referencia/versos_salmos.h"

#include <QTest>

using namespace Qt::StringLiterals;
using canonica_teste::Canonica;

class TesteLeitorReferencia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void canonica_data();
    void canonica();
    void catolica_data();
    void catolica();
    void automatica_data();
    void automatica();
    void numeracaoDosSalmos_data();
    void numeracaoDosSalmos();
    void recusas_data();
    void recusas();
    void livrosCatolicos_data();
    void livrosCatolicos();
    void livrosAParteNumaBibliaCatolica_data();
    void livrosAParteNumaBibliaCatolica();
    void livrosCatolicosNumaBibliaSemEles_data();
    void livrosCatolicosNumaBibliaSemEles();
    void duvidosas_data();
    void duvidosas();
    void comecaComLivro_data();
    void comecaComLivro();
    void aliasesCanonicos();
    void livroPadraoAcompanhaAsPecas();
    void entradasHostis();
    void emTexto_data();
    void emTexto();
    void umaNotacaoPorReferencia_data();
    void umaNotacaoPorReferencia();
    void naoCitam_data();
    void naoCitam();
    void referenciaCopiada_data();
    void referenciaCopiada();
    void versiculosQueABibliaNaoTem_data();
    void versiculosQueABibliaNaoTem();
};

namespace {

void Casos(std::initializer_list<std::pair<const char16_t *, const char16_t *>> casos)
{
    for (const auto &[digitado, canonica] : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(digitado)))
            << QString::fromUtf16(digitado) << QString::fromUtf16(canonica);
}

} // namespace

void TesteLeitorReferencia::canonica_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperada");
    // The builder's own forms come out as it reads them.
    Casos({
        {u"Gn 1", u"GÊNESIS 1"}, {u"Gn 1:1", u"GÊNESIS 1:1"}, {u"Jo 3.16", u"JOÃO 3:16"},
        {u"Gn 1:1-5,7", u"GÊNESIS 1:1-5,7"}, {u"Mt 5-7", u"MATEUS 5-7"}, {u"Mt 5,7", u"MATEUS 5;MATEUS 7"},
        {u"Jo 3:16ss", u"JOÃO 3:16-200"}, {u"Sl 119 ss", u"SALMOS 119-200"}, {u"Gn 3ss", u"GÊNESIS 3-200"},
        {u"1 Jo 3:16", u"1JOÃO 3:16"}, {u"I Jo 3:16", u"1JOÃO 3:16"}, {u"i jo 3:16", u"1JOÃO 3:16"},
        {u"II Rs 2:11", u"2REIS 2:11"}, {u"iii jo 2", u"3JOÃO 1:2"}, {u"Gn", u"GÊNESIS"},
        {u"VT", u"VT"}, {u"NT 5", u"NT 5"}, {u"Bíblia", u"BÍBLIA"}, {u"T", u"BÍBLIA"}, {u"N", u"NT"},
        {u"Velho", u"VT"}, {u"Gn-Dt", u"GÊNESIS-DEUTERONÔMIOS"}, {u"Jd 3", u"JUDAS 1:3"},
        {u"Jd 3-5", u"JUDAS 1:3-5"}, {u"Ob 1:3", u"OBADIAS 1:3"}, {u"Gn 1:1; 2:3", u"GÊNESIS 1:1;GÊNESIS 2:3"},
        {u"Gn 1:1; 5", u"GÊNESIS 1:1;GÊNESIS 5"}, {u"Gn 1:1 e Ex 20:1-17", u"GÊNESIS 1:1;ÊXODO 20:1-17"},
        {u"Gn 1; Jo 1;3.16", u"GÊNESIS 1;JOÃO 1;JOÃO 3:16"}, {u"Mi 3", u"MIQUÉIAS 3"},
        {u"Gn 1:1 e 1 Jo 2", u"GÊNESIS 1:1;1JOÃO 2"}, {u"Gn. 1", u"GÊNESIS 1"}, {u"Gên 1:1", u"GÊNESIS 1:1"},
        {u"  gn 1 : 1 ; ex 2 .", u"GÊNESIS 1:1;ÊXODO 2"}, {u"Gn 1:1--3", u"GÊNESIS 1:1-3"},
        {u"Jo 3:16,,17", u"JOÃO 3:16,17"}, {u"Sl 23;", u"SALMOS 23"}, {u"Gn 1:1...", u"GÊNESIS 1:1"},
        {u"Cf Gn 1:1", u"GÊNESIS 1:1"}, {u"(Gn 1:1)", u"GÊNESIS 1:1"}, {u"CF Jo 3", u"JOÃO 3"},
        {u"Gn 1. 1", u"GÊNESIS 1:1"}, {u"Sl 23 e 117", u"SALMOS 23;SALMOS 117"},
        {u"Jo 1:1; 3:16; 14:6", u"JOÃO 1:1;JOÃO 3:16;JOÃO 14:6"}, {u"J 3:16", u"JOÃO 3:16"},
        {u"Jó 1:1", u"JÓ 1:1"}, {u"Jud 3", u"JUDAS 1:3"}, {u"Mt 5:1-12", u"MATEUS 5:1-12"},
        {u"Jo 3:16; 1-3", u"JOÃO 3:16;JOÃO 1-3"},
    });
    // Forms of printed and copied text: ordinals with a full stop, the Greek naming of Samuel and
    // Kings, OSIS ids, a letter typed for a digit and the reverse, labels and list marks around
    // a reference, parts of a verse, words after a verse, alternatives, optional verses, a
    // psalm's refrain, ranges from one book into another.
    Casos({
        {u"1. Samuel 3", u"1SAMUEL 3"}, {u"2a. Reis 5", u"2REIS 5"}, {u"1.ª Coríntios 13", u"1CORÍNTIOS 13"},
        {u"I. Pedro 2", u"1PEDRO 2"}, {u"1º. Reis 3", u"1REIS 3"}, {u"1 Reinos 3", u"1SAMUEL 3"},
        {u"2 Reinos 1", u"2SAMUEL 1"}, {u"3 Reinos 1", u"1REIS 1"}, {u"4 Reinos 2:11", u"2REIS 2:11"},
        {u"Gen 1:1", u"GÊNESIS 1:1"}, {u"Exod 3", u"ÊXODO 3"}, {u"Matt 5:3", u"MATEUS 5:3"},
        {u"1Kgs 1:1", u"1REIS 1:1"}, {u"2Chr 7:14", u"2CRÔNICAS 7:14"}, {u"Phlm 4", u"FILEMON 1:4"},
        {u"Rev 22:21", u"APOCALIPSE 22:21"}, {u"1Thess 5:17", u"1TESSALONICENSES 5:17"}, {u"Ps 23", u"SALMOS 23"},
        {u"l Co 13", u"1CORÍNTIOS 13"}, {u"SI 23", u"SALMOS 23"},
        {u"Leitura: Is 55:6-9", u"ISAÍAS 55:6-9"}, {u"Texto base: Jo 3:16", u"JOÃO 3:16"},
        {u"Primeira leitura: At 2:1-11", u"ATOS 2:1-11"}, {u"1ª Leitura: At 2:1-11", u"ATOS 2:1-11"},
        {u"Evangelho: Jo 20:19-23", u"JOÃO 20:19-23"}, {u"- Lc 16:10a", u"LUCAS 16:10"},
        {u"• Lc 16:10", u"LUCAS 16:10"}, {u"Sl 139:23-24 -", u"SALMOS 139:23-24"},
        {u"Mt 5:1-12 (NVI):", u"MATEUS 5:1-12"}, {u"Jo 3:11ab", u"JOÃO 3:11"},
        {u"Is 6:1-2a,3-8", u"ISAÍAS 6:1-2,3-8"}, {u"Mc 1:11ab", u"MARCOS 1:11"}, {u"Gn 2:12bcd", u"GÊNESIS 2:12"},
        {u"Mt 3:4 cap. 6", u"MATEUS 3:4;MATEUS 6"}, {u"Êx 1:1 vv. 3", u"ÊXODO 1:1,3"},
        {u"Jo 3:16 vss. 17-18", u"JOÃO 3:16,17-18"}, {u"Jo 3:16 e sig.", u"JOÃO 3:16-200"},
        {u"Hb 10:16-25 ou Hb 4:14-16", u"HEBREUS 10:16-25;HEBREUS 4:14-16"}, {u"Sl 23 ou 24", u"SALMOS 23;SALMOS 24"},
        {u"Sl 80:1-7, (17-19)", u"SALMOS 80:1-7,17-19"}, {u"Is 9:1-4 [5-7]", u"ISAÍAS 9:1-4,5-7"},
        {u"Sl 23:1-6 (R. 1)", u"SALMOS 23:1-6"}, {u"Sl 23:1-6 (R/. 1a)", u"SALMOS 23:1-6"},
        {u"Primeira Carta de João, capítulo 4", u"1JOÃO 4"}, {u"capítulo 3 de João", u"JOÃO 3"},
        {u"Evangelho de Lucas (15)", u"LUCAS 15"},
        {u"Salmo vinte e três", u"SALMOS 23"}, {u"João capítulo três versículo dezesseis", u"JOÃO 3:16"},
        {u"Sl cento e dezenove, versículo cento e cinco", u"SALMOS 119:105"}, {u"Gn um e dois", u"GÊNESIS 1;GÊNESIS 2"},
        {u"capítulo três de João", u"JOÃO 3"}, {u"Sl cem", u"SALMOS 100"}, {u"Sl noventa e um", u"SALMOS 91"},
        {u"Gn 50 - Êx 2", u"GÊNESIS 50-200;ÊXODO 1-2"}, {u"Jó 41 - Sl 1", u"JÓ 41-200;SALMOS 1"},
        {u"1 Sm 30 - 2 Sm 1", u"1SAMUEL 30-200;2SAMUEL 1"}, {u"Mt 28:20-Mc 1:1", u"MATEUS 28:20-200;MARCOS 1:1"},
        {u"Gn 50:26 - Êx 1:5", u"GÊNESIS 50:26-200;ÊXODO 1:1-5"},
        {u"Gn 49:28 - Lv 1:2", u"GÊNESIS 49:28-200;GÊNESIS 50-200;ÊXODO;LEVÍTICO 1:1-2"},
        {u"Jd 24 até Ap 1:3", u"JUDAS 1:24-200;APOCALIPSE 1:1-3"},
    });
    // 1. Names and abbreviations the table lacks, full titles, European spellings, no accents.
    Casos({
        {u"Fp 4:13", u"FILIPENSES 4:13"}, {u"Hc 2:4", u"HABACUQUE 2:4"}, {u"Fm 4", u"FILEMON 1:4"},
        {u"Filemom 4", u"FILEMON 1:4"}, {u"Filémon 10", u"FILEMON 1:10"}, {u"Fp. 4:13", u"FILIPENSES 4:13"},
        {u"fp 4:13", u"FILIPENSES 4:13"}, {u"FP 4:13", u"FILIPENSES 4:13"},
        {u"Cântico dos Cânticos 2:1", u"CT 2:1"}, {u"cantico dos canticos 8:6", u"CT 8:6"},
        {u"Cantares de Salomão 1", u"CT 1"}, {u"Atos dos Apóstolos 2:38", u"ATOS 2:38"},
        {u"Actos 2:1", u"ATOS 2:1"}, {u"Lamentações de Jeremias 3:22-23", u"LM 3:22-23"},
        {u"Lamentacoes 3:22", u"LM 3:22"}, {u"Deuteronómio 6:4", u"DEUTERONÔMIOS 6:4"},
        {u"Deuteronomio 6:4", u"DEUTERONÔMIOS 6:4"}, {u"Génesis 1:1", u"GÊNESIS 1:1"},
        {u"Habacuc 3:17", u"HABACUQUE 3:17"}, {u"Exodo 20", u"ÊXODO 20"}, {u"EXODO 20:3", u"ÊXODO 20:3"},
        {u"Job 19:25", u"JÓ 19:25"}, {u"Abdias 1", u"OBADIAS 1:1"}, {u"Ab 3", u"OBADIAS 1:3"},
        {u"Ecl 3:1", u"ECLESIASTES 3:1"}, {u"Pr 3:5", u"PROVÉRBIOS 3:5"}, {u"Mc 16:15", u"MARCOS 16:15"},
        {u"Sl 23", u"SALMOS 23"}, {u"Salmo 23", u"SALMOS 23"}, {u"Slm 23", u"SALMOS 23"},
        {u"Oseias 6:6", u"OSÉIAS 6:6"}, {u"Miqueias 6:8", u"MIQUÉIAS 6:8"}, {u"Apoc 21:4", u"APOCALIPSE 21:4"},
        {u"Apc 21:4", u"APOCALIPSE 21:4"}, {u"Apocalipse de São João 1:8", u"APOCALIPSE 1:8"},
        {u"Evangelho de João 3:16", u"JOÃO 3:16"}, {u"Evangelho segundo Mateus 5:9", u"MATEUS 5:9"},
        {u"Carta aos Romanos 8:28", u"ROMANOS 8:28"}, {u"Livro de Jó 1:21", u"JÓ 1:21"},
        {u"São João 3:16", u"JOÃO 3:16"}, {u"Qo 3:1", u"ECLESIASTES 3:1"},
    });
    // 2. Numbered books in every form.
    Casos({
        {u"1 Sm 16:7", u"1SAMUEL 16:7"}, {u"2 Rs 2:11", u"2REIS 2:11"}, {u"1 Ts 5:17", u"1TESSALONICENSES 5:17"},
        {u"1 Pd 5:7", u"1PEDRO 5:7"}, {u"2 Sm 7", u"2SAMUEL 7"}, {u"2 Ts 3:10", u"2TESSALONICENSES 3:10"},
        {u"1Sm 3", u"1SAMUEL 3"}, {u"I Sm 3", u"1SAMUEL 3"}, {u"ISm 3", u"1SAMUEL 3"},
        {u"1º Samuel 3", u"1SAMUEL 3"}, {u"1° Samuel 3", u"1SAMUEL 3"}, {u"1o Samuel 3", u"1SAMUEL 3"},
        {u"1ª Coríntios 13", u"1CORÍNTIOS 13"}, {u"1a Coríntios 13", u"1CORÍNTIOS 13"},
        {u"2ª Co 5:17", u"2CORÍNTIOS 5:17"}, {u"1 Cor 13:4", u"1CORÍNTIOS 13:4"}, {u"1Cor 13:4", u"1CORÍNTIOS 13:4"},
        {u"Primeira Coríntios 13:4", u"1CORÍNTIOS 13:4"}, {u"primeira corintios 13:4", u"1CORÍNTIOS 13:4"},
        {u"Segunda Timóteo 3:16", u"2TIMÓTEO 3:16"}, {u"Terceira João 4", u"3JOÃO 1:4"},
        {u"Segundo Reis 2", u"2REIS 2"}, {u"Primeiro Samuel 17", u"1SAMUEL 17"},
        {u"Primeira Epístola de São Pedro 5:7", u"1PEDRO 5:7"}, {u"1ª Carta de João 4:8", u"1JOÃO 4:8"},
        {u"Segunda aos Coríntios 12:9", u"2CORÍNTIOS 12:9"}, {u"1.ª Coríntios 13", u"1CORÍNTIOS 13"}, {u"2.º Reis 2", u"2REIS 2"}, {u"1 Crônicas 29:11", u"1CRÔNICAS 29:11"},
        {u"1 Crónicas 29:11", u"1CRÔNICAS 29:11"}, {u"2 Cr 7:14", u"2CRÔNICAS 7:14"}, {u"II Cr 7:14", u"2CRÔNICAS 7:14"},
        {u"1 Tm 2:5", u"1TIMÓTEO 2:5"}, {u"2Tim 3:16", u"2TIMÓTEO 3:16"}, {u"1Pe 2:9", u"1PEDRO 2:9"},
        {u"2 Pe 3:9", u"2PEDRO 3:9"}, {u"2 Jo 6", u"2JOÃO 1:6"}, {u"3 Jo 2", u"3JOÃO 1:2"}, {u"1 Jo 1:9", u"1JOÃO 1:9"},
        {u"1 T 2", u"1TESSALONICENSES 2"},
    });
    // 3. Separators from word processors and phones, «cf.», brackets, translation tags.
    Casos({
        {u"Jo3:16", u"JOÃO 3:16"}, {u"1Co13:4", u"1CORÍNTIOS 13:4"}, {u"Sl23", u"SALMOS 23"},
        {u"Jo\u00A03:16", u"JOÃO 3:16"}, {u"1\u00A0Jo\u00A04:8", u"1JOÃO 4:8"}, {u"Jo 3:16\u202F", u"JOÃO 3:16"},
        {u"Fp 4.13", u"FILIPENSES 4:13"}, {u"Jo 3:16\u201318", u"JOÃO 3:16-18"}, {u"Jo 3:16\u201418", u"JOÃO 3:16-18"},
        {u"Jo 3:16 \u2013 18", u"JOÃO 3:16-18"}, {u"Jo 3:16\u221218", u"JOÃO 3:16-18"},
        {u"cf. Jo 3:16", u"JOÃO 3:16"}, {u"Cf. Rm 5:8", u"ROMANOS 5:8"}, {u"cf Jo 3:16", u"JOÃO 3:16"},
        {u"Ver Jo 3:16", u"JOÃO 3:16"}, {u"(Jo 3:16)", u"JOÃO 3:16"}, {u"[Jo 3:16]", u"JOÃO 3:16"},
        {u"(cf. Jo 3:16)", u"JOÃO 3:16"}, {u"«Jo 3:16»", u"JOÃO 3:16"}, {u"\u201CJo 3:16\u201D", u"JOÃO 3:16"},
        {u"Jo 3:16 NVI", u"JOÃO 3:16"}, {u"Jo 3:16 (ARA)", u"JOÃO 3:16"}, {u"Jo 3:16 ARC", u"JOÃO 3:16"},
        {u"Jo 3:16 ACF", u"JOÃO 3:16"}, {u"Jo 3:16 NTLH", u"JOÃO 3:16"}, {u"Jo 3:16 - NVI", u"JOÃO 3:16"},
        {u"Jo 3:16 [NAA]", u"JOÃO 3:16"}, {u"Jo 14:6 (NVI).", u"JOÃO 14:6"}, {u"Sl 119:105 – ARA", u"SALMOS 119:105"}, {u"Sl 23 (NVI); Jo 10:11 (ARA)", u"SALMOS 23;JOÃO 10:11"},
        {u"Jo 3:16\nRm 5:8", u"JOÃO 3:16;ROMANOS 5:8"}, {u"Jo 3:16\r\n\r\nRm 5:8\r\n", u"JOÃO 3:16;ROMANOS 5:8"},
        {u"Jo\u00AD 3:16", u"JOÃO 3:16"},
        {u"Mt 5:3-12 (As bem-aventuranças)", u"MATEUS 5:3-12"}, {u"Sl 23 (O bom pastor); Jo 10:11", u"SALMOS 23;JOÃO 10:11"},
        {u"Jo 3:16 (Rm 5:8)", u"JOÃO 3:16;ROMANOS 5:8"}, {u"Js 24.15b", u"JOSUÉ 24:15"},
    });
    // 4. Ranges across chapters, ranges and lists in words, «s».
    Casos({
        {u"Jo 3:36-4:2", u"JOÃO 3:36-200;JOÃO 4:1-2"}, {u"Gn 1-2:3", u"GÊNESIS 1:1-200;GÊNESIS 2:1-3"},
        {u"Mt 5:1-7:29", u"MATEUS 5:1-200;MATEUS 6;MATEUS 7:1-29"}, {u"Gn 1:26-2:3", u"GÊNESIS 1:26-200;GÊNESIS 2:1-3"},
        {u"Jo 3.36-4.2", u"JOÃO 3:36-200;JOÃO 4:1-2"}, {u"Gn 1:1 a 5", u"GÊNESIS 1:1-5"},
        {u"Jo 3:16 até 18", u"JOÃO 3:16-18"}, {u"Jo 3:16 ate 18", u"JOÃO 3:16-18"}, {u"Mt 5 a 7", u"MATEUS 5-7"},
        {u"João capítulo 3 versículo 16", u"JOÃO 3:16"}, {u"Jo cap. 3, v. 16", u"JOÃO 3:16"},
        {u"Salmo 23, versículo 4", u"SALMOS 23:4"}, {u"Sl 23 v. 4", u"SALMOS 23:4"}, {u"Sl 23 vv. 1-4", u"SALMOS 23:1-4"},
        {u"Sl 23 versículos 1 a 4", u"SALMOS 23:1-4"}, {u"Jd versículo 3", u"JUDAS 1:3"},
        {u"Jd capítulo 1", u"JUDAS 1"}, {u"Rm 12:1s", u"ROMANOS 12:1-2"}, {u"Rm 12:1 s", u"ROMANOS 12:1-2"},
        {u"Rm 12:1s.", u"ROMANOS 12:1-2"}, {u"Sl 23s", u"SALMOS 23-24"}, {u"Jo 3:16 e seguintes", u"JOÃO 3:16-200"},
        {u"Jo 3:16 e ss", u"JOÃO 3:16-200"}, {u"Jo 3:16ss.", u"JOÃO 3:16-200"}, {u"Jo 3:16a", u"JOÃO 3:16"},
        {u"Jo 3:16b-18", u"JOÃO 3:16-18"}, {u"Jo 3:16-18a", u"JOÃO 3:16-18"},
    });
    // 5. Lists that mix chapters and books; 6. «e» after a verse.
    Casos({
        {u"Rm 3:23,6:23", u"ROMANOS 3:23;ROMANOS 6:23"}, {u"Rm 3:23, 6:23", u"ROMANOS 3:23;ROMANOS 6:23"},
        {u"Rm 3:23,6:23,10:9", u"ROMANOS 3:23;ROMANOS 6:23;ROMANOS 10:9"},
        {u"Jo 3:16, Rm 5:8", u"JOÃO 3:16;ROMANOS 5:8"}, {u"Jo 3:16,17, Rm 5:8", u"JOÃO 3:16,17;ROMANOS 5:8"},
        {u"Gn 1:1, 2 Rs 3", u"GÊNESIS 1:1;2REIS 3"}, {u"Sl 23, Jo 10", u"SALMOS 23;JOÃO 10"},
        {u"Sl 23:1 e 4", u"SALMOS 23:1,4"}, {u"Jo 3:16 e 17", u"JOÃO 3:16,17"}, {u"Sl 23 e 24", u"SALMOS 23;SALMOS 24"},
        {u"Sl 23:1 e 24:1", u"SALMOS 23:1;SALMOS 24:1"}, {u"Jo 3:16 e Rm 5:8", u"JOÃO 3:16;ROMANOS 5:8"},
        {u"Jo 3:16 e 1 Jo 4:8", u"JOÃO 3:16;1JOÃO 4:8"}, {u"Jo 3:16; 17", u"JOÃO 3:16;JOÃO 17"},
        {u"Jo 3:16,18 e 20", u"JOÃO 3:16,18,20"},
    });
    // 7. Testaments by name and ranges of books.
    Casos({
        {u"Antigo Testamento", u"VT"}, {u"Velho Testamento", u"VT"}, {u"Novo Testamento", u"NT"},
        {u"antigo testamento", u"VT"}, {u"Novo Testamento 28:20", u"NT 28:20"}, {u"Gn-Dt", u"GÊNESIS-DEUTERONÔMIOS"},
        {u"Mt-Jo", u"MATEUS-JOÃO"}, {u"Mt a Jo", u"MATEUS-JOÃO"}, {u"Gn até Dt", u"GÊNESIS-DEUTERONÔMIOS"},
        {u"Pentateuco", u"GÊNESIS-DEUTERONÔMIOS"}, {u"Evangelhos", u"MATEUS-JOÃO"},
        {u"Mt-Jo 1:1", u"MATEUS 1:1;MARCOS 1:1;LUCAS 1:1;JOÃO 1:1"}, {u"Bíblia toda", u"BÍBLIA"},
    });
}

void TesteLeitorReferencia::canonica()
{
    QFETCH(QString, digitado);
    QFETCH(QString, esperada);
    const LeituraReferencia leitura = LerReferencia(digitado, false, 0);
    if (esperada.isEmpty()) {
        QVERIFY(leitura.Resultado != ResultadoLeitura::Entendida);
        return;
    }
    QCOMPARE(leitura.Mensagem, QString());
    QCOMPARE(int(leitura.Resultado), int(ResultadoLeitura::Entendida));
    QCOMPARE(Canonica(leitura.Passagens), esperada);
}

void TesteLeitorReferencia::catolica_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperada");
    Casos({
        {u"Jo 3,16", u"JOÃO 3:16"}, {u"Mt 5,1-12", u"MATEUS 5:1-12"}, {u"Ex 3,1-8.13-15", u"ÊXODO 3:1-8,13-15"},
        {u"Jo 3,16-4,2", u"JOÃO 3:16-200;JOÃO 4:1-2"}, {u"Mt 5-7", u"MATEUS 5-7"}, {u"Mt 5,1-12; 6,1", u"MATEUS 5:1-12;MATEUS 6:1"},
        {u"Lc 1,26-38", u"LUCAS 1:26-38"}, {u"1Cor 13,4-7", u"1CORÍNTIOS 13:4-7"}, {u"Jo 3,16s", u"JOÃO 3:16-17"},
        {u"Jo 3,16ss", u"JOÃO 3:16-200"}, {u"Sl 23,1.4", u"SALMOS 24:1,4"}, {u"Is 53,4-5.12", u"ISAÍAS 53:4-5,12"},
        {u"Mt 5,7", u"MATEUS 5:7"}, {u"Jd 3", u"JUDAS 1:3"}, {u"Jo 3:16", u"JOÃO 3:16"}, {u"Jo 3.16", u"JOÃO 3:16"},
        {u"Sl 23", u"SALMOS 24"}, {u"Jo 3,16 e 17", u"JOÃO 3:16,17"}, {u"Mt 5,1-7,29", u"MATEUS 5:1-200;MATEUS 6;MATEUS 7:1-29"},
        {u"Ab 1,4", u"OBADIAS 1:4"}, {u"Jo 3, 16", u"JOÃO 3:16"}, {u"Mc 1,1; Lc 1,1", u"MARCOS 1:1;LUCAS 1:1"},
        // Each number after a «.» of a verse list is a verse: once «21.22» was chapter 21, verse 22.
        {u"Jo 20,19.21.22", u"JOÃO 20:19,21,22"}, {u"At 2,1.4.11", u"ATOS 2:1,4,11"},
        // A piece that shows «:» is chapter:verse in either notation: once this was Gn 1:1 to 5:7.
        {u"Gn 1:1-5,7", u"GÊNESIS 1:1-5,7"}, {u"Jo 3,16; Rm 5:8,10", u"JOÃO 3:16;ROMANOS 5:8,10"},
        {u"Sl 22,1-3 (R. 1)", u"SALMOS 23:1-3"}, {u"Evangelho de Lucas (15,11-32)", u"LUCAS 15:11-32"},
        // A psalm by both numberings: the Hebrew number, this Bible's, whichever side it is on.
        {u"Sl 102(103),1-2", u"SALMOS 103:1-2"}, {u"Sl 103(102),1-2", u"SALMOS 103:1-2"}, {u"Sl 23(22)", u"SALMOS 23"},
        {u"Sl 50(51),3", u"SALMOS 51:1"}, {u"Sl 113(115)", u"SALMOS 115"},
        // A psalm number alone is the Greek one, as in Catholic texts (once «Sl 23» here was the
        // Hebrew 23 and «Sl 50» the Hebrew 50): split and joined psalms as the Vulgate has them.
        {u"Sl 50", u"SALMOS 51"}, {u"Sl 9", u"SALMOS 9-10"}, {u"Sl 113", u"SALMOS 114-115"}, {u"Sl 114", u"SALMOS 116:1-9"},
        {u"Sl 115", u"SALMOS 116:10-19"}, {u"Sl 146", u"SALMOS 147:1-11"}, {u"Sl 147", u"SALMOS 147:12-20"},
        {u"Sl 1", u"SALMOS 1"}, {u"Sl 150", u"SALMOS 150"}, {u"Sl 113,9", u"SALMOS 115:1"}, {u"Sl 9,22-23", u"SALMOS 10:1-2"},
        // Verses counted with the psalm's title, as Catholic Bibles count them, become this Bible's.
        {u"Sl 50,3-4", u"SALMOS 51:1-2"}, {u"Sl 50(51),3-6", u"SALMOS 51:1-4"}, {u"Sl 22(23),1-3", u"SALMOS 23:1-3"},
        {u"Sl 50,2-4", u"SALMOS 51:1-2"}, {u"Sl 3,2ss", u"SALMOS 3:1-200"},
    });
}

void TesteLeitorReferencia::catolica()
{
    QFETCH(QString, digitado);
    QFETCH(QString, esperada);
    const LeituraReferencia leitura = LerReferencia(digitado, true, 0);
    QCOMPARE(leitura.Mensagem, QString());
    QCOMPARE(Canonica(leitura.Passagens), esperada);
}

// What was typed (Protestant notation: Hebrew numbers, titles not counted; Catholic notation: a
// psalm number alone is the Greek one, both numbers the Hebrew one, and the titles are counted)
// against how the open Bible numbers the psalms: Hebrew chapters without the titles (Almeida,
// the Bíblia Livre: H), Greek chapters with the titles (SWORD's Vulg, many Catholic Bibles: G+),
// Greek without them (G), Hebrew with them (SWORD's Catholic2: H+). The same psalm, the same
// verses, in each.
void TesteLeitorReferencia::numeracaoDosSalmos_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<bool>("grega");
    QTest::addColumn<bool>("titulos");
    QTest::addColumn<QString>("esperada");   // the passages, or the refusal

    struct Caso {
        const char16_t *digitado;
        bool catolica;
        const char16_t *hebraica, *gregaComTitulos, *grega, *hebraicaComTitulos;
    };
    const QString titulo = u"Em «%1», o versículo %2 é o título do salmo, que esta Bíblia não numera."_s;
    const Caso casos[] = {
        // The Shepherd psalm.
        {u"Sl 23", false, u"SALMOS 23", u"SALMOS 22", u"SALMOS 22", u"SALMOS 23"},
        {u"Sl 22(23)", true, u"SALMOS 23", u"SALMOS 22", u"SALMOS 22", u"SALMOS 23"},
        {u"Sl 23(22)", true, u"SALMOS 23", u"SALMOS 22", u"SALMOS 22", u"SALMOS 23"},
        {u"Sl 22", true, u"SALMOS 23", u"SALMOS 22", u"SALMOS 22", u"SALMOS 23"},
        {u"Sl 23:1-3", false, u"SALMOS 23:1-3", u"SALMOS 22:1-3", u"SALMOS 22:1-3", u"SALMOS 23:1-3"},
        // «Have mercy upon me»: Almeida's 51:1-2, the Vulgate's 50:3-4.
        {u"Sl 50(51),3-4", true, u"SALMOS 51:1-2", u"SALMOS 50:3-4", u"SALMOS 50:1-2", u"SALMOS 51:3-4"},
        {u"Sl 51:1-2", false, u"SALMOS 51:1-2", u"SALMOS 50:3-4", u"SALMOS 50:1-2", u"SALMOS 51:3-4"},
        {u"Sl 50,3-4", true, u"SALMOS 51:1-2", u"SALMOS 50:3-4", u"SALMOS 50:1-2", u"SALMOS 51:3-4"},
        {u"Sl 3:1", false, u"SALMOS 3:1", u"SALMOS 3:2", u"SALMOS 3:1", u"SALMOS 3:2"},
        // Split and joined psalms.
        {u"Sl 9", true, u"SALMOS 9-10", u"SALMOS 9", u"SALMOS 9", u"SALMOS 9-10"},
        {u"Sl 10", false, u"SALMOS 10", u"SALMOS 9:22-200", u"SALMOS 9:21-200", u"SALMOS 10"},
        {u"Sl 10:1", false, u"SALMOS 10:1", u"SALMOS 9:22", u"SALMOS 9:21", u"SALMOS 10:1"},
        {u"Sl 9:20", false, u"SALMOS 9:20", u"SALMOS 9:21", u"SALMOS 9:20", u"SALMOS 9:21"},
        {u"Sl 9,22-23", true, u"SALMOS 10:1-2", u"SALMOS 9:22-23", u"SALMOS 9:21-22", u"SALMOS 10:1-2"},
        {u"Sl 113,9", true, u"SALMOS 115:1", u"SALMOS 113:9", u"SALMOS 113:9", u"SALMOS 115:1"},
        {u"Sl 114-115", false, u"SALMOS 114-115", u"SALMOS 113", u"SALMOS 113", u"SALMOS 114-115"},
        {u"Sl 116", false, u"SALMOS 116", u"SALMOS 114-115", u"SALMOS 114-115", u"SALMOS 116"},
        {u"Sl 115", true, u"SALMOS 116:10-19", u"SALMOS 115", u"SALMOS 115", u"SALMOS 116:10-19"},
        {u"Sl 116:10", false, u"SALMOS 116:10", u"SALMOS 115:1", u"SALMOS 115:1", u"SALMOS 116:10"},
        {u"Sl 147:12", false, u"SALMOS 147:12", u"SALMOS 147:1", u"SALMOS 147:1", u"SALMOS 147:12"},
        {u"Sl 146", true, u"SALMOS 147:1-11", u"SALMOS 146", u"SALMOS 146", u"SALMOS 147:1-11"},
        {u"Sl 148", false, u"SALMOS 148", u"SALMOS 148", u"SALMOS 148", u"SALMOS 148"},
        {u"Sl 100 ss", false, u"SALMOS 100-200", u"SALMOS 99-200", u"SALMOS 99-200", u"SALMOS 100-200"},
        // A title where the Bible numbers none.
        {u"Sl 3,1", true, u"!", u"SALMOS 3:1", u"!", u"SALMOS 3:1"},
        {u"Sl 3,1-2", true, u"SALMOS 3:1", u"SALMOS 3:1-2", u"SALMOS 3:1", u"SALMOS 3:1-2"},
        // A number that no numbering has is refused as it was typed.
        {u"Sl 23:0", false, u"Não existe o versículo 0 (em «Sl 23:0»).", u"Não existe o versículo 0 (em «Sl 23:0»).",
         u"Não existe o versículo 0 (em «Sl 23:0»).", u"Não existe o versículo 0 (em «Sl 23:0»)."},
        {u"Sl 0", true, u"Não existe o capítulo 0 (em «Sl 0»).", u"Não existe o capítulo 0 (em «Sl 0»).",
         u"Não existe o capítulo 0 (em «Sl 0»).", u"Não existe o capítulo 0 (em «Sl 0»)."},
    };
    for (const Caso &caso : casos) {
        const QString digitado = QString::fromUtf16(caso.digitado);
        const std::pair<const char *, const char16_t *> biblias[] = {
            {"H", caso.hebraica}, {"G+", caso.gregaComTitulos}, {"G", caso.grega}, {"H+", caso.hebraicaComTitulos}};
        for (const auto &[nome, esperada] : biblias) {
            const QString texto = QString::fromUtf16(esperada);
            QTest::addRow("%s (%s) em %s", qPrintable(digitado), caso.catolica ? "católica" : "protestante", nome)
                << digitado << caso.catolica << QByteArray(nome).startsWith('G') << QByteArray(nome).endsWith('+')
                << (texto == u"!" ? titulo.arg(digitado, digitado.section(u',', 1).section(u'-', -1)) : texto);
        }
    }
}

void TesteLeitorReferencia::numeracaoDosSalmos()
{
    QFETCH(QString, digitado);
    QFETCH(bool, catolica);
    QFETCH(bool, grega);
    QFETCH(bool, titulos);
    QFETCH(QString, esperada);
    const LeituraReferencia leitura = LerReferencia(digitado, catolica ? Notacao::Catolica : Notacao::Protestante, 0, {},
                                                    NumeracaoSalmos{grega, titulos});
    QCOMPARE(leitura.Resultado == ResultadoLeitura::Entendida ? Canonica(leitura.Passagens) : leitura.Mensagem, esperada);
}

void TesteLeitorReferencia::automatica_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperada");
    QTest::addColumn<QString>("nota");
    const auto nota = [](const char16_t *peca, const char16_t *lista) {
        return u"«%1» foi lida na notação católica (capítulo,versículo); para uma lista de capítulos, separe-os com "
               "«;» (como em «%2»)."_s.arg(QString::fromUtf16(peca), QString::fromUtf16(lista));
    };
    const auto lecionario = [](const char16_t *peca, int grego, int hebraico, const char16_t *outra) {
        return u"«%1» foi lida como no lecionário: o salmo %2 da numeração grega, que é o %3 desta Bíblia, com os "
               "versículos contados como no texto hebraico; para o salmo %2 desta Bíblia, escreva «%4»."_s
            .arg(QString::fromUtf16(peca))
            .arg(grego)
            .arg(hebraico)
            .arg(QString::fromUtf16(outra));
    };
    const struct { const char16_t *digitado; const char16_t *esperada; QString nota; } casos[] = {
        // Shapes that only make sense one way: read so, in silence.
        {u"Rm 14,7-9", u"ROMANOS 14:7-9", {}},
        {u"Jo 20,19.21.22", u"JOÃO 20:19,21,22", {}},
        {u"Is 52,13-53,12", u"ISAÍAS 52:13-200;ISAÍAS 53:1-12", {}},
        {u"Gn 1:1-5,7", u"GÊNESIS 1:1-5,7", {}},
        {u"Jo 3:16", u"JOÃO 3:16", {}},
        {u"Mt 5-7", u"MATEUS 5-7", {}},
        {u"Jo 3.16", u"JOÃO 3:16", {}},
        // Each piece by itself.
        {u"Rm 14,7-9; Gn 1:1-5,7", u"ROMANOS 14:7-9;GÊNESIS 1:1-5,7", {}},
        // Either way: read as chapter and verse, and said.
        {u"Sl 22(23),1-3", u"SALMOS 23:1-3", {}},
        {u"Sl 50(51),3", u"SALMOS 51:1", {}},
        // The psalm number stays this Bible's; the verses are counted with the title.
        // A psalm in a Catholic reference is the lectionary's: the Greek number, the verses as the
        // Hebrew text counts them (once «Sl 51,3» here was this Bible's 51, with the verses counted
        // with the title: no one's meaning).
        {u"Sl 51,3", u"SALMOS 52:1", lecionario(u"Sl 51,3", 51, 52, u"Sl 51:3")},
        {u"Sl 23(22)", u"SALMOS 23", {}},
        {u"Mt 5,7", u"MATEUS 5:7", nota(u"Mt 5,7", u"Mt 5; 7")},
        // II Coríntios has no chapter 17: the list of chapters is no reading to mention.
        {u"2 Cor 5,17", u"2CORÍNTIOS 5:17", {}},
        {u"Leitura: Sl 23,1", u"SALMOS 24:1", lecionario(u"Sl 23,1", 23, 24, u"Sl 23:1")},
    };
    for (const auto &caso : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(caso.digitado)))
            << QString::fromUtf16(caso.digitado) << QString::fromUtf16(caso.esperada) << caso.nota;
}

void TesteLeitorReferencia::automatica()
{
    QFETCH(QString, digitado);
    QFETCH(QString, esperada);
    QFETCH(QString, nota);
    const LeituraReferencia leitura = LerReferencia(digitado, Notacao::Automatica, 0);
    QCOMPARE(leitura.Mensagem, QString());
    QCOMPARE(Canonica(leitura.Passagens), esperada);
    QCOMPARE(leitura.Nota, nota);
    // The options as stored: 0, 1 and 2.
    QCOMPARE(int(NotacaoDaOpcao(2)), int(Notacao::Automatica));
}

void TesteLeitorReferencia::recusas_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<QString>("mensagem");
    const struct { const char16_t *digitado; bool catolica; const char16_t *mensagem; } casos[] = {
        {u"Xyz 3", false, u"Não conheço nenhum livro da Bíblia chamado «Xyz»."},
        {u"Sl 50,1", true, u"Em «Sl 50,1», o versículo 1 é o título do salmo, que esta Bíblia não numera."},
        {u"Sl 51,1-2", true, u"Em «Sl 51,1-2», o versículo 2 é o título do salmo, que esta Bíblia não numera."},
        {u"Jd 2:3", false, u"Judas tem um só capítulo: não existe o capítulo 2 (em «Jd 2:3»)."},
        {u"Sl 200", false, u"Salmos tem 150 capítulos: não existe o capítulo 200 (em «Sl 200»)."},
        {u"Gn 51:1", false, u"Gênesis tem 50 capítulos: não existe o capítulo 51 (em «Gn 51:1»)."},
        {u"Gn 5-3", false, u"O trecho em «Gn 5-3» vai do número maior para o menor: escreva primeiro o menor."},
        {u"Jo 3:18-16", false, u"O trecho em «Jo 3:18-16» vai do número maior para o menor: escreva primeiro o menor."},
        {u"Dt-Gn", false, u"O trecho «Dt-Gn» vai de um livro a outro que vem antes dele: escreva primeiro o que vem antes na Bíblia."},
        {u"Sb-Ct", false, u"O trecho «Sb-Ct» vai de um livro a outro que vem antes dele: escreva primeiro o que vem antes na Bíblia."},
        {u"Jó 1 - Tb 1", false, u"O trecho «Jó 1 - Tb» vai de um livro a outro que vem antes dele: escreva primeiro o que vem antes na Bíblia."},
        {u"Macabeus 2", false, u"Falta o número do livro em «Macabeus»: I Macabeus ou II Macabeus?"},
        {u"3 Mc 1", false, u"Não existe «3 Mc»: há só I Macabeus e II Macabeus."},
        {u"Eclo 52", false, u"Eclesiástico tem 51 capítulos: não existe o capítulo 52 (em «Eclo 52»)."},
        {u"3 Sm 1", false, u"Não existe «3 Sm»: há só I Samuel e II Samuel."},
        {u"Terceira Coríntios 1", false, u"Não existe «Terceira Coríntios»: há só I Coríntios e II Coríntios."},
        {u"Coríntios 13", false, u"Falta o número do livro em «Coríntios»: I Coríntios ou II Coríntios?"},
        {u"Samuel 3", false, u"Falta o número do livro em «Samuel»: I Samuel ou II Samuel?"},
        {u"Jo 3:0", false, u"Não existe o versículo 0 (em «Jo 3:0»)."},
        {u"Gn 0", false, u"Não existe o capítulo 0 (em «Gn 0»)."},
        {u"Caps 3", false, u"«Caps» quer dizer os capítulos do último livro pesquisado, mas ainda não há um."},
        {u"Gn 99999999999", false, u"O número «99999999999» em «Gn 99999999999» é grande demais para um capítulo ou versículo."},
        // Anything else not understood is refused, not guessed.
        {u"Gn 1:a", false, u"Não entendi «:a» em «Gn 1:a»."},
        // A range glued to nothing, and bare numbers as a range: the builder's readings of these
        // (Gênesis to João; I Samuel to III João) were wrong answers given in silence.
        {u"Gn-", false, u"A referência «Gn-» terminou antes do esperado."},
        {u"Jo 3:16-", false, u"A referência «Jo 3:16-» terminou antes do esperado."},
        {u"1-3", false, u"A referência «1-3» começa por números, sem o nome do livro."},
        {u"2-5", false, u"A referência «2-5» começa por números, sem o nome do livro."},
        // A mistyped name: the book it most likely meant, when only one is that close.
        {u"Mateis 5", false, u"Não conheço nenhum livro da Bíblia chamado «Mateis». Você quis dizer «Mateus»?"},
        {u"Genisis 1:1", false, u"Não conheço nenhum livro da Bíblia chamado «Genisis». Você quis dizer «Gênesis»?"},
        {u"Salmso 23", false, u"Não conheço nenhum livro da Bíblia chamado «Salmso». Você quis dizer «Salmos»?"},
        {u"1 Corintos 13", false, u"Não conheço nenhum livro da Bíblia chamado «1 Corintos». Você quis dizer «I Coríntios»?"},
        {u"2 Timotio 3", false, u"Não conheço nenhum livro da Bíblia chamado «2 Timotio». Você quis dizer «II Timóteo»?"},
        {u"Jao 3", false, u"Não conheço nenhum livro da Bíblia chamado «Jao»."},
        // A numbered book nobody has: refused like an unnumbered one.
        {u"1 Xyz 1:1", false, u"Não conheço nenhum livro da Bíblia chamado «1 Xyz»."},
        {u"2. Xyz 3", false, u"Não conheço nenhum livro da Bíblia chamado «2. Xyz»."},
        {u"5 Reinos 1", false, u"Não conheço nenhum livro da Bíblia chamado «5 Reinos»."},
        {u"Êx 2 - Gn 50", false, u"O trecho «Êx 2 - Gn» vai de um livro a outro que vem antes dele: escreva primeiro o que vem antes na Bíblia."},
        {u"Sl 23(22),1", false, u"Não entendi «22» em «Sl 23(22»."},
        {u"Atos de coragem", false, u"Não entendi «de» em «Atos de»."},
        {u"O Senhor é o meu pastor", false, u"Não entendi «Senhor» em «O Senhor»."},
        {u"NT 5; 6", false, u"Não está claro de que livro são os números em «6»: escreva o nome do livro antes deles."},
        // With the Catholic notation the builder's reading of «,» would be wrong: refused, not guessed.
        {u"Mt 5,1 12", true, u"Não entendi «12» em «Mt 5,1 12». Para capítulo e versículo, escreva uma vírgula entre eles (como em «Jo 3,16»)."},
    };
    for (const auto &caso : casos)
        QTest::addRow("%s%s", qPrintable(QString::fromUtf16(caso.digitado)), caso.catolica ? " (católica)" : "")
            << QString::fromUtf16(caso.digitado) << caso.catolica << QString::fromUtf16(caso.mensagem);
}

void TesteLeitorReferencia::recusas()
{
    QFETCH(QString, digitado);
    QFETCH(bool, catolica);
    QFETCH(QString, mensagem);
    const LeituraReferencia leitura = LerReferencia(digitado, catolica, 0);
    QCOMPARE(leitura.Mensagem, mensagem);
    QCOMPARE(int(leitura.Resultado), int(ResultadoLeitura::Recusada));
    QCOMPARE(Canonica(leitura.Passagens), QString());
}

// The deuterocanonical books by the names of Catholic Bibles, in an open Bible that has them.
void TesteLeitorReferencia::livrosCatolicos_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<QString>("esperada");
    const struct { const char16_t *digitado; bool catolica; const char16_t *esperada; } casos[] = {
        {u"Eclo 27,33–28,9", true, u"ECLESIÁSTICO 27:33-200;ECLESIÁSTICO 28:1-9"},
        {u"Sb 7,7-11", true, u"SABEDORIA 7:7-11"},
        {u"Tb 3,1-11", true, u"TOBIAS 3:1-11"},
        {u"1Mc 2,15-29", true, u"1MACABEUS 2:15-29"},
        {u"2 Mc 7:1", false, u"2MACABEUS 7:1"},
        {u"II Macabeus 7", false, u"2MACABEUS 7"},
        {u"Segundo Livro dos Macabeus 7", false, u"2MACABEUS 7"},
        {u"Jt 8", false, u"JUDITE 8"},
        {u"Judite 8", false, u"JUDITE 8"},
        {u"Br 3,9-15", true, u"BARUC 3:9-15"},
        {u"Baruc 6", false, u"BARUC 6"},
        {u"Eclesiástico 3:1", false, u"ECLESIÁSTICO 3:1"},
        {u"Sirácida 3:1", false, u"ECLESIÁSTICO 3:1"},
        {u"Sabedoria de Salomão 1", false, u"SABEDORIA 1"},
        {u"Tobias 1; Tobite 2", false, u"TOBIAS 1;TOBIAS 2"},
        {u"Carta de Jeremias 1", false, u"CARTA DE JEREMIAS 1:1"},
        {u"Susana 5", false, u"SUSANA 1:5"},
        {u"Ester grego 10", false, u"ESTER GREGO 10"},
        // The names they share letters with keep their books.
        {u"Jd 3", false, u"JUDAS 1:3"}, {u"Jud 3", false, u"JUDAS 1:3"}, {u"Ecl 3", false, u"ECLESIASTES 3"},
        {u"Mc 1", false, u"MARCOS 1"}, {u"Ct 2", false, u"CT 2"}, {u"Carta de Judas 3", false, u"JUDAS 1:3"},
        // Catholic Bibles keep Daniel 13 and 14 and Ester's Greek chapters in those books.
        {u"Dn 13", false, u"DANIEL 13"}, {u"Dn 3,52-90", true, u"DANIEL 3:52-90"}, {u"Est 11", false, u"ESTER 11"},
        // A stretch from book to book follows the order of Catholic Bibles.
        {u"Ne 13 - Tb 2", false, u"NEEMIAS 13-200;TOBIAS 1-2"},
        {u"Ne-Tb", false, u"NEEMIAS;TOBIAS"},
        {u"Tb-II Mc 1:1", false, u"TOBIAS 1:1;JUDITE 1:1;ESTER 1:1;ESTER GREGO 1:1;1MACABEUS 1:1;2MACABEUS 1:1"},
        {u"Ct-Eclo", false, u"CT;SABEDORIA-ECLESIÁSTICO"},
        {u"Gn 50 - Tb 1", false, u"GÊNESIS 50-200;ÊXODO-NEEMIAS;TOBIAS 1"},
        {u"2 Mc 15 - Jó 1", false, u"2MACABEUS 15-200;JÓ 1"},
        {u"Ct 8 - Eclo 1", false, u"CT 8-200;SABEDORIA;ECLESIÁSTICO 1"},
        {u"Lm 5 - Ez 1", false, u"LM 5-200;BARUC-CARTA DE JEREMIAS;EZEQUIEL 1"},
    };
    for (const auto &caso : casos)
        QTest::newRow(qPrintable(QString::fromUtf16(caso.digitado)))
            << QString::fromUtf16(caso.digitado) << caso.catolica << QString::fromUtf16(caso.esperada);
}

void TesteLeitorReferencia::livrosCatolicos()
{
    QFETCH(QString, digitado);
    QFETCH(bool, catolica);
    QFETCH(QString, esperada);
    const auto todos = [](int livro) { return CapitulosDoLivro(livro); };
    const LeituraReferencia leitura = LerReferencia(digitado, catolica ? Notacao::Catolica : Notacao::Protestante, 0, todos);
    QCOMPARE(leitura.Mensagem, QString());
    QCOMPARE(Canonica(leitura.Passagens), esperada);
    // Without a Bible to ask, they are books like any other.
    QCOMPARE(Canonica(LerReferencia(digitado, catolica ? Notacao::Catolica : Notacao::Protestante, 0).Passagens), esperada);
}

// A Catholic Bible prints the Letter of Jeremiah, Susana and Bel as Baruc 6, Daniel 13 and 14:
// named as books of their own, they are read there.
void TesteLeitorReferencia::livrosAParteNumaBibliaCatolica_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperada");
    QTest::newRow("Susana 5") << u"Susana 5"_s << u"DANIEL 13:5"_s;
    QTest::newRow("Susana") << u"Susana"_s << u"DANIEL 13"_s;
    QTest::newRow("Sus 1:45-64") << u"Sus 1:45-64"_s << u"DANIEL 13:45-64"_s;
    QTest::newRow("Bel e o dragão 3ss") << u"Bel e o dragão 3ss"_s << u"DANIEL 14:3-200"_s;
    QTest::newRow("Carta de Jeremias 1:3") << u"Carta de Jeremias 1:3"_s << u"BARUC 6:3"_s;
    QTest::newRow("Carta de Jeremias; Jo 3:16") << u"Carta de Jeremias; Jo 3:16"_s << u"BARUC 6;JOÃO 3:16"_s;
}

void TesteLeitorReferencia::livrosAParteNumaBibliaCatolica()
{
    QFETCH(QString, digitado);
    QFETCH(QString, esperada);
    const auto catolica = [](int livro) { return livro == 69 || (livro >= 73 && livro <= 76) ? 0 : CapitulosDoLivro(livro); };
    const LeituraReferencia leitura = LerReferencia(digitado, Notacao::Protestante, 0, catolica);
    QCOMPARE(leitura.Mensagem, QString());
    QCOMPARE(Canonica(leitura.Passagens), esperada);
    // A Bible that has them as books of their own reads them there.
    const auto separados = [](int livro) { return CapitulosDoLivro(livro); };
    QVERIFY(!Canonica(LerReferencia(digitado, Notacao::Protestante, 0, separados).Passagens).startsWith(u"DANIEL"_s));
    // A Bible without Baruc 6 or Daniel 13 and 14 has neither.
    const auto protestante = [](int livro) { return livro <= 66 ? (livro == 27 ? 12 : CapitulosDoLivro(livro)) : 0; };
    QVERIFY(!LerReferencia(digitado, Notacao::Protestante, 0, protestante).LivroForaDaBiblia.isEmpty());
}

// An open Bible of 66 books: the refusal names the book and says how to get one that has it.
void TesteLeitorReferencia::livrosCatolicosNumaBibliaSemEles_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("livro");
    const QString dica = u" Para pesquisar nele, importe uma Bíblia católica: quiltora --importar ARQUIVO DESTINO.BBL"_s;
    QTest::newRow("Tb") << u"Tb 1:1"_s << u"«Tb» (Tobias) não está nesta Bíblia."_s + dica << u"Tobias"_s;
    QTest::newRow("Eclo.") << u"Eclo. 3:1"_s << u"«Eclo» (Eclesiástico) não está nesta Bíblia."_s + dica << u"Eclesiástico"_s;
    QTest::newRow("Sabedoria") << u"Sabedoria 1"_s << u"«Sabedoria» (Sabedoria) não está nesta Bíblia."_s + dica
                               << u"Sabedoria"_s;
    QTest::newRow("1 Mc") << u"1 Mc 2"_s << u"«1 Mc» (I Macabeus) não está nesta Bíblia."_s + dica << u"I Macabeus"_s;

    QTest::newRow("fim de um trecho entre livros") << u"Gn 50 - Tb 1"_s
                                                   << u"«Tb» (Tobias) não está nesta Bíblia."_s + dica << u"Tobias"_s;
    QTest::newRow("capítulo antes do livro") << u"capítulo 3 de Judite"_s
                                             << u"«Judite» (Judite) não está nesta Bíblia."_s + dica << u"Judite"_s;
}

void TesteLeitorReferencia::livrosCatolicosNumaBibliaSemEles()
{
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    QFETCH(QString, livro);
    const auto protestante = [](int l) { return l <= 66 ? CapitulosDoLivro(l) : 0; };
    const LeituraReferencia leitura = LerReferencia(digitado, Notacao::Protestante, 0, protestante);
    QCOMPARE(int(leitura.Resultado), int(ResultadoLeitura::Recusada));
    QCOMPARE(leitura.Mensagem, mensagem);
    QCOMPARE(leitura.LivroForaDaBiblia, livro);
    // After another reference the one read stands, and the book the Bible lacks is said.
    const LeituraReferencia depois = LerReferencia(u"Jo 3:16; "_s + digitado, Notacao::Protestante, 0, protestante);
    QCOMPARE(Canonica(depois.Passagens), u"JOÃO 3:16"_s);
    QCOMPARE(depois.LivroForaDaBiblia, livro);
    QVERIFY2(depois.Nota.contains(mensagem), qPrintable(depois.Nota));
    // The testaments and the whole Bible are asked for as always: what the Bible lacks, it lacks.
    QCOMPARE(int(LerReferencia(u"VT; Bíblia"_s, Notacao::Protestante, 0, protestante).Resultado),
             int(ResultadoLeitura::Entendida));
}

void TesteLeitorReferencia::duvidosas_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("esperada");
    // Forms that once went to the query as typed, read now by the reader as the query read them:
    // numbers without a book in every book, punctuation alone the whole Bible, signs left at the
    // end dropped.
    const struct { const char16_t *digitado; const char16_t *esperada; } casos[] = {
        {u"3:16", u"BÍBLIA 3:16"},
        {u".", u"BÍBLIA"},
        {u"Jo 3:", u"JOÃO 3"},
        // A word of reference with nothing after it: once the whole Bible, now said.
        {u"cf.", u""},
    };
    for (const auto &caso : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(caso.digitado)))
            << QString::fromUtf16(caso.digitado) << QString::fromUtf16(caso.esperada);
}

void TesteLeitorReferencia::duvidosas()
{
    QFETCH(QString, digitado);
    QFETCH(QString, esperada);
    const LeituraReferencia leitura = LerReferencia(digitado, false, 0);
    QCOMPARE(int(leitura.Resultado), int(esperada.isEmpty() ? ResultadoLeitura::Recusada : ResultadoLeitura::Entendida));
    QCOMPARE(Canonica(leitura.Passagens), esperada);
}

void TesteLeitorReferencia::comecaComLivro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("livroPadrao");
    QTest::addColumn<bool>("esperado");
    const struct { const char16_t *texto; int livroPadrao; bool esperado; } casos[] = {
        {u"Jo 3:16", 0, true}, {u"Fp 4:13", 0, true}, {u"Hc 2:4", 0, true}, {u"Filemom 4", 0, true},
        {u"1 Sm 16:7", 0, true}, {u"1ª Coríntios 13", 0, true}, {u"Primeira Coríntios 13", 0, true},
        {u"Jo3:16", 0, true}, {u"1Co13:4", 0, true}, {u"(Jo 3:16)", 0, true}, {u"cf. Rm 5:8", 0, true},
        {u"Cântico dos Cânticos 2:1", 0, true}, {u"Lamentacoes 3:22", 0, true}, {u"Gn-Dt", 0, true},
        {u"Jo\u00A03:16", 0, true}, {u"Caps 3", 19, true}, {u"Evangelho de João 3:16", 0, true},
        // Not a book: a sentence, a testament, the whole Bible, a book outside this Bible.
        {u"Novo Testamento", 0, false}, {u"NT 5", 0, false}, {u"Bíblia", 0, false}, {u"Evangelhos", 0, false},
        {u"Xyz 3", 0, false}, {u"Tb 1:1", 0, true}, {u"Coríntios 13", 0, false}, {u"3:16", 0, false},
        {u"Caps 3", 0, false}, {u"", 0, false}, {u"@#!", 0, false}, {u"Senhor é o meu pastor", 0, false},
    };
    for (const auto &caso : casos)
        QTest::addRow("%s padrão %d", qPrintable(QString::fromUtf16(caso.texto)), caso.livroPadrao)
            << QString::fromUtf16(caso.texto) << caso.livroPadrao << caso.esperado;
}

void TesteLeitorReferencia::comecaComLivro()
{
    QFETCH(QString, texto);
    QFETCH(int, livroPadrao);
    QFETCH(bool, esperado);
    QCOMPARE(ComecaComLivro(texto, qint16(livroPadrao)), esperado);
}

// Each book by its display name is that book, and its numbers are its own.
void TesteLeitorReferencia::aliasesCanonicos()
{
    for (int livro = 1; livro <= 66; ++livro) {
        const LeituraReferencia leitura = LerReferencia(NomeDoLivro(livro) + u" 1:2"_s, false, 0);
        QCOMPARE(int(leitura.Resultado), int(ResultadoLeitura::Entendida));
        QCOMPARE(leitura.Passagens.size(), 1);
        const Passagem &p = leitura.Passagens.first();
        QCOMPARE(p.LivroInicial, livro);
        QCOMPARE(p.LivroFinal, livro);
        QCOMPARE(int(p.Abrange), int(Passagem::Alcance::Versiculos));
        QCOMPARE(p.CapituloInicial, 1);
        QCOMPARE(p.VersiculoInicial, 2);
        QCOMPARE(int(leitura.LivroPadrao), livro);
        QVERIFY(CapitulosDoLivro(livro) >= 1);
    }
}

// «Caps» is the book the pieces before it named.
void TesteLeitorReferencia::livroPadraoAcompanhaAsPecas()
{
    QCOMPARE(Canonica(LerReferencia(u"Sl 23; Caps 1-3"_s, false, 0).Passagens), u"SALMOS 23;SALMOS 1-3"_s);
    QCOMPARE(Canonica(LerReferencia(u"Caps 91"_s, false, 19).Passagens), u"SALMOS 91"_s);
    // A testament's numbers are chapters, whatever book came before.
    QCOMPARE(Canonica(LerReferencia(u"Jd 3; NT 5"_s, false, 0).Passagens), u"JUDAS 1:3;NT 5"_s);
    QCOMPARE(Canonica(LerReferencia(u"NT 5"_s, false, 65).Passagens), u"NT 5"_s);
    QCOMPARE(Canonica(LerReferencia(u"NT 5"_s, false, 43).Passagens), u"NT 5"_s);
}

void TesteLeitorReferencia::entradasHostis()
{
    QString todos;
    for (int c = 0; c <= 0xFFFF; ++c)
        todos.append(QChar(char16_t(c)));
    QVERIFY(LerReferencia(todos, false, 0).Resultado != ResultadoLeitura::Entendida);
    QVERIFY(!ComecaComLivro(todos, 0));

    const LeituraReferencia lista = LerReferencia(u"Gn 1:"_s + u"1,"_s.repeated(50000) + u"2"_s, false, 0);
    QCOMPARE(lista.Passagens.size(), 50001);
    const LeituraReferencia pecas = LerReferencia(u"Gn 1;"_s.repeated(20000), true, 0);
    QCOMPARE(pecas.Passagens.size(), 20000);
    // Words that could each begin a title or a name, over and over.
    for (const QString &repetido : {u"Livro "_s, u"Primeira "_s, u"1 "_s, u"e "_s, u"( "_s, u"cf. "_s, u"Cântico dos "_s,
                                    u"Jo 3:16-"_s, u"Mt-"_s, u"São "_s, u"capítulo "_s})
        LerReferencia(repetido.repeated(20000), false, 0);
    for (const QString &estranha : {u";;;;"_s, u"-"_s, u":"_s, u",,,"_s, u"Gn :,"_s, QString(2, QChar(0)),
                                    QString(QChar(char16_t(0xDC00))) + u' ' + QChar(char16_t(0xD800)), u"[]'\""_s,
                                    u"Gn 1:1 OR 1=1"_s, u"Gn 1:1'; DROP TABLE x"_s, u"e\u0301xodo 3"_s})
        LerReferencia(estranha, false, 0);
    QCOMPARE(Canonica(LerReferencia(u"e\u0301xodo 3"_s, false, 0).Passagens), u"ÊXODO 3"_s);
}

namespace {

// The shipped Bibles' chapters and verses (the usual numbering: psalm titles not counted).
BibliaAberta BibliaComum()
{
    BibliaAberta biblia;
    biblia.Capitulos = [](int livro) { return livro <= 66 ? CapitulosDoLivro(livro) : 0; };
    biblia.Versiculos = [](int livro, int capitulo) {
        // The Hebrew text's count of the psalms is not this Bible's: the titles are no verses here.
        if (livro == 19)
            return VersosDoSalmo(ContagemSalmos::SemTitulos, capitulo);
        return livro <= 66 ? VersiculosDoCapitulo(livro, capitulo) : 0;
    };
    return biblia;
}

void Linhas(std::initializer_list<std::tuple<const char16_t *, const char16_t *, QStringList>> casos)
{
    for (const auto &[texto, esperada, notas] : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(texto))) << QString::fromUtf16(texto) << QString::fromUtf16(esperada)
                                                                   << notas;
}

} // namespace

// References where they stand in a text, each kind as people write it; the words left aside are
// noted, except those that only join references, and never refuse the rest.
void TesteLeitorReferencia::emTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperada");
    QTest::addColumn<QStringList>("notas");
    // Words around the reference.
    Linhas({
        {u"Como Paulo diz em Romanos 12:2, não vos conformeis com este mundo", u"ROMANOS 12:2",
         {u"Deixei de lado «Como Paulo diz em»."_s, u"Deixei de lado «não vos conformeis com este mundo»."_s}},
        {u"(veja o contexto - Ef 6:10-18)", u"EFÉSIOS 6:10-18", {u"Deixei de lado «veja o contexto»."_s}},
        {u"Estudo 7 – Gálatas 5.22-23", u"GÁLATAS 5:22-23",
         {u"Deixei de lado «Estudo 7»: o número 7 não é de nenhum livro citado."_s}},
        {u"Jo 15:5.[3]", u"JOÃO 15:5", {}},
        {u"Jo 15:5¹", u"JOÃO 15:5", {}},
        {u"conforme 1 Co 10:13:", u"1CORÍNTIOS 10:13", {}},
        {u"Leia Fp 4:13 e depois ore.", u"FILIPENSES 4:13", {u"Deixei de lado «depois ore»."_s}},
        {u"Texto base: Jo 3:16\nOutros textos: Rm 5:8 e 1 Jo 4:8", u"JOÃO 3:16;ROMANOS 5:8;1JOÃO 4:8", {}},
        {u"Jo 3:16 Rm 5:8", u"JOÃO 3:16;ROMANOS 5:8", {}},
        {u"Jo 3:16 bla", u"JOÃO 3:16", {u"Deixei de lado «bla»."_s}},
        {u"Jo 3:16 e Xyz", u"JOÃO 3:16", {u"Deixei de lado «Xyz»."_s}},
        {u"Jo 3:16; Xyz 3", u"JOÃO 3:16", {u"Deixei de lado «Xyz 3»: não conheço nenhum livro da Bíblia chamado «Xyz»."_s}},
        {u"Jo 3:16; Mateis 5", u"JOÃO 3:16",
         {u"Deixei de lado «Mateis 5»: não conheço nenhum livro da Bíblia chamado «Mateis». Você quis dizer «Mateus»?"_s}},
        {u"Jo 3:16, e 5", u"JOÃO 3:16", {u"Deixei de lado «5»: o número 5 não é de nenhum livro citado."_s}},
        {u"Gn 1:1 @", u"GÊNESIS 1:1", {u"Deixei de lado «@»."_s}},
        {u"Gn 1; Gn 60", u"GÊNESIS 1",
         {u"Não li «Gn 60»: Gênesis tem 50 capítulos: não existe o capítulo 60 (em «Gn 60»)."_s}},
    });
    // Older and Spiritist chapter forms, Roman numerals.
    Linhas({
        {u"Mateus, cap. V, v. 8", u"MATEUS 5:8", {}},
        {u"(São Mateus, cap. V. v. 3)", u"MATEUS 5:3", {}},
        {u"S. Lucas, cap. XV, vv. 11 a 32", u"LUCAS 15:11-32", {}},
        {u"(São Mateus, cap. XXII, v. de 34 a 40).", u"MATEUS 22:34-40", {}},
        {u"Lucas, 2º, 1 ao 7", u"LUCAS 2:1-7", {}},
        {u"MARCOS,\n1º, 14 ao 15", u"MARCOS 1:14-15", {}},
        {u"SALMO XXIII", u"SALMOS 23", {}},
        {u"Evangelho segundo Mateus - cap. 9", u"MATEUS 9", {}},
        {u"MATEUS ( capítulo 5)", u"MATEUS 5", {}},
        {u"CAPÍTULO 1 = MATEUS, 1º 1 ao 17.", u"MATEUS 1:1-17",
         {u"Deixei de lado «CAPÍTULO 1 =»: o número 1 não é de nenhum livro citado."_s}},
        {u"Ditosos sois. (S. LUCAS, cap. VI, vv. 20 e 21.)", u"LUCAS 6:20,21", {u"Deixei de lado «Ditosos sois»."_s}},
        {u"(João, III: 1-12.)", u"JOÃO 3:1-12",
         {}},
        {u"Mateus V:8", u"MATEUS 5:8",
         {}},
        {u"(5) Nós o veremos como ele é. 1 Joan. III, 2", u"1JOÃO 3:2",
         {u"Deixei de lado «5) Nós o veremos como ele»: o número 5 não é de nenhum livro citado."_s}},
        {u"1.Joan.IV,8.", u"1JOÃO 4:8", {}},
        {u"(MATEUS, X, v.\\n26; MARCOS, IV, vv. 22-23.)", u"MATEUS 10:26;MARCOS 4:22-23",
         {}},
        {u"(JOÃO, XVI, vv. 12-13-14.)", u"JOÃO 16:12-14",
         {}},
        {u"Hebr. 9:\\n6.", u"HEBREUS 9:6",
         {}},
        {u"(S. LUCAS, cap. VIII, vv. 16\\ne 17.)", u"LUCAS 8:16,17",
         {}},
    });
    // Names of other traditions and of Portugal.
    Linhas({
        {u"Revelação 21:4", u"APOCALIPSE 21:4", {}},
        {u"(Lucas 4:16-21, NM)", u"LUCAS 4:16-21", {}},
        {u"Lc 4.16-21, TNM", u"LUCAS 4:16-21", {}},
        {u"3 Reis 2:1", u"1REIS 2:1", {}},
        {u"4 Reis 2:11", u"2REIS 2:11", {}},
        {u"1 Paralipômenos 29:11", u"1CRÔNICAS 29:11", {}},
        {u"Esdras II 8", u"NEEMIAS 8", {}},
        {u"II Esdras 8", u"NEEMIAS 8", {}},
        {u"Jb 38:7", u"JÓ 38:7", {}},
        {u"Actos 2:38", u"ATOS 2:38", {}},
        {u"1.ª Coríntios 13", u"1CORÍNTIOS 13", {}},
        {u"II Peter 1:20-21", u"2PEDRO 1:20-21", {}},
        {u"(Mt 21:42; Mr 14:49; Lu 24:32; Ro 1:2; 15:4; 2Ti 3:15, 16)", u"MATEUS 21:42;MARCOS 14:49;LUCAS 24:32;ROMANOS 1:2;ROMANOS 15:4;2TIMÓTEO 3:15,16", {}},
        {u"Revelação (Apocalipse) 7:3", u"APOCALIPSE 7:3", {}},
        {u"Re: Jo 3:16", u"JOÃO 3:16", {}},
        {u"Leitura da Primeira Carta de São Paulo aos Coríntios 13,1-13", u"1CORÍNTIOS 13:1-13",
         {}},
        {u"Homilia: \"associação\" (ICo 15.33); (IIPe 1:3)", u"1CORÍNTIOS 15:33;2PEDRO 1:3",
         {u"Deixei de lado «Homilia: \"associação»."_s}},
        {u"(GI 4, 4)", u"GÁLATAS 4:4",
         {}},
        {u"(Hebr 3, 13).", u"HEBREUS 3:13",
         {u"«Hebr 3, 13» foi lida na notação católica (capítulo,versículo); para uma lista de capítulos, separe-os com «;» "
          "(como em «Hebr 3; 13»)."_s}},
    });
    // Words that join a list.
    Linhas({
        {u"Mt 5:3 com Lc 6:20", u"MATEUS 5:3;LUCAS 6:20", {}},
        {u"Mt 5:3 comparado com Lc 6:20", u"MATEUS 5:3;LUCAS 6:20", {}},
        {u"Jo 3:16 & Rm 5:8", u"JOÃO 3:16;ROMANOS 5:8", {}},
        {u"Jo 3:16 * Rm 5:8", u"JOÃO 3:16;ROMANOS 5:8", {}},
        {u"Jo 3:16 ;Rm 5:8", u"JOÃO 3:16;ROMANOS 5:8", {}},
        {u"Sl 1; Salmos; 8", u"SALMOS 1;SALMOS 8", {}},
        {u"Rom. 1: 32, e 2: 1, e 1: 19-20", u"ROMANOS 1:32;ROMANOS 2:1;ROMANOS 1:19-20", {}},
        {u"(Joel 2:28-32 - Atos 2:1-4, 14-21, 37-39)", u"JOEL 2:28-32;ATOS 2:1-4,14-21,37-39",
         {}},
        {u"Provérbios 1:7 — “O temor do Senhor", u"PROVÉRBIOS 1:7",
         {u"Deixei de lado «O temor do Senhor»."_s}},
        {u"como diz Jo 3:16... e segue", u"JOÃO 3:16",
         {u"Deixei de lado «como diz»."_s, u"Deixei de lado «segue»."_s}},
        {u"Lit.:...... At 23, 1-11;...... Jo 16, 15-23", u"ATOS 23:1-11;JOÃO 16:15-23",
         {u"Deixei de lado «Lit»."_s}},
        {u"1. Livres do Pecado (Romanos 8:1-4)\\n2. Vivendo no Espírito (Romanos 8:5-11)", u"ROMANOS 8:1-4;ROMANOS 8:5-11",
         {u"Deixei de lado «1. Livres do Pecado»."_s, u"Deixei de lado «2. Vivendo no Espírito»."_s}},
        {u"(cf. At-16:12-13)", u"ATOS 16:12-13",
         {}},
        {u"Salmos\\n|\\n51-55", u"SALMOS 51-55", {}},
        {u"Romanos 13\\n1 Toda alma esteja sujeita", u"ROMANOS 13",
         {u"Deixei de lado «1 Toda alma esteja sujeita»."_s}},
        {u"TEXTO: I Reis capítulo 18\\nData: 08/07/2012", u"1REIS 18",
         {u"Deixei de lado «Data: 08/07/2012»."_s}},
        {u"Evangelho (Mc 4,35-41)35", u"MARCOS 4:35-41",
         {}},
        {u"Evangelho: Mateus 18:1-5.10 - 02.10.2025", u"MATEUS 18:1-5,10",
         {u"Deixei de lado «02.10.2025»."_s}},
        {u"do Salmo 9 ao Salmo 148", u"SALMOS 9-148",
         {}},
        {u"obra.\\n2 Timóteo 3,16,17", u"2TIMÓTEO 3:16,17",
         {u"Deixei de lado «obra»."_s}},
        {u"f) Filemom v. 14", u"FILEMON 1:14",
         {u"Deixei de lado «f»."_s}},
        {u"Lucas 15:1-18:Evangelização", u"LUCAS 15:1-18", {u"Deixei de lado «Evangelização»."_s}},
        {u"A justificação pela fé (Gn 15:6); O\\npecado (Gn 3);", u"GÊNESIS 15:6;GÊNESIS 3", {u"Deixei de lado «A justificação pela fé»."_s, u"Deixei de lado «O pecado»."_s}},
        {u"— 2 Tim.\\n3:1-4; 2 Cor. 4:4.", u"2TIMÓTEO 3:1-4;2CORÍNTIOS 4:4", {}},
        {u"Segunda-feira\\nIsaías\\n42.1 Eis aqui o meu servo", u"ISAÍAS 42:1", {u"Deixei de lado «Segunda-feira»."_s, u"Deixei de lado «Eis aqui o meu servo»."_s}},
    });
    // Whole chapters and books in words, and verses before the book.
    Linhas({
        {u"Sl 119 inteiro", u"SALMOS 119", {}},
        {u"Rm 8 (todo o capítulo)", u"ROMANOS 8", {}},
        {u"Mt 5, em todo", u"MATEUS 5", {}},
        {u"II Crônicas - Livro Completo", u"2CRÔNICAS", {}},
        {u"capítulos 5, 6 e 7 de Mateus", u"MATEUS 5;MATEUS 6;MATEUS 7", {}},
        {u"o capítulo 15 de Marcos", u"MARCOS 15", {}},
        {u"versículo 8 de Marcos 16", u"MARCOS 16:8", {}},
        {u"recorreu à Bíblia, especificamente no livro de Tito", u"TITO", {u"Deixei de lado «recorreu à Bíblia, especificamente no»."_s}},
        {u"No Evangelho de João, Jesus fala do amor", u"JOÃO",
         {u"Deixei de lado «Jesus fala do amor»."_s}},
        {u"É o caso do livro do profeta Abdias e da carta de Paulo a Filemon.", u"OBADIAS;FILEMON",
         {u"Deixei de lado «o caso do»."_s}},
        {u"o livro de Jonas está em prosa, com exceção do salmo em Jn 2:2-9", u"JONAS 2:2-9", {u"Deixei de lado «o livro de Jonas está em prosa, com exceção do salmo em»."_s}},
        {u"registrado em Gênesis capítulo três, ressaltam-se", u"GÊNESIS 3",
         {u"Deixei de lado «registrado em»."_s, u"Deixei de lado «ressaltam-se»."_s}},
    });
    // Slips a reader resolves, said in a note.
    Linhas({
        {u"Ec 12;13", u"ECLESIASTES 12:13", {u"«Ec 12;13» foi lida como Eclesiastes 12:13: Eclesiastes não tem o capítulo 13."_s}},
        {u"Jó:38:7", u"JÓ 38:7", {u"«Jó:38:7» foi lida como «Jó 38:7»."_s}},
        {u"1ª Cor 13 1-8", u"1CORÍNTIOS 13:1-8", {u"Em «1ª Cor 13 1-8», o número depois do capítulo 13 foi lido como versículo."_s}},
        {u"Gn 1 1", u"GÊNESIS 1:1", {u"Em «Gn 1 1», o número depois do capítulo 1 foi lido como versículo."_s}},
        {u"Sl 23 (v. 4)", u"SALMOS 23:4", {}},
        {u"cf. Jo 38,7", u"JÓ 38:7", {u"«Jo 38» foi lida como Jó 38: João tem 21 capítulos."_s}},
        {u"(Salmo 119.103-105;169)", u"SALMOS 119:103-105,169",
         {u"«Salmo 119.103-105;169» foi lida como Salmos 119:169: Salmos não tem o capítulo 169."_s}},
        {u"João 20:31; 11 Tim. 1:13.", u"JOÃO 20:31;2TIMÓTEO 1:13", {u"«11 Tim» foi lido como «II Tim»."_s}},
    });
    // Numbers written out; words before a reference.
    Linhas({
        {u"o salmo doze", u"SALMOS 12", {}},
        {u"no Salmo vinte e três", u"SALMOS 23", {}},
        {u"cfr. Jo 3:16", u"JOÃO 3:16", {}},
        {u"ver também Rm 5:8", u"ROMANOS 5:8", {}},
        {u"veja também Gl 2:20", u"GÁLATAS 2:20", {}},
        {u"Ez 40: 3, um junco", u"EZEQUIEL 40:3", {u"Deixei de lado «um junco»."_s}},
    });
    // The psalms: the lectionary's in a Catholic reference, the Greek number where the text says so,
    // a refrain that is a verse.
    Linhas({
        {u"Sl 49(50),23", u"SALMOS 50:23", {}},
        {u"Sl 22 (23) 1-3a.3b-4.5.6", u"SALMOS 23:1-3,3-4,5,6", {}},
        // Psalm 103 of this Bible has no verse 30: the lectionary's reading is the only one.
        {u"Sl 103,1-2a.5-6 (R.30)", u"SALMOS 104:1-2,5-6,30",
         {u"O salmo 103 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o número hebraico, o "
          "desta Bíblia, escreva os dois, como em «Sl 22(23)»."_s}},
        {u"Sl 18 (19), 8. 9. 10. 11 (R. Jo 6, 68c)", u"SALMOS 19:7,8,9,10;JOÃO 6:68", {}},
        {u"O Salmo 23 (ou, pela numeração da Septuaginta, o Salmo 22)", u"SALMOS 23;SALMOS 23",
         {u"Deixei de lado «pela numeração da Septuaginta, o»."_s,
          u"O salmo 22 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o número hebraico, o desta "
          "Bíblia, escreva os dois, como em «Sl 22(23)»."_s}},
        {u"(Sl 19:15) Amém.", u"SALMOS 19:14",
         {u"«Sl 19:15» foi lida com os versículos contados como no texto hebraico, que conta o título do salmo: nesta Bíblia "
          "o salmo não tem esse versículo."_s, u"Deixei de lado «Amém»."_s}},
        {u"SALMO RESPONSORIAL Salmo 32 (33), 4-5.18-19.20 e 22 (R. 12b ou 22)", u"SALMOS 33:4-5,18-19,20,22,12", {}},
        {u"Salmo Responsorial: 1", u"SALMOS 1", {}},
        {u"Salmo – 23 (22)", u"SALMOS 23", {}},
        {u"Responsório (Sl 50)", u"SALMOS 51",
         {u"Deixei de lado «Responsório»."_s, u"O salmo 50 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o número hebraico, o "
          "desta Bíblia, escreva os dois, como em «Sl 22(23)»."_s}},
        {u"Salmo 121/122", u"SALMOS 122",
         {}},
        {u"Responsório (Sl 89.12-13.14-15)", u"SALMOS 90:12-13,14-15",
         {u"Deixei de lado «Responsório»."_s,
          u"O salmo 89 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o número hebraico, o "
          "desta Bíblia, escreva os dois, como em «Sl 22(23)»."_s}},
        {u"SALMO RESPONSORIAL Salmo 102 (103), 8 e 10.13-14\\n\\n(R. 8a ou Salmo 36, 39a)", u"SALMOS 103:8,10,13-14;SALMOS 37:39",
         {u"O salmo 36 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o número hebraico, o "
          "desta Bíblia, escreva os dois, como em «Sl 22(23)»."_s}},
        {u"o Livro dos Salmos (duas vezes)", u"SALMOS",
         {u"Deixei de lado «duas vezes»."_s}},
    });
}

void TesteLeitorReferencia::emTexto()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperada);
    QFETCH(QStringList, notas);
    texto.replace(u"\\n"_s, u"\n"_s);
    const LeituraReferencia leitura = LerReferencia(texto, Notacao::Automatica, 0, BibliaComum());
    QCOMPARE(leitura.Mensagem, QString());
    QCOMPARE(Canonica(leitura.Passagens), esperada);
    QCOMPARE(leitura.Notas, notas);
}

// The mark after a reference's chapter decides how it is read, from its start to its end; where
// both ways stay possible, the reading that names what the Bible has, then the rest of the text,
// decides, and a note says which.
void TesteLeitorReferencia::umaNotacaoPorReferencia_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperada");
    QTest::addColumn<QStringList>("notas");
    const auto lista = [](const char16_t *peca, const char16_t *outra) {
        return u"«%1» foi lida como uma lista de capítulos; para capítulo e versículo, escreva «%2»."_s.arg(
            QString::fromUtf16(peca), QString::fromUtf16(outra));
    };
    Linhas({
        // Once «Jo 3.16-17, 21» was John 3:16 to 17:21 and «Mt 5.3-12, 16» Matthew 5:3 to 12:16.
        {u"Jo 3.16-17, 21", u"JOÃO 3:16-17,21", {}},
        {u"Mt 5.3-12, 16", u"MATEUS 5:3-12,16", {}},
        {u"Mt 5.3-12, 16, 28.19", u"MATEUS 5:3-12,16;MATEUS 28:19", {}},
        {u"Gn 12.1-3, 7", u"GÊNESIS 12:1-3,7", {}},
        // A «.» for the Catholic comma, where chapter and verse cannot read on: the Catholic list.
        {u"Jo 20.19.21", u"JOÃO 20:19,21", {}},
        {u"Sl 23.1-3.5", u"SALMOS 23:1-3,5", {}},
        {u"Jo 3:16-18, 21", u"JOÃO 3:16-18,21", {}},
        {u"Rm 14,7-9", u"ROMANOS 14:7-9", {}},
        {u"Is 52,13–53,12", u"ISAÍAS 52:13-200;ISAÍAS 53:1-12", {}},
        // A list of chapters that the Catholic reading cannot read, or that names verses the
        // Bible lacks: once Êx 20:21-22, and nothing for «Sl 2, 110».
        {u"Êx 20, 21, 22", u"ÊXODO 20;ÊXODO 21;ÊXODO 22", {}},
        {u"Sl 2, 110", u"SALMOS 2;SALMOS 110", {}},
        {u"Mt 5, 6 e 7", u"MATEUS 5;MATEUS 6;MATEUS 7", {lista(u"Mt 5, 6 e 7", u"Mt 5:6,7")}},
        // In a Catholic text it is chapter and verse.
        {u"Rm 14,7-9; Mt 5, 6 e 7", u"ROMANOS 14:7-9;MATEUS 5:6,7",
         {u"«Mt 5, 6 e 7» foi lida na notação católica (capítulo,versículo); para uma lista de capítulos, separe-os com «;» "
          "(como em «Mt 5; 6 e 7»)."_s}},
        // Each reference by its own mark.
        {u"Jo 3,16; Rm 5:8,10", u"JOÃO 3:16;ROMANOS 5:8,10",
         {u"«Jo 3,16» foi lida na notação católica (capítulo,versículo); para uma lista de capítulos, separe-os com «;» "
          "(como em «Jo 3; 16»)."_s}},
        // A psalm by the lectionary; once «Sl 50,3-4» gave Psalm 50, verses 2-3.
        {u"Sl 50,3-4", u"SALMOS 51:1-2",
         {u"«Sl 50,3-4» foi lida como no lecionário: o salmo 50 da numeração grega, que é o 51 desta Bíblia, com os "
          "versículos contados como no texto hebraico; para o salmo 50 desta Bíblia, escreva «Sl 50:3-4»."_s}},
        // In a text that writes the Protestant way, the numbers are this Bible's.
        {u"Jo 3:16; Sl 50,3-4", u"JOÃO 3:16;SALMOS 50:3-4",
         {u"«Sl 50,3-4» foi lida na numeração desta Bíblia, como as outras referências do texto; para o salmo do lecionário "
          "(numeração grega), escreva os dois números, como em «Sl 50(51),3-4»."_s}},
        // In a text that gives the Hebrew number first, so is a psalm given alone.
        {u"Sl 23(22),1; Sl 51,3", u"SALMOS 23:1;SALMOS 51:1",
         {u"«Sl 51,3» foi lida com o número hebraico do salmo, como as outras referências do texto; para a numeração grega "
          "do lecionário, escreva os dois números, como em «Sl 22(23),1»."_s}},
    });
}

void TesteLeitorReferencia::umaNotacaoPorReferencia()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperada);
    QFETCH(QStringList, notas);
    const LeituraReferencia leitura = LerReferencia(texto, Notacao::Automatica, 0, BibliaComum());
    QCOMPARE(leitura.Mensagem, QString());
    QCOMPARE(Canonica(leitura.Passagens), esperada);
    QCOMPARE(leitura.Notas, notas);
    for (const ReferenciaLida &referencia : leitura.Referencias) {
        const QString outras = referencia.Lida == Notacao::Catolica ? u":."_s : u","_s;
        for (const QChar marca : referencia.Marcas)
            QVERIFY2(!outras.contains(marca), qPrintable(referencia.Texto + u" "_s + referencia.Marcas));
    }
}

// Nothing is found where nothing is cited: words that are also abbreviations, names of people,
// numbers in prose.
void TesteLeitorReferencia::naoCitam_data()
{
    QTest::addColumn<QString>("texto");
    for (const char16_t *texto : {u"os 12 apóstolos", u"Os 12 apóstolos foram chamados", u"Lucas, 12 anos",
                                  u"João XXIII convocou o concílio", u"Atos de coragem", u"de 3 a 5 anos",
                                  u"Missa às 10:30 na matriz", u"Os 3 reis magos", u"ap. 302, bloco B",
                                  u"2. ed. São Paulo: Paulus, 2005", u"Ex. 3 pessoas", u"Judá, 12 mil",
                                  u"os números 5 e 6 da revista",
                                  u"E disse Deus: Haja luz", u"De todo o coração", u"Jonas fugiu para Társis",
                                  u"reunião de 9:30 às 11:00", u"D. João VI, em 1808",
                                  u"antes de II Reis.[1][2]", u"1. Evangelho De Marcos. 2. Contexto Literário.",
                                  u"Gênesis | 50 | 1533 | Pentateuco |"})
        QTest::addRow("%s", qPrintable(QString::fromUtf16(texto))) << QString::fromUtf16(texto);
}

void TesteLeitorReferencia::naoCitam()
{
    QFETCH(QString, texto);
    const LeituraReferencia leitura = LerReferencia(texto, Notacao::Automatica, 0, BibliaComum());
    QCOMPARE(int(leitura.Resultado), int(ResultadoLeitura::Recusada));
    QCOMPARE(Canonica(leitura.Passagens), QString());
}

// What the clipboard monitor answers: a reference, with a label or punctuation around it; not a
// paragraph that cites one, nor a testament.
void TesteLeitorReferencia::referenciaCopiada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("copiada");
    const std::pair<const char16_t *, bool> casos[] = {
        {u"Jo 3:16", true}, {u"Leitura: Is 55:6-9", true}, {u"no livro de Tito", false}, {u"(cf. Rm 5:8).", true}, {u"Texto base – Gl 5.22-23", true},
        {u"Leitura do dia: Mt 5:1-12", true}, {u"Jo 3:16 (NVI)", true}, {u"Mt 5:3 com Lc 6:20", true},
        {u"Jo 15:5.[3]", true}, {u"Salmos", true},
        {u"Como Paulo diz em Romanos 12:2, não vos conformeis", false}, {u"Jo 3:16 diz que Deus amou o mundo", false},
        {u"NT 5", false}, {u"Bíblia", false}, {u"Novo Testamento", false}, {u"O Senhor é o meu pastor", false},
        {u"Jo 3:16; Gn 60", false}, {u"Um texto com muitas palavras antes de Jo 3:16", false},
    };
    for (const auto &[texto, copiada] : casos)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(texto))) << QString::fromUtf16(texto) << copiada;
}

void TesteLeitorReferencia::referenciaCopiada()
{
    QFETCH(QString, texto);
    QFETCH(bool, copiada);
    QCOMPARE(EhReferenciaCopiada(LerReferencia(texto, Notacao::Automatica, 0, BibliaComum())), copiada);
}

// A verse past the chapter's end: what exists is read and what does not is said; nothing that
// exists, a refusal that says why.
void TesteLeitorReferencia::versiculosQueABibliaNaoTem_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperada");
    QTest::addColumn<QString>("nota");
    QTest::newRow("passa do fim") << u"Jo 3:35-40"_s << u"JOÃO 3:35-40"_s << u"Em «Jo 3:35-40»: João 3 tem 36 versículos."_s;
    QTest::newRow("um da lista não existe") << u"Jo 3:16,40"_s << u"JOÃO 3:16"_s << u"Em «Jo 3:16,40»: João 3 tem 36 versículos."_s;
    QTest::newRow("nada existe") << u"Jo 3:40"_s << QString() << u"João 3 tem 36 versículos (em «Jo 3:40»)."_s;
    QTest::newRow("começa no título") << u"Sl 3,1-2"_s << u"SALMOS 3:1"_s
                                      << u"Em «Sl 3,1-2», o versículo 1 é o título do salmo, que esta Bíblia não numera."_s;
}

void TesteLeitorReferencia::versiculosQueABibliaNaoTem()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperada);
    QFETCH(QString, nota);
    const LeituraReferencia leitura = LerReferencia(texto, Notacao::Catolica, 0, BibliaComum());
    QCOMPARE(Canonica(leitura.Passagens), esperada);
    QCOMPARE(esperada.isEmpty() ? leitura.Mensagem : leitura.Nota, nota);
}

QTEST_APPLESS_MAIN(TesteLeitorReferencia)
#include "tst_leitor_referencia.moc"
