// Access Bible files read through libmdb: the verses come out exactly as stored (NULL apart from
// "", blanks, long memos, characters outside Latin-1), names match the way Access matches them,
// and a broken file of any kind ends in a numbered error, never a crash or a hang. Damaged
// fixtures are copies of versiculos-jet4.mdb with a few bytes changed, made in a temporary folder.
#include "apoio/biblia_teste.h"
#include "nucleo/erros.h"
#include "banco/leitor_access.h"
#include "banco/leitor_access_tabela.h"
#include "banco/motor.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Linha {
    qint64 livro = 0;
    qint64 capitulo = 0;
    qint64 versiculo = 0;
    std::optional<QString> texto;
};

using Linhas = std::vector<std::vector<std::optional<QString>>>;

// Values as text for QCOMPARE's messages; a NULL is told apart from any text.
QString Mostrar(const std::optional<QString> &valor)
{
    return valor ? u"«"_s + *valor + u"»"_s : u"NULL"_s;
}

QStringList Mostrar(const QList<Linha> &linhas)
{
    QStringList texto;
    for (const Linha &linha : linhas)
        texto.append(u"%1 %2:%3 "_s.arg(linha.livro).arg(linha.capitulo).arg(linha.versiculo) + Mostrar(linha.texto));
    return texto;
}

QStringList Mostrar(const Linhas &linhas)
{
    QStringList texto;
    for (const auto &linha : linhas) {
        QStringList valores;
        for (const auto &valor : linha)
            valores.append(Mostrar(valor));
        texto.append(valores.join(u" | "_s));
    }
    return texto;
}

// A path under tests/dados/jet; some tests ask on purpose for a file that is not there.
QString Jet(const QString &nome)
{
    return QStringLiteral(QUILTORA_DADOS "/jet/") + nome;
}

const QString VERSICULOS_JET4 = Jet(u"versiculos-jet4.mdb"_s);

// versiculos-jet4.tsv: a header line, then book, chapter, verse and text; \N is NULL.
QList<Linha> LinhasDoTsv()
{
    QFile arquivo(dados_teste::Existente(Jet(u"versiculos-jet4.tsv"_s)));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QList<Linha> linhas;
    arquivo.readLine();
    while (!arquivo.atEnd()) {
        const QList<QByteArray> campos = arquivo.readLine().chopped(1).split('\t');
        Linha linha{campos.value(0).toLongLong(), campos.value(1).toLongLong(), campos.value(2).toLongLong(), {}};
        if (campos.value(3) != "\\N")
            linha.texto = QString::fromUtf8(campos.value(3));
        linhas.append(linha);
    }
    std::sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) {
        return std::tie(a.livro, a.capitulo, a.versiculo) < std::tie(b.livro, b.capitulo, b.versiculo);
    });
    return linhas;
}

int NumeroDoErro(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const ErroNumerado &erro) {
        return erro.Numero;
    }
    return 0;
}

QStringList Erro(int numero)
{
    return {u"erro %1"_s.arg(numero)};
}

// The whole Bible as the engine's result set gives it, in canonical order; or the error.
QStringList VersiculosDoBanco(const QString &caminho)
{
    QList<Linha> linhas;
    const int erro = NumeroDoErro([&] {
        BancoBiblia banco;
        banco.Abrir(caminho);
        banco.Pesquisar({});
        for (Consulta *consulta = banco.ConsultaAtual(); !consulta->NoFim(); consulta->MoverParaProximo()) {
            const RegistroVersiculo &registro = consulta->Atual();
            linhas.append({registro.Livro, registro.Capitulo, registro.Versiculo,
                           registro.TextoNulo ? std::nullopt : std::optional<QString>(registro.Texto)});
        }
    });
    return erro ? Erro(erro) : Mostrar(linhas);
}

// Columns of any table, one line per row; or the error.
QStringList Tabela(const QString &caminho, const QString &tabela, const QStringList &colunas)
{
    Linhas linhas;
    const int erro = NumeroDoErro([&] { linhas = LerTabelaAccess(caminho, tabela, colunas); });
    return erro ? Erro(erro) : Mostrar(linhas);
}

struct BancoEmMemoria {
    sqlite3 *banco = nullptr;
    BancoEmMemoria() { sqlite3_open(":memory:", &banco); }
    ~BancoEmMemoria() { sqlite3_close(banco); }
};

QByteArray Ler(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QString Gravar(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        return {};
    return caminho;
}

QByteArray Utf16(const QString &texto)
{
    QByteArray bytes;
    for (const QChar c : texto)
        bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

// Jet 4 keeps table and column names in UTF-16; each one named here occurs once in the fixture.
QByteArray TrocarNome(QByteArray arquivo, const QString &de, const QString &para)
{
    const QByteArray antes = Utf16(de);
    const qsizetype posicao = arquivo.indexOf(antes);
    if (posicao < 0 || arquivo.indexOf(antes, posicao + 1) >= 0 || para.size() != de.size())
        return {};
    return arquivo.replace(posicao, antes.size(), Utf16(para));
}

// Where the fixture's pieces are, found by content so that no offset is taken on trust.
constexpr qsizetype PAGINA = 4096;

qsizetype InicioDaPagina(const QByteArray &arquivo, const QByteArray &conteudo)
{
    const qsizetype posicao = arquivo.indexOf(conteudo);
    return posicao < 0 ? -1 : posicao / PAGINA * PAGINA;
}

// A Jet 4 row of the verses table starts with its column count (4) and the three numbers.
QByteArray InicioDaLinha(quint16 livro, quint16 capitulo, quint16 versiculo)
{
    QByteArray linha;
    for (const quint16 valor : {quint16(4), livro, capitulo, versiculo})
        linha.append(char(valor & 0xff)).append(char(valor >> 8));
    return linha;
}

// The table definition page holds the column names.
qsizetype DefinicaoDaTabela(const QByteArray &arquivo)
{
    return InicioDaPagina(arquivo, Utf16(u"Capítulo"_s));
}

void GravarInteiro(QByteArray &dados, qsizetype posicao, quint32 valor, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        dados[posicao + i] = char((valor >> (8 * i)) & 0xff);
}

// Gn 1:2 given a memo stored as a chain of LVAL rows, one on each of the pages appended to the
// file: each row starts with the pointer (page << 8 | row) to the next one, 0 after the last
// (or, with `emVolta`, back to the first). The memo field of the row, after the column count
// and the three numbers, then holds the total length (plus `bytesAMais`) with no flags, meaning
// «on several pages», and the pointer to the first part.
QByteArray ComMemoEmCadeia(const QByteArray &arquivo, const QList<QByteArray> &partes, bool emVolta = false,
                           qsizetype bytesAMais = 0)
{
    const quint32 primeira = quint32(arquivo.size() / PAGINA) << 8;
    QByteArray resultado = arquivo;
    qsizetype comprimento = bytesAMais;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        QByteArray pagina(PAGINA, '\0');
        pagina[0] = 1;   // a data page
        pagina[1] = 1;
        pagina.replace(4, 4, "LVAL");
        const qsizetype inicio = PAGINA - 4 - partes[i].size();
        GravarInteiro(pagina, 12, 1, 2);   // one row, starting at `inicio`
        GravarInteiro(pagina, 14, quint32(inicio), 2);
        const quint32 proxima = i + 1 < partes.size() ? primeira + (quint32(i + 1) << 8) : emVolta ? primeira : 0;
        GravarInteiro(pagina, inicio, proxima, 4);
        pagina.replace(inicio + 4, partes[i].size(), partes[i]);
        resultado += pagina;
        comprimento += partes[i].size();
    }
    const qsizetype memo = arquivo.indexOf(InicioDaLinha(1, 1, 2)) + 8;
    GravarInteiro(resultado, memo, quint32(comprimento), 4);
    GravarInteiro(resultado, memo + 4, primeira, 4);
    return resultado;
}

} // namespace

class TesteLeitorAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ehArquivoAccess_data();
    void ehArquivoAccess();
    void versiculosPeloBanco();
    void versiculosCopiadosDireto();
    void semTabelaVersiculos_data();
    void semTabelaVersiculos();
    void arquivosTruncadosOuEstranhos_data();
    void arquivosTruncadosOuEstranhos();
    void nomesComoNoAccess_data();
    void nomesComoNoAccess();
    void conteudoDanificado_data();
    void conteudoDanificado();
    void textoEmVariasPaginas_data();
    void textoEmVariasPaginas();
    void inteirosComSinal();
    void ambienteDoLibmdbNaoInterfere();
    void paginaDeCodigo1252DoJet3();
    void unicodeDoJet4();
    void tiposETextosDoJet3();
    void linhasApagadasEDeTransbordo();
    void colunasPedidas();

private:
    QTemporaryDir m_pasta;
    QByteArray m_versiculos;   // versiculos-jet4.mdb, to make damaged copies of
};

void TesteLeitorAccess::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_versiculos = Ler(dados_teste::Existente(VERSICULOS_JET4));
    QCOMPARE(m_versiculos.size(), 30 * PAGINA);
    QCOMPARE(LinhasDoTsv().size(), 40);
}

void TesteLeitorAccess::ehArquivoAccess_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<bool>("esperado");

    const QStringList mdbs = QDir(Jet(QString())).entryList({u"*.mdb"_s}, QDir::Files);
    QCOMPARE(mdbs.size(), 8);
    for (const QString &mdb : mdbs)
        QTest::newRow(qPrintable(mdb)) << Jet(mdb) << true;
    QTest::newRow("TSV") << Jet(u"versiculos-jet4.tsv"_s) << false;

    const auto arquivo = [this](const char *nome, const QByteArray &conteudo) {
        return Gravar(m_pasta.filePath(QString::fromLatin1(nome)), conteudo);
    };
    const QString sqlite = m_pasta.filePath(u"sqlite.BBL"_s);
    biblia_teste::CriarBiblia(sqlite, biblia_teste::QuatroVersiculos());
    QTest::newRow("Bíblia SQLite") << sqlite << false;
    QTest::newRow("vazio") << arquivo("vazio.mdb", {}) << false;
    QTest::newRow("ausente") << m_pasta.filePath(u"ausente.mdb"_s) << false;
    QTest::newRow("pasta") << m_pasta.path() << false;
    QTest::newRow("só o cabeçalho Jet") << arquivo("cabecalho.mdb", m_versiculos.left(19)) << true;
    QTest::newRow("cabeçalho ACE") << arquivo("ace.accdb", QByteArray("\0\1\0\0Standard ACE DB", 19)) << true;
    QTest::newRow("cabeçalho sem o último byte") << arquivo("curto.mdb", m_versiculos.left(18)) << false;
    QTest::newRow("cabeçalho fora do lugar") << arquivo("deslocado.mdb", QByteArray("\0\1\0\0\0Standard Jet DB", 20)) << false;
    QTest::newRow("outro motor") << arquivo("outro.mdb", QByteArray("\0\1\0\0Standard Xyz DB", 19)) << false;
}

void TesteLeitorAccess::ehArquivoAccess()
{
    QFETCH(QString, caminho);
    QFETCH(bool, esperado);
    const QByteArray hash = biblia_teste::Hash(caminho);
    QCOMPARE(EhArquivoAccess(caminho), esperado);
    QCOMPARE(biblia_teste::Hash(caminho), hash);
}

void TesteLeitorAccess::versiculosPeloBanco()
{
    const QByteArray hash = biblia_teste::Hash(VERSICULOS_JET4);
    const QStringList lidas = VersiculosDoBanco(VERSICULOS_JET4);
    QCOMPARE(biblia_teste::Hash(VERSICULOS_JET4), hash);
    QCOMPARE(lidas, Mostrar(LinhasDoTsv()));

    // The rows that show a fault first, spelled out.
    for (const QString &linha : {u"65 1:4 NULL"_s, u"40 1:2 «»"_s,
                                 u"43 3:19 «  E o julgamento é este: a luz veio ao mundo, e os homens amaram mais as "
                                 "trevas do que a luz.  »"_s,
                                 u"1 1:3 «Então Deus disse: \u201cHaja luz\u201d \u2014 e houve luz.»"_s})
        QVERIFY2(lidas.contains(linha), qPrintable(linha));
    const auto et89 = std::find_if(lidas.begin(), lidas.end(), [](const QString &linha) { return linha.startsWith(u"17 8:9 «"_s); });
    QVERIFY(et89 != lidas.end());
    QCOMPARE(et89->size(), qsizetype(u"17 8:9 «»"_s.size() + 436));
}

void TesteLeitorAccess::versiculosCopiadosDireto()
{
    BancoEmMemoria destino;
    QCOMPARE(NumeroDoErro([&] { CopiarVersiculosAccess(VERSICULOS_JET4, destino.banco); }), 0);

    sqlite3_stmt *stmt = nullptr;
    const auto finalizar = qScopeGuard([&stmt] { sqlite3_finalize(stmt); });
    QCOMPARE(sqlite3_prepare_v2(destino.banco, "SELECT group_concat(sql, ';') FROM sqlite_master WHERE type = 'table'",
                                -1, &stmt, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
    QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))),
             u"CREATE TABLE \"Versículos\" (\"Livro\" INTEGER NOT NULL, \"Capítulo\" INTEGER NOT NULL, "
             "\"Versículo\" INTEGER NOT NULL, \"Texto\" TEXT, PRIMARY KEY (\"Livro\", \"Capítulo\", \"Versículo\"))"_s);
    sqlite3_finalize(stmt);
    stmt = nullptr;

    QCOMPARE(sqlite3_prepare_v2(destino.banco,
                                "SELECT Livro, Capítulo, Versículo, Texto, typeof(Livro) || typeof(Capítulo) || "
                                "typeof(Versículo) FROM Versículos ORDER BY 1, 2, 3",
                                -1, &stmt, nullptr), SQLITE_OK);
    QList<Linha> lidas;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 4))), "integerintegerinteger");
        Linha linha{sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1), sqlite3_column_int64(stmt, 2), {}};
        if (sqlite3_column_type(stmt, 3) != SQLITE_NULL)
            linha.texto = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3)),
                                            sqlite3_column_bytes(stmt, 3));
        lidas.append(linha);
    }
    QCOMPARE(Mostrar(lidas), Mostrar(LinhasDoTsv()));
    QVERIFY(sqlite3_get_autocommit(destino.banco));   // the copy's transaction is over
}

void TesteLeitorAccess::semTabelaVersiculos_data()
{
    QTest::addColumn<QString>("arquivo");
    for (const char *nome : {"testV1997.mdb", "test2V1997.mdb", "delTestV1997.mdb", "testIndexCodesV1997.mdb",
                             "testUnicodeCompV2003.mdb", "overflowTestV2000.mdb", "adox_jet4.mdb"})
        QTest::newRow(nome) << Jet(QString::fromLatin1(nome));
}

void TesteLeitorAccess::semTabelaVersiculos()
{
    QFETCH(QString, arquivo);
    const QByteArray hash = biblia_teste::Hash(arquivo);
    BancoBiblia banco;
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(arquivo); }), 3078);
    QVERIFY(!banco.Aberto());
    QCOMPARE(biblia_teste::Hash(arquivo), hash);
}

void TesteLeitorAccess::arquivosTruncadosOuEstranhos_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("erro");

    const QByteArray &v = m_versiculos;
    QTest::newRow("vazio") << QByteArray() << 3343;
    QTest::newRow("só o cabeçalho") << v.left(19) << 3343;
    QTest::newRow("texto com o cabeçalho Jet") << QByteArray("....Standard Jet DB\nisto é só um texto\n") << 3343;
    QTest::newRow("cabeçalho de 2 KB, o resto zeros") << v.left(2048) + QByteArray(2048, '\0') << 3343;
    QTest::newRow("só a primeira página") << v.left(PAGINA) << 3343;
    const qsizetype catalogo = InicioDaPagina(v, Utf16(u"Versículos"_s));
    QTest::newRow("sem as linhas do catálogo") << v.left(catalogo) << 3343;
    const qsizetype definicao = DefinicaoDaTabela(v);
    QTest::newRow("sem a definição da tabela") << v.left(definicao) << 3049;
    QTest::newRow("cortado na definição da tabela") << v.left(definicao + 100) << 3049;
    const qsizetype linhas = InicioDaPagina(v, InicioDaLinha(1, 1, 1));
    QTest::newRow("sem a página das linhas") << v.left(linhas) << 3049;
    QTest::newRow("cortado nas linhas") << v.left(linhas + 2000) << 3049;
    const qsizetype memo = InicioDaPagina(v, "Foram chamados");   // Et 8:9, 436 characters
    QTest::newRow("sem a página do texto longo") << v.left(memo) << 3049;
    QTest::newRow("cortado no texto longo") << v.left(memo + 1000) << 3049;
    QTest::newRow("sem o último byte") << v.chopped(1) << 3049;
    QTest::newRow("com um byte a mais") << v + '\0' << 3049;
}

void TesteLeitorAccess::arquivosTruncadosOuEstranhos()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, erro);
    const QString caminho = Gravar(m_pasta.filePath(u"estranho.mdb"_s), conteudo);
    QVERIFY(!caminho.isEmpty());

    BancoEmMemoria destino;
    QCOMPARE(NumeroDoErro([&] { CopiarVersiculosAccess(caminho, destino.banco); }), erro);
    // Nothing half done is left behind.
    sqlite3_stmt *stmt = nullptr;
    const auto finalizar = qScopeGuard([&stmt] { sqlite3_finalize(stmt); });
    QCOMPARE(sqlite3_prepare_v2(destino.banco, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
    QCOMPARE(sqlite3_column_int(stmt, 0), 0);
    QVERIFY(sqlite3_get_autocommit(destino.banco));

    BancoBiblia banco;
    QVERIFY(NumeroDoErro([&] { banco.Abrir(caminho); }) != 0);
    QCOMPARE(Ler(caminho), conteudo);
}

void TesteLeitorAccess::nomesComoNoAccess_data()
{
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("para");
    QTest::addColumn<int>("erro");

    QTest::newRow("tabela em maiúsculas") << u"Versículos"_s << u"VERSÍCULOS"_s << 0;
    QTest::newRow("tabela com maiúscula acentuada no meio") << u"Versículos"_s << u"versÍculos"_s << 0;
    QTest::newRow("tabela sem acento") << u"Versículos"_s << u"Versiculos"_s << 3078;
    QTest::newRow("tabela com outro acento") << u"Versículos"_s << u"Versìculos"_s << 3078;
    QTest::newRow("coluna Texto em maiúsculas") << u"Texto"_s << u"TEXTO"_s << 0;
    QTest::newRow("coluna Capítulo em maiúsculas") << u"Capítulo"_s << u"CAPÍTULO"_s << 0;
    QTest::newRow("coluna Capítulo sem acento") << u"Capítulo"_s << u"Capitulo"_s << 3078;
    QTest::newRow("sem a coluna Livro") << u"Livro"_s << u"Libro"_s << 3078;
    QTest::newRow("sem a coluna Texto") << u"Texto"_s << u"Texta"_s << 3078;
}

void TesteLeitorAccess::nomesComoNoAccess()
{
    QFETCH(QString, de);
    QFETCH(QString, para);
    QFETCH(int, erro);
    const QByteArray conteudo = TrocarNome(m_versiculos, de, para);
    QVERIFY(!conteudo.isEmpty());
    const QString caminho = Gravar(m_pasta.filePath(u"nomes.mdb"_s), conteudo);

    QCOMPARE(VersiculosDoBanco(caminho), erro ? Erro(erro) : Mostrar(LinhasDoTsv()));
    QCOMPARE(Ler(caminho), conteudo);
}

void TesteLeitorAccess::conteudoDanificado_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("erro");

    const QByteArray &v = m_versiculos;
    const qsizetype gn11 = v.indexOf(InicioDaLinha(1, 1, 1));
    const qsizetype gn12 = v.indexOf(InicioDaLinha(1, 1, 2));
    const qsizetype definicao = DefinicaoDaTabela(v);
    QVERIFY(gn11 > 0 && gn12 > 0 && definicao > 0);

    // Gn 1:1 is the first row of its page, so it ends the page, null mask last: bit 0 is Livro.
    QByteArray livroNulo = v;
    QCOMPARE(livroNulo[gn11 / PAGINA * PAGINA + PAGINA - 1], '\x0f');
    livroNulo[gn11 / PAGINA * PAGINA + PAGINA - 1] = '\x0e';
    QTest::newRow("Livro nulo") << livroNulo << 3049;

    QByteArray repetida = v;
    repetida.replace(gn12, 8, InicioDaLinha(1, 1, 1));
    QTest::newRow("Gn 1:1 duas vezes") << repetida << 3049;

    // A Jet 4 table definition keeps its row count at byte 16.
    QByteArray maisLinhas = v;
    QCOMPARE(maisLinhas[definicao + 16], '\x28');
    maisLinhas[definicao + 16] = '\x29';
    QTest::newRow("a tabela diz ter 41 linhas") << maisLinhas << 3049;

    // Gn 1:2 with a column count no row can have: libmdb skips the row, 39 remain.
    QByteArray linhaIlegivel = v;
    linhaIlegivel[gn12] = '\xff';
    linhaIlegivel[gn12 + 1] = '\xff';
    QTest::newRow("linha ilegível") << linhaIlegivel << 3049;

    // The memo field of Gn 1:2 follows the column count and the three numbers: its flags byte
    // (0x40, «on one LVAL page») made 0xC0, which means nothing.
    QByteArray memoDesconhecido = v;
    QCOMPARE(memoDesconhecido[gn12 + 8 + 3], '\x40');
    memoDesconhecido[gn12 + 8 + 3] = '\xc0';
    QTest::newRow("texto longo de tipo desconhecido") << memoDesconhecido << 3049;

    // Its pointer (page << 8 | row, after the length) names a row the LVAL page does not have,
    // or the page of the table's rows.
    QByteArray linhaInexistente = v;
    QCOMPARE(linhaInexistente[gn12 + 8 + 4], '\0');
    linhaInexistente[gn12 + 8 + 4] = '\x50';
    QTest::newRow("texto longo numa linha que não há") << linhaInexistente << 3049;
    // Gn 1:4 (69 bytes on row 2 of the LVAL page) sent to row 0 of the table's own page, which
    // is long enough to pass for it.
    const qsizetype gn14 = v.indexOf(InicioDaLinha(1, 1, 4));
    QByteArray outraPagina = v;
    QCOMPARE(outraPagina[gn14 + 8 + 4], '\x02');
    outraPagina[gn14 + 8 + 4] = '\0';
    outraPagina[gn14 + 8 + 5] = char(gn14 / PAGINA);
    QTest::newRow("texto longo numa página de linhas") << outraPagina << 3049;

    // Gn 1:1 keeps its memo in the row; its length (44) made longer than what follows.
    QByteArray memoCurto = v;
    QCOMPARE(memoCurto[gn11 + 8], '\x2c');
    memoCurto[gn11 + 8] = '\x2e';
    QTest::newRow("texto curto maior que o campo") << memoCurto << 3049;

    // Row 0 of that LVAL page marked deleted (flag 0x4000 of its offset, after the row count).
    QByteArray linhaApagada = v;
    const qsizetype memo = InicioDaPagina(v, "Foram chamados");
    linhaApagada[memo + 0x0f] = char(linhaApagada[memo + 0x0f] | 0x40);
    QTest::newRow("texto longo numa linha apagada") << linhaApagada << 3049;

    QTest::newRow("cadeia de texto longo que volta ao início") << ComMemoEmCadeia(v, {QByteArray()}, true) << 3049;
    QTest::newRow("cadeia de texto longo mais curta que o dito")
        << ComMemoEmCadeia(v, {QByteArray("a\0b\0", 4)}, false, 2) << 3049;

    QByteArray semTextoLongo = v;
    semTextoLongo.replace(memo, PAGINA, QByteArray(PAGINA, '\0'));
    QTest::newRow("página do texto longo zerada") << semTextoLongo << 3049;

    // Column descriptors follow the 63-byte header and one 12-byte index entry, 25 bytes each;
    // Texto is the fourth, and its first byte is its type: 0x0C memo, here made 0x04 long integer.
    QByteArray textoNumerico = v;
    const qsizetype tipoDoTexto = definicao + 63 + 12 + 3 * 25;
    QCOMPARE(textoNumerico[tipoDoTexto], '\x0c');
    textoNumerico[tipoDoTexto] = '\x04';
    QTest::newRow("Texto numérico") << textoNumerico << 3078;

    // ... and Livro (0x03, integer) made 0x0A, text.
    QByteArray livroTexto = v;
    QCOMPARE(livroTexto[definicao + 63 + 12], '\x03');
    livroTexto[definicao + 63 + 12] = '\x0a';
    QTest::newRow("Livro em texto") << livroTexto << 3078;
}

void TesteLeitorAccess::conteudoDanificado()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, erro);
    const QString caminho = Gravar(m_pasta.filePath(u"danificado.mdb"_s), conteudo);
    QVERIFY(!caminho.isEmpty());
    BancoBiblia banco;
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(caminho); }), erro);
    QCOMPARE(Ler(caminho), conteudo);
}

void TesteLeitorAccess::textoEmVariasPaginas_data()
{
    QTest::addColumn<QString>("texto");
    // More than libmdb's 16 KB buffer holds once in UTF-8: nothing may be cut.
    QTest::newRow("mais de 16 KB") << u"Amém — oração, "_s.repeated(1000);
    // UTF-16 with a surrogate pair (U+1D11E), which libmdb's UCS-2 decoding turns into "??".
    QTest::newRow("fora do plano básico") << u"Clave de sol: \U0001D11E."_s;
    // Uncompressed UTF-16 holds 0x00 bytes that are not the switch of compressed text.
    QTest::newRow("bytes 00 em UTF-16") << u"\u0100, \u0200 e \u0400."_s;
}

// Gn 1:2 with its text in a chain of LVAL pages appended to the fixture.
void TesteLeitorAccess::textoEmVariasPaginas()
{
    QFETCH(QString, texto);
    QList<QByteArray> partes;   // stored uncompressed, as much as a page holds in each
    for (QByteArray resto = Utf16(texto); !resto.isEmpty(); resto.remove(0, PAGINA - 20))
        partes.append(resto.left(PAGINA - 20));
    const QByteArray conteudo = ComMemoEmCadeia(m_versiculos, partes);
    const QString caminho = Gravar(m_pasta.filePath(u"longo.mdb"_s), conteudo);
    QVERIFY(!caminho.isEmpty());

    QList<Linha> esperadas = LinhasDoTsv();
    for (Linha &linha : esperadas)
        if (linha.livro == 1 && linha.capitulo == 1 && linha.versiculo == 2)
            linha.texto = texto;
    QCOMPARE(VersiculosDoBanco(caminho), Mostrar(esperadas));
    QCOMPARE(Ler(caminho), conteudo);
}

// Jet's integers are signed: 0xFFFF as Livro of Gn 1:1 in the Jet 4 fixture, and 0xFFFFFFFF
// over the long integer 333333333 of testV1997.mdb, are both -1.
void TesteLeitorAccess::inteirosComSinal()
{
    QByteArray conteudo = m_versiculos;
    conteudo.replace(conteudo.indexOf(InicioDaLinha(1, 1, 1)), 8, InicioDaLinha(0xffff, 1, 1));
    const QString caminho = Gravar(m_pasta.filePath(u"negativo.mdb"_s), conteudo);
    QStringList esperadas = Mostrar(LinhasDoTsv());
    QVERIFY(esperadas[0].startsWith(u"1 1:1 "_s));
    esperadas[0].replace(0, 1, u"-1"_s);
    QCOMPARE(VersiculosDoBanco(caminho), esperadas);
    QCOMPARE(Ler(caminho), conteudo);

    QByteArray jet3 = Ler(Jet(u"testV1997.mdb"_s));
    const QByteArray longo("\x55\x43\xde\x13", 4);   // 333333333
    QVERIFY(jet3.count(longo) == 1);
    jet3.replace(longo, QByteArray(4, '\xff'));
    const QString caminhoJet3 = Gravar(m_pasta.filePath(u"negativo3.mdb"_s), jet3);
    QCOMPARE(Tabela(caminhoJet3, u"Table1"_s, {u"A"_s, u"E"_s}), (QStringList{u"«a» | «0»"_s, u"«abcdefg» | «-1»"_s}));
    QCOMPARE(Ler(caminhoJet3), jet3);
}

// libmdb looks for missing files along MDBPATH (an empty entry loops forever), converts to the
// character set in MDBICONV and reads Jet 3 text in MDB_JET3_CHARSET: none of them may count.
void TesteLeitorAccess::ambienteDoLibmdbNaoInterfere()
{
    const auto restaurar = qScopeGuard([] {
        for (const char *nome : {"MDBPATH", "MDBICONV", "MDB_JET3_CHARSET"})
            qunsetenv(nome);
    });
    const QString pastaAtual = QDir::currentPath();
    const auto voltar = qScopeGuard([&pastaAtual] { QDir::setCurrent(pastaAtual); });
    QVERIFY(QDir::setCurrent(m_pasta.path()));

    const auto definir = [] {
        qputenv("MDBPATH", "::");
        qputenv("MDBICONV", "ISO-8859-1");
        qputenv("MDB_JET3_CHARSET", "CP437");
    };
    definir();
    QCOMPARE(VersiculosDoBanco(u"ausente.mdb"_s), Erro(3024));
    BancoEmMemoria destino;
    QCOMPARE(NumeroDoErro([&] { CopiarVersiculosAccess(u"ausente.mdb"_s, destino.banco); }), 3024);

    const QString jet3 = Jet(u"testIndexCodesV1997.mdb"_s);
    const QByteArray hashJet3 = biblia_teste::Hash(jet3);
    const QByteArray hashJet4 = biblia_teste::Hash(VERSICULOS_JET4);
    definir();
    QCOMPARE(VersiculosDoBanco(VERSICULOS_JET4), Mostrar(LinhasDoTsv()));
    definir();
    QVERIFY(Tabela(jet3, u"Table14"_s, {u"name"_s, u"data"_s}).contains(u"«row233» | «aéa»"_s));
    QCOMPARE(biblia_teste::Hash(VERSICULOS_JET4), hashJet4);
    QCOMPARE(biblia_teste::Hash(jet3), hashJet3);
}

// Table14 holds, for every byte N, the row «rowN» with «a», the byte N and «a»: read as code
// page 1252. Access stored no character for bytes 0 and 26; the five bytes 1252 leaves
// undefined come back as «?».
void TesteLeitorAccess::paginaDeCodigo1252DoJet3()
{
    static const char16_t de80a9F[32] = {
        0x20AC, u'?', 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, u'?',
        0x017D, u'?', u'?', 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
        0x0153, u'?', 0x017E, 0x0178};
    QStringList esperadas;
    for (int n = 0; n < 256; ++n) {
        QString dados = u"aa"_s;
        if (n != 0 && n != 26)
            dados.insert(1, n >= 0x80 && n < 0xA0 ? QChar(de80a9F[n - 0x80]) : QChar(n));
        esperadas.append(u"«row%1» | «%2»"_s.arg(n).arg(dados));
    }
    esperadas.sort();

    const QString arquivo = Jet(u"testIndexCodesV1997.mdb"_s);
    const QByteArray hash = biblia_teste::Hash(arquivo);
    QStringList lidas = Tabela(arquivo, u"Table14"_s, {u"name"_s, u"data"_s});
    QCOMPARE(biblia_teste::Hash(arquivo), hash);
    lidas.sort();
    QCOMPARE(lidas, esperadas);
}

void TesteLeitorAccess::unicodeDoJet4()
{
    QString todos;   // the last row: every character from U+0001 to U+00FF
    for (char16_t c = 1; c < 256; ++c)
        todos.append(QChar(c));
    // The Greek row keeps its compatibility characters (U+1F79, not U+03CC): nothing normalises.
    const QStringList textos = {
        u"only ascii chars"_s,
        u"ääkkösiä"_s,
        u"Мир"_s,
        u"\u03f0\u03b1\u1f76 \u03c4\u1f79\u03c4' \u1f10\u03b3\u1f7c \u039a\u1f7b\u03f0\u03bb\u03c9\u03c0\u03b1"_s,
        u"漢字仮名交じり文"_s,
        u"3L9\x1d" "52\x02_AB(¥\x05!!V"_s,
        u"ümlaut"_s,
        todos,
    };
    QStringList esperadas;
    for (qsizetype i = 0; i < textos.size(); ++i)
        esperadas.append(u"«%1» | «%2»"_s.arg(i + 1).arg(textos[i]));

    const QString arquivo = Jet(u"testUnicodeCompV2003.mdb"_s);
    const QByteArray hash = biblia_teste::Hash(arquivo);
    QCOMPARE(Tabela(arquivo, u"Table"_s, {u"ID"_s, u"Unicode"_s}), esperadas);
    QCOMPARE(biblia_teste::Hash(arquivo), hash);
}

// Jet 3 integers of each width, and Jet 3 text inline, with «£», and on an LVAL page.
void TesteLeitorAccess::tiposETextosDoJet3()
{
    const QString teste = Jet(u"testV1997.mdb"_s);
    const QByteArray hashTeste = biblia_teste::Hash(teste);
    QCOMPARE(Tabela(teste, u"Table1"_s, {u"A"_s, u"C"_s, u"D"_s, u"E"_s}),
             (QStringList{u"«a» | «0» | «0» | «0»"_s, u"«abcdefg» | «2» | «222» | «333333333»"_s}));
    QCOMPARE(biblia_teste::Hash(teste), hashTeste);

    const QString projeto = Jet(u"test2V1997.mdb"_s);
    const QByteArray hashProjeto = biblia_teste::Hash(projeto);
    const QStringList linhas = Tabela(projeto, u"MSP_PROJECTS"_s,
                                      {u"PROJ_OPT_CURRENCY_SYMBOL"_s, u"PROJ_PROP_TITLE"_s, u"PROJ_PROP_AUTHOR"_s});
    QCOMPARE(biblia_teste::Hash(projeto), hashProjeto);
    QCOMPARE(linhas.size(), 1);
    const QString inicio = u"«£» | «Project1» | «Jon Iles this is a a vawesrasoih"_s;
    QVERIFY2(linhas[0].startsWith(inicio), qPrintable(linhas[0].left(80)));
    QCOMPARE(linhas[0].size(), inicio.size() - u"Jon Iles this is a a vawesrasoih"_s.size() + 348 + 1);
}

// Deleted rows stay out; rows moved to another page (overflow) are all there.
void TesteLeitorAccess::linhasApagadasEDeTransbordo()
{
    const QString apagadas = Jet(u"delTestV1997.mdb"_s);
    const QByteArray hashApagadas = biblia_teste::Hash(apagadas);
    QCOMPARE(Tabela(apagadas, u"Table"_s, {u"a"_s, u"b"_s}), (QStringList{u"«z» | «y»"_s, u"«v» | «u»"_s}));
    QCOMPARE(biblia_teste::Hash(apagadas), hashApagadas);

    const QString transbordo = Jet(u"overflowTestV2000.mdb"_s);
    const QByteArray hashTransbordo = biblia_teste::Hash(transbordo);
    QStringList linhas = Tabela(transbordo, u"Table1"_s, {u"data1"_s});
    QCOMPARE(biblia_teste::Hash(transbordo), hashTransbordo);
    linhas.sort();
    QCOMPARE(linhas, (QStringList{u"NULL"_s, u"NULL"_s, u"NULL"_s, u"«row1col1»"_s, u"«row2col1»"_s,
                                  u"«row4col1»"_s, u"«row7col1»"_s}));
}

void TesteLeitorAccess::colunasPedidas()
{
    const QString teste = Jet(u"testV1997.mdb"_s);
    const QByteArray hash = biblia_teste::Hash(teste);
    QCOMPARE(Tabela(teste, u"Table1"_s, {u"F"_s}), Erro(3078));   // a double
    QCOMPARE(Tabela(teste, u"Table1"_s, {u"A"_s, u"Z"_s}), Erro(3078));
    QCOMPARE(Tabela(teste, u"Tabela"_s, {u"A"_s}), Erro(3078));
    QCOMPARE(Tabela(teste, u"table1"_s, {u"e"_s, u"a"_s}), (QStringList{u"«0» | «a»"_s, u"«333333333» | «abcdefg»"_s}));
    QCOMPARE(Tabela(teste, u"Table3"_s, {}), QStringList());
    QCOMPARE(Tabela(Jet(u"ausente.mdb"_s), u"Table1"_s, {}), Erro(3024));
    QCOMPARE(biblia_teste::Hash(teste), hash);
}

QTEST_APPLESS_MAIN(TesteLeitorAccess)
#include "tst_leitor_access.moc"
