// The Psalms' verse alignment, over all 150 psalms: the counts against SWORD's versifications and
// the program's two Bibles, every Hebrew verse against two published alignments (Paratext's eng.vrs and
// the Copenhagen Alliance's eng.json, their psalm lines kept in tests/dados/versificacao/), round
// trips and order between every pair of countings, and the cases a reader meets.
#include "apoio/dados_teste.h"
#include "referencia/versos_salmos.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <versificationmgr.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

// «{5,6}» in QCOMPARE's messages.
char *toString(const FaixaVersos &faixa)
{
    return qstrdup(QByteArray::number(faixa.primeiro) + ',' + QByteArray::number(faixa.ultimo));
}

namespace {

constexpr int SALMOS = 150;
constexpr std::array CONTAGENS = {ContagemSalmos::SemTitulos, ContagemSalmos::Massoretica, ContagemSalmos::Catholic2};

const char *NomeDaContagem(ContagemSalmos contagem)
{
    switch (contagem) {
    case ContagemSalmos::SemTitulos: return "SemTitulos";
    case ContagemSalmos::Massoretica: return "Massoretica";
    case ContagemSalmos::Catholic2: return "Catholic2";
    }
    return "?";
}

// The verses of each psalm in one of libsword's built-in versifications (index 0 unused).
std::array<int, SALMOS + 1> ContagemSword(const char *sistema)
{
    std::array<int, SALMOS + 1> versos{};
    const sword::VersificationMgr::System *versificacao =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(sistema);
    if (!versificacao)
        qFatal("A libsword não tem a versificação %s", sistema);
    // getBookNumberByOSISName counts from 1, getBook from 0.
    const sword::VersificationMgr::Book *salmos = versificacao->getBook(versificacao->getBookNumberByOSISName("Ps") - 1);
    if (!salmos || salmos->getChapterMax() != SALMOS)
        qFatal("Salmos fora do esperado na versificação %s", sistema);
    for (int salmo = 1; salmo <= SALMOS; ++salmo)
        versos[salmo] = salmos->getVerseMax(salmo);
    return versos;
}

// A published alignment of one English (KJV-like) psalm with the Hebrew: for each English verse
// (0, the title, to the last) the Hebrew verses that hold it.
using DestinosIngles = std::vector<std::vector<int>>;

struct AlinhamentoPublicado {
    std::array<int, SALMOS + 1> versosIngles{};
    std::array<DestinosIngles, SALMOS + 1> destinos;
};

struct Referencia {
    int salmo = 0;
    int primeiro = 0;
    int ultimo = 0;
};

// «PSA 51:1-19» or «PSA 51:0»; salmo 0 when the text is not a psalm reference.
Referencia LerReferenciaPsa(const QString &texto)
{
    static const QRegularExpression padrao(u"^PSA (\\d+):(\\d+)(?:-(\\d+))?$"_s);
    const QRegularExpressionMatch achado = padrao.match(texto.trimmed());
    if (!achado.hasMatch())
        return {};
    const int primeiro = achado.captured(2).toInt();
    return {achado.captured(1).toInt(), primeiro, achado.hasCaptured(3) ? achado.captured(3).toInt() : primeiro};
}

// Starts every English verse on the Hebrew verse of the same number, as both formats do for the
// verses they do not name.
void IniciarIdentidade(AlinhamentoPublicado &alinhamento)
{
    for (int salmo = 1; salmo <= SALMOS; ++salmo) {
        alinhamento.destinos[salmo].assign(alinhamento.versosIngles[salmo] + 1, {});
        for (int verso = 1; verso <= alinhamento.versosIngles[salmo]; ++verso)
            alinhamento.destinos[salmo][verso] = {verso};
    }
}

// One mapping line, English = Hebrew: equal ranges pair verse by verse; one verse against a range
// takes all of it. The first line that names an English verse replaces its own number; a later
// one adds to it («PSA 51:0 = PSA 51:1» then «PSA 51:0 = PSA 51:2»).
bool Mapear(AlinhamentoPublicado &alinhamento, QHash<qint64, bool> &nomeados, const Referencia &ingles,
            const Referencia &hebraico)
{
    if (ingles.salmo < 1 || ingles.salmo > SALMOS || ingles.salmo != hebraico.salmo
        || ingles.ultimo > alinhamento.versosIngles[ingles.salmo])
        return false;
    const int tamanhoIngles = ingles.ultimo - ingles.primeiro + 1;
    const int tamanhoHebraico = hebraico.ultimo - hebraico.primeiro + 1;
    if (tamanhoIngles != tamanhoHebraico && tamanhoIngles != 1 && tamanhoHebraico != 1)
        return false;
    for (int i = 0; i < std::max(tamanhoIngles, tamanhoHebraico); ++i) {
        const int verso = ingles.primeiro + std::min(i, tamanhoIngles - 1);
        const int destino = hebraico.primeiro + std::min(i, tamanhoHebraico - 1);
        std::vector<int> &destinos = alinhamento.destinos[ingles.salmo][verso];
        const qint64 chave = qint64(ingles.salmo) * 1000 + verso;
        if (!nomeados.value(chave)) {
            destinos.clear();
            nomeados.insert(chave, true);
        }
        destinos.push_back(destino);
    }
    return true;
}

QByteArray LerFixture(const QString &relativo)
{
    QFile arquivo(dados_teste::Fixture(relativo));
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("Arquivo de teste ilegível: %s", qPrintable(relativo));
    return arquivo.readAll();
}

// Paratext's .vrs lines: «PSA 1:6 2:12 …» gives the English counts, «PSA 3:0-8 = PSA 3:1-9» a mapping.
AlinhamentoPublicado LerVrs(const QString &relativo)
{
    AlinhamentoPublicado alinhamento;
    const QStringList linhas = QString::fromUtf8(LerFixture(relativo)).split(u'\n');
    for (const QString &linha : linhas) {
        if (!linha.startsWith(u"PSA ") || linha.contains(u'='))
            continue;
        const QStringList capitulos = linha.mid(4).simplified().split(u' ');
        for (const QString &capitulo : capitulos) {
            const QStringList partes = capitulo.split(u':');
            const int salmo = partes.value(0).toInt();
            if (salmo >= 1 && salmo <= SALMOS)
                alinhamento.versosIngles[salmo] = partes.value(1).toInt();
        }
    }
    IniciarIdentidade(alinhamento);
    QHash<qint64, bool> nomeados;
    for (const QString &linha : linhas) {
        const QString limpa = linha.section(u'#', 0, 0).trimmed();
        if (!limpa.contains(u'='))
            continue;
        const Referencia ingles = LerReferenciaPsa(limpa.section(u'=', 0, 0));
        if (!Mapear(alinhamento, nomeados, ingles, LerReferenciaPsa(limpa.section(u'=', 1))))
            qFatal("Linha ilegível em %s: %s", qPrintable(relativo), qPrintable(linha));
    }
    return alinhamento;
}

// The Copenhagen Alliance's JSON: maxVerses.PSA, and mappedVerses «"PSA 3:0-8": "PSA 3:1-9"».
AlinhamentoPublicado LerJson(const QString &relativo)
{
    AlinhamentoPublicado alinhamento;
    const QJsonObject raiz = QJsonDocument::fromJson(LerFixture(relativo)).object();
    const QJsonArray contagens = raiz.value(u"maxVerses").toObject().value(u"PSA").toArray();
    if (contagens.size() != SALMOS)
        qFatal("%s não tem os 150 salmos", qPrintable(relativo));
    for (int salmo = 1; salmo <= SALMOS; ++salmo)
        alinhamento.versosIngles[salmo] = contagens.at(salmo - 1).toString().toInt();
    IniciarIdentidade(alinhamento);
    QHash<qint64, bool> nomeados;
    const QJsonObject mapeados = raiz.value(u"mappedVerses").toObject();
    for (auto item = mapeados.begin(); item != mapeados.end(); ++item) {
        // Older copies give the target as a string, newer ones as a list of strings.
        const QJsonValue valor = item.value();
        const QString destino = valor.isArray() ? valor.toArray().at(0).toString() : valor.toString();
        if (!Mapear(alinhamento, nomeados, LerReferenciaPsa(item.key()), LerReferenciaPsa(destino)))
            qFatal("Entrada ilegível em %s: %s", qPrintable(relativo), qPrintable(item.key()));
    }
    return alinhamento;
}

FaixaVersos Extremos(const std::vector<int> &versos)
{
    if (versos.empty())
        return {};
    const auto [menor, maior] = std::minmax_element(versos.begin(), versos.end());
    return {*menor, *maior};
}

bool Contem(const FaixaVersos &faixa, int verso)
{
    return faixa.primeiro <= verso && verso <= faixa.ultimo;
}

QString Lugar(ContagemSalmos contagem, int salmo, int verso)
{
    return u"%1 %2:%3"_s.arg(QLatin1StringView(NomeDaContagem(contagem))).arg(salmo).arg(verso);
}

} // namespace

class TesteVersosSalmos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contagens_data();
    void contagens();
    void contagemDasBibliasDoPrograma_data();
    void contagemDasBibliasDoPrograma();
    void alinhamentoPublicado_data();
    void alinhamentoPublicado();
    void idaEVolta_data();
    void idaEVolta();
    void casos_data();
    void casos();
    void titulos_data();
    void titulos();
};

void TesteVersosSalmos::contagens_data()
{
    QTest::addColumn<ContagemSalmos>("contagem");
    QTest::addColumn<QString>("sistemaSword");
    QTest::newRow("sem títulos = KJV") << ContagemSalmos::SemTitulos << u"KJV"_s;
    QTest::newRow("massorética = Leningrad") << ContagemSalmos::Massoretica << u"Leningrad"_s;
    QTest::newRow("Catholic2") << ContagemSalmos::Catholic2 << u"Catholic2"_s;
}

void TesteVersosSalmos::contagens()
{
    QFETCH(ContagemSalmos, contagem);
    QFETCH(QString, sistemaSword);
    const std::array<int, SALMOS + 1> sword = ContagemSword(qPrintable(sistemaSword));
    QStringList diferentes;
    for (int salmo = 1; salmo <= SALMOS; ++salmo)
        if (VersosDoSalmo(contagem, salmo) != sword[salmo])
            diferentes << u"Sl %1: %2, a SWORD %3"_s.arg(salmo).arg(VersosDoSalmo(contagem, salmo)).arg(sword[salmo]);
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(u"; ")));
    QCOMPARE(VersosDoSalmo(contagem, 0), 0);
    QCOMPARE(VersosDoSalmo(contagem, 151), 0);
    QCOMPARE(VersosDoSalmo(contagem, -1), 0);
}

void TesteVersosSalmos::contagemDasBibliasDoPrograma_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("Bíblia Livre") << u"biblia-livre.tsv"_s;
    QTest::newRow("Almeida 1911") << u"biblia-alm1911.tsv"_s;
}

// The two Bibles the program ships number the psalms without titles, as the KJV: the last verse
// of each psalm is the KJV's. (The Bíblia Livre's Sl 46:3 is missing, its text being in 46:2, as
// data/README.md says: the highest number counts, not the lines.)
void TesteVersosSalmos::contagemDasBibliasDoPrograma()
{
    QFETCH(QString, texto);
    QFile arquivo(dados_teste::Texto(texto));
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    std::array<int, SALMOS + 1> ultimo{};
    while (!arquivo.atEnd()) {
        const QList<QByteArray> campos = arquivo.readLine().split('\t');
        if (campos.size() < 4 || campos[0] != "19")
            continue;
        const int salmo = campos[1].toInt();
        QVERIFY2(salmo >= 1 && salmo <= SALMOS, campos[1].constData());
        ultimo[salmo] = std::max(ultimo[salmo], campos[2].toInt());
    }
    QStringList diferentes;
    for (int salmo = 1; salmo <= SALMOS; ++salmo)
        if (ultimo[salmo] != VersosDoSalmo(ContagemSalmos::SemTitulos, salmo))
            diferentes << u"Sl %1: %2 versos"_s.arg(salmo).arg(ultimo[salmo]);
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(u"; ")));
}

void TesteVersosSalmos::alinhamentoPublicado_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("Paratext eng.vrs") << u"versificacao/eng-salmos.vrs"_s;
    QTest::newRow("Copenhagen eng.json") << u"versificacao/eng-salmos.json"_s;
}

// Every verse of every psalm, both ways between the Hebrew and the KJV, as the published table
// has it. The Hebrew verses no English verse (title aside) lands on are the title's.
void TesteVersosSalmos::alinhamentoPublicado()
{
    QFETCH(QString, fixture);
    const AlinhamentoPublicado publicado = fixture.endsWith(u".json") ? LerJson(fixture) : LerVrs(fixture);
    const std::array<int, SALMOS + 1> leningrad = ContagemSword("Leningrad");
    QStringList diferentes;
    int comparados = 0;
    for (int salmo = 1; salmo <= SALMOS; ++salmo) {
        const int versosIngles = publicado.versosIngles[salmo];
        if (versosIngles != VersosDoSalmo(ContagemSalmos::SemTitulos, salmo))
            diferentes << u"Sl %1 tem %2 versos em inglês"_s.arg(salmo).arg(versosIngles);
        // English to Hebrew.
        std::vector<std::vector<int>> origens(leningrad[salmo] + 1);
        for (int verso = 0; verso <= versosIngles; ++verso) {
            for (const int destino : publicado.destinos[salmo][verso]) {
                if (destino < 1 || destino > leningrad[salmo])
                    diferentes << u"Sl %1:%2 vai a %3, fora do hebraico"_s.arg(salmo).arg(verso).arg(destino);
                else if (verso > 0)
                    origens[destino].push_back(verso);
            }
            if (verso == 0)
                continue;
            const FaixaVersos esperada = Extremos(publicado.destinos[salmo][verso]);
            const FaixaVersos obtida = ConverterVersoSalmo(ContagemSalmos::SemTitulos, ContagemSalmos::Massoretica, salmo, verso);
            ++comparados;
            if (obtida != esperada)
                diferentes << u"%1 -> %2,%3 (publicado %4,%5)"_s.arg(Lugar(ContagemSalmos::SemTitulos, salmo, verso))
                                  .arg(obtida.primeiro).arg(obtida.ultimo).arg(esperada.primeiro).arg(esperada.ultimo);
        }
        // Hebrew to English.
        int titulo = 0;
        for (int verso = 1; verso <= leningrad[salmo]; ++verso) {
            const FaixaVersos esperada = Extremos(origens[verso]);
            if (esperada == FaixaVersos{} && verso == titulo + 1)
                titulo = verso;
            const FaixaVersos obtida = ConverterVersoSalmo(ContagemSalmos::Massoretica, ContagemSalmos::SemTitulos, salmo, verso);
            ++comparados;
            if (obtida != esperada)
                diferentes << u"%1 -> %2,%3 (publicado %4,%5)"_s.arg(Lugar(ContagemSalmos::Massoretica, salmo, verso))
                                  .arg(obtida.primeiro).arg(obtida.ultimo).arg(esperada.primeiro).arg(esperada.ultimo);
        }
        if (titulo != VersosDeTitulo(ContagemSalmos::Massoretica, salmo))
            diferentes << u"Sl %1: título de %2 versos no hebraico publicado"_s.arg(salmo).arg(titulo);
    }
    QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(u"; ")));
    // 2,461 English verses and 2,527 Hebrew ones.
    QCOMPARE(comparados, 2461 + 2527);
}

void TesteVersosSalmos::idaEVolta_data()
{
    QTest::addColumn<ContagemSalmos>("de");
    QTest::addColumn<ContagemSalmos>("para");
    for (const ContagemSalmos de : CONTAGENS)
        for (const ContagemSalmos para : CONTAGENS)
            QTest::addRow("%s -> %s", NomeDaContagem(de), NomeDaContagem(para)) << de << para;
}

// Each verse lands on a range of the other counting that runs forwards, never behind the range
// of the verse before it; each verse of that range comes back to a range holding the first
// verse; only a title goes nowhere, and every verse of the other counting is reached unless it
// is a title the first counting does not number.
void TesteVersosSalmos::idaEVolta()
{
    QFETCH(ContagemSalmos, de);
    QFETCH(ContagemSalmos, para);
    QStringList erros;
    for (int salmo = 1; salmo <= SALMOS; ++salmo) {
        const int versosDe = VersosDoSalmo(de, salmo);
        const int versosPara = VersosDoSalmo(para, salmo);
        std::vector<bool> alcancados(versosPara + 1, false);
        int anterior = 0;
        for (int verso = 1; verso <= versosDe; ++verso) {
            const FaixaVersos faixa = ConverterVersoSalmo(de, para, salmo, verso);
            const QString lugar = Lugar(de, salmo, verso);
            if (faixa == FaixaVersos{}) {
                if (verso > VersosDeTitulo(de, salmo))
                    erros << lugar + u" não tem correspondente"_s;
                continue;
            }
            if (faixa.primeiro < 1 || faixa.primeiro > faixa.ultimo || faixa.ultimo > versosPara)
                erros << u"%1 -> %2,%3"_s.arg(lugar).arg(faixa.primeiro).arg(faixa.ultimo);
            if (faixa.primeiro < anterior)
                erros << lugar + u" volta atrás"_s;
            if (para == ContagemSalmos::SemTitulos && verso <= VersosDeTitulo(de, salmo))
                erros << lugar + u" é título e achou versos"_s;
            anterior = faixa.ultimo;
            for (int volta = std::max(faixa.primeiro, 1); volta <= std::min(faixa.ultimo, versosPara); ++volta) {
                alcancados[volta] = true;
                if (!Contem(ConverterVersoSalmo(para, de, salmo, volta), verso))
                    erros << u"%1 não volta de %2"_s.arg(lugar, Lugar(para, salmo, volta));
            }
        }
        for (int verso = 1; verso <= versosPara; ++verso)
            if (!alcancados[verso] && ConverterVersoSalmo(para, de, salmo, verso) != FaixaVersos{})
                erros << Lugar(para, salmo, verso) + u" não é alcançado"_s;
        // Outside the psalm, nothing.
        for (const int fora : {0, -1, versosDe + 1})
            if (ConverterVersoSalmo(de, para, salmo, fora) != FaixaVersos{})
                erros << Lugar(de, salmo, fora) + u" fora do salmo achou versos"_s;
    }
    QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 20).join(u"; ")));
}

void TesteVersosSalmos::casos_data()
{
    QTest::addColumn<ContagemSalmos>("de");
    QTest::addColumn<ContagemSalmos>("para");
    QTest::addColumn<int>("salmo");
    QTest::addColumn<int>("versiculo");
    QTest::addColumn<FaixaVersos>("esperada");
    constexpr ContagemSalmos K = ContagemSalmos::SemTitulos;
    constexpr ContagemSalmos M = ContagemSalmos::Massoretica;
    constexpr ContagemSalmos C = ContagemSalmos::Catholic2;
    const struct { const char *nome; ContagemSalmos de, para; int salmo, versiculo; FaixaVersos esperada; } casos[] = {
        // Psalm 51: two verses of title in the Hebrew.
        {"Sl 51:3 hebraico é 51:1", M, K, 51, 3, {1, 1}},
        {"Sl 51:1 hebraico é só título", M, K, 51, 1, {0, 0}},
        {"Sl 51:2 hebraico é só título", M, K, 51, 2, {0, 0}},
        {"Sl 51:1 sem títulos é 51:3", K, M, 51, 1, {3, 3}},
        {"Sl 51:19 sem títulos é 51:21", K, M, 51, 19, {21, 21}},
        {"Sl 51:21 hebraico, o último", M, K, 51, 21, {19, 19}},
        {"Sl 51:2 Catholic2 é 51:2 hebraico", C, M, 51, 2, {2, 2}},
        // Psalm 13: the same count, shifted, the last two KJV verses in one.
        {"Sl 13:1 hebraico é só título", M, K, 13, 1, {0, 0}},
        {"Sl 13:2 hebraico é 13:1", M, K, 13, 2, {1, 1}},
        {"Sl 13:4 sem títulos é 13:5", K, M, 13, 4, {5, 5}},
        {"Sl 13:5 sem títulos é 13:6", K, M, 13, 5, {6, 6}},
        {"Sl 13:6 sem títulos é 13:6", K, M, 13, 6, {6, 6}},
        {"Sl 13:6 hebraico é 13:5-6", M, K, 13, 6, {5, 6}},
        {"Sl 13:6 Catholic2 é 13:5-6", C, K, 13, 6, {5, 6}},
        {"Sl 13:6 Catholic2 é 13:6 hebraico", C, M, 13, 6, {6, 6}},
        // Psalm 50: the title inside Hebrew verse 1, a verse of its own in Catholic2.
        {"Sl 50:1 hebraico é 50:1", M, K, 50, 1, {1, 1}},
        {"Sl 50:23 hebraico é 50:23", M, K, 50, 23, {23, 23}},
        {"Sl 50:1 hebraico é 50:1-2 Catholic2", M, C, 50, 1, {1, 2}},
        {"Sl 50:2 hebraico é 50:3 Catholic2", M, C, 50, 2, {3, 3}},
        {"Sl 50:1 Catholic2 é só título", C, K, 50, 1, {0, 0}},
        {"Sl 50:1 Catholic2 está no 50:1 hebraico", C, M, 50, 1, {1, 1}},
        {"Sl 50:2 Catholic2 é 50:1", C, K, 50, 2, {1, 1}},
        {"Sl 50:24 Catholic2 é 50:23", C, K, 50, 24, {23, 23}},
        {"Sl 50:23 sem títulos é 50:24 Catholic2", K, C, 50, 23, {24, 24}},
        // Psalm 101, like 50.
        {"Sl 101:1 hebraico é 101:1", M, K, 101, 1, {1, 1}},
        {"Sl 101:1 hebraico é 101:1-2 Catholic2", M, C, 101, 1, {1, 2}},
        {"Sl 101:9 Catholic2 é 101:8", C, K, 101, 9, {8, 8}},
        {"Sl 101:8 hebraico é 101:9 Catholic2", M, C, 101, 8, {9, 9}},
        // Psalm 3: one verse of title everywhere but the KJV.
        {"Sl 3:1 hebraico é só título", M, K, 3, 1, {0, 0}},
        {"Sl 3:2 hebraico é 3:1", M, K, 3, 2, {1, 1}},
        {"Sl 3:8 sem títulos é 3:9", K, M, 3, 8, {9, 9}},
        {"Sl 3:9 Catholic2 é 3:9 hebraico", C, M, 3, 9, {9, 9}},
        // The boundary of Psalms 9 (with a title) and 10 (without).
        {"Sl 9:21 hebraico é 9:20", M, K, 9, 21, {20, 20}},
        {"Sl 9:20 sem títulos é 9:21", K, M, 9, 20, {21, 21}},
        {"Sl 9:22 hebraico não existe", M, K, 9, 22, {0, 0}},
        {"Sl 9:21 sem títulos não existe", K, M, 9, 21, {0, 0}},
        {"Sl 10:1 hebraico é 10:1", M, K, 10, 1, {1, 1}},
        {"Sl 10:18 sem títulos é 10:18", K, M, 10, 18, {18, 18}},
        {"Sl 10:19 não existe", K, M, 10, 19, {0, 0}},
        // Psalm 23, the title inside verse 1 in every counting.
        {"Sl 23:1 hebraico é 23:1", M, K, 23, 1, {1, 1}},
        {"Sl 23:6 Catholic2 é 23:6", C, K, 23, 6, {6, 6}},
        // The longest psalm and the last one: no title.
        {"Sl 119:1", M, K, 119, 1, {1, 1}},
        {"Sl 119:176", K, C, 119, 176, {176, 176}},
        {"Sl 119:177 não existe", K, M, 119, 177, {0, 0}},
        {"Sl 150:6", M, K, 150, 6, {6, 6}},
        {"Sl 150:7 não existe", M, K, 150, 7, {0, 0}},
        // The same counting gives the verse back, inside the psalm only.
        {"mesma contagem", M, M, 51, 1, {1, 1}},
        {"mesma contagem, fora do salmo", K, K, 51, 20, {0, 0}},
        // Outside the Psalter, or before verse 1.
        {"salmo 0", K, M, 0, 1, {0, 0}},
        {"salmo 151", M, K, 151, 1, {0, 0}},
        {"salmo negativo", C, K, -3, 1, {0, 0}},
        {"versículo 0", K, M, 23, 0, {0, 0}},
        {"versículo negativo", M, K, 23, -1, {0, 0}},
    };
    for (const auto &caso : casos)
        QTest::newRow(caso.nome) << caso.de << caso.para << caso.salmo << caso.versiculo << caso.esperada;
}

void TesteVersosSalmos::casos()
{
    QFETCH(ContagemSalmos, de);
    QFETCH(ContagemSalmos, para);
    QFETCH(int, salmo);
    QFETCH(int, versiculo);
    QFETCH(FaixaVersos, esperada);
    QCOMPARE(ConverterVersoSalmo(de, para, salmo, versiculo), esperada);
}

void TesteVersosSalmos::titulos_data()
{
    QTest::addColumn<ContagemSalmos>("contagem");
    QTest::addColumn<int>("salmo");
    QTest::addColumn<int>("titulo");
    constexpr ContagemSalmos K = ContagemSalmos::SemTitulos;
    constexpr ContagemSalmos M = ContagemSalmos::Massoretica;
    constexpr ContagemSalmos C = ContagemSalmos::Catholic2;
    const struct { const char *nome; ContagemSalmos contagem; int salmo, titulo; } casos[] = {
        {"sem títulos nunca", K, 51, 0},
        {"Sl 3 hebraico", M, 3, 1},
        {"Sl 13 hebraico", M, 13, 1},
        {"Sl 13 Catholic2", C, 13, 1},
        {"Sl 23 hebraico, título no versículo 1", M, 23, 0},
        {"Sl 50 hebraico, título no versículo 1", M, 50, 0},
        {"Sl 50 Catholic2", C, 50, 1},
        {"Sl 51 hebraico", M, 51, 2},
        {"Sl 60 Catholic2", C, 60, 2},
        {"Sl 101 hebraico, título no versículo 1", M, 101, 0},
        {"Sl 101 Catholic2", C, 101, 1},
        {"Sl 142 hebraico", M, 142, 1},
        {"Sl 150", C, 150, 0},
        {"salmo 0", M, 0, 0},
        {"salmo 151", C, 151, 0},
    };
    for (const auto &caso : casos)
        QTest::newRow(caso.nome) << caso.contagem << caso.salmo << caso.titulo;
}

void TesteVersosSalmos::titulos()
{
    QFETCH(ContagemSalmos, contagem);
    QFETCH(int, salmo);
    QFETCH(int, titulo);
    QCOMPARE(VersosDeTitulo(contagem, salmo), titulo);
}

QTEST_APPLESS_MAIN(TesteVersosSalmos)
#include "tst_versos_salmos.moc"
