// The reader of references: its cost for a long list of references as readers write them, from
// the text to passages, against cutting the same list into tokens (the baseline of the same run);
// and for a text of 1 MB that cites 10,000 references among its words, against cutting that text
// into tokens. Read the figures as ratios.
#include "referencia/fichas_referencia.h"
#include "referencia/leitor_referencia.h"

#include "apoio/biblia_teste.h"
#include "apoio/dados_teste.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// References as they come from bulletins, study notes and messages; every one reads.
const QStringList &Referencias()
{
    static const QStringList referencias = [] {
        const QStringList base = {
            u"Jo 3:16"_s, u"Gn 1:1-5,7"_s, u"Fp 4.13"_s, u"1 Sm 16:7"_s, u"Primeira Coríntios 13:4-7"_s,
            u"Jo 3:36-4:2"_s, u"Sl 23:1 e 4"_s, u"Rm 3:23,6:23"_s, u"cf. Jo 3:16 (ARA)"_s, u"Mt 5:1-7:29"_s,
            u"Cântico dos Cânticos 2:1"_s, u"João capítulo 3 versículo 16"_s, u"Salmo 23, versículo 4"_s,
            u"Rm 12:1s"_s, u"Jo 3:16, Rm 5:8"_s, u"Lamentacoes 3:22-23"_s, u"Hc 2:4"_s, u"1Co13:4"_s,
            u"Gn 1:1 a 5"_s, u"Mt-Jo"_s, u"Novo Testamento"_s, u"II Rs 2:11"_s, u"Sl 119:105"_s, u"Ap 21:4"_s,
        };
        QStringList lista;
        for (int i = 0; i < 20; ++i)
            lista += base;
        return lista;
    }();
    return referencias;
}

// Baseline: cutting every reference into tokens, which any reading of it begins with.
void Fichas(benchmark::State &estado)
{
    for (auto _ : estado)
        for (const QString &referencia : Referencias())
            benchmark::DoNotOptimize(DividirEmFichas(PrepararReferencia(referencia)).size());
    estado.SetItemsProcessed(estado.iterations() * Referencias().size());
}
BENCHMARK(Fichas)->Unit(benchmark::kMicrosecond);

// The reader on each reference as typed, to passages.
void Leitor(benchmark::State &estado)
{
    qint16 livroPadrao = 0;
    for (auto _ : estado)
        for (const QString &referencia : Referencias()) {
            const LeituraReferencia leitura = LerReferencia(referencia, Notacao::Automatica, livroPadrao);
            livroPadrao = leitura.LivroPadrao;
            benchmark::DoNotOptimize(leitura.Passagens.size());
        }
    estado.SetItemsProcessed(estado.iterations() * Referencias().size());
}
BENCHMARK(Leitor)->Unit(benchmark::kMicrosecond);

// One long reference: the whole list joined by «;», as pasted from a reading plan.
void ListaLonga(benchmark::State &estado)
{
    const QString longa = Referencias().join(u"; "_s);
    for (auto _ : estado)
        benchmark::DoNotOptimize(LerReferencia(longa, false, 0));
}
BENCHMARK(ListaLonga)->Unit(benchmark::kMicrosecond);

// About 1 MB of the Bíblia Livre's text with a reference after every third verse or so, 10,000 in
// all: a long study, as --extrair reads one.
const QString &TextoComReferencias()
{
    static const QString texto = [] {
        const QList<VersiculoImportado> versiculos = biblia_teste::LerTsv(dados_teste::Texto(u"biblia-livre.tsv"_s));
        QString resultado;
        resultado.reserve(1 << 20);
        int citadas = 0;
        for (qsizetype i = 0; citadas < 10000; ++i) {
            const QString &verso = versiculos[i % versiculos.size()].Texto;
            resultado += verso.left(95) + u" ("_s + Referencias()[citadas % Referencias().size()] + u").\n"_s;
            ++citadas;
        }
        return resultado;
    }();
    return texto;
}

// Baseline: cutting the whole text into tokens.
void FichasDoTexto(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(DividirEmFichas(PrepararReferencia(TextoComReferencias())).size());
    estado.counters["bytes"] = double(TextoComReferencias().size() * 2);
}
BENCHMARK(FichasDoTexto)->Unit(benchmark::kMillisecond);

// The reader finding and reading every reference of the text.
void TextoInteiro(benchmark::State &estado)
{
    for (auto _ : estado) {
        const LeituraReferencia leitura = LerReferencia(TextoComReferencias(), Notacao::Automatica, 0);
        benchmark::DoNotOptimize(leitura.Passagens.size());
    }
    estado.counters["referencias"] = double(LerReferencia(TextoComReferencias(), Notacao::Automatica, 0).Referencias.size());
}
BENCHMARK(TextoInteiro)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
