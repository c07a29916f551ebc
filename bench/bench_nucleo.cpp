// The core over the whole Bible: the query into the result set, words with our Jet LIKE against
// SQLite's built-in LIKE (the baseline of the same run), formatting in each style, counting and
// marking. Figures are meant to be read as ratios within one run.
#include "apoio/biblia_teste.h"
#include "apoio/duplos.h"
#include "banco/acentos.h"
#include "pesquisa/marcacao.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/formatador.h"
#include "banco/motor.h"
#include "pesquisa/servicos_sem_janela.h"
#include "pesquisa/transferencia.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// The whole Bíblia Livre as a Bible file, made once and kept in the temporary folder.
const QString &BibliaInteira()
{
    static const QString caminho = [] {
        const QString pasta = QDir::tempPath() + u"/quiltora-bench"_s;
        QDir().mkpath(pasta);
        return biblia_teste::BibliaLivre(pasta);
    }();
    return caminho;
}

const QString ORDEM = u" ORDER BY [Livro],[Capítulo],[Versículo]"_s;

struct Ambiente {
    EstadoPrograma estado;
    BancoBiblia banco;
    MensagensMemoria mensagens;
    AndamentoSemJanela andamento;
    AreaTransferenciaMemoria clipboard;
    RelogioFixo relogio;
    ContextoPesquisa contexto{estado, banco, mensagens, andamento, clipboard, relogio};
    Ambiente() { banco.Abrir(BibliaInteira()); }
};

// The accent table is built on its first use, once per process: this runs first, so it times it.
void TabelaDeAcentosNoPrimeiroUso(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(TabelaSemAcentos());
}
BENCHMARK(TabelaDeAcentosNoPrimeiroUso)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening the whole Bible: the file read-only, nothing folded or copied ahead of the searches.
void AbrirBibliaInteira(benchmark::State &estado)
{
    BibliaInteira();
    for (auto _ : estado) {
        BancoBiblia banco;
        banco.Abrir(BibliaInteira());
        benchmark::DoNotOptimize(banco.Aberto());
    }
}
BENCHMARK(AbrirBibliaInteira)->Unit(benchmark::kMillisecond);

// A 73-book Bible: the Bíblia Livre and the chapters of the deuterocanonical books the tests carry.
const QString &BibliaCatolica()
{
    static const QString caminho = [] {
        const QString pasta = QDir::tempPath() + u"/quiltora-bench"_s;
        QDir().mkpath(pasta);
        const QString destino = pasta + u"/catolica.BBL"_s;
        if (!QFile::exists(destino)) {
            QList<VersiculoImportado> versiculos = biblia_teste::LerTsv(dados_teste::Texto(u"biblia-livre.tsv"_s));
            versiculos += biblia_teste::LerTsv(dados_teste::Fixture(u"catolica/deuterocanonicos-web.tsv"_s));
            biblia_teste::CriarBiblia(destino, versiculos);
        }
        return destino;
    }();
    return caminho;
}

// A chapter looked up by reference in the 73-book Bible: a deuterocanonical book (Eclesiástico 28,
// 26 verses) against one of the 66 (Provérbios 28, 28 verses), in the same run.
void CapituloNaBibliaCatolica(benchmark::State &estado, const QString &referencia)
{
    Ambiente ambiente;
    ambiente.banco.Abrir(BibliaCatolica());
    for (auto _ : estado) {
        AbrirConsulta(ambiente.contexto, ambiente.estado.OpcoesPesquisa, referencia, QString());
        benchmark::DoNotOptimize(ambiente.banco.ConsultaAtual()->ContagemRegistros());
    }
}
BENCHMARK_CAPTURE(CapituloNaBibliaCatolica, proverbios_28, u"Pv 28"_s)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CapituloNaBibliaCatolica, eclesiastico_28, u"Eclo 28"_s)->Unit(benchmark::kMicrosecond);

void ConsultaBibliaInteira(benchmark::State &estado)
{
    Ambiente ambiente;
    for (auto _ : estado) {
        ambiente.banco.Pesquisar({});
        benchmark::DoNotOptimize(ambiente.banco.ConsultaAtual()->ContagemRegistros());
    }
}
BENCHMARK(ConsultaBibliaInteira)->Unit(benchmark::kMillisecond);

// The search the program runs for «amor»: exact (padded with blanks) and thorough, with accents
// respected and ignored (arguments: minuciosa, ignorar acentos).
void PalavrasNossoLike(benchmark::State &estado)
{
    Ambiente ambiente;
    PedidoPesquisa pedido;
    pedido.Palavras = CriterioTexto(u"amor"_s, qint16(estado.range(0)), 0);
    pedido.IgnorarAcentos = estado.range(1) != 0;
    for (auto _ : estado) {
        ambiente.banco.Pesquisar(pedido);
        benchmark::DoNotOptimize(ambiente.banco.ConsultaAtual()->ContagemRegistros());
    }
}
BENCHMARK(PalavrasNossoLike)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// Baseline: SQLite's own LIKE '%amor%' on a plain connection, every row read out as the result
// set does. Compare with PalavrasNossoLike/1/* (thorough search, the same question).
void PalavrasLikeEmbutido(benchmark::State &estado, const QString &criterio)
{
    sqlite3 *banco = nullptr;
    sqlite3_open_v2(QFile::encodeName(BibliaInteira()).constData(), &banco, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray sql = (u"SELECT * FROM [Versículos] WHERE "_s + criterio + ORDEM).toUtf8();
    for (auto _ : estado) {
        sqlite3_stmt *instrucao = nullptr;
        sqlite3_prepare_v2(banco, sql.constData(), -1, &instrucao, nullptr);
        std::vector<QString> textos;
        while (sqlite3_step(instrucao) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(instrucao, 0) + sqlite3_column_int64(instrucao, 1)
                                     + sqlite3_column_int64(instrucao, 2));
            textos.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(instrucao, 3)),
                                               sqlite3_column_bytes(instrucao, 3)));
        }
        sqlite3_finalize(instrucao);
        benchmark::DoNotOptimize(textos.size());
    }
    sqlite3_close(banco);
}
BENCHMARK_CAPTURE(PalavrasLikeEmbutido, amor, u"Texto LIKE '%amor%'"_s)->Unit(benchmark::kMillisecond);
// The same with the verse padded with blanks, as the exact search pads it: what the padding alone
// costs SQLite. Compare with PalavrasNossoLike/0/*.
BENCHMARK_CAPTURE(PalavrasLikeEmbutido, amor_com_brancos, u"(' ' || Texto || ' ') LIKE '% amor %'"_s)
    ->Unit(benchmark::kMillisecond);

void PadraoHostil(benchmark::State &estado)
{
    Ambiente ambiente;
    PedidoPesquisa pedido;
    pedido.Palavras.Padroes = {u"*a*a*a*a*a*a*a*a*a*a*b"_s};
    for (auto _ : estado) {
        ambiente.banco.Pesquisar(pedido);
        benchmark::DoNotOptimize(ambiente.banco.ConsultaAtual()->ContagemRegistros());
    }
}
BENCHMARK(PadraoHostil)->Unit(benchmark::kMillisecond);

// Formatting every verse of the Bible in one style (the buffer and the control included).
void FormatarBibliaInteira(benchmark::State &estado)
{
    Ambiente ambiente;
    ambiente.banco.Pesquisar({});
    Consulta &consulta = *ambiente.banco.ConsultaAtual();
    Opcoes opcoes;
    opcoes.Referencia = qint16(estado.range(0));
    opcoes.Aspas = 2;
    for (auto _ : estado) {
        ControleResultadoMemoria controle;
        consulta.MoverParaPrimeiro();
        ambiente.estado.LivroAnterior = 100;
        ambiente.estado.CapituloAnterior = 1000;
        ambiente.estado.TextoResultado.clear();
        TransferirRegistros(ambiente.contexto, controle, consulta, opcoes, u"Bíblia"_s, true);
        benchmark::DoNotOptimize(controle.Tamanho());
    }
}
BENCHMARK(FormatarBibliaInteira)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// Baseline for the formatting: joining the verse texts alone.
void JuntarTextos(benchmark::State &estado)
{
    Ambiente ambiente;
    ambiente.banco.Pesquisar({});
    Consulta &consulta = *ambiente.banco.ConsultaAtual();
    for (auto _ : estado) {
        QString texto;
        for (consulta.MoverParaPrimeiro(); !consulta.NoFim(); consulta.MoverParaProximo())
            texto += consulta.Atual().Texto;
        benchmark::DoNotOptimize(texto.size());
    }
}
BENCHMARK(JuntarTextos)->Unit(benchmark::kMillisecond);

QString TextoBibliaInteira()
{
    Ambiente ambiente;
    ambiente.banco.Pesquisar({});
    Consulta &consulta = *ambiente.banco.ConsultaAtual();
    ControleResultadoMemoria controle;
    Opcoes opcoes;
    opcoes.Referencia = 5;
    consulta.MoverParaPrimeiro();
    TransferirRegistros(ambiente.contexto, controle, consulta, opcoes, QString(), false);
    return controle.Texto();
}

void ContarExpressao(benchmark::State &estado, const QString &expressao)
{
    Ambiente ambiente;
    ControleResultadoMemoria controle;
    controle.DefinirTexto(TextoBibliaInteira());
    for (auto _ : estado) {
        QString palavras = expressao;
        benchmark::DoNotOptimize(ContarExpressoes(ambiente.contexto, palavras, controle));
    }
}
BENCHMARK_CAPTURE(ContarExpressao, Deus, u"Deus"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ContarExpressao, e, u"e"_s)->Unit(benchmark::kMillisecond);

// Baseline for counting and marking: QString::indexOf over the same text, case ignored.
void ProcurarComIndexOf(benchmark::State &estado, const QString &expressao)
{
    const QString texto = TextoBibliaInteira();
    for (auto _ : estado) {
        qsizetype total = 0;
        for (qsizetype p = texto.indexOf(expressao, 0, Qt::CaseInsensitive); p >= 0;
             p = texto.indexOf(expressao, p + 1, Qt::CaseInsensitive))
            ++total;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK_CAPTURE(ProcurarComIndexOf, Deus, u"Deus"_s)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProcurarComIndexOf, e, u"e"_s)->Unit(benchmark::kMillisecond);

void MarcarDeus(benchmark::State &estado)
{
    Ambiente ambiente;
    const QString texto = TextoBibliaInteira();
    for (auto _ : estado) {
        ControleResultadoMemoria controle;
        controle.DefinirTexto(texto);
        QString palavras = u"Deus"_s;
        benchmark::DoNotOptimize(MarcarExpressoes(ambiente.contexto, palavras, controle));
    }
}
BENCHMARK(MarcarDeus)->Unit(benchmark::kMillisecond);

// Marking in exact search, as the full search does it: «coração» with accents respected against
// «coracao» with them ignored (the same verses, the same marks).
void MarcarCoracao(benchmark::State &estado, const QString &expressao, bool ignorarAcentos)
{
    Ambiente ambiente;
    const QString texto = TextoBibliaInteira();
    for (auto _ : estado) {
        ControleResultadoMemoria controle;
        controle.DefinirTexto(texto);
        QString palavras = expressao;
        benchmark::DoNotOptimize(MarcarExpressoes(ambiente.contexto, palavras, controle, {true, ignorarAcentos}));
    }
}
BENCHMARK_CAPTURE(MarcarCoracao, coracao_com_acentos, u"coração"_s, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MarcarCoracao, coracao_sem_acentos, u"coracao"_s, true)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
