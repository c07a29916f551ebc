// The IGNORARACENTOS setting: read after the other options with "1" as its default (so a user who
// never chose gets the search that forgives accents), written with them, and a round trip
// through the settings file on disk.
#include "apoio/configuracao_memoria.h"
#include "nucleo/configuracoes.h"
#include "nucleo/erros.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TesteOpcaoAcentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ler_data();
    void ler();
    void gravar_data();
    void gravar();
    void idaEVoltaNoArquivo();
};

void TesteOpcaoAcentos::ler_data()
{
    QTest::addColumn<QString>("armazenado");   // "-" for no key at all
    QTest::addColumn<int>("atual");            // the field before reading
    QTest::addColumn<int>("erro");
    QTest::addColumn<int>("esperado");
    QTest::newRow("sem a chave: 1") << u"-"_s << 0 << 0 << 1;
    QTest::newRow("sem a chave, campo 1") << u"-"_s << 1 << 0 << 1;
    QTest::newRow("desligada") << u"0"_s << 1 << 0 << 0;
    QTest::newRow("ligada") << u"1"_s << 0 << 0 << 1;
    QTest::newRow("com brancos") << u" 0 "_s << 1 << 0 << 0;
    QTest::newRow("vazia é um valor, e não é número") << QString() << 0 << 13 << 0;
    QTest::newRow("texto") << u"sim"_s << 0 << 13 << 0;
}

void TesteOpcaoAcentos::ler()
{
    QFETCH(QString, armazenado);
    QFETCH(int, atual);
    QFETCH(int, erro);
    QFETCH(int, esperado);
    ConfiguracaoMemoria configuracao;
    configuracao.Definir(u"PESQUISA"_s, u"ASPAS"_s, u"2"_s);
    if (armazenado != u"-"_s)
        configuracao.Definir(u"PESQUISA"_s, u"IGNORARACENTOS"_s, armazenado);
    EstadoPrograma estado;
    estado.OpcoesPesquisa.IgnorarAcentos = qint16(atual);
    int obtido = 0;
    try {
        LerOpcoes(configuracao, estado);
    } catch (const ErroNumerado &e) {
        obtido = e.Numero;
    }
    QCOMPARE(obtido, erro);
    QCOMPARE(estado.OpcoesPesquisa.IgnorarAcentos, qint16(esperado));
    QCOMPARE(estado.OpcoesPesquisa.Aspas, qint16(2));   // read before it, whatever happens
    QCOMPARE(configuracao.Leituras().last(), u"PESQUISA/IGNORARACENTOS"_s);
}

void TesteOpcaoAcentos::gravar_data()
{
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("ligada") << 1 << u"PESQUISA/IGNORARACENTOS=1"_s;
    QTest::newRow("desligada") << 0 << u"PESQUISA/IGNORARACENTOS=0"_s;
}

void TesteOpcaoAcentos::gravar()
{
    QFETCH(int, valor);
    QFETCH(QString, gravado);
    ConfiguracaoMemoria configuracao;
    EstadoPrograma estado;
    estado.OpcoesPesquisa.IgnorarAcentos = qint16(valor);
    GravarOpcoes(configuracao, estado);
    QCOMPARE(configuracao.Gravacoes().last(), gravado);   // the last key of all
    QVERIFY(configuracao.Gravacoes().at(configuracao.Gravacoes().size() - 2).startsWith(u"PESQUISA/CATOLICA="_s));
}

// What the program writes reaches the file and comes back; a file without the key reads as 1.
void TesteOpcaoAcentos::idaEVoltaNoArquivo()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QByteArray anterior = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pasta.path()));
    const auto restaurar = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", anterior); });
    const QString ini = pasta.path() + u"/QuilApp/QuilApp.ini"_s;

    for (const qint16 valor : {qint16(0), qint16(1), qint16(0)}) {
        EstadoPrograma estado;
        estado.OpcoesPesquisa.IgnorarAcentos = valor;
        ConfiguracaoQt gravacao;
        GravarOpcoes(gravacao, estado);
        QFile arquivo(ini);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(arquivo.readAll().contains("IGNORARACENTOS=" + QByteArray::number(valor) + "\n"));

        ConfiguracaoQt leitura;
        EstadoPrograma lido;
        lido.OpcoesPesquisa.IgnorarAcentos = qint16(1 - valor);
        LerOpcoes(leitura, lido);
        QCOMPARE(lido.OpcoesPesquisa.IgnorarAcentos, valor);
    }
}

QTEST_GUILESS_MAIN(TesteOpcaoAcentos)
#include "tst_opcao_acentos.moc"
