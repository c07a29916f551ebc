// Access Bible files (Jet 3, Jet 4, ACE) read with mdbtools' libmdb: the verses table is copied
// row by row into the SQLite database the engine queries. The file is only ever read.
// libmdb finds the table, walks and cracks its rows and decodes Jet 3 text. Long texts (memos)
// are gathered from their LVAL pages here: libmdb rereads a page for every memo, cuts a text
// that outgrows its buffer and takes a missing page for an empty text; and Jet 4 text is decoded
// here, because libmdb takes it for UCS-2. libmdb also passes over pages and rows it cannot
// parse without a word, so the checks that turn a damaged file into an error (whole pages, the
// table's own row count, where memos point) live here too.
#include "banco/leitor_access.h"

#include "banco/esquema.h"
#include "banco/leitor_access_tabela.h"

#include "nucleo/erros.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <sqlite3.h>

// glib first: mdbtools.h includes it inside its own extern "C" block, where glib's C++ parts
// do not compile.
#include <glib.h>
#include <mdbtools.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The top bits of a row's offset on its page are flags: overflow, deleted.
constexpr int MASCARA_DESLOCAMENTO = 0x1fff;
constexpr int LINHA_APAGADA = 0x4000;

// libmdb takes its settings from the environment: a search path for names it cannot find (an
// empty entry in it loops forever), the character set of its output (we need UTF-8), the code
// page of Jet 3 files (the file's own is the right one) and debug dumps.
void NeutralizarAmbienteMdb()
{
    for (const char *nome : {"MDBPATH", "MDBICONV", "MDB_JET3_CHARSET", "MDBOPTS"})
        qunsetenv(nome);
}

struct FecharMdb {
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
struct LiberarTabelaMdb {
    void operator()(MdbTableDef *tabela) const { mdb_free_tabledef(tabela); }
};

// Names compare as Access compares them: letter case and Unicode normalisation aside, accents
// count («VERSÍCULOS» is «Versículos», «Versiculos» is not).
QString ChaveDoNome(const QString &nome)
{
    return nome.normalized(QString::NormalizationForm_D).toCaseFolded().normalized(QString::NormalizationForm_D);
}

enum class Especie { Inteiro, Texto, Outra };

Especie EspecieDaColuna(const MdbColumn *coluna)
{
    switch (coluna->col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return Especie::Inteiro;
    case MDB_TEXT:
    case MDB_MEMO:
        return Especie::Texto;
    default:
        return Especie::Outra;
    }
}

using EntradasCatalogo = std::vector<std::unique_ptr<MdbCatalogEntry>>;

// A table definition whose usage map libmdb can walk. libmdb 1.0 keeps a map of length 0 as a
// null pointer and reads its first byte anyway; reads a type-0 map shorter than its 5-byte head
// past its end; and ends the whole process (exit) when a type-1 map names a page the file does
// not have. Such a table is damaged: nullptr, as for one libmdb could not read.
MdbTableDef *LerTabela(MdbCatalogEntry *entrada, qint64 paginas)
{
    MdbTableDef *tabela = mdb_read_table(entrada);
    if (!tabela)
        return nullptr;
    const unsigned char *mapa = tabela->usage_map;
    const std::size_t tamanho = tabela->map_sz;
    bool valido = mapa && tamanho >= 1;
    if (valido && mapa[0] == 0) {
        valido = tamanho >= 5;
    } else if (valido && mapa[0] == 1) {
        for (std::size_t i = 1; valido && i + 4 <= tamanho; i += 4) {
            const quint32 pagina = quint32(mapa[i]) | quint32(mapa[i + 1]) << 8 | quint32(mapa[i + 2]) << 16
                | quint32(mapa[i + 3]) << 24;
            valido = pagina < paginas;   // 0 is «no page here», and page 0 is always in the file
        }
    } else {
        valido = false;
    }
    if (!valido) {
        mdb_free_tabledef(tabela);
        return nullptr;
    }
    return tabela;
}

// The tables the catalogue lists (the system table MSysObjects, always on page 2): name and first
// page, which is all the reader needs. libmdb's mdb_read_catalog also decodes every object's
// property blob, and a damaged blob can keep it busy for minutes, printing millions of warnings;
// so the catalogue is read here, without that column. Empty when the catalogue cannot be read or
// does not list itself (then its rows were lost).
EntradasCatalogo TabelasDoCatalogo(MdbHandle *mdb, qint64 paginas)
{
    MdbCatalogEntry sistema{};
    sistema.mdb = mdb;
    sistema.object_type = MDB_TABLE;
    sistema.table_pg = 2;
    std::strcpy(sistema.object_name, "MSysObjects");
    const std::unique_ptr<MdbTableDef, LiberarTabelaMdb> tabela(LerTabela(&sistema, paginas));
    if (!tabela || !mdb_read_columns(tabela.get()))
        return {};
    std::vector<char> id(MDB_BIND_SIZE), nome(MDB_BIND_SIZE), tipo(MDB_BIND_SIZE);
    char idColuna[] = "Id", nomeColuna[] = "Name", tipoColuna[] = "Type";
    if (mdb_bind_column_by_name(tabela.get(), idColuna, id.data(), nullptr) == -1
        || mdb_bind_column_by_name(tabela.get(), nomeColuna, nome.data(), nullptr) == -1
        || mdb_bind_column_by_name(tabela.get(), tipoColuna, tipo.data(), nullptr) == -1)
        return {};
    EntradasCatalogo entradas;
    bool listaASiMesmo = false;
    mdb_rewind_table(tabela.get());
    while (mdb_fetch_row(tabela.get())) {
        if ((std::atoi(tipo.data()) & 0x7f) != MDB_TABLE)
            continue;
        auto entrada = std::make_unique<MdbCatalogEntry>();
        entrada->mdb = mdb;
        entrada->object_type = MDB_TABLE;
        entrada->table_pg = std::strtoul(id.data(), nullptr, 10) & 0x00ffffff;
        std::snprintf(entrada->object_name, sizeof entrada->object_name, "%s", nome.data());
        listaASiMesmo = listaASiMesmo || std::strcmp(entrada->object_name, "MSysObjects") == 0;
        entradas.push_back(std::move(entrada));
    }
    if (!listaASiMesmo)
        entradas.clear();
    return entradas;
}

MdbCatalogEntry *EntradaDaTabela(const EntradasCatalogo &entradas, const QString &nome)
{
    const QString chave = ChaveDoNome(nome);
    for (const auto &entrada : entradas)
        if (ChaveDoNome(QString::fromUtf8(entrada->object_name)) == chave)
            return entrada.get();
    return nullptr;
}

// Jet 4 text is UTF-16, which libmdb decodes as UCS-2 (a character outside the BMP would come
// out as "??"). Access may compress it: after the mark FF FE each byte is a character below
// U+0100, until a 0x00 byte switches to plain UTF-16 and the next one back.
QString TextoJet4(QByteArrayView bytes)
{
    const bool compressao = bytes.size() >= 2 && uchar(bytes[0]) == 0xff && uchar(bytes[1]) == 0xfe;
    bool comprimido = compressao;
    QString texto;
    texto.reserve(bytes.size());
    for (qsizetype i = compressao ? 2 : 0; i < bytes.size();) {
        if (compressao && bytes[i] == 0) {
            comprimido = !comprimido;
            ++i;
        } else if (comprimido) {
            texto.append(QChar(char16_t(uchar(bytes[i]))));
            ++i;
        } else if (i + 1 < bytes.size()) {
            texto.append(QChar(char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8)));
            i += 2;
        } else {
            break;   // an odd byte at the end belongs to no character
        }
    }
    return texto;
}

// A page that holds long values starts like a data page and carries the mark "LVAL".
bool PaginaDeValoresLongos(const void *pagina)
{
    const auto *bytes = static_cast<const unsigned char *>(pagina);
    return bytes[0] == MDB_PAGE_DATA && std::memcmp(bytes + 4, "LVAL", 4) == 0;
}

// One table of an Access file, walked row by row in storage order.
class TabelaAccess {
public:
    TabelaAccess(const QString &caminho, const QString &nome);

    // Index of the column with this name, -1 when there is none.
    int Coluna(const QString &nome) const;
    Especie EspecieDe(int coluna) const { return EspecieDaColuna(ColunaMdb(coluna)); }

    // Moves to the next row: false after the last one.
    bool Proxima();
    // Values of the current row; Inteiro and Texto only for a column that is not null.
    bool Nula(int coluna) const { return m_campos[std::size_t(coluna)].is_null; }
    qint64 Inteiro(int coluna) const;
    QByteArray Texto(int coluna);   // UTF-8

private:
    MdbColumn *ColunaMdb(int coluna) const
    {
        return static_cast<MdbColumn *>(g_ptr_array_index(m_tabela->columns, guint(coluna)));
    }
    QByteArray Decodificar(QByteArrayView armazenado) const;
    QByteArray BytesDoMemo(const MdbField &campo);
    QByteArrayView LinhaLval(quint32 ponteiro);
    unsigned char *PaginaLval(quint32 numero);

    std::unique_ptr<MdbHandle, FecharMdb> m_mdb;
    EntradasCatalogo m_entradas;   // before m_tabela, which points into it
    std::unique_ptr<MdbTableDef, LiberarTabelaMdb> m_tabela;
    std::vector<MdbField> m_campos;   // the current row, cracked into its columns
    unsigned int m_linhasLidas = 0;
    // The memos of neighbouring rows share LVAL pages: the last one read is kept.
    std::vector<unsigned char> m_paginaLval;
    qint64 m_numeroPaginaLval = -1;
};

TabelaAccess::TabelaAccess(const QString &caminho, const QString &nome)
{
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.exists())
        throw ErroNumerado{Erros::ArquivoNaoEncontrado};
    if (!info.isFile() || !EhArquivoAccess(caminho))
        throw ErroNumerado{Erros::FormatoNaoReconhecido};

    NeutralizarAmbienteMdb();
    m_mdb.reset(mdb_open(QFile::encodeName(info.absoluteFilePath()).constData(), MDB_NOFLAGS));
    // Whole pages only: a page the file ends inside is not there for libmdb to read.
    const qint64 paginas = m_mdb ? info.size() / qMax<qint64>(1, m_mdb->fmt->pg_size) : 0;
    if (m_mdb)
        m_entradas = TabelasDoCatalogo(m_mdb.get(), paginas);
    if (m_entradas.empty())
        throw ErroNumerado{Erros::FormatoNaoReconhecido};
    // Jet writes whole pages; a file that ends inside one was cut short, and libmdb would read
    // the missing part as zeros.
    if (info.size() % m_mdb->fmt->pg_size != 0)
        throw ErroNumerado{Erros::ArquivoCorrompido};

    MdbCatalogEntry *entrada = EntradaDaTabela(m_entradas, nome);
    if (!entrada)
        throw ErroNumerado{Erros::SemTabelaVersiculos};
    m_tabela.reset(LerTabela(entrada, paginas));
    if (!m_tabela || !mdb_read_columns(m_tabela.get()))
        throw ErroNumerado{Erros::ArquivoCorrompido};
    m_campos.resize(m_tabela->num_cols);
    mdb_rewind_table(m_tabela.get());
}

int TabelaAccess::Coluna(const QString &nome) const
{
    const QString chave = ChaveDoNome(nome);
    for (unsigned int i = 0; i < m_tabela->num_cols; ++i)
        if (ChaveDoNome(QString::fromUtf8(ColunaMdb(int(i))->name)) == chave)
            return int(i);
    return -1;
}

bool TabelaAccess::Proxima()
{
    MdbTableDef *tabela = m_tabela.get();
    if (!mdb_fetch_row(tabela)) {
        // Rows on pages that could not be read, or that could not be parsed, were skipped:
        // the count the table keeps tells.
        if (m_linhasLidas < tabela->num_rows)
            throw ErroNumerado{Erros::ArquivoCorrompido};
        return false;
    }
    ++m_linhasLidas;
    // The row just read is still on the page buffer; crack it again to see its null mask, which
    // libmdb's bound values hide (NULL and "" both come back empty).
    int inicio = 0;
    std::size_t tamanho = 0;
    if (mdb_find_row(m_mdb.get(), int(tabela->cur_row) - 1, &inicio, &tamanho) != 0
        || mdb_crack_row(tabela, inicio & MASCARA_DESLOCAMENTO, tamanho, m_campos.data()) < 0)
        throw ErroNumerado{Erros::ArquivoCorrompido};
    return true;
}

qint64 TabelaAccess::Inteiro(int coluna) const
{
    const MdbField &campo = m_campos[std::size_t(coluna)];
    unsigned char *pagina = m_mdb->pg_buf;
    switch (ColunaMdb(coluna)->col_type) {
    case MDB_BYTE:
        if (campo.siz == 1)
            return mdb_get_byte(pagina, campo.start);
        break;
    case MDB_INT:
        if (campo.siz == 2)
            return qint16(mdb_get_int16(pagina, campo.start));
        break;
    case MDB_LONGINT:
        if (campo.siz == 4)
            return qint32(quint32(mdb_get_int32(pagina, campo.start)));
        break;
    default:
        break;
    }
    throw ErroNumerado{Erros::ArquivoCorrompido};
}

// Stored text as UTF-8: Jet 4's decoded above, Jet 3's (in the file's code page) by libmdb with
// iconv. Every stored byte gives at most one character, of at most three bytes in UTF-8, so
// libmdb's buffer never runs short.
QByteArray TabelaAccess::Decodificar(QByteArrayView armazenado) const
{
    if (m_mdb->f->jet_version != MDB_VER_JET3)
        return TextoJet4(armazenado).toUtf8();
    QByteArray utf8(3 * armazenado.size() + 1, Qt::Uninitialized);
    const int tamanho = mdb_unicode2ascii(m_mdb.get(), armazenado.data(), std::size_t(armazenado.size()), utf8.data(),
                                          std::size_t(utf8.size()));
    utf8.truncate(tamanho);
    if (!QByteArrayView(utf8).isValidUtf8())
        throw ErroNumerado{Erros::ArquivoCorrompido};
    return utf8;
}

QByteArray TabelaAccess::Texto(int coluna)
{
    const MdbField &campo = m_campos[std::size_t(coluna)];
    if (ColunaMdb(coluna)->col_type == MDB_MEMO)
        return Decodificar(BytesDoMemo(campo));
    return Decodificar(QByteArrayView(m_mdb->pg_buf + campo.start, campo.siz));
}

// The stored bytes of a memo. Its field holds a 12-byte header: the length of the text, whose
// top two bits say where the text is (10: right after the header; 01: in one row of an LVAL
// page; 00: in a chain of LVAL rows, each starting with the pointer to the next, 0 after the
// last), then the pointer (page << 8 | row) to the first of those rows.
QByteArray TabelaAccess::BytesDoMemo(const MdbField &campo)
{
    unsigned char *pagina = m_mdb->pg_buf;
    if (campo.siz < MDB_MEMO_OVERHEAD)
        throw ErroNumerado{Erros::ArquivoCorrompido};
    const quint32 cabecalho = quint32(mdb_get_int32(pagina, campo.start));
    const qsizetype comprimento = cabecalho & 0x3fffffff;
    quint32 ponteiro = quint32(mdb_get_int32(pagina, campo.start + 4));

    switch (cabecalho >> 30) {
    case 0b10:
        if (campo.siz - MDB_MEMO_OVERHEAD < comprimento)
            throw ErroNumerado{Erros::ArquivoCorrompido};
        return QByteArray(reinterpret_cast<const char *>(pagina + campo.start + MDB_MEMO_OVERHEAD), comprimento);
    case 0b01: {
        const QByteArrayView linha = LinhaLval(ponteiro);
        if (linha.size() < comprimento)
            throw ErroNumerado{Erros::ArquivoCorrompido};
        return linha.first(comprimento).toByteArray();
    }
    case 0b00: {
        QByteArray bytes;
        QSet<quint32> vistos;   // a chain that comes back on itself would never end
        while (ponteiro != 0) {
            const QByteArrayView linha = LinhaLval(ponteiro);
            if (linha.size() < 4 || vistos.contains(ponteiro) || bytes.size() + linha.size() - 4 > comprimento)
                throw ErroNumerado{Erros::ArquivoCorrompido};
            vistos.insert(ponteiro);
            bytes.append(linha.sliced(4));
            ponteiro = qFromLittleEndian<quint32>(linha.data());
        }
        if (bytes.size() != comprimento)
            throw ErroNumerado{Erros::ArquivoCorrompido};
        return bytes;
    }
    default:
        throw ErroNumerado{Erros::ArquivoCorrompido};
    }
}

// Row `ponteiro & 0xff` of LVAL page `ponteiro >> 8`. A page lists the offsets of its rows after
// their count; a row ends where the one listed before it starts (row 0 at the end of the page).
QByteArrayView TabelaAccess::LinhaLval(quint32 ponteiro)
{
    unsigned char *pagina = PaginaLval(ponteiro >> 8);
    const int tamanhoPagina = int(m_mdb->fmt->pg_size);
    const int contagem = m_mdb->fmt->row_count_offset;
    const int linhas = mdb_get_int16(pagina, contagem);
    const int linha = int(ponteiro & 0xff);
    if (linha >= linhas)
        throw ErroNumerado{Erros::ArquivoCorrompido};
    const int deslocamento = mdb_get_int16(pagina, contagem + 2 + 2 * linha);
    const int inicio = deslocamento & MASCARA_DESLOCAMENTO;
    const int fim = linha == 0 ? tamanhoPagina : mdb_get_int16(pagina, contagem + 2 * linha) & MASCARA_DESLOCAMENTO;
    if ((deslocamento & LINHA_APAGADA) || inicio < contagem + 2 + 2 * linhas || inicio > fim || fim > tamanhoPagina)
        throw ErroNumerado{Erros::ArquivoCorrompido};
    return QByteArrayView(pagina + inicio, fim - inicio);
}

unsigned char *TabelaAccess::PaginaLval(quint32 numero)
{
    if (numero != m_numeroPaginaLval) {
        MdbHandle *mdb = m_mdb.get();
        m_numeroPaginaLval = -1;
        // libmdb reads a page past the end of the file as zeros: the mark tells it apart.
        if (numero == 0 || mdb_read_alt_pg(mdb, numero) != mdb->fmt->pg_size || !PaginaDeValoresLongos(mdb->alt_pg_buf))
            throw ErroNumerado{Erros::ArquivoCorrompido};
        m_paginaLval.assign(mdb->alt_pg_buf, mdb->alt_pg_buf + mdb->fmt->pg_size);
        m_numeroPaginaLval = numero;
    }
    return m_paginaLval.data();
}

// ---- SQLite side ---------------------------------------------------------------------------

int NumeroDoErroSqlite(int codigo)
{
    switch (codigo & 0xff) {
    case SQLITE_NOMEM:
    case SQLITE_FULL:
        return Erros::MemoriaInsuficiente;
    default:
        return Erros::ArquivoCorrompido;   // chiefly NOT NULL and duplicate key: rows no Bible file can hold
    }
}

void Executar(sqlite3 *banco, const char *sql)
{
    const int codigo = sqlite3_exec(banco, sql, nullptr, nullptr, nullptr);
    if (codigo != SQLITE_OK)
        throw ErroNumerado{NumeroDoErroSqlite(codigo)};
}

// Everything or nothing: the table and its rows are rolled back unless Confirmar() is reached.
class Transacao {
public:
    explicit Transacao(sqlite3 *banco) : m_banco(banco) { Executar(banco, "BEGIN"); }
    ~Transacao()
    {
        if (m_banco)
            sqlite3_exec(m_banco, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;
    void Confirmar()
    {
        Executar(m_banco, "COMMIT");
        m_banco = nullptr;
    }

private:
    sqlite3 *m_banco;
};

struct Insercao {
    sqlite3_stmt *stmt = nullptr;
    ~Insercao() { sqlite3_finalize(stmt); }
};

int ColunaExigida(const TabelaAccess &tabela, const QString &nome, Especie especie)
{
    const int coluna = tabela.Coluna(nome);
    if (coluna < 0 || tabela.EspecieDe(coluna) != especie)
        throw ErroNumerado{Erros::SemTabelaVersiculos};
    return coluna;
}

void LigarInteiro(sqlite3_stmt *stmt, int parametro, const TabelaAccess &tabela, int coluna)
{
    // A NULL goes in as NULL, for the NOT NULL rule to refuse.
    const int codigo = tabela.Nula(coluna) ? sqlite3_bind_null(stmt, parametro)
                                           : sqlite3_bind_int64(stmt, parametro, tabela.Inteiro(coluna));
    if (codigo != SQLITE_OK)
        throw ErroNumerado{NumeroDoErroSqlite(codigo)};
}

} // namespace

bool EhArquivoAccess(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray cabecalho = arquivo.read(19);
    if (cabecalho.size() < 19)
        return false;
    const QByteArrayView motor = QByteArrayView(cabecalho).sliced(4);
    return motor == "Standard Jet DB" || motor == "Standard ACE DB";
}

void CopiarVersiculosAccess(const QString &caminho, sqlite3 *destino)
{
    TabelaAccess tabela(caminho, u"Versículos"_s);
    const int livro = ColunaExigida(tabela, u"Livro"_s, Especie::Inteiro);
    const int capitulo = ColunaExigida(tabela, u"Capítulo"_s, Especie::Inteiro);
    const int versiculo = ColunaExigida(tabela, u"Versículo"_s, Especie::Inteiro);
    const int texto = ColunaExigida(tabela, u"Texto"_s, Especie::Texto);

    Transacao transacao(destino);
    Executar(destino, ESQUEMA_VERSICULOS);
    Insercao insercao;
    int codigo = sqlite3_prepare_v2(destino, INSERCAO_VERSICULO, -1,
                                    &insercao.stmt, nullptr);
    if (codigo != SQLITE_OK)
        throw ErroNumerado{NumeroDoErroSqlite(codigo)};

    while (tabela.Proxima()) {
        LigarInteiro(insercao.stmt, 1, tabela, livro);
        LigarInteiro(insercao.stmt, 2, tabela, capitulo);
        LigarInteiro(insercao.stmt, 3, tabela, versiculo);
        if (tabela.Nula(texto)) {
            codigo = sqlite3_bind_null(insercao.stmt, 4);
        } else {
            const QByteArray utf8 = tabela.Texto(texto);
            codigo = sqlite3_bind_text(insercao.stmt, 4, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        if (codigo != SQLITE_OK)
            throw ErroNumerado{NumeroDoErroSqlite(codigo)};
        codigo = sqlite3_step(insercao.stmt);
        if (codigo != SQLITE_DONE)
            throw ErroNumerado{NumeroDoErroSqlite(codigo)};
        sqlite3_reset(insercao.stmt);
    }
    transacao.Confirmar();
}

std::vector<std::vector<std::optional<QString>>> LerTabelaAccess(const QString &caminho, const QString &nome,
                                                                 const QStringList &colunas)
{
    TabelaAccess tabela(caminho, nome);
    std::vector<int> indices;
    for (const QString &coluna : colunas) {
        const int indice = tabela.Coluna(coluna);
        if (indice < 0 || tabela.EspecieDe(indice) == Especie::Outra)
            throw ErroNumerado{Erros::SemTabelaVersiculos};
        indices.push_back(indice);
    }

    std::vector<std::vector<std::optional<QString>>> linhas;
    while (tabela.Proxima()) {
        std::vector<std::optional<QString>> &linha = linhas.emplace_back();
        for (const int indice : indices) {
            if (tabela.Nula(indice))
                linha.emplace_back();
            else if (tabela.EspecieDe(indice) == Especie::Inteiro)
                linha.emplace_back(QString::number(tabela.Inteiro(indice)));
            else
                linha.emplace_back(QString::fromUtf8(tabela.Texto(indice)));
        }
    }
    return linhas;
}
