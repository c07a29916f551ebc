// The alignment of the 66 books' two numberings, over every verse: the counts against SWORD's
// versifications and the program's two Bibles; every verse, both ways, against the lines of
// Paratext's eng.vrs (kept in tests/dados/versificacao/eng-livros.vrs) with this program's
// departures from it listed below; the Psalms against versos_salmos; round trips and order; which
// chapters differ; and the cases a reader meets.
#include "apoio/dados_teste.h"
#include "referencia/versificacao.h"
#include "referencia/versos_salmos.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <versificationmgr.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

// «2:28», «12:18-13:1» and «{}» in messages.
QString Texto(const FaixaBiblica &faixa)
{
    if (faixa == FaixaBiblica{})
        return u"{}"_s;
    QString texto = u"%1:%2"_s.arg(faixa.primeiro.capitulo).arg(faixa.primeiro.versiculo);
    if (faixa.ultimo != faixa.primeiro)
        texto += u"-%1:%2"_s.arg(faixa.ultimo.capitulo).arg(faixa.ultimo.versiculo);
    return texto;
}

char *toString(const FaixaBiblica &faixa)
{
    return qstrdup(Texto(faixa).toUtf8().constData());
}

namespace {

constexpr int LIVROS = 66;
constexpr int SALMOS = 150;
constexpr Versificacao I = Versificacao::Inglesa;
constexpr Versificacao O = Versificacao::Original;

// Paratext's book codes and the OSIS names SWORD knows the books by, in the program's order.
constexpr std::array<const char *, LIVROS> CODIGOS = {
    "GEN", "EXO", "LEV", "NUM", "DEU", "JOS", "JDG", "RUT", "1SA", "2SA", "1KI", "2KI", "1CH", "2CH",
    "EZR", "NEH", "EST", "JOB", "PSA", "PRO", "ECC", "SNG", "ISA", "JER", "LAM", "EZK", "DAN", "HOS",
    "JOL", "AMO", "OBA", "JON", "MIC", "NAM", "HAB", "ZEP", "HAG", "ZEC", "MAL", "MAT", "MRK", "LUK",
    "JHN", "ACT", "ROM", "1CO", "2CO", "GAL", "EPH", "PHP", "COL", "1TH", "2TH", "1TI", "2TI", "TIT",
    "PHM", "HEB", "JAS", "1PE", "2PE", "1JN", "2JN", "3JN", "JUD", "REV",
};
constexpr std::array<const char *, LIVROS> NOMES_OSIS = {
    "Gen", "Exod", "Lev", "Num", "Deut", "Josh", "Judg", "Ruth", "1Sam", "2Sam", "1Kgs", "2Kgs", "1Chr",
    "2Chr", "Ezra", "Neh", "Esth", "Job", "Ps", "Prov", "Eccl", "Song", "Isa", "Jer", "Lam", "Ezek", "Dan",
    "Hos", "Joel", "Amos", "Obad", "Jonah", "Mic", "Nah", "Hab", "Zeph", "Hag", "Zech", "Mal", "Matt",
    "Mark", "Luke", "John", "Acts", "Rom", "1Cor", "2Cor", "Gal", "Eph", "Phil", "Col", "1Thess",
    "2Thess", "1Tim", "2Tim", "Titus", "Phlm", "Heb", "Jas", "1Pet", "2Pet", "1John", "2John", "3John",
    "Jude", "Rev",
};

// A book code of the file; the copy of eng.vrs kept here spells Nahum «NAME». 0 for none.
int LivroDoCodigo(const QString &codigo)
{
    if (codigo == u"NAME")
        return 34;
    for (int livro = 1; livro <= LIVROS; ++livro)
        if (codigo == QLatin1StringView(CODIGOS[livro - 1]))
            return livro;
    return 0;
}

QLatin1StringView Codigo(int livro)
{
    return QLatin1StringView(CODIGOS[livro - 1]);
}

QString Nome(int livro, int capitulo, int versiculo)
{
    return u"%1 %2:%3"_s.arg(Codigo(livro)).arg(capitulo).arg(versiculo);
}

// The verses of each chapter, book by book (index 0 unused; a chapter's count at [capitulo - 1]).
using Contagens = std::array<std::vector<int>, LIVROS + 1>;

int Versos(const Contagens &contagens, int livro, int capitulo)
{
    const std::vector<int> &capitulos = contagens[livro];
    return capitulo >= 1 && capitulo <= int(capitulos.size()) ? capitulos[capitulo - 1] : 0;
}

// The books `primeiro` to `ultimo` in one of libsword's built-in versifications.
void LerSword(Contagens &contagens, const char *sistema, int primeiro, int ultimo)
{
    const sword::VersificationMgr::System *versificacao =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(sistema);
    if (!versificacao)
        qFatal("A libsword não tem a versificação %s", sistema);
    for (int livro = primeiro; livro <= ultimo; ++livro) {
        // getBookNumberByOSISName counts from 1, getBook from 0.
        const int numero = versificacao->getBookNumberByOSISName(NOMES_OSIS[livro - 1]);
        const sword::VersificationMgr::Book *livroSword = numero > 0 ? versificacao->getBook(numero - 1) : nullptr;
        if (!livroSword)
            qFatal("A versificação %s não tem %s", sistema, NOMES_OSIS[livro - 1]);
        contagens[livro].clear();
        for (int capitulo = 1; capitulo <= livroSword->getChapterMax(); ++capitulo)
            contagens[livro].push_back(livroSword->getVerseMax(capitulo));
    }
}

// The KJV's counts, and the original ones: Leningrad for the Old Testament, German (the
// Nestle-Aland numbering, equal to Paratext's org.vrs in all 260 chapters) for the New.
const Contagens &ContagensSword(Versificacao versificacao)
{
    static const Contagens inglesas = [] {
        Contagens contagens;
        LerSword(contagens, "KJV", 1, LIVROS);
        return contagens;
    }();
    static const Contagens originais = [] {
        Contagens contagens;
        LerSword(contagens, "Leningrad", 1, 39);
        LerSword(contagens, "German", 40, LIVROS);
        return contagens;
    }();
    return versificacao == Versificacao::Inglesa ? inglesas : originais;
}

// One verse as a number that sorts as the verses do: book, chapter, verse.
using Chave = int;

Chave ChaveDe(int livro, int capitulo, int versiculo)
{
    return (livro * 1000 + capitulo) * 1000 + versiculo;
}

int LivroDa(Chave chave) { return chave / 1000000; }
int CapituloDa(Chave chave) { return chave / 1000 % 1000; }
int VersiculoDa(Chave chave) { return chave % 1000; }

// «GEN 32:1-32»; livro 0 when the text is not such a reference.
struct Referencia {
    int livro = 0;
    int capitulo = 0;
    int primeiro = 0;
    int ultimo = 0;
};

Referencia LerReferencia(const QString &texto)
{
    static const QRegularExpression padrao(u"^(\\w+) (\\d+):(\\d+)(?:-(\\d+))?$"_s);
    const QRegularExpressionMatch achado = padrao.match(texto.trimmed());
    if (!achado.hasMatch())
        return {};
    const int primeiro = achado.captured(3).toInt();
    return {LivroDoCodigo(achado.captured(1)), achado.captured(2).toInt(), primeiro,
            achado.hasCaptured(4) ? achado.captured(4).toInt() : primeiro};
}

// A mapping line, English = original, as verse pairs: equal ranges pair verse by verse, one verse
// against a range takes all of it. Verse 0 stands for nothing (a title, a verse the other lacks).
using Pares = std::vector<std::pair<Chave, Chave>>;

bool LerLinha(const QString &linha, Pares &pares)
{
    const Referencia ingles = LerReferencia(linha.section(u'=', 0, 0));
    const Referencia original = LerReferencia(linha.section(u'=', 1));
    const int tamanhoIngles = ingles.ultimo - ingles.primeiro + 1;
    const int tamanhoOriginal = original.ultimo - original.primeiro + 1;
    if (ingles.livro == 0 || ingles.livro != original.livro || tamanhoIngles < 1 || tamanhoOriginal < 1
        || (tamanhoIngles != tamanhoOriginal && tamanhoIngles != 1 && tamanhoOriginal != 1))
        return false;
    for (int i = 0; i < std::max(tamanhoIngles, tamanhoOriginal); ++i) {
        const int versoIngles = ingles.primeiro + std::min(i, tamanhoIngles - 1);
        const int versoOriginal = original.primeiro + std::min(i, tamanhoOriginal - 1);
        pares.emplace_back(ChaveDe(ingles.livro, ingles.capitulo, versoIngles),
                           ChaveDe(original.livro, original.capitulo, versoOriginal));
    }
    return true;
}

// What the kept eng.vrs says: its English counts, its mapping lines (those Paratext reads: plain
// lines, and «#!» lines, where «&» marks a range against one verse) and the split verses it notes
// in comments without mapping them («# NUM 26:1a = NUM 25:19b  # no support for splits yet»).
struct ArquivoVrs {
    Contagens contagens;
    Pares linhas;
    int totalLinhas = 0;
    QStringList notasDeDivisao;
};

const ArquivoVrs &Arquivo()
{
    static const ArquivoVrs arquivo = [] {
        ArquivoVrs lido;
        QFile entrada(dados_teste::Fixture(u"versificacao/eng-livros.vrs"_s));
        if (!entrada.open(QIODevice::ReadOnly))
            qFatal("eng-livros.vrs ilegível");
        const QStringList linhas = QString::fromUtf8(entrada.readAll()).split(u'\n');
        for (QString linha : linhas) {
            linha = linha.trimmed();
            if (linha.endsWith(u"# no support for splits yet")) {
                lido.notasDeDivisao << linha.mid(1).section(u'#', 0, 0).trimmed();
                continue;
            }
            if (linha.startsWith(u"#!"))
                linha = linha.mid(2).trimmed();
            if (linha.startsWith(u'&'))
                linha = linha.mid(1);
            if (linha.isEmpty() || linha.startsWith(u'#'))
                continue;
            if (linha.contains(u'=')) {
                if (!LerLinha(linha, lido.linhas))
                    qFatal("Linha ilegível em eng-livros.vrs: %s", qPrintable(linha));
                ++lido.totalLinhas;
                continue;
            }
            const int livro = LivroDoCodigo(linha.section(u' ', 0, 0));
            if (livro == 0)
                qFatal("Livro desconhecido em eng-livros.vrs: %s", qPrintable(linha));
            for (const QString &capitulo : linha.section(u' ', 1).split(u' ', Qt::SkipEmptyParts))
                lido.contagens[livro].push_back(capitulo.section(u':', 1).toInt());
        }
        return lido;
    }();
    return arquivo;
}

// Where this program departs from eng.vrs, in its notation: each replaces what the file says of
// the English verses it names (the reasons are in src/referencia/versificacao.cpp).
const QStringList DESVIOS = {
    // The splits the file notes in comments, which Paratext does not map.
    u"NUM 26:1 = NUM 25:19"_s, u"NUM 26:1 = NUM 26:1"_s,
    u"1KI 22:43 = 1KI 22:43-44"_s,
    u"1CH 12:4 = 1CH 12:4-5"_s,
    // Not in the Hebrew text; the file leaves it on the original 7:68, which is the English 7:69.
    u"NEH 7:68 = NEH 7:0"_s,
    // The end of the original 63:19; the file leaves it on the original 64:1, the English 64:2.
    u"ISA 64:1 = ISA 63:19"_s,
    // The KJV's numbering, where the file has the RSV's.
    u"2CO 13:13 = 2CO 13:12"_s, u"2CO 13:14 = 2CO 13:13"_s,
    u"3JN 1:14 = 3JN 1:14-15"_s,
    u"REV 13:1 = REV 12:18"_s, u"REV 13:1 = REV 13:1"_s,
};

// The one split note not followed: the program's Bibles divide 1 Rs 18:33-34 as the Hebrew does.
const QStringList NOTAS_NAO_SEGUIDAS = {u"1KI 18:33b = 1KI 18:34"_s};

// The English chapters the file counts as the RSV does, not as the KJV.
const QStringList CONTAGENS_RSV = {u"3JN 1: 15"_s, u"REV 12: 18"_s};

using Destinos = std::map<Chave, std::set<Chave>>;

// For every English verse in `contagensInglesas`, the original verses the lines give it; a verse
// no line names keeps its number.
Destinos DestinosIngleses(const Pares &linhas, const Contagens &contagensInglesas)
{
    Destinos nomeados;
    for (const auto &[ingles, original] : linhas)
        nomeados[ingles].insert(original);
    Destinos destinos;
    for (int livro = 1; livro <= LIVROS; ++livro)
        for (int capitulo = 1; capitulo <= int(contagensInglesas[livro].size()); ++capitulo)
            for (int versiculo = 0; versiculo <= Versos(contagensInglesas, livro, capitulo); ++versiculo) {
                const Chave chave = ChaveDe(livro, capitulo, versiculo);
                const auto linha = nomeados.find(chave);
                if (linha != nomeados.end())
                    destinos[chave] = linha->second;
                else if (versiculo > 0)
                    destinos[chave] = {chave};
            }
    return destinos;
}

// The published alignment as this program reads it: the file's lines and the departures, over
// the KJV's verses, read both ways. An original verse no English verse reaches (a title aside) is
// the English verse of its number, as Paratext reads it.
struct Alinhamento {
    std::map<Chave, std::set<Chave>> paraOriginal;
    std::map<Chave, std::set<Chave>> paraIngles;
    QStringList erros;
};

Alinhamento AlinhamentoPublicado()
{
    Alinhamento alinhamento;
    Pares desvios;
    for (const QString &linha : DESVIOS)
        if (!LerLinha(linha, desvios))
            qFatal("Desvio ilegível: %s", qPrintable(linha));
    const Contagens &inglesas = ContagensSword(I);
    const Contagens &originais = ContagensSword(O);
    Destinos destinos = DestinosIngleses(Arquivo().linhas, inglesas);
    for (const auto &[ingles, original] : desvios)
        destinos[ingles].clear();
    for (const auto &[ingles, original] : desvios)
        destinos[ingles].insert(original);
    std::set<Chave> alcancados;
    for (const auto &[ingles, originaisDoVerso] : destinos)
        for (const Chave original : originaisDoVerso) {
            alcancados.insert(original);
            if (VersiculoDa(ingles) == 0 || VersiculoDa(original) == 0)
                continue;
            if (VersiculoDa(original) > Versos(originais, LivroDa(original), CapituloDa(original)))
                alinhamento.erros << u"%1 vai ao original %2:%3, que não existe"_s
                                         .arg(Nome(LivroDa(ingles), CapituloDa(ingles), VersiculoDa(ingles)))
                                         .arg(CapituloDa(original)).arg(VersiculoDa(original));
            alinhamento.paraOriginal[ingles].insert(original);
            alinhamento.paraIngles[original].insert(ingles);
        }
    for (int livro = 1; livro <= LIVROS; ++livro)
        for (int capitulo = 1; capitulo <= int(originais[livro].size()); ++capitulo)
            for (int versiculo = 1; versiculo <= Versos(originais, livro, capitulo); ++versiculo) {
                const Chave chave = ChaveDe(livro, capitulo, versiculo);
                if (alcancados.count(chave))
                    continue;
                if (versiculo > Versos(inglesas, livro, capitulo)) {
                    alinhamento.erros << u"o original %1 não tem verso inglês"_s
                                             .arg(Nome(livro, capitulo, versiculo));
                    continue;
                }
                alinhamento.paraOriginal[chave].insert(chave);
                alinhamento.paraIngles[chave].insert(chave);
            }
    return alinhamento;
}

LugarBiblico LugarDa(Chave chave)
{
    return {CapituloDa(chave), VersiculoDa(chave)};
}

FaixaBiblica Extremos(const std::set<Chave> &versos)
{
    if (versos.empty())
        return {};
    return {LugarDa(*versos.begin()), LugarDa(*versos.rbegin())};
}

bool Antes(const LugarBiblico &a, const LugarBiblico &b)
{
    return a.capitulo < b.capitulo || (a.capitulo == b.capitulo && a.versiculo < b.versiculo);
}

bool Contem(const FaixaBiblica &faixa, const LugarBiblico &lugar)
{
    return !Antes(lugar, faixa.primeiro) && !Antes(faixa.ultimo, lugar);
}

// The verses of a book from `primeiro` to `ultimo` in that numbering, both included.
std::vector<LugarBiblico> VersosEntre(Versificacao versificacao, int livro, const FaixaBiblica &faixa)
{
    std::vector<LugarBiblico> versos;
    for (int capitulo = faixa.primeiro.capitulo; capitulo <= faixa.ultimo.capitulo; ++capitulo) {
        const int primeiro = capitulo == faixa.primeiro.capitulo ? faixa.primeiro.versiculo : 1;
        const int ultimo = capitulo == faixa.ultimo.capitulo ? faixa.ultimo.versiculo
                                                             : UltimoVersiculo(versificacao, livro, capitulo);
        for (int versiculo = primeiro; versiculo <= ultimo; ++versiculo)
            versos.push_back({capitulo, versiculo});
    }
    return versos;
}

int Capitulos(Versificacao versificacao, int livro)
{
    int capitulos = 0;
    while (UltimoVersiculo(versificacao, livro, capitulos + 1) > 0)
        ++capitulos;
    return capitulos;
}

} // namespace

class TesteVersificacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contagens_data();
    void contagens();
    void contagensDoArquivo();
    void contagemDasBibliasDoPrograma_data();
    void contagemDasBibliasDoPrograma();
    void alinhamentoPublicado_data();
    void alinhamentoPublicado();
    void desviosMudamOArquivo();
    void notasDeDivisao();
    void salmos_data();
    void salmos();
    void idaEVolta_data();
    void idaEVolta();
    void casos_data();
    void casos();
    void capitulosQueDiferem();
    void diferencas_data();
    void diferencas();
    void ultimoVersiculo_data();
    void ultimoVersiculo();
};

void TesteVersificacao::contagens_data()
{
    QTest::addColumn<Versificacao>("versificacao");
    QTest::newRow("Inglesa = KJV") << I;
    QTest::newRow("Original = Leningrad e Nestle-Aland") << O;
}

// Every chapter of the 66 books, and no chapter past the last: Inglesa is SWORD's KJV, Original is
// SWORD's Leningrad for the Old Testament (equal to Paratext's org.vrs in all 929 chapters, so
// nothing was settled between them) and SWORD's German for the New.
void TesteVersificacao::contagens()
{
    QFETCH(Versificacao, versificacao);
    const Contagens &sword = ContagensSword(versificacao);
    QStringList diferentes;
    int versos = 0;
    for (int livro = 1; livro <= LIVROS; ++livro) {
        if (Capitulos(versificacao, livro) != int(sword[livro].size()))
            diferentes << u"%1: %2 capítulos"_s.arg(Codigo(livro)).arg(Capitulos(versificacao, livro));
        for (int capitulo = 1; capitulo <= int(sword[livro].size()); ++capitulo) {
            versos += UltimoVersiculo(versificacao, livro, capitulo);
            if (UltimoVersiculo(versificacao, livro, capitulo) != Versos(sword, livro, capitulo))
                diferentes << Nome(livro, capitulo, UltimoVersiculo(versificacao, livro, capitulo));
        }
    }
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(u"; ")));
    QCOMPARE(versos, versificacao == I ? 31102 : 31170);
}

// The file's English counts are the KJV's but in the two chapters where it counts as the RSV.
void TesteVersificacao::contagensDoArquivo()
{
    const Contagens &arquivo = Arquivo().contagens;
    const Contagens &kjv = ContagensSword(I);
    QStringList diferentes;
    for (int livro = 1; livro <= LIVROS; ++livro) {
        if (arquivo[livro].size() != kjv[livro].size())
            diferentes << u"%1 tem %2 capítulos"_s.arg(Codigo(livro)).arg(arquivo[livro].size());
        for (int capitulo = 1; capitulo <= int(kjv[livro].size()); ++capitulo)
            if (Versos(arquivo, livro, capitulo) != Versos(kjv, livro, capitulo))
                diferentes << u"%1 %2: %3"_s.arg(Codigo(livro)).arg(capitulo).arg(Versos(arquivo, livro, capitulo));
    }
    QCOMPARE(diferentes, CONTAGENS_RSV);
}

void TesteVersificacao::contagemDasBibliasDoPrograma_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("excecoes");
    // The Bíblia Livre numbers Ap 12:18 as the Greek text does; the Almeida 1911 numbers 2 Co 13 so.
    QTest::newRow("Bíblia Livre") << u"biblia-livre.tsv"_s << QStringList{u"REV 12:18"_s};
    QTest::newRow("Almeida 1911") << u"biblia-alm1911.tsv"_s << QStringList{u"2CO 13:13"_s};
}

// The last verse of each chapter of the two Bibles the program ships is the KJV's, but in one
// chapter each (the highest number counts, not the lines: the Bíblia Livre's Sl 46:3 is missing).
void TesteVersificacao::contagemDasBibliasDoPrograma()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, excecoes);
    QFile arquivo(dados_teste::Texto(texto));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    Contagens ultimos;
    while (!arquivo.atEnd()) {
        const QList<QByteArray> campos = arquivo.readLine().split('\t');
        const int livro = campos.value(0).toInt();
        if (campos.size() < 4 || livro < 1 || livro > LIVROS)
            continue;
        const int capitulo = campos[1].toInt();
        QVERIFY2(capitulo >= 1 && capitulo <= 150, campos[1].constData());
        if (int(ultimos[livro].size()) < capitulo)
            ultimos[livro].resize(capitulo, 0);
        ultimos[livro][capitulo - 1] = std::max(ultimos[livro][capitulo - 1], campos[2].toInt());
    }
    QStringList diferentes;
    for (int livro = 1; livro <= LIVROS; ++livro) {
        if (int(ultimos[livro].size()) != Capitulos(I, livro))
            diferentes << u"%1: %2 capítulos"_s.arg(Codigo(livro)).arg(ultimos[livro].size());
        for (int capitulo = 1; capitulo <= int(ultimos[livro].size()); ++capitulo)
            if (Versos(ultimos, livro, capitulo) != UltimoVersiculo(I, livro, capitulo))
                diferentes << Nome(livro, capitulo, Versos(ultimos, livro, capitulo));
    }
    QCOMPARE(diferentes, excecoes);
}

void TesteVersificacao::alinhamentoPublicado_data()
{
    QTest::addColumn<Versificacao>("de");
    QTest::newRow("Inglesa -> Original") << I;
    QTest::newRow("Original -> Inglesa") << O;
}

// Every verse of the 66 books, each way, lands on the first and last of the verses the published
// alignment gives it, and those verses follow one another with none left out between them.
void TesteVersificacao::alinhamentoPublicado()
{
    QFETCH(Versificacao, de);
    const Versificacao para = de == I ? O : I;
    const Alinhamento alinhamento = AlinhamentoPublicado();
    QVERIFY2(alinhamento.erros.isEmpty(), qPrintable(alinhamento.erros.join(u"; ")));
    QCOMPARE(Arquivo().totalLinhas, 149);
    const auto &publicado = de == I ? alinhamento.paraOriginal : alinhamento.paraIngles;
    const Contagens &contagens = ContagensSword(de);
    QStringList diferentes;
    int comparados = 0;
    for (int livro = 1; livro <= LIVROS; ++livro)
        for (int capitulo = 1; capitulo <= int(contagens[livro].size()); ++capitulo)
            for (int versiculo = 1; versiculo <= Versos(contagens, livro, capitulo); ++versiculo) {
                const auto destinos = publicado.find(ChaveDe(livro, capitulo, versiculo));
                const std::set<Chave> nenhum;
                const std::set<Chave> &versos = destinos == publicado.end() ? nenhum : destinos->second;
                const FaixaBiblica esperada = Extremos(versos);
                const FaixaBiblica obtida = ConverterVersiculo(de, para, livro, capitulo, versiculo);
                ++comparados;
                if (obtida != esperada)
                    diferentes << u"%1 -> %2 (publicado %3)"_s.arg(Nome(livro, capitulo, versiculo),
                                                                   Texto(obtida),
                                                                   Texto(esperada));
                if (!versos.empty() && VersosEntre(para, livro, esperada).size() != versos.size())
                    diferentes << Nome(livro, capitulo, versiculo) + u" tem versos com falhas"_s;
            }
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.mid(0, 30).join(u"; ")));
    QCOMPARE(comparados, de == I ? 31102 : 31170);
}

// Each departure says of its English verses something other than the file does.
void TesteVersificacao::desviosMudamOArquivo()
{
    const Destinos doArquivo = DestinosIngleses(Arquivo().linhas, ContagensSword(I));
    std::map<Chave, std::set<Chave>> dosDesvios;
    for (const QString &linha : DESVIOS) {
        Pares pares;
        QVERIFY2(LerLinha(linha, pares), qPrintable(linha));
        for (const auto &[ingles, original] : pares)
            dosDesvios[ingles].insert(original);
    }
    QCOMPARE(int(dosDesvios.size()), 9);
    for (const auto &[ingles, originais] : dosDesvios) {
        const auto arquivo = doArquivo.find(ingles);
        QVERIFY(arquivo != doArquivo.end());
        const QString nome = Nome(LivroDa(ingles), CapituloDa(ingles), VersiculoDa(ingles));
        QVERIFY2(arquivo->second != originais, qPrintable(nome));
    }
}

// The file's split notes: the English verse holds the original verse named, but in 1 Rs 18:33-34.
void TesteVersificacao::notasDeDivisao()
{
    QStringList seguidas;
    for (const QString &nota : Arquivo().notasDeDivisao) {
        static const QRegularExpression letras(u"(\\d)[ab]\\b"_s);
        QString sem = nota;
        sem.replace(letras, u"\\1"_s);
        Pares pares;
        QVERIFY2(LerLinha(sem, pares) && pares.size() == 1, qPrintable(nota));
        const auto [ingles, original] = pares.front();
        const FaixaBiblica faixa = ConverterVersiculo(I, O, LivroDa(ingles), CapituloDa(ingles), VersiculoDa(ingles));
        const bool segue = Contem(faixa, LugarDa(original));
        QCOMPARE(segue, !NOTAS_NAO_SEGUIDAS.contains(nota));
        if (segue)
            seguidas << nota;
    }
    QCOMPARE(seguidas.size() + NOTAS_NAO_SEGUIDAS.size(), 6);
    QCOMPARE(ConverterVersiculo(I, O, 11, 18, 33), (FaixaBiblica{{18, 33}, {18, 33}}));
}

void TesteVersificacao::salmos_data()
{
    QTest::addColumn<Versificacao>("de");
    QTest::newRow("Inglesa -> Original") << I;
    QTest::newRow("Original -> Inglesa") << O;
}

// Book 19 agrees with versos_salmos (SemTitulos and Massoretica) on every verse of every psalm.
void TesteVersificacao::salmos()
{
    QFETCH(Versificacao, de);
    const Versificacao para = de == I ? O : I;
    const ContagemSalmos contagemDe = de == I ? ContagemSalmos::SemTitulos : ContagemSalmos::Massoretica;
    const ContagemSalmos contagemPara = de == I ? ContagemSalmos::Massoretica : ContagemSalmos::SemTitulos;
    QStringList diferentes;
    for (int salmo = 1; salmo <= SALMOS; ++salmo) {
        if (UltimoVersiculo(de, 19, salmo) != VersosDoSalmo(contagemDe, salmo))
            diferentes << u"Sl %1 tem %2 versos"_s.arg(salmo).arg(UltimoVersiculo(de, 19, salmo));
        for (int versiculo = 1; versiculo <= VersosDoSalmo(contagemDe, salmo) + 1; ++versiculo) {
            const FaixaVersos versos = ConverterVersoSalmo(contagemDe, contagemPara, salmo, versiculo);
            const FaixaBiblica esperada = versos == FaixaVersos{}
                ? FaixaBiblica{} : FaixaBiblica{{salmo, versos.primeiro}, {salmo, versos.ultimo}};
            const FaixaBiblica obtida = ConverterVersiculo(de, para, 19, salmo, versiculo);
            if (obtida != esperada)
                diferentes << u"Sl %1:%2 -> %3 (versos_salmos %4)"_s.arg(salmo).arg(versiculo)
                                  .arg(Texto(obtida), Texto(esperada));
        }
    }
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.mid(0, 30).join(u"; ")));
}

void TesteVersificacao::idaEVolta_data()
{
    QTest::addColumn<Versificacao>("de");
    QTest::newRow("Inglesa -> Original") << I;
    QTest::newRow("Original -> Inglesa") << O;
}

// Each verse lands on a range of the other numbering that exists and runs forwards, never behind
// the range of the verse before it; each verse of that range comes back to a range holding the
// first verse; and every verse of the other numbering is reached but those that have no
// counterpart (psalm titles, Ne 7:68, the KJV's 2 Co 13:14… whichever way).
void TesteVersificacao::idaEVolta()
{
    QFETCH(Versificacao, de);
    const Versificacao para = de == I ? O : I;
    QStringList erros;
    int semCorrespondente = 0;
    for (int livro = 1; livro <= LIVROS; ++livro) {
        std::set<std::pair<int, int>> alcancados;
        LugarBiblico anterior;
        for (int capitulo = 1; capitulo <= Capitulos(de, livro); ++capitulo) {
            for (int versiculo = 1; versiculo <= UltimoVersiculo(de, livro, capitulo); ++versiculo) {
                const FaixaBiblica faixa = ConverterVersiculo(de, para, livro, capitulo, versiculo);
                const QString lugar = Nome(livro, capitulo, versiculo);
                if (faixa == FaixaBiblica{}) {
                    ++semCorrespondente;
                    continue;
                }
                if (Antes(faixa.ultimo, faixa.primeiro) || faixa.primeiro.versiculo < 1
                    || faixa.ultimo.versiculo > UltimoVersiculo(para, livro, faixa.ultimo.capitulo))
                    erros << lugar + u" -> "_s + Texto(faixa);
                if (Antes(faixa.primeiro, anterior))
                    erros << lugar + u" volta atrás"_s;
                anterior = faixa.ultimo;
                for (const LugarBiblico &volta : VersosEntre(para, livro, faixa)) {
                    alcancados.insert({volta.capitulo, volta.versiculo});
                    const FaixaBiblica deVolta = ConverterVersiculo(para, de, livro, volta.capitulo, volta.versiculo);
                    if (!Contem(deVolta, {capitulo, versiculo}))
                        erros << u"%1 não volta de %2:%3"_s.arg(lugar).arg(volta.capitulo).arg(volta.versiculo);
                }
            }
            for (const int fora : {0, -1, UltimoVersiculo(de, livro, capitulo) + 1})
                if (ConverterVersiculo(de, para, livro, capitulo, fora) != FaixaBiblica{})
                    erros << Nome(livro, capitulo, fora) + u" fora do capítulo achou versos"_s;
        }
        for (int capitulo = 1; capitulo <= Capitulos(para, livro); ++capitulo)
            for (int versiculo = 1; versiculo <= UltimoVersiculo(para, livro, capitulo); ++versiculo)
                if (!alcancados.count({capitulo, versiculo})
                    && ConverterVersiculo(para, de, livro, capitulo, versiculo) != FaixaBiblica{})
                    erros << Nome(livro, capitulo, versiculo) + u" não é alcançado"_s;
        if (ConverterVersiculo(de, para, livro, Capitulos(de, livro) + 1, 1) != FaixaBiblica{})
            erros << Codigo(livro) + u" tem capítulo a mais"_s;
    }
    QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 30).join(u"; ")));
    // Inglesa: Ne 7:68 alone. Original: the 67 verses that are only a psalm's title (63 psalms,
    // four of them with two).
    QCOMPARE(semCorrespondente, de == I ? 1 : 67);
}

void TesteVersificacao::casos_data()
{
    QTest::addColumn<Versificacao>("de");
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulo");
    QTest::addColumn<int>("versiculo");
    QTest::addColumn<FaixaBiblica>("esperada");
    const struct {
        const char *nome;
        Versificacao de;
        int livro, capitulo, versiculo;
        FaixaBiblica esperada;
    } casos[] = {
        // Pentecost vigil, «Jl 3,1-5»: Joel 2:28-32; Joel's third chapter is the original fourth.
        {"Jl 3:1 original é 2:28", O, 29, 3, 1, {{2, 28}, {2, 28}}},
        {"Jl 3:5 original é 2:32", O, 29, 3, 5, {{2, 32}, {2, 32}}},
        {"Jl 2:28 inglês é 3:1", I, 29, 2, 28, {{3, 1}, {3, 1}}},
        {"Jl 2:27 não muda", I, 29, 2, 27, {{2, 27}, {2, 27}}},
        {"Jl 4:1 original é 3:1", O, 29, 4, 1, {{3, 1}, {3, 1}}},
        {"Jl 3:21 inglês é 4:21", I, 29, 3, 21, {{4, 21}, {4, 21}}},
        {"Jl 2:28 original não existe", O, 29, 2, 28, {}},
        {"Jl 4:1 inglês não existe", I, 29, 4, 1, {}},
        // «Ml 3,19-20a»: Malachi 4:1-2.
        {"Ml 3:19 original é 4:1", O, 39, 3, 19, {{4, 1}, {4, 1}}},
        {"Ml 3:24 original é 4:6", O, 39, 3, 24, {{4, 6}, {4, 6}}},
        {"Ml 4:1 inglês é 3:19", I, 39, 4, 1, {{3, 19}, {3, 19}}},
        {"Ml 3:18 não muda", I, 39, 3, 18, {{3, 18}, {3, 18}}},
        {"Ml 4:1 original não existe", O, 39, 4, 1, {}},
        // «Is 8,23b-9,3»: Isaiah 9:1-4.
        {"Is 8:23 original é 9:1", O, 23, 8, 23, {{9, 1}, {9, 1}}},
        {"Is 9:1 inglês é 8:23", I, 23, 9, 1, {{8, 23}, {8, 23}}},
        {"Is 9:1 original é 9:2", O, 23, 9, 1, {{9, 2}, {9, 2}}},
        {"Is 9:2 inglês é 9:1", I, 23, 9, 2, {{9, 1}, {9, 1}}},
        {"Is 9:3 original é 9:4", O, 23, 9, 3, {{9, 4}, {9, 4}}},
        // Advent, «Is 63,16b-17.19b; 64,2b-7»: the original 63:19 holds the English 64:1.
        {"Is 63:19 original é 63:19-64:1", O, 23, 63, 19, {{63, 19}, {64, 1}}},
        {"Is 64:1 inglês é 63:19", I, 23, 64, 1, {{63, 19}, {63, 19}}},
        {"Is 64:1 original é 64:2", O, 23, 64, 1, {{64, 2}, {64, 2}}},
        {"Is 64:7 original é 64:8", O, 23, 64, 7, {{64, 8}, {64, 8}}},
        // «Jn 2,3-10»: Jonah 2:2-9.
        {"Jn 1:17 inglês é 2:1", I, 32, 1, 17, {{2, 1}, {2, 1}}},
        {"Jn 2:1 original é 1:17", O, 32, 2, 1, {{1, 17}, {1, 17}}},
        {"Jn 2:3 original é 2:2", O, 32, 2, 3, {{2, 2}, {2, 2}}},
        {"Jn 2:10 original é 2:9", O, 32, 2, 10, {{2, 9}, {2, 9}}},
        {"Jn 2:11 original é 2:10", O, 32, 2, 11, {{2, 10}, {2, 10}}},
        // «Ne 3,33»: Nehemiah 4:1.
        {"Ne 3:33 original é 4:1", O, 16, 3, 33, {{4, 1}, {4, 1}}},
        {"Ne 4:1 inglês é 3:33", I, 16, 4, 1, {{3, 33}, {3, 33}}},
        {"Ne 4:1 original é 4:7", O, 16, 4, 1, {{4, 7}, {4, 7}}},
        {"Ne 7:68 inglês não está no hebraico", I, 16, 7, 68, {}},
        {"Ne 7:68 original é 7:69", O, 16, 7, 68, {{7, 69}, {7, 69}}},
        // Genesis 31:55 is the original 32:1.
        {"Gn 31:55 inglês é 32:1", I, 1, 31, 55, {{32, 1}, {32, 1}}},
        {"Gn 32:1 original é 31:55", O, 1, 32, 1, {{31, 55}, {31, 55}}},
        {"Gn 32:1 inglês é 32:2", I, 1, 32, 1, {{32, 2}, {32, 2}}},
        {"Gn 32:33 original é 32:32", O, 1, 32, 33, {{32, 32}, {32, 32}}},
        {"Gn 31:55 original não existe", O, 1, 31, 55, {}},
        // Exodus 8:1 is the original 7:26.
        {"Êx 8:1 inglês é 7:26", I, 2, 8, 1, {{7, 26}, {7, 26}}},
        {"Êx 7:26 original é 8:1", O, 2, 7, 26, {{8, 1}, {8, 1}}},
        {"Êx 8:1 original é 8:5", O, 2, 8, 1, {{8, 5}, {8, 5}}},
        // One English verse over two original chapters, and the splits.
        {"Nm 26:1 inglês é 25:19-26:1", I, 4, 26, 1, {{25, 19}, {26, 1}}},
        {"Nm 25:19 original é 26:1", O, 4, 25, 19, {{26, 1}, {26, 1}}},
        {"1 Sm 20:42 inglês é 20:42-21:1", I, 9, 20, 42, {{20, 42}, {21, 1}}},
        {"1 Sm 21:1 original é 20:42", O, 9, 21, 1, {{20, 42}, {20, 42}}},
        {"1 Sm 21:2 original é 21:1", O, 9, 21, 2, {{21, 1}, {21, 1}}},
        {"1 Rs 18:34 não muda", O, 11, 18, 34, {{18, 34}, {18, 34}}},
        {"1 Rs 22:43 inglês é 22:43-44", I, 11, 22, 43, {{22, 43}, {22, 44}}},
        {"1 Rs 22:44 original é 22:43", O, 11, 22, 44, {{22, 43}, {22, 43}}},
        {"1 Rs 22:54 original é 22:53", O, 11, 22, 54, {{22, 53}, {22, 53}}},
        {"1 Cr 12:4 inglês é 12:4-5", I, 13, 12, 4, {{12, 4}, {12, 5}}},
        {"1 Cr 12:5 original é 12:4", O, 13, 12, 5, {{12, 4}, {12, 4}}},
        // The New Testament: the KJV against the Greek text.
        {"2 Co 13:14 inglês é 13:13", I, 47, 13, 14, {{13, 13}, {13, 13}}},
        {"2 Co 13:13 original é 13:14", O, 47, 13, 13, {{13, 14}, {13, 14}}},
        {"2 Co 13:13 inglês é 13:12", I, 47, 13, 13, {{13, 12}, {13, 12}}},
        {"2 Co 13:12 original é 13:12-13", O, 47, 13, 12, {{13, 12}, {13, 13}}},
        {"2 Co 13:14 original não existe", O, 47, 13, 14, {}},
        {"3 Jo 14 inglês é 14-15", I, 64, 1, 14, {{1, 14}, {1, 15}}},
        {"3 Jo 15 original é 14", O, 64, 1, 15, {{1, 14}, {1, 14}}},
        {"3 Jo 14 original é 14", O, 64, 1, 14, {{1, 14}, {1, 14}}},
        {"3 Jo 15 inglês não existe", I, 64, 1, 15, {}},
        {"Ap 12:17 não muda", I, 66, 12, 17, {{12, 17}, {12, 17}}},
        {"Ap 12:18 original é 13:1", O, 66, 12, 18, {{13, 1}, {13, 1}}},
        {"Ap 13:1 inglês é 12:18-13:1", I, 66, 13, 1, {{12, 18}, {13, 1}}},
        {"Ap 13:1 original é 13:1", O, 66, 13, 1, {{13, 1}, {13, 1}}},
        {"Ap 12:18 inglês não existe", I, 66, 12, 18, {}},
        {"Rm 16:25 não muda", O, 45, 16, 25, {{16, 25}, {16, 25}}},
        {"Rm 16:27 não muda", I, 45, 16, 27, {{16, 27}, {16, 27}}},
        {"Rm 14:24 não existe", O, 45, 14, 24, {}},
        {"At 19:41 inglês é 19:40", I, 44, 19, 41, {{19, 40}, {19, 40}}},
        {"At 19:40 original é 19:40-41", O, 44, 19, 40, {{19, 40}, {19, 41}}},
        {"At 19:41 original não existe", O, 44, 19, 41, {}},
        {"Jo 3:16 não muda", O, 43, 3, 16, {{3, 16}, {3, 16}}},
        // The Psalms, as versos_salmos has them.
        {"Sl 51:1 inglês é 51:3", I, 19, 51, 1, {{51, 3}, {51, 3}}},
        {"Sl 51:3 original é 51:1", O, 19, 51, 3, {{51, 1}, {51, 1}}},
        {"Sl 51:1 original é só título", O, 19, 51, 1, {}},
        {"Sl 51:2 original é só título", O, 19, 51, 2, {}},
        {"Sl 13:6 original é 13:5-6", O, 19, 13, 6, {{13, 5}, {13, 6}}},
        {"Sl 23:1 não muda", O, 19, 23, 1, {{23, 1}, {23, 1}}},
        // Outside the chapters and the books.
        {"versículo 0", I, 29, 2, 0, {}},
        {"versículo negativo", O, 29, 3, -1, {}},
        {"capítulo 0", I, 29, 0, 1, {}},
        {"capítulo negativo", O, 1, -2, 1, {}},
        {"Jl 2:33 inglês não existe", I, 29, 2, 33, {}},
        {"Gn 51:1 não existe", O, 1, 51, 1, {}},
        {"livro 0 guarda o número", I, 0, 3, 1, {{3, 1}, {3, 1}}},
        {"livro negativo guarda o número", O, -1, 3, 1, {{3, 1}, {3, 1}}},
        {"Tobias guarda o número", O, 67, 3, 5, {{3, 5}, {3, 5}}},
        {"II Macabeus guarda o número", I, 78, 7, 42, {{7, 42}, {7, 42}}},
        {"livro 79 guarda o número", I, 79, 1, 1, {{1, 1}, {1, 1}}},
        {"livro fora, versículo 0", O, 67, 3, 0, {}},
        {"livro fora, capítulo 0", I, 70, 0, 1, {}},
    };
    for (const auto &caso : casos)
        QTest::newRow(caso.nome) << caso.de << caso.livro << caso.capitulo << caso.versiculo << caso.esperada;
}

void TesteVersificacao::casos()
{
    QFETCH(Versificacao, de);
    QFETCH(int, livro);
    QFETCH(int, capitulo);
    QFETCH(int, versiculo);
    QFETCH(FaixaBiblica, esperada);
    const Versificacao para = de == I ? O : I;
    QCOMPARE(ConverterVersiculo(de, para, livro, capitulo, versiculo), esperada);
    // The same numbering gives the verse back, where it exists.
    const LugarBiblico lugar{capitulo, versiculo};
    const bool comum = livro >= 1 && livro <= LIVROS;
    const bool existe = comum ? versiculo >= 1 && versiculo <= UltimoVersiculo(de, livro, capitulo)
                              : capitulo >= 1 && versiculo >= 1;
    const FaixaBiblica mesma = existe ? FaixaBiblica{lugar, lugar} : FaixaBiblica{};
    QCOMPARE(ConverterVersiculo(de, de, livro, capitulo, versiculo), mesma);
}

// A chapter said not to differ keeps every verse and its count; one said to differ has a verse,
// in one numbering or the other, that does not land on itself alone.
void TesteVersificacao::capitulosQueDiferem()
{
    QStringList erros;
    int diferem = 0;
    for (int livro = 1; livro <= LIVROS; ++livro) {
        const int capitulos = std::max(Capitulos(I, livro), Capitulos(O, livro));
        for (int capitulo = 1; capitulo <= capitulos; ++capitulo) {
            bool muda = UltimoVersiculo(I, livro, capitulo) != UltimoVersiculo(O, livro, capitulo);
            for (const Versificacao de : {I, O})
                for (int versiculo = 1; versiculo <= UltimoVersiculo(de, livro, capitulo); ++versiculo) {
                    const LugarBiblico lugar{capitulo, versiculo};
                    const FaixaBiblica faixa = ConverterVersiculo(de, de == I ? O : I, livro, capitulo, versiculo);
                    muda = muda || faixa != FaixaBiblica{lugar, lugar};
                }
            diferem += muda ? 1 : 0;
            if (VersificacaoDifere(livro, capitulo) != muda)
                erros << u"%1 %2"_s.arg(Codigo(livro)).arg(capitulo);
        }
        const bool livroMuda = VersificacaoDifere(livro, 0);
        bool algumCapitulo = false;
        for (int capitulo = 1; capitulo <= capitulos; ++capitulo)
            algumCapitulo = algumCapitulo || VersificacaoDifere(livro, capitulo);
        if (livroMuda != algumCapitulo)
            erros << Codigo(livro) + u" inteiro"_s;
    }
    QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u"; ")));
    QCOMPARE(diferem, 148);
}

void TesteVersificacao::diferencas_data()
{
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulo");
    QTest::addColumn<bool>("difere");
    QTest::newRow("Joel inteiro") << 29 << 0 << true;
    QTest::newRow("Joel 1") << 29 << 1 << false;
    QTest::newRow("Joel 4, só no original") << 29 << 4 << true;
    QTest::newRow("Malaquias 4, só no inglês") << 39 << 4 << true;
    QTest::newRow("Rute inteiro") << 8 << 0 << false;
    QTest::newRow("Sl 23") << 19 << 23 << false;
    QTest::newRow("Sl 51") << 19 << 51 << true;
    QTest::newRow("Is 63") << 23 << 63 << true;
    QTest::newRow("1 Rs 18") << 11 << 18 << false;
    QTest::newRow("Mateus inteiro") << 40 << 0 << false;
    QTest::newRow("Romanos 16") << 45 << 16 << false;
    QTest::newRow("Apocalipse 12") << 66 << 12 << true;
    QTest::newRow("Apocalipse 13") << 66 << 13 << true;
    QTest::newRow("livro 0") << 0 << 0 << false;
    QTest::newRow("Tobias") << 67 << 1 << false;
    QTest::newRow("capítulo fora do livro") << 29 << 9 << false;
}

void TesteVersificacao::diferencas()
{
    QFETCH(int, livro);
    QFETCH(int, capitulo);
    QFETCH(bool, difere);
    QCOMPARE(VersificacaoDifere(livro, capitulo), difere);
}

void TesteVersificacao::ultimoVersiculo_data()
{
    QTest::addColumn<Versificacao>("versificacao");
    QTest::addColumn<int>("livro");
    QTest::addColumn<int>("capitulo");
    QTest::addColumn<int>("ultimo");
    QTest::newRow("Jl 2 inglês") << I << 29 << 2 << 32;
    QTest::newRow("Jl 2 original") << O << 29 << 2 << 27;
    QTest::newRow("Jl 3 original") << O << 29 << 3 << 5;
    QTest::newRow("Jl 4 original") << O << 29 << 4 << 21;
    QTest::newRow("Jl 4 inglês") << I << 29 << 4 << 0;
    QTest::newRow("Ml 4 inglês") << I << 39 << 4 << 6;
    QTest::newRow("Ml 4 original") << O << 39 << 4 << 0;
    QTest::newRow("Ml 3 original") << O << 39 << 3 << 24;
    QTest::newRow("Sl 119") << O << 19 << 119 << 176;
    QTest::newRow("Sl 151") << I << 19 << 151 << 0;
    QTest::newRow("3 Jo inglês") << I << 64 << 1 << 14;
    QTest::newRow("3 Jo original") << O << 64 << 1 << 15;
    QTest::newRow("Ap 22") << O << 66 << 22 << 21;
    QTest::newRow("capítulo 0") << I << 1 << 0 << 0;
    QTest::newRow("livro 0") << I << 0 << 1 << 0;
    QTest::newRow("Tobias") << O << 67 << 1 << 0;
}

void TesteVersificacao::ultimoVersiculo()
{
    QFETCH(Versificacao, versificacao);
    QFETCH(int, livro);
    QFETCH(int, capitulo);
    QFETCH(int, ultimo);
    QCOMPARE(UltimoVersiculo(versificacao, livro, capitulo), ultimo);
}

QTEST_APPLESS_MAIN(TesteVersificacao)
#include "tst_versificacao.moc"
