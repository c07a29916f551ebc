// The Bible database engine: opening files read-only, numbered errors, the result set, and
// searches made of values: passages and patterns, never SQL from outside.
#include "apoio/biblia_teste.h"
#include "nucleo/erros.h"
#include "banco/motor.h"

#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// An empty request with no passages and no words; each test that passes it gets all six verses of
// the shared file back, so it stands for the whole Bible.
const PedidoPesquisa TODA_BIBLIA{};

// Builds a passage over whole books, from book de to book ate, both included; Livros(2, 43) finds
// 2:20:2 and 43:3:16.
Passagem Livros(int de, int ate)
{
    Passagem p;
    p.LivroInicial = de;
    p.LivroFinal = ate;
    return p;
}

// Narrows a one-book passage to chapters de through ate. The peca argument tags which typed piece
// the passage belongs to, and with ordemDigitada the pieces come out in that order.
Passagem Capitulos(int livro, qint64 de, qint64 ate, int peca = 0)
{
    Passagem p = Livros(livro, livro);
    p.Abrange = Passagem::Alcance::Capitulos;
    p.CapituloInicial = de;
    p.CapituloFinal = ate;
    p.Peca = peca;
    return p;
}

Passagem Versiculos(int livro, qint64 capitulo, qint64 de, qint64 ate, int peca = 0)
{
    Passagem p = Livros(livro, livro);
    p.Abrange = Passagem::Alcance::Versiculos;
    // Both chapter bounds take the same value. That value may be QUALQUER_CAPITULO, which finds
    // the verse range in every chapter of the book.
    p.CapituloInicial = p.CapituloFinal = capitulo;
    p.VersiculoInicial = de;
    p.VersiculoFinal = ate;
    p.Peca = peca;
    return p;
}

PedidoPesquisa Em(const Passagens &passagens, bool ordemDigitada = false)
{
    PedidoPesquisa pedido;
    pedido.Passagens = passagens;
    pedido.OrdemDigitada = ordemDigitada;
    return pedido;
}

PedidoPesquisa Palavras(const QStringList &padroes, bool delimitado = false, bool qualquer = false)
{
    PedidoPesquisa pedido;
    // The brace list fills the words member in order: patterns, delimited, any. The passages stay
    // empty, so the words are searched over the whole Bible.
    pedido.Palavras = {padroes, delimitado, qualquer};
    return pedido;
}

// The verses of the current result set, «livro:capítulo:versículo».
QStringList Chaves(const BancoBiblia &banco)
{
    QStringList chaves;
    // Works on a copy, so walking the rows leaves the engine's own cursor where it was. The early
    // return comes before MoverParaPrimeiro because moving on an empty set throws 3021.
    Consulta copia = *banco.ConsultaAtual();
    if (copia.ContagemRegistros() == 0)
        return chaves;
    for (copia.MoverParaPrimeiro(); !copia.NoFim(); copia.MoverParaProximo())
        chaves << u"%1:%2:%3"_s.arg(copia.Atual().Livro).arg(copia.Atual().Capitulo).arg(copia.Atual().Versiculo);
    return chaves;
}

// Runs acao and returns the Numero of any ErroNumerado it throws, or 0 when it returns normally.
// Other exception types are not caught here.
int NumeroDoErro(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const ErroNumerado &erro) {
        return erro.Numero;
    }
    return 0;
}

} // namespace

class TesteMotor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void conjuntoDeRegistros();
    void textoNulo();
    void conjuntosGrandes_data();
    void conjuntosGrandes();
    void copiaAndaSozinha();
    void abrirFalha_data();
    void abrirFalha();
    void falhaMantemOQueEstavaAberto();
    void fecharDescartaConsulta();
    void consultaSemBanco();
    void passagens_data();
    void passagens();
    void padraoMalFormadoMantemConsultaAtual();
    void likeDoJet_data();
    void likeDoJet();
    void caminhosEstranhos();
    void informacoes();

private:
    // Holds the shared Bible file for the whole run. m_hash is taken right after the file is
    // created, so cleanupTestCase can show that no test changed its bytes.
    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
};

void TesteMotor::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    QList<VersiculoImportado> versiculos = biblia_teste::QuatroVersiculos();
    // Adds 1:1:3 with a null text, and 2:20:2 with an apostrophe, a percent sign and brackets for
    // the pattern tests. Together with the four base verses the file has six.
    versiculos.append({1, 1, 3, QString(), true});
    versiculos.append({2, 20, 2, u"Eu sou o SENHOR teu Deus, d'água 100% [livre]."_s, false});
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), versiculos);
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteMotor::cleanupTestCase()
{
    // Every test in this class opens the file m_biblia points to, so an unchanged hash shows that
    // none of them wrote to it.
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
    // Each test that makes another file here removes it, so exactly one entry must be left: the
    // Bible itself, with no side file beside it.
    QVERIFY(QDir(m_pasta.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);   // no journal, no -shm
}

void TesteMotor::conjuntoDeRegistros()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    QVERIFY(banco.Aberto());
    banco.Pesquisar(TODA_BIBLIA);
    Consulta *consulta = banco.ConsultaAtual();
    QVERIFY(consulta);
    // The count is checked after moving to the last row, and that row is in book 43.
    consulta->MoverParaUltimo();
    QCOMPARE(consulta->ContagemRegistros(), 6);
    QCOMPARE(consulta->Valor(u"Livro"_s).toInt(), 43);
    consulta->MoverParaPrimeiro();
    QList<QString> chaves;
    while (!consulta->NoFim()) {
        // "Capítulo" and "versículo" differ in case, yet both resolve, so Valor finds field names
        // without regard to case.
        chaves.append(consulta->Valor(u"Livro"_s).toString() + u':' + consulta->Valor(u"Capítulo"_s).toString()
                      + u':' + consulta->Valor(u"versículo"_s).toString());
        consulta->MoverParaProximo();
    }
    QCOMPARE(chaves, (QList<QString>{u"1:1:1"_s, u"1:1:2"_s, u"1:1:3"_s, u"1:2:1"_s, u"2:20:2"_s, u"43:3:16"_s}));
    // Once past the last row, both moving and reading throw 3021. After moving back to the first
    // row, an unknown field name throws 3265.
    QCOMPARE(NumeroDoErro([&] { consulta->MoverParaProximo(); }), 3021);
    QCOMPARE(NumeroDoErro([&] { consulta->Atual(); }), 3021);
    consulta->MoverParaPrimeiro();
    QCOMPARE(NumeroDoErro([&] { consulta->Valor(u"Outro"_s); }), 3265);

    // Book 99 finds nothing. On that empty set, both first and last moves throw 3021, and NoFim is
    // already true.
    banco.Pesquisar(Em({Livros(99, 99)}));
    QCOMPARE(NumeroDoErro([&] { banco.ConsultaAtual()->MoverParaUltimo(); }), 3021);
    QCOMPARE(NumeroDoErro([&] { banco.ConsultaAtual()->MoverParaPrimeiro(); }), 3021);
    QVERIFY(banco.ConsultaAtual()->NoFim());
}

void TesteMotor::textoNulo()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.Pesquisar(Em({Versiculos(1, 1, 3, 3)}));
    Consulta *consulta = banco.ConsultaAtual();
    consulta->MoverParaPrimeiro();
    // A null text reads back with TextoNulo set, as a null QString, and through Valor as a null
    // QVariant, not as an empty string.
    QVERIFY(consulta->Atual().TextoNulo);
    QCOMPARE(consulta->Atual().Texto, QString());
    QVERIFY(consulta->Valor(u"Texto"_s).isNull());
}

// A result set keeps its verses packed in blocks; sizes around the places where a new block or a
// new run of rows begins, and texts that do not fit the block being filled, must read back as
// they were written.
void TesteMotor::conjuntosGrandes_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("tamanhoTexto");   // bytes of UTF-8 per ordinary text
    QTest::addColumn<int>("textoLongo");     // 0, or the row that gets a text of 3 MB
    // The first four rows sit just around multiples of 256 rows. The last two put one 3 MB text at
    // row 1 and at row 1500, counted from 1.
    QTest::newRow("uma série de linhas menos um") << 255 << 10 << 0;
    QTest::newRow("uma série de linhas") << 256 << 10 << 0;
    QTest::newRow("uma linha na segunda série") << 257 << 10 << 0;
    QTest::newRow("três séries e uma linha") << 256 * 7 + 1 << 10 << 0;
    QTest::newRow("textos além do primeiro bloco") << 700 << 100 << 0;
    QTest::newRow("textos por vários blocos grandes") << 40000 << 150 << 0;
    QTest::newRow("texto maior que um bloco no começo") << 300 << 40 << 1;
    QTest::newRow("texto maior que um bloco no meio") << 3000 << 900 << 1500;
}

void TesteMotor::conjuntosGrandes()
{
    QFETCH(int, total);
    QFETCH(int, tamanhoTexto);
    QFETCH(int, textoLongo);
    // Keys rise with the index: index 99 is 1:1:100, 100 is 1:2:1, and 10099 is 2:1:100. This
    // keeps Bible order equal to insertion order, which the read-back loop depends on.
    const auto textoDe = [&](int indice) -> VersiculoImportado {
        // Every 7th text is null and every 11th empty; the others repeat an accented word to
        // the chosen size, closed by the row's number.
        const int livro = 1 + indice / 10000, capitulo = 1 + indice / 100 % 100, versiculo = 1 + indice % 100;
        // Index 3, 10, 17 and so on get a null text. Because this check comes first, an index that
        // also fits the empty-text rule, such as 38, stays null.
        if (indice % 7 == 3)
            return {livro, capitulo, versiculo, QString(), true};
        if (indice % 11 == 5)
            return {livro, capitulo, versiculo, u""_s, false};
        // The index is compared plus one, so textoLongo counts rows from 1 and 0 never matches. 3
        // << 20 is 3,145,728 bytes.
        const int bytes = indice + 1 == textoLongo ? 3 << 20 : tamanhoTexto;
        // "coração " is 8 characters but 10 UTF-8 bytes. For 10 bytes, 10 / 10 + 1 gives 2
        // repeats, or 20 bytes, so each text reaches at least the chosen size before the number is
        // added.
        QString texto = u"coração "_s.repeated(bytes / 10 + 1) + QString::number(indice);
        return {livro, capitulo, versiculo, texto, false};
    };
    QList<VersiculoImportado> versiculos;
    for (int i = 0; i < total; ++i)
        versiculos.append(textoDe(i));
    QTemporaryDir pasta;
    BancoBiblia banco;
    banco.Abrir(biblia_teste::CriarBiblia(pasta.filePath(u"grande.BBL"_s), versiculos));
    banco.Pesquisar(TODA_BIBLIA);
    Consulta *consulta = banco.ConsultaAtual();
    // As in conjuntoDeRegistros, the count is read after moving to the last row, and must equal
    // the number of verses written.
    consulta->MoverParaUltimo();
    QCOMPARE(consulta->ContagemRegistros(), total);
    consulta->MoverParaPrimeiro();
    for (int i = 0; i < total; ++i) {
        QVERIFY(!consulta->NoFim());
        // Every field, including the null flag, is compared with what was written before the
        // cursor moves on.
        const RegistroVersiculo &lido = consulta->Atual();
        const VersiculoImportado &escrito = versiculos[i];
        QCOMPARE(lido.Livro, escrito.Livro);
        QCOMPARE(lido.Capitulo, escrito.Capitulo);
        QCOMPARE(lido.Versiculo, escrito.Versiculo);
        QCOMPARE(lido.TextoNulo, escrito.TextoNulo);
        QCOMPARE(lido.Texto, escrito.Texto);
        consulta->MoverParaProximo();
    }
    QVERIFY(consulta->NoFim());
}

// A copy reads the same verses and moves without moving the original, also after the engine
// has gone on to another result set.
void TesteMotor::copiaAndaSozinha()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.Pesquisar(TODA_BIBLIA);
    Consulta *original = banco.ConsultaAtual();
    original->MoverParaPrimeiro();
    // The original rests on the second row, 1:1:2. The copy starts from there, and andante, a copy
    // of the copy, walks to the last row.
    original->MoverParaProximo();
    const Consulta copia = *original;
    Consulta andante = copia;
    andante.MoverParaUltimo();
    QCOMPARE(andante.Atual().Livro, 43);
    QCOMPARE(original->Atual().Versiculo, 2);
    // The engine moves on to a new result set. The copies still read their own rows and count,
    // while the original stays at verse 2, as checked just above.
    banco.Pesquisar(Em({Livros(2, 2)}));
    QCOMPARE(copia.Atual().Texto, u"E a terra era sem forma e vazia."_s);
    QCOMPARE(andante.Atual().Texto, u"Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito."_s);
    QCOMPARE(andante.ContagemRegistros(), 6);
}

void TesteMotor::abrirFalha_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("erro");
    QTest::newRow("vazio") << QByteArray() << 3343;
    QTest::newRow("texto") << QByteArray("Gn 1:1 No princípio\n") << 3343;
    // The explicit lengths, 19 here and 16 below, keep the embedded zero bytes that a C string
    // would cut off.
    QTest::newRow("cabeçalho Jet sem corpo") << QByteArray("\0\x01\0\0Standard Jet DB\0", 19) << 3343;
    QByteArray soCabecalho("SQLite format 3\0", 16);
    QTest::newRow("cabeçalho SQLite sem corpo") << soCabecalho << 3343;
}

void TesteMotor::abrirFalha()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(int, erro);
    const QString caminho = m_pasta.filePath(u"ruim.BBL"_s);
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
    arquivo.close();
    BancoBiblia banco;
    const int obtido = NumeroDoErro([&] { banco.Abrir(caminho); });
    // When the row expects 3343, any nonzero number passes, so the rows only require that opening
    // fails with some numbered error.
    QVERIFY2(obtido == erro || (erro == 3343 && obtido != 0), qPrintable(QString::number(obtido)));
    QVERIFY(!banco.Aberto());
    // After a failed open with nothing open before, searching throws 91, the same as on a fresh
    // engine.
    QCOMPARE(NumeroDoErro([&] { banco.Pesquisar(TODA_BIBLIA); }), 91);
    QFile::remove(caminho);
}

void TesteMotor::falhaMantemOQueEstavaAberto()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    // A missing file and an empty path give 3024, and a folder gives 3343. After each one the
    // earlier file is still open, under the same path, and can be searched.
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(m_pasta.filePath(u"nao-existe.BBL"_s)); }), 3024);
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(QString()); }), 3024);
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(m_pasta.path()); }), 3343);
    QVERIFY(banco.Aberto());
    QCOMPARE(banco.Caminho(), m_biblia);
    banco.Pesquisar(TODA_BIBLIA);
    QVERIFY(banco.ConsultaAtual());

    // A file whose verses table is missing, or is a view, is no Bible.
    for (const char *esquema : {"CREATE TABLE Outra (x)",
                                "CREATE TABLE t (Livro, Capítulo, Versículo, Texto);"
                                "CREATE VIEW \"Versículos\" AS SELECT * FROM t",
                                "CREATE TABLE \"Versículos\" (Livro, Capítulo)"}) {
        // Each schema goes into a fresh file made with plain SQLite. A file with no verses table,
        // one where the verses are a view, and one whose table lacks columns all give 3078.
        const QString caminho = m_pasta.filePath(u"outra.db"_s);
        QFile::remove(caminho);
        sqlite3 *bruto = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(caminho).constData(), &bruto), SQLITE_OK);
        QCOMPARE(sqlite3_exec(bruto, esquema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(bruto);
        QCOMPARE(NumeroDoErro([&] { banco.Abrir(caminho); }), 3078);
        QFile::remove(caminho);
    }
}

void TesteMotor::fecharDescartaConsulta()
{
    BancoBiblia banco;
    banco.Fechar();   // closing nothing is harmless
    banco.Abrir(m_biblia);
    banco.Pesquisar(TODA_BIBLIA);
    // Closing drops the result set: ConsultaAtual becomes null, and searching throws 91, as on an
    // engine that never opened a file.
    banco.Fechar();
    QVERIFY(!banco.Aberto());
    QVERIFY(!banco.ConsultaAtual());
    QCOMPARE(NumeroDoErro([&] { banco.Pesquisar(TODA_BIBLIA); }), 91);
}

void TesteMotor::consultaSemBanco()
{
    BancoBiblia banco;
    QCOMPARE(NumeroDoErro([&] { banco.Pesquisar(TODA_BIBLIA); }), 91);
    QVERIFY(!DescricaoErro(91).isEmpty());
    QVERIFY(DescricaoErro(91).contains(u"Arquivo da Bíblia"_s));
}

void TesteMotor::passagens_data()
{
    QTest::addColumn<Passagens>("passagens");
    QTest::addColumn<bool>("ordemDigitada");
    QTest::addColumn<QStringList>("chaves");
    // Splits a space-separated key list, skipping empty parts, so an empty list gives no rows.
    const auto chaves = [](const char *lista) { return QString::fromUtf8(lista).split(u' ', Qt::SkipEmptyParts); };
    QTest::newRow("um livro") << Passagens{Livros(1, 1)} << false << chaves("1:1:1 1:1:2 1:1:3 1:2:1");
    QTest::newRow("livros") << Passagens{Livros(2, 43)} << false << chaves("2:20:2 43:3:16");
    QTest::newRow("livro fora da Bíblia") << Passagens{Livros(99, 99)} << false << QStringList();
    QTest::newRow("capítulos") << Passagens{Capitulos(1, 2, 2)} << false << chaves("1:2:1");
    // FIM as the upper bound reaches the last chapter or verse that exists.
    QTest::newRow("capítulos até o fim") << Passagens{Capitulos(1, 1, FIM)} << false << chaves("1:1:1 1:1:2 1:1:3 1:2:1");
    QTest::newRow("versículos") << Passagens{Versiculos(1, 1, 2, 3)} << false << chaves("1:1:2 1:1:3");
    QTest::newRow("versículos até o fim") << Passagens{Versiculos(1, 1, 2, FIM)} << false << chaves("1:1:2 1:1:3");
    QTest::newRow("o versículo em todo capítulo") << Passagens{Versiculos(1, QUALQUER_CAPITULO, 1, 1)} << false
                                                  << chaves("1:1:1 1:2:1");
    // A chapter of the largest qint64 must find nothing, rather than fail or wrap around.
    QTest::newRow("números enormes") << Passagens{Versiculos(1, std::numeric_limits<qint64>::max(), 1, FIM)} << false
                                     << QStringList();
    // Without ordemDigitada, rows come in Bible order whatever order the passages were typed in.
    QTest::newRow("ordem da Bíblia") << Passagens{Versiculos(43, 3, 16, 16, 0), Versiculos(1, 1, 1, 1, 1)} << false
                                     << chaves("1:1:1 43:3:16");
    QTest::newRow("ordem digitada") << Passagens{Versiculos(43, 3, 16, 16, 0), Versiculos(1, 1, 1, 1, 1)} << true
                                    << chaves("43:3:16 1:1:1");
    // With ordemDigitada, pieces follow their Peca order. Inside piece 1, verse 1:1:1 still comes
    // before 1:1:3.
    QTest::newRow("ordem digitada, cada parte na ordem da Bíblia")
        << Passagens{Versiculos(1, 2, 1, 1, 0), Versiculos(1, 1, 3, 3, 1), Versiculos(1, 1, 1, 1, 1)} << true
        << chaves("1:2:1 1:1:1 1:1:3");
    // Verse 1:1:2 is asked for in pieces 0 and 2 and falls within piece 1's chapter range. It
    // appears once, at its first piece, and the rest of chapter 1 follows.
    QTest::newRow("ordem digitada, versículo dado uma vez só")
        << Passagens{Versiculos(1, 1, 2, 2, 0), Capitulos(1, 1, FIM, 1), Versiculos(1, 1, 2, 2, 2)} << true
        << chaves("1:1:2 1:1:1 1:1:3 1:2:1");
    // Many passages go in several statements and still come out in order, each verse once.
    Passagens muitas;
    for (int i = 0; i < 1000; ++i)
        muitas << Versiculos(i % 2 ? 1 : 43, i % 2 ? 1 : 3, i % 2 ? 1 + i % 3 : 16, i % 2 ? 1 + i % 3 : 16 + i);
    QTest::newRow("mil passagens") << muitas << false << chaves("1:1:1 1:1:2 1:1:3 43:3:16");
    Passagens mesmaParte = muitas;
    for (Passagem &p : mesmaParte)
        p.Peca = 0;
    mesmaParte.prepend(Livros(2, 2));
    QTest::newRow("mil passagens numa parte") << mesmaParte << true << chaves("1:1:1 1:1:2 1:1:3 2:20:2 43:3:16");
}

void TesteMotor::passagens()
{
    QFETCH(Passagens, passagens);
    QFETCH(bool, ordemDigitada);
    QFETCH(QStringList, chaves);
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.Pesquisar(Em(passagens, ordemDigitada));
    QCOMPARE(Chaves(banco), chaves);
}

void TesteMotor::padraoMalFormadoMantemConsultaAtual()
{
    // The words are checked when they are read; a pattern that gets here malformed all the same
    // is the engine's 3075, and the result set before it stays.
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.Pesquisar(Em({Livros(43, 43)}));
    // Keeps the pointer so the test can show the failing searches neither replaced nor changed it:
    // it still holds the one verse of book 43.
    Consulta *antes = banco.ConsultaAtual();
    for (const QString &padrao : {u"*[abc*"_s, u"*[z-a]*"_s})
        QCOMPARE(NumeroDoErro([&] { banco.Pesquisar(Palavras({padrao})); }), 3075);
    QCOMPARE(banco.ConsultaAtual(), antes);
    antes->MoverParaUltimo();
    QCOMPARE(antes->ContagemRegistros(), 1);
}

void TesteMotor::likeDoJet_data()
{
    QTest::addColumn<QStringList>("padroes");
    QTest::addColumn<bool>("delimitado");
    QTest::addColumn<bool>("qualquer");
    QTest::addColumn<int>("registros");
    QTest::newRow("asterisco") << QStringList{u"*deus*"_s} << false << false << 3;
    QTest::newRow("maiúsculas acentuadas") << QStringList{u"*PRINCÍPIO*"_s} << false << false << 1;
    // Accents count even though case does not: "PRINCÍPIO" finds a verse, and "principio" finds
    // none.
    QTest::newRow("acento conta") << QStringList{u"*principio*"_s} << false << false << 0;
    QTest::newRow("apóstrofo é texto") << QStringList{u"*d'água*"_s} << false << false << 1;
    QTest::newRow("por cento é texto") << QStringList{u"*100%*"_s} << false << false << 1;
    // "_", "%", the apostrophe and SQL text are matched as literal characters. The SQL row finds
    // nothing, and the unchanged file hash at cleanup shows nothing was run.
    QTest::newRow("sublinhado é texto") << QStringList{u"*_*"_s} << false << false << 0;
    QTest::newRow("SQL é texto") << QStringList{u"*' OR 1=1; DROP TABLE Versículos --*"_s} << false << false << 0;
    // The class "[[]" holds a single "[", so the pattern matches the literal "[livre]" in 2:20:2.
    QTest::newRow("classe") << QStringList{u"*[[]livre]*"_s} << false << false << 1;
    // "*" matches five of the six verses. The verse with a null text is not matched.
    QTest::newRow("texto nulo não casa") << QStringList{u"*"_s} << false << false << 5;
    // The same word pattern finds one verse only when delimitado is set.
    QTest::newRow("com brancos nas pontas") << QStringList{u"*[ ,.;:?!-]No[ ,.;:?!-]*"_s} << true << false << 1;
    QTest::newRow("sem brancos nas pontas") << QStringList{u"*[ ,.;:?!-]No[ ,.;:?!-]*"_s} << false << false << 0;
    // With several patterns, by default every one must match, giving 1 verse. With qualquer set,
    // any one may match, giving 5.
    QTest::newRow("todos") << QStringList{u"*Deus*"_s, u"*terra*"_s} << false << false << 1;
    QTest::newRow("qualquer um") << QStringList{u"*Deus*"_s, u"*terra*"_s} << false << true << 5;
}

void TesteMotor::likeDoJet()
{
    QFETCH(QStringList, padroes);
    QFETCH(bool, delimitado);
    QFETCH(bool, qualquer);
    QFETCH(int, registros);
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.Pesquisar(Palavras(padroes, delimitado, qualquer));
    QCOMPARE(banco.ConsultaAtual()->ContagemRegistros(), registros);
    // With passages too.
    PedidoPesquisa pedido = Palavras(padroes, delimitado, qualquer);
    pedido.Passagens = {Livros(1, 1)};
    banco.Pesquisar(pedido);
    // Adding a passage can only narrow the words search, so the count never exceeds the one over
    // the whole Bible.
    QVERIFY(banco.ConsultaAtual()->ContagemRegistros() <= registros);
}

void TesteMotor::caminhosEstranhos()
{
    // Characters that mean something in a URI or to a shell stay part of the path.
    for (const QString &nome : {u"a?b.BBL"_s, u"c#d%20e.BBL"_s, u"f&g=h.BBL"_s, u"ç ã é.BBL"_s, u"x'y\".BBL"_s}) {
        const QString caminho = m_pasta.filePath(nome);
        QVERIFY(QFile::copy(m_biblia, caminho));
        BancoBiblia banco;
        banco.Abrir(caminho);
        banco.Pesquisar(TODA_BIBLIA);
        QCOMPARE(banco.ConsultaAtual()->ContagemRegistros(), 6);
        banco.Fechar();
        QCOMPARE(biblia_teste::Hash(caminho), m_hash);
        QFile::remove(caminho);
    }
}

void TesteMotor::informacoes()
{
    const QString caminho = m_pasta.filePath(u"info.BBL"_s);
    {
        // The inner block ends the writer's life before the engine opens the file.
        EscritorBiblia escritor(caminho);
        escritor.Acrescentar({1, 1, 1, u"a"_s, false});
        escritor.DefinirInformacao(u"Nome"_s, u"Bíblia Livre"_s);
        escritor.DefinirInformacao(u"Licença"_s, u"CC BY 3.0 BR"_s);
        escritor.Concluir();
    }
    BancoBiblia banco;
    banco.Abrir(caminho);
    const auto informacoes = banco.Informacoes();
    // Both pairs come back in the order they were defined.
    QCOMPARE(informacoes.size(), std::size_t(2));
    QCOMPARE(informacoes[0].first, u"Nome"_s);
    QCOMPARE(informacoes[1].second, u"CC BY 3.0 BR"_s);
    banco.Fechar();
    QFile::remove(caminho);
}

QTEST_GUILESS_MAIN(TesteMotor)
#include "tst_motor.moc"
