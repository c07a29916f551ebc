// The Bible database engine: opening files read-only, numbered errors, the result set, and the
// guard that lets a query do nothing but read verses.
#include "apoio/biblia_teste.h"
#include "nucleo/erros.h"
#include "banco/motor.h"

#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString TODA_BIBLIA = u"SELECT * FROM Versículos ORDER BY [Livro],[Capítulo],[Versículo]"_s;

QString Onde(const QString &criterio)
{
    return u"SELECT * FROM [Versículos] WHERE "_s + criterio + u" ORDER BY [Livro],[Capítulo],[Versículo]"_s;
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
    void consultasRecusadas_data();
    void consultasRecusadas();
    void consultaRecusadaMantemConsultaAtual();
    void likeDoJet_data();
    void likeDoJet();
    void caminhosEstranhos();
    void informacoes();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    QByteArray m_hash;
};

void TesteMotor::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    QList<VersiculoImportado> versiculos = biblia_teste::QuatroVersiculos();
    versiculos.append({1, 1, 3, QString(), true});
    versiculos.append({2, 20, 2, u"Eu sou o SENHOR teu Deus, d'água 100% [livre]."_s, false});
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), versiculos);
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteMotor::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
    QVERIFY(QDir(m_pasta.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);   // no journal, no -shm
}

void TesteMotor::conjuntoDeRegistros()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    QVERIFY(banco.Aberto());
    banco.AbrirConjunto(TODA_BIBLIA);
    Consulta *consulta = banco.ConsultaAtual();
    QVERIFY(consulta);
    consulta->MoverParaUltimo();
    QCOMPARE(consulta->ContagemRegistros(), 6);
    QCOMPARE(consulta->Valor(u"Livro"_s).toInt(), 43);
    consulta->MoverParaPrimeiro();
    QList<QString> chaves;
    while (!consulta->NoFim()) {
        chaves.append(consulta->Valor(u"Livro"_s).toString() + u':' + consulta->Valor(u"Capítulo"_s).toString()
                      + u':' + consulta->Valor(u"versículo"_s).toString());
        consulta->MoverParaProximo();
    }
    QCOMPARE(chaves, (QList<QString>{u"1:1:1"_s, u"1:1:2"_s, u"1:1:3"_s, u"1:2:1"_s, u"2:20:2"_s, u"43:3:16"_s}));
    QCOMPARE(NumeroDoErro([&] { consulta->MoverParaProximo(); }), 3021);
    QCOMPARE(NumeroDoErro([&] { consulta->Atual(); }), 3021);
    consulta->MoverParaPrimeiro();
    QCOMPARE(NumeroDoErro([&] { consulta->Valor(u"Outro"_s); }), 3265);

    banco.AbrirConjunto(Onde(u"[Livro]=99"_s));
    QCOMPARE(NumeroDoErro([&] { banco.ConsultaAtual()->MoverParaUltimo(); }), 3021);
    QCOMPARE(NumeroDoErro([&] { banco.ConsultaAtual()->MoverParaPrimeiro(); }), 3021);
    QVERIFY(banco.ConsultaAtual()->NoFim());
}

void TesteMotor::textoNulo()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.AbrirConjunto(Onde(u"(([Livro] =1  AND [Capítulo]=1) AND ([Versículo]=3 ))"_s));
    Consulta *consulta = banco.ConsultaAtual();
    consulta->MoverParaPrimeiro();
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
    const auto textoDe = [&](int indice) -> VersiculoImportado {
        // Every 7th text is null and every 11th empty; the others repeat an accented word to
        // the chosen size, closed by the row's number.
        const int livro = 1 + indice / 10000, capitulo = 1 + indice / 100 % 100, versiculo = 1 + indice % 100;
        if (indice % 7 == 3)
            return {livro, capitulo, versiculo, QString(), true};
        if (indice % 11 == 5)
            return {livro, capitulo, versiculo, u""_s, false};
        const int bytes = indice + 1 == textoLongo ? 3 << 20 : tamanhoTexto;
        QString texto = u"coração "_s.repeated(bytes / 10 + 1) + QString::number(indice);
        return {livro, capitulo, versiculo, texto, false};
    };
    QList<VersiculoImportado> versiculos;
    for (int i = 0; i < total; ++i)
        versiculos.append(textoDe(i));
    QTemporaryDir pasta;
    BancoBiblia banco;
    banco.Abrir(biblia_teste::CriarBiblia(pasta.filePath(u"grande.BBL"_s), versiculos));
    banco.AbrirConjunto(TODA_BIBLIA);
    Consulta *consulta = banco.ConsultaAtual();
    consulta->MoverParaUltimo();
    QCOMPARE(consulta->ContagemRegistros(), total);
    consulta->MoverParaPrimeiro();
    for (int i = 0; i < total; ++i) {
        QVERIFY(!consulta->NoFim());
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
    banco.AbrirConjunto(TODA_BIBLIA);
    Consulta *original = banco.ConsultaAtual();
    original->MoverParaPrimeiro();
    original->MoverParaProximo();
    const Consulta copia = *original;
    Consulta andante = copia;
    andante.MoverParaUltimo();
    QCOMPARE(andante.Atual().Livro, 43);
    QCOMPARE(original->Atual().Versiculo, 2);
    banco.AbrirConjunto(Onde(u"[Livro]=2"_s));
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
    QVERIFY2(obtido == erro || (erro == 3343 && obtido != 0), qPrintable(QString::number(obtido)));
    QVERIFY(!banco.Aberto());
    QCOMPARE(NumeroDoErro([&] { banco.AbrirConjunto(TODA_BIBLIA); }), 91);
    QFile::remove(caminho);
}

void TesteMotor::falhaMantemOQueEstavaAberto()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(m_pasta.filePath(u"nao-existe.BBL"_s)); }), 3024);
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(QString()); }), 3024);
    QCOMPARE(NumeroDoErro([&] { banco.Abrir(m_pasta.path()); }), 3343);
    QVERIFY(banco.Aberto());
    QCOMPARE(banco.Caminho(), m_biblia);
    banco.AbrirConjunto(TODA_BIBLIA);
    QVERIFY(banco.ConsultaAtual());

    // A file whose verses table is missing, or is a view, is no Bible.
    for (const char *esquema : {"CREATE TABLE Outra (x)",
                                "CREATE TABLE t (Livro, Capítulo, Versículo, Texto);"
                                "CREATE VIEW \"Versículos\" AS SELECT * FROM t",
                                "CREATE TABLE \"Versículos\" (Livro, Capítulo)"}) {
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
    banco.AbrirConjunto(TODA_BIBLIA);
    banco.Fechar();
    QVERIFY(!banco.Aberto());
    QVERIFY(!banco.ConsultaAtual());
    QCOMPARE(NumeroDoErro([&] { banco.AbrirConjunto(TODA_BIBLIA); }), 91);
}

void TesteMotor::consultaSemBanco()
{
    BancoBiblia banco;
    QCOMPARE(NumeroDoErro([&] { banco.AbrirConjunto(TODA_BIBLIA); }), 91);
    QVERIFY(!DescricaoErro(91).isEmpty());
    QVERIFY(DescricaoErro(91).contains(u"Arquivo da Bíblia"_s));
}

void TesteMotor::consultasRecusadas_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("coluna que não existe") << Onde(u"[Versículo]=a"_s);
    QTest::newRow("parâmetro :3") << Onde(u"[Capítulo]=2:3"_s);
    QTest::newRow("parâmetro ?") << Onde(u"[Capítulo]=?"_s);
    QTest::newRow("parâmetro @x") << Onde(u"[Capítulo]=@x"_s);
    QTest::newRow("dois números") << Onde(u"[Capítulo]=1 1"_s);
    QTest::newRow("segunda instrução") << TODA_BIBLIA + u"; DELETE FROM [Versículos]"_s;
    QTest::newRow("drop") << u"DROP TABLE [Versículos]"_s;
    QTest::newRow("attach") << u"ATTACH DATABASE 'x' AS y"_s;
    QTest::newRow("pragma") << u"PRAGMA case_sensitive_like=1"_s;
    QTest::newRow("tabela do esquema") << Onde(u"[Livro]=1 OR [Livro] IN (SELECT 1 FROM sqlite_master)"_s);
    QTest::newRow("subconsulta na própria tabela") << Onde(u"[Livro] IN (SELECT Livro FROM Versículos)"_s);
    QTest::newRow("junção cúbica") << Onde(u"[Livro] IN (SELECT a.Livro FROM Versículos a JOIN Versículos b JOIN Versículos c)"_s);
    QTest::newRow("cte recursiva") << u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT * FROM c"_s;
    QTest::newRow("união") << TODA_BIBLIA.chopped(40) + u" UNION SELECT * FROM Versículos"_s;
    QTest::newRow("função não permitida") << Onde(u"[Livro]=abs(1)"_s);
    QTest::newRow("randomblob") << Onde(u"length(randomblob(1000000000))>0"_s);
    QTest::newRow("load_extension") << Onde(u"load_extension('x')"_s);
    QTest::newRow("glob") << Onde(u"Texto GLOB '*'"_s);
    QTest::newRow("escape") << Onde(u"Texto LIKE '*a*' ESCAPE '!'"_s);
    QTest::newRow("padrão sem ]") << Onde(u"Texto LIKE '*[abc*'"_s);
    QTest::newRow("faixa descendente") << Onde(u"Texto LIKE '*[z-a]*'"_s);
    QTest::newRow("vazio") << QString();
    QTest::newRow("comentário") << u"-- nada"_s;
    QTest::newRow("profundo demais") << Onde(QString(5000, u'(') + u"1"_s + QString(5000, u')'));
    QTest::newRow("ou demais") << Onde(u"[Livro]=1"_s + u" OR [Livro]=1"_s.repeated(50000));
}

void TesteMotor::consultasRecusadas()
{
    QFETCH(QString, sql);
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    QCOMPARE(NumeroDoErro([&] { banco.AbrirConjunto(sql); }), 3075);
}

void TesteMotor::consultaRecusadaMantemConsultaAtual()
{
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.AbrirConjunto(Onde(u"[Livro]=43"_s));
    Consulta *antes = banco.ConsultaAtual();
    QCOMPARE(NumeroDoErro([&] { banco.AbrirConjunto(Onde(u"[Versículo]=a"_s)); }), 3075);
    QCOMPARE(banco.ConsultaAtual(), antes);
    antes->MoverParaUltimo();
    QCOMPARE(antes->ContagemRegistros(), 1);
}

void TesteMotor::likeDoJet_data()
{
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<int>("registros");
    QTest::newRow("asterisco") << u"Texto LIKE '*deus*'"_s << 3;
    QTest::newRow("maiúsculas acentuadas") << u"Texto LIKE '*PRINCÍPIO*'"_s << 1;
    QTest::newRow("acento conta") << u"Texto LIKE '*principio*'"_s << 0;
    QTest::newRow("apóstrofo duplicado") << u"Texto LIKE '*d''água*'"_s << 1;
    QTest::newRow("por cento é texto") << u"Texto LIKE '*100%*'"_s << 1;
    QTest::newRow("sublinhado é texto") << u"Texto LIKE '*_*'"_s << 0;
    QTest::newRow("classe") << u"Texto LIKE '*[[]livre]*'"_s << 1;
    QTest::newRow("NOT LIKE") << u"Texto NOT LIKE '*Deus*'"_s << 2;
    QTest::newRow("texto nulo não casa") << u"Texto LIKE '*'"_s << 5;
    QTest::newRow("com brancos nas pontas") << u"(' ' || Texto || ' ') LIKE '*[ ,.;:?!-]No[ ,.;:?!-]*'"_s << 1;
    QTest::newRow("padrão nulo") << u"Texto LIKE NULL"_s << 0;
}

void TesteMotor::likeDoJet()
{
    QFETCH(QString, criterio);
    QFETCH(int, registros);
    BancoBiblia banco;
    banco.Abrir(m_biblia);
    banco.AbrirConjunto(Onde(criterio));
    QCOMPARE(banco.ConsultaAtual()->ContagemRegistros(), registros);
}

void TesteMotor::caminhosEstranhos()
{
    // Characters that mean something in a URI or to a shell stay part of the path.
    for (const QString &nome : {u"a?b.BBL"_s, u"c#d%20e.BBL"_s, u"f&g=h.BBL"_s, u"ç ã é.BBL"_s, u"x'y\".BBL"_s}) {
        const QString caminho = m_pasta.filePath(nome);
        QVERIFY(QFile::copy(m_biblia, caminho));
        BancoBiblia banco;
        banco.Abrir(caminho);
        banco.AbrirConjunto(TODA_BIBLIA);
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
        EscritorBiblia escritor(caminho);
        escritor.Acrescentar({1, 1, 1, u"a"_s, false});
        escritor.DefinirInformacao(u"Nome"_s, u"Bíblia Livre"_s);
        escritor.DefinirInformacao(u"Licença"_s, u"CC BY 3.0 BR"_s);
        escritor.Concluir();
    }
    BancoBiblia banco;
    banco.Abrir(caminho);
    const auto informacoes = banco.Informacoes();
    QCOMPARE(informacoes.size(), std::size_t(2));
    QCOMPARE(informacoes[0].first, u"Nome"_s);
    QCOMPARE(informacoes[1].second, u"CC BY 3.0 BR"_s);
    banco.Fechar();
    QFile::remove(caminho);
}

QTEST_GUILESS_MAIN(TesteMotor)
#include "tst_motor.moc"
