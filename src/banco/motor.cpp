// SQLite behind the Bible file: read-only, immutable, one SELECT on the verses table per query,
// Jet's LIKE, and numbered errors for everything that can go wrong.
#include "banco/motor.h"

#include "banco/esquema.h"
#include "banco/leitor_access.h"
#include "banco/padrao_jet.h"
#include "nucleo/erros.h"
#include "referencia/nomes_usuais.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
#include <string>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr char TABELA[] = "Versículos";

bool MesmoNome(const char *a, const char *b)
{
    return a && b && sqlite3_stricmp(a, b) == 0;   // ASCII letters fold, accents must match
}

// ---- Jet LIKE -------------------------------------------------------------------------------

void ExcluirPadrao(void *padrao)
{
    delete static_cast<PadraoJet *>(padrao);
}

// like(pattern, text): SQLite hands the pattern first. The compiled pattern is kept with the
// statement while the pattern argument stays the same.
void FuncaoLike(sqlite3_context *contexto, int total, sqlite3_value **valores)
{
    if (total != 2) {
        sqlite3_result_error(contexto, "ESCAPE is not supported", -1);
        return;
    }
    if (sqlite3_value_type(valores[0]) == SQLITE_NULL || sqlite3_value_type(valores[1]) == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    const auto *textoBytes = reinterpret_cast<const char *>(sqlite3_value_text(valores[1]));
    const std::string_view texto(textoBytes ? textoBytes : "", std::size_t(sqlite3_value_bytes(valores[1])));

    if (auto *padrao = static_cast<PadraoJet *>(sqlite3_get_auxdata(contexto, 0))) {
        sqlite3_result_int(contexto, padrao->Corresponde(texto) ? 1 : 0);
        return;
    }
    const auto *padraoBytes = reinterpret_cast<const char *>(sqlite3_value_text(valores[0]));
    const auto *ignorarAcentos = static_cast<const bool *>(sqlite3_user_data(contexto));
    std::optional<PadraoJet> compilado = PadraoJet::Compilar(
        std::string_view(padraoBytes ? padraoBytes : "", std::size_t(sqlite3_value_bytes(valores[0]))),
        ignorarAcentos && *ignorarAcentos);
    if (!compilado) {
        sqlite3_result_error(contexto, "malformed LIKE pattern", -1);
        return;
    }
    auto *padrao = new PadraoJet(std::move(*compilado));
    sqlite3_result_int(contexto, padrao->Corresponde(texto) ? 1 : 0);
    // SQLite may free it at once when the pattern is not a constant; it is not used after this.
    sqlite3_set_auxdata(contexto, 0, padrao, ExcluirPadrao);
}

// ---- Authorizer: one SELECT reading the verses table, with LIKE as the only function ---------

int Autorizar(void *dados, int acao, const char *a, const char *b, const char *, const char *)
{
    int *selects = static_cast<int *>(dados);
    switch (acao) {
    case SQLITE_SELECT:
        return ++*selects == 1 ? SQLITE_OK : SQLITE_DENY;   // no subqueries, no unions
    case SQLITE_READ:
        return MesmoNome(a, TABELA) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_FUNCTION:
        return MesmoNome(b, "like") ? SQLITE_OK : SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

int NumeroDoErroSqlite(int codigo)
{
    switch (codigo & 0xFF) {
    case SQLITE_INTERRUPT: return Erros::Cancelada;
    case SQLITE_NOMEM: return Erros::MemoriaInsuficiente;
    case SQLITE_CORRUPT: return Erros::ArquivoCorrompido;
    case SQLITE_NOTADB: return Erros::FormatoNaoReconhecido;
    case SQLITE_IOERR: return Erros::ErroDeDisco;
    case SQLITE_CANTOPEN: return Erros::ArquivoNaoEncontrado;
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Erros::AcessoNegado;
    default: return Erros::ConsultaInvalida;
    }
}

// A statement that finalizes itself.
struct Instrucao {
    sqlite3_stmt *stmt = nullptr;
    ~Instrucao() { sqlite3_finalize(stmt); }
};

QString TextoDaColuna(sqlite3_stmt *stmt, int coluna)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt, coluna));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, coluna));
}

// URI that opens a file read-only and immutable: SQLite neither locks it nor creates a journal
// or shared-memory file beside it, so nothing is ever written.
QByteArray UriSomenteLeitura(const QString &caminho)
{
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    return "file:" + QUrl::toPercentEncoding(absoluto, "/") + "?mode=ro&immutable=1";
}

void VerificarTabelaDeVersiculos(sqlite3 *banco)
{
    Instrucao tipo;
    if (sqlite3_prepare_v2(banco, "SELECT type FROM sqlite_master WHERE name = 'Versículos' COLLATE NOCASE",
                           -1, &tipo.stmt, nullptr) != SQLITE_OK)
        throw ErroNumerado{NumeroDoErroSqlite(sqlite3_errcode(banco))};
    const int passo = sqlite3_step(tipo.stmt);
    if (passo == SQLITE_DONE)
        throw ErroNumerado{Erros::SemTabelaVersiculos};
    if (passo != SQLITE_ROW)
        throw ErroNumerado{NumeroDoErroSqlite(passo)};
    if (std::strcmp(reinterpret_cast<const char *>(sqlite3_column_text(tipo.stmt, 0)), "table") != 0)
        throw ErroNumerado{Erros::SemTabelaVersiculos};

    Instrucao amostra;
    if (sqlite3_prepare_v2(banco, "SELECT [Livro], [Capítulo], [Versículo], [Texto] FROM [Versículos] LIMIT 1",
                           -1, &amostra.stmt, nullptr) != SQLITE_OK)
        throw ErroNumerado{Erros::SemTabelaVersiculos};
    const int linha = sqlite3_step(amostra.stmt);
    if (linha != SQLITE_ROW && linha != SQLITE_DONE)
        throw ErroNumerado{NumeroDoErroSqlite(linha)};
}

std::vector<std::pair<QString, QString>> LerInformacoes(sqlite3 *banco)
{
    std::vector<std::pair<QString, QString>> informacoes;
    Instrucao consulta;
    if (sqlite3_prepare_v2(banco, "SELECT [Chave], [Valor] FROM [Informações] ORDER BY rowid", -1,
                           &consulta.stmt, nullptr) != SQLITE_OK)
        return informacoes;   // the table is optional
    while (sqlite3_step(consulta.stmt) == SQLITE_ROW)
        informacoes.emplace_back(TextoDaColuna(consulta.stmt, 0), TextoDaColuna(consulta.stmt, 1));
    return informacoes;
}

// Does the file hold a verse of a book of Catholic Bibles?
bool TemLivrosCatolicos(sqlite3 *banco)
{
    Instrucao consulta;
    if (sqlite3_prepare_v2(banco, "SELECT [Livro] FROM [Versículos] WHERE [Livro] BETWEEN ? AND ? LIMIT 1", -1,
                           &consulta.stmt, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int(consulta.stmt, 1, PRIMEIRO_DEUTEROCANONICO);
    sqlite3_bind_int(consulta.stmt, 2, ULTIMO_LIVRO);
    return sqlite3_step(consulta.stmt) == SQLITE_ROW;
}

struct Conexao {
    sqlite3 *banco = nullptr;
    ~Conexao() { sqlite3_close_v2(banco); }
    sqlite3 *Soltar()
    {
        sqlite3 *solto = banco;
        banco = nullptr;
        return solto;
    }
};

} // namespace

std::optional<std::vector<std::pair<QString, QString>>> LerInformacoesDoArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray cabecalho = arquivo.read(16);
    arquivo.close();
    if (!cabecalho.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        return std::nullopt;
    Conexao conexao;
    const QByteArray uri = UriSomenteLeitura(caminho);
    if (sqlite3_open_v2(uri.constData(), &conexao.banco, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return std::nullopt;
    // As Abrir reads it: no triggers or views run, a double-quoted name is no string.
    sqlite3_db_config(conexao.banco, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(conexao.banco, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(conexao.banco, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(conexao.banco, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    return LerInformacoes(conexao.banco);
}

void PrepararConexao(sqlite3 *banco, int *contadorSelects, const bool *ignorarAcentos)
{
    sqlite3_extended_result_codes(banco, 1);
    sqlite3_db_config(banco, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(banco, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(banco, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(banco, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(banco, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(banco, SQLITE_LIMIT_ATTACHED, 0);
    const int sinais = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // The compiled pattern is kept with the statement, so the mode read when it is compiled holds
    // for the whole statement.
    void *modo = const_cast<bool *>(ignorarAcentos);
    sqlite3_create_function_v2(banco, "like", 2, sinais, modo, FuncaoLike, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(banco, "like", 3, sinais, modo, FuncaoLike, nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(banco, Autorizar, contadorSelects);
}

// ---- Consulta ---------------------------------------------------------------------------------

struct Consulta::Linha {
    qint64 Livro;
    qint64 Capitulo;
    qint64 Versiculo;
    const char *Texto;
    qsizetype Bytes;   // -1: null text
};

// Where a result set keeps its rows and texts: memory handed out from blocks that are never
// moved or copied: a first one of 64 KB (a chapter, a search with few verses), then blocks of
// 2 MB aligned to the huge page size and offered to the kernel for transparent huge pages, so
// that filling one costs one page fault instead of 512 (with huge pages switched off they are
// ordinary memory). The whole Bible takes three of them.
struct Consulta::Blocos {
    static constexpr std::size_t PRIMEIRO_BLOCO = std::size_t(64) << 10;
    static constexpr std::size_t PAGINA_GRANDE = std::size_t(2) << 20;
    // Rows go into runs of 256, 512, 1024... rows, run r starting at row 256 × (2^r − 1).
    static constexpr std::size_t PRIMEIRA_SERIE = 256;

    struct Liberar {
        void operator()(char *bloco) const { std::free(bloco); }
    };
    std::vector<std::unique_ptr<char, Liberar>> blocos;
    std::vector<Linha *> series;
    char *livre = nullptr;
    std::size_t restante = 0;
    std::size_t proximoTamanho = PRIMEIRO_BLOCO;

    static char *NovoBloco(std::size_t tamanho)
    {
        char *bloco;
        if (tamanho >= PAGINA_GRANDE) {
            tamanho = (tamanho + PAGINA_GRANDE - 1) / PAGINA_GRANDE * PAGINA_GRANDE;
            bloco = static_cast<char *>(std::aligned_alloc(PAGINA_GRANDE, tamanho));
            if (bloco) {
                // Only advice: where it is refused, the block fills page by page as before.
                madvise(bloco, tamanho, MADV_HUGEPAGE);
                madvise(bloco, tamanho, MADV_POPULATE_WRITE);
            }
        } else {
            bloco = static_cast<char *>(std::malloc(tamanho));
        }
        if (!bloco)
            throw ErroNumerado{Erros::MemoriaInsuficiente};
        return bloco;
    }

    // Memory for `bytes` bytes, aligned for a Linha.
    char *Reservar(std::size_t bytes)
    {
        bytes = (bytes + alignof(Linha) - 1) / alignof(Linha) * alignof(Linha);
        if (bytes > restante) {
            const std::size_t tamanho = std::max(bytes, proximoTamanho);
            char *bloco = NovoBloco(tamanho);
            blocos.emplace_back(bloco);
            if (tamanho > proximoTamanho)
                return bloco;   // a request larger than a block has one to itself
            livre = bloco;
            restante = tamanho;
            proximoTamanho = PAGINA_GRANDE;
        }
        char *reservado = livre;
        livre += bytes;
        restante -= bytes;
        return reservado;
    }

    // The run holding row `posicao`, and the row's place in it.
    static std::pair<std::size_t, std::size_t> Serie(std::size_t posicao)
    {
        const std::size_t serie = std::size_t(std::bit_width(posicao / PRIMEIRA_SERIE + 1)) - 1;
        return {serie, posicao - PRIMEIRA_SERIE * ((std::size_t(1) << serie) - 1)};
    }

    Linha &Em(std::size_t posicao) const
    {
        const auto [serie, indice] = Serie(posicao);
        return series[serie][indice];
    }
};

Consulta::Consulta() : m_blocos(std::make_shared<Blocos>()) {}
Consulta::~Consulta() = default;
Consulta::Consulta(const Consulta &) = default;
Consulta &Consulta::operator=(const Consulta &) = default;

void Consulta::Acrescentar(qint64 livro, qint64 capitulo, qint64 versiculo, const char *texto, qsizetype bytes)
{
    Blocos &blocos = *m_blocos;
    const auto [serie, indice] = Blocos::Serie(m_total);
    if (indice == 0)
        blocos.series.push_back(reinterpret_cast<Linha *>(
            blocos.Reservar((Blocos::PRIMEIRA_SERIE << serie) * sizeof(Linha))));
    const char *guardado = nullptr;
    if (texto && bytes > 0) {
        char *destino = blocos.Reservar(std::size_t(bytes));
        std::memcpy(destino, texto, std::size_t(bytes));
        guardado = destino;
    }
    blocos.series[serie][indice] = Linha{livro, capitulo, versiculo, guardado, texto ? bytes : -1};
    ++m_total;
}

template <typename Lugar>
void Consulta::OrdenarLivros(std::size_t inicio, Lugar &&lugar)
{
    if (inicio >= m_total)
        return;
    std::vector<Linha> linhas;
    linhas.reserve(m_total - inicio);
    for (std::size_t i = inicio; i < m_total; ++i)
        linhas.push_back(m_blocos->Em(i));
    std::stable_sort(linhas.begin(), linhas.end(), [&](const Linha &a, const Linha &b) { return lugar(a.Livro) < lugar(b.Livro); });
    for (std::size_t i = inicio; i < m_total; ++i)
        m_blocos->Em(i) = linhas[i - inicio];
    m_posicaoAtual = std::size_t(-1);
}

void Consulta::MoverParaUltimo()
{
    if (m_total == 0)
        throw ErroNumerado{Erros::NenhumRegistro};
    m_posicao = m_total - 1;
}

void Consulta::MoverParaPrimeiro()
{
    if (m_total == 0)
        throw ErroNumerado{Erros::NenhumRegistro};
    m_posicao = 0;
}

void Consulta::MoverParaProximo()
{
    if (m_posicao >= m_total)
        throw ErroNumerado{Erros::NenhumRegistro};
    ++m_posicao;
}

bool Consulta::NoFim() const
{
    return m_posicao >= m_total;
}

qint64 Consulta::ContagemRegistros() const
{
    return qint64(m_total);
}

const RegistroVersiculo &Consulta::Atual() const
{
    if (m_posicao >= m_total)
        throw ErroNumerado{Erros::NenhumRegistro};
    if (m_posicaoAtual != m_posicao) {
        const Linha &linha = m_blocos->Em(m_posicao);
        m_atual.Livro = linha.Livro;
        m_atual.Capitulo = linha.Capitulo;
        m_atual.Versiculo = linha.Versiculo;
        m_atual.TextoNulo = linha.Bytes < 0;
        m_atual.Texto = linha.Bytes > 0 ? QString::fromUtf8(linha.Texto, linha.Bytes) : QString();
        m_posicaoAtual = m_posicao;
    }
    return m_atual;
}

QVariant Consulta::Valor(const QString &campo) const
{
    const RegistroVersiculo &registro = Atual();
    if (campo.compare(u"Livro"_s, Qt::CaseInsensitive) == 0)
        return registro.Livro;
    if (campo.compare(u"Capítulo"_s, Qt::CaseInsensitive) == 0)
        return registro.Capitulo;
    if (campo.compare(u"Versículo"_s, Qt::CaseInsensitive) == 0)
        return registro.Versiculo;
    if (campo.compare(u"Texto"_s, Qt::CaseInsensitive) == 0)
        return registro.TextoNulo ? QVariant() : QVariant(registro.Texto);
    throw ErroNumerado{Erros::ItemNaoEncontrado};
}

// ---- BancoBiblia ------------------------------------------------------------------------------

BancoBiblia::BancoBiblia() = default;

BancoBiblia::~BancoBiblia()
{
    Fechar();
}

void BancoBiblia::Abrir(const QString &caminho)
{
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.exists())
        throw ErroNumerado{Erros::ArquivoNaoEncontrado};
    if (!info.isFile())
        throw ErroNumerado{Erros::FormatoNaoReconhecido};
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroNumerado{Erros::AcessoNegado};
    const QByteArray cabecalho = arquivo.read(32);
    arquivo.close();

    Conexao nova;
    if (EhArquivoAccess(caminho)) {
        if (sqlite3_open_v2(":memory:", &nova.banco, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            throw ErroNumerado{Erros::MemoriaInsuficiente};
        CopiarVersiculosAccess(caminho, nova.banco);
    } else {
        if (!cabecalho.startsWith(QByteArrayView("SQLite format 3\0", 16)))
            throw ErroNumerado{Erros::FormatoNaoReconhecido};
        const QByteArray uri = UriSomenteLeitura(caminho);
        // One thread uses a connection: no mutex around every call (four per verse read).
        const int aberto = sqlite3_open_v2(uri.constData(), &nova.banco,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (aberto != SQLITE_OK)
            throw ErroNumerado{NumeroDoErroSqlite(aberto)};
    }
    sqlite3_extended_result_codes(nova.banco, 1);
    // A double-quoted name that is no column must not quietly become a string.
    sqlite3_db_config(nova.banco, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(nova.banco, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    VerificarTabelaDeVersiculos(nova.banco);
    std::vector<std::pair<QString, QString>> informacoes = LerInformacoes(nova.banco);
    const bool catolica = TemLivrosCatolicos(nova.banco);
    PrepararConexao(nova.banco, &m_selects, &m_ignorarAcentos);

    Fechar();
    m_banco = nova.Soltar();
    m_caminho = caminho;
    DefinirCancelamento(m_cancelar);
    m_informacoes = std::move(informacoes);
    m_capitulos.clear();
    m_versiculos.clear();
    m_ordemCatolica = catolica;
}

qint64 BancoBiblia::LugarDoLivro(qint64 livro) const
{
    if (!m_ordemCatolica)
        return livro;
    // Books this program does not know keep their place by number around the known ones.
    return LivroConhecido(livro) ? OrdemDeLeitura(int(livro)) : livro;
}

int BancoBiblia::CapitulosDoLivro(int livro)
{
    if (!m_banco)
        return 0;
    if (const auto lembrado = m_capitulos.find(livro); lembrado != m_capitulos.end())
        return lembrado->second;
    int capitulos = 0;
    Instrucao consulta;
    m_selects = 0;   // the connection's guard allows one SELECT and no function: no MAX here
    if (sqlite3_prepare_v2(m_banco, "SELECT [Capítulo] FROM [Versículos] WHERE [Livro] = ? ORDER BY [Capítulo] DESC LIMIT 1", -1, &consulta.stmt,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_int(consulta.stmt, 1, livro);
        const int passo = sqlite3_step(consulta.stmt);
        if (passo == SQLITE_ROW)
            capitulos = sqlite3_column_int(consulta.stmt, 0);
        else if ((passo & 0xFF) == SQLITE_INTERRUPT)
            throw ErroNumerado{Erros::Cancelada};   // not an answer: nothing is remembered
    }
    m_capitulos[livro] = capitulos;
    return capitulos;
}

int BancoBiblia::VersiculosDoCapitulo(int livro, int capitulo)
{
    if (!m_banco)
        return 0;
    if (const auto lembrado = m_versiculos.find({livro, capitulo}); lembrado != m_versiculos.end())
        return lembrado->second;
    int versiculos = 0;
    Instrucao consulta;
    m_selects = 0;
    if (sqlite3_prepare_v2(m_banco,
                           "SELECT [Versículo] FROM [Versículos] WHERE [Livro] = ? AND [Capítulo] = ? ORDER BY [Versículo] DESC LIMIT 1",
                           -1, &consulta.stmt, nullptr)
        == SQLITE_OK) {
        sqlite3_bind_int(consulta.stmt, 1, livro);
        sqlite3_bind_int(consulta.stmt, 2, capitulo);
        const int passo = sqlite3_step(consulta.stmt);
        if (passo == SQLITE_ROW)
            versiculos = sqlite3_column_int(consulta.stmt, 0);
        else if ((passo & 0xFF) == SQLITE_INTERRUPT)
            throw ErroNumerado{Erros::Cancelada};
    }
    m_versiculos[{livro, capitulo}] = versiculos;
    return versiculos;
}

// SQLite asks every thousand virtual machine steps (well under a millisecond) whether to go on.
void BancoBiblia::DefinirCancelamento(const std::atomic<bool> *cancelar)
{
    m_cancelar = cancelar;
    if (!m_banco)
        return;
    if (!cancelar) {
        sqlite3_progress_handler(m_banco, 0, nullptr, nullptr);
        return;
    }
    sqlite3_progress_handler(
        m_banco, 1000,
        [](void *dado) -> int { return static_cast<const std::atomic<bool> *>(dado)->load(std::memory_order_relaxed) ? 1 : 0; },
        const_cast<std::atomic<bool> *>(cancelar));
}

void BancoBiblia::Fechar()
{
    m_consultaAtual.reset();
    sqlite3_close_v2(m_banco);
    m_banco = nullptr;
    m_informacoes.clear();
    m_capitulos.clear();
    m_versiculos.clear();
    m_ordemCatolica = false;
}

bool BancoBiblia::Aberto() const
{
    return m_banco != nullptr;
}

namespace {

// A statement and its parameters, every value bound: numbers and the words' patterns.
struct Sentenca {
    QString sql;
    std::vector<qint64> numeros;   // ?1, ?2 ... in order
    QStringList padroes;           // after the numbers

    QString Numero(qint64 valor)
    {
        numeros.push_back(valor);
        return u"?"_s;
    }
};

// No chapter or verse reaches this: the end of a stretch that runs to the end.
constexpr qint64 SEM_FIM = std::numeric_limits<qint64>::max();

// The numbers are bound in the order they are written, so each part of the text is made in turn.
QString CondicaoDaPassagem(Sentenca &s, const Passagem &p)
{
    const auto entre = [&s](const QString &coluna, qint64 de, qint64 ate) {
        if (de == ate)
            return coluna + u" = "_s + s.Numero(de);
        QString c = coluna + u" BETWEEN "_s + s.Numero(de);
        c += u" AND "_s + s.Numero(ate == FIM ? SEM_FIM : ate);
        return c;
    };
    QString c = entre(u"[Livro]"_s, p.LivroInicial, p.LivroFinal);
    switch (p.Abrange) {
    case Passagem::Alcance::Livros:
        break;
    case Passagem::Alcance::Capitulos:
        c += u" AND "_s + entre(u"[Capítulo]"_s, p.CapituloInicial, p.CapituloFinal);
        break;
    case Passagem::Alcance::Versiculos:
        if (p.CapituloInicial != QUALQUER_CAPITULO)
            c += u" AND "_s + entre(u"[Capítulo]"_s, p.CapituloInicial, p.CapituloInicial);
        c += u" AND "_s + entre(u"[Versículo]"_s, p.VersiculoInicial, p.VersiculoFinal);
        break;
    }
    return c;
}

// One SELECT of the verses: the passages (none: the whole Bible) and the words.
Sentenca SentencaDe(std::span<const Passagem> passagens, const CriterioPalavras &palavras)
{
    Sentenca s;
    s.sql = u"SELECT [Livro], [Capítulo], [Versículo], [Texto] FROM [Versículos]"_s;
    QStringList condicoes;
    if (!passagens.empty()) {
        QStringList alternativas;
        for (const Passagem &passagem : passagens)
            alternativas << u"("_s + CondicaoDaPassagem(s, passagem) + u')';
        condicoes << u"("_s + alternativas.join(u" OR "_s) + u')';
    }
    if (!palavras.Padroes.isEmpty()) {
        const QString texto = palavras.Delimitado ? u"(' ' || [Texto] || ' ')"_s : u"[Texto]"_s;
        QStringList termos;
        for (const QString &padrao : palavras.Padroes) {
            termos << texto + u" LIKE ?"_s;
            s.padroes << padrao;
        }
        condicoes << u"("_s + termos.join(palavras.Qualquer ? u" OR "_s : u" AND "_s) + u')';
    }
    if (!condicoes.isEmpty())
        s.sql += u" WHERE "_s + condicoes.join(u" AND "_s);
    s.sql += u" ORDER BY [Livro], [Capítulo], [Versículo]"_s;
    return s;
}

// What a passage asks for, its piece left out.
using ChavePassagem = std::tuple<int, int, int, qint64, qint64, qint64, qint64>;
ChavePassagem Chave(const Passagem &p)
{
    return {p.LivroInicial, p.LivroFinal, int(p.Abrange), p.CapituloInicial, p.CapituloFinal, p.VersiculoInicial,
            p.VersiculoFinal};
}

// Passages asked for once, in their first order (a list may name a verse many times over).
Passagens SemRepetir(const Passagens &passagens)
{
    std::set<ChavePassagem> vistas;
    Passagens unicas;
    for (const Passagem &p : passagens)
        if (vistas.insert(Chave(p)).second)
            unicas << p;
    return unicas;
}

// At most this many passages go into one statement: well inside SQLite's limits on parameters
// and on the depth of an expression.
constexpr qsizetype PASSAGENS_POR_SENTENCA = 200;

} // namespace

void BancoBiblia::Pesquisar(const PedidoPesquisa &pedido)
{
    if (!m_banco)
        throw ErroNumerado{Erros::NenhumaBibliaAberta};
    std::vector<Passagens> grupos;
    if (pedido.OrdemDigitada && !pedido.Passagens.isEmpty()) {
        for (const Passagem &p : pedido.Passagens) {
            if (grupos.empty() || grupos.back().last().Peca != p.Peca)
                grupos.emplace_back();
            grupos.back() << p;
        }
        // A piece that repeats an earlier one adds nothing.
        std::vector<Passagens> unicos;
        std::set<std::vector<ChavePassagem>> vistos;
        for (const Passagens &grupo : grupos) {
            Passagens unicas = SemRepetir(grupo);
            std::vector<ChavePassagem> chave;
            for (const Passagem &p : unicas)
                chave.push_back(Chave(p));
            if (vistos.insert(std::move(chave)).second)
                unicos.push_back(std::move(unicas));
        }
        grupos = std::move(unicos);
    } else {
        grupos.push_back(SemRepetir(pedido.Passagens));
    }
    auto consulta = std::make_unique<Consulta>();
    std::set<std::tuple<qint64, qint64, qint64>> vistos;   // only with more than one statement
    const bool variasSentencas = grupos.size() > 1 || grupos.front().size() > PASSAGENS_POR_SENTENCA;
    for (const Passagens &grupo : grupos)
        LerGrupo(grupo, pedido, *consulta, variasSentencas ? &vistos : nullptr);
    m_consultaAtual = std::move(consulta);
}

namespace {

// Runs a prepared statement, handing each row to destino(livro, capitulo, versiculo, texto, bytes)
// (texto nullptr for a null text).
template <typename Destino>
void LerLinhas(sqlite3_stmt *stmt, Destino &&destino)
{
    int passo;
    while ((passo = sqlite3_step(stmt)) == SQLITE_ROW) {
        const bool nulo = sqlite3_column_type(stmt, 3) == SQLITE_NULL;
        // Text first, then its length: the order SQLite asks for.
        const auto *texto = nulo ? nullptr : reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3));
        if (!nulo && !texto)
            throw ErroNumerado{Erros::MemoriaInsuficiente};
        destino(sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2), texto,
                nulo ? qsizetype(0) : qsizetype(sqlite3_column_bytes(stmt, 3)));
    }
    if (passo != SQLITE_DONE)
        throw ErroNumerado{NumeroDoErroSqlite(passo)};
}

} // namespace

void BancoBiblia::LerGrupo(const Passagens &passagens, const PedidoPesquisa &pedido, Consulta &consulta,
                           std::set<std::tuple<qint64, qint64, qint64>> *vistos)
{
    m_ignorarAcentos = pedido.IgnorarAcentos;
    const auto acrescentar = [&](qint64 livro, qint64 capitulo, qint64 versiculo, const char *texto, qsizetype bytes) {
        if (!vistos || vistos->emplace(livro, capitulo, versiculo).second)
            consulta.Acrescentar(livro, capitulo, versiculo, texto, bytes);
    };
    // A long list goes in several statements, whose rows are then put in the Bible's order.
    struct Linha {
        qint64 livro, capitulo, versiculo;
        std::string texto;
        bool nulo;
    };
    std::vector<Linha> linhas;
    const qsizetype total = qMax(qsizetype(1), passagens.size());
    const bool partes = total > PASSAGENS_POR_SENTENCA;
    // The statement gives the rows by book number; a Bible of the Catholic canon shows them in
    // its order, each book's rows as they came.
    const std::size_t inicioDoGrupo = consulta.m_total;
    const auto lugar = [this](qint64 livro) { return LugarDoLivro(livro); };
    for (qsizetype inicio = 0; inicio < total; inicio += PASSAGENS_POR_SENTENCA) {
        const std::span<const Passagem> parte = passagens.isEmpty()
            ? std::span<const Passagem>()
            : std::span<const Passagem>(passagens).subspan(std::size_t(inicio),
                                                            std::size_t(qMin(PASSAGENS_POR_SENTENCA, total - inicio)));
        const Sentenca sentenca = SentencaDe(parte, pedido.Palavras);
        const QByteArray sql = sentenca.sql.toUtf8();
        m_selects = 0;
        Instrucao instrucao;
        const int preparado = sqlite3_prepare_v2(m_banco, sql.constData(), int(sql.size()), &instrucao.stmt, nullptr);
        if (preparado != SQLITE_OK || !instrucao.stmt)
            throw ErroNumerado{preparado != SQLITE_OK ? NumeroDoErroSqlite(preparado) : Erros::ConsultaInvalida};
        int indice = 1;
        for (const qint64 numero : sentenca.numeros)
            sqlite3_bind_int64(instrucao.stmt, indice++, numero);
        for (const QString &padrao : sentenca.padroes) {
            const QByteArray utf8 = padrao.toUtf8();
            sqlite3_bind_text(instrucao.stmt, indice++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        if (!partes) {
            LerLinhas(instrucao.stmt, acrescentar);
            if (m_ordemCatolica)
                consulta.OrdenarLivros(inicioDoGrupo, lugar);
            return;
        }
        LerLinhas(instrucao.stmt, [&](qint64 livro, qint64 capitulo, qint64 versiculo, const char *texto, qsizetype bytes) {
            linhas.push_back({livro, capitulo, versiculo, texto ? std::string(texto, std::size_t(bytes)) : std::string(), !texto});
        });
    }
    // The same order as one statement's rows: the book's place, then chapter and verse.
    std::stable_sort(linhas.begin(), linhas.end(), [&lugar](const Linha &a, const Linha &b) {
        return std::tuple(lugar(a.livro), a.capitulo, a.versiculo) < std::tuple(lugar(b.livro), b.capitulo, b.versiculo);
    });
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Linha &l = linhas[i];
        if (i > 0 && std::tie(l.livro, l.capitulo, l.versiculo) == std::tie(linhas[i - 1].livro, linhas[i - 1].capitulo, linhas[i - 1].versiculo))
            continue;
        acrescentar(l.livro, l.capitulo, l.versiculo, l.nulo ? nullptr : l.texto.data(), qsizetype(l.texto.size()));
    }
}
