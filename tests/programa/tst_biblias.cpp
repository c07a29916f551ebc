// The two Bibles the build makes beside the program from data/: each is its compressed TSV verse
// for verse (count, order and a hash over every verse), the TSV is the one data/README.md
// describes (its sha256), each file names itself in "Informações", and the program prints from
// them: the Bíblia Livre by default, the Almeida 1911 with --biblia.
#include "banco/motor.h"
#include "nucleo/erros.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString PASTA_PROGRAMA = QFileInfo(QStringLiteral(QUILTORA_PROGRAMA)).absolutePath();
const QString DADOS = QStringLiteral(QUILTORA_FONTES) + u"/data"_s;

// The TSV as data/ holds it, unpacked with xz.
QByteArray Descompactar(const QString &arquivo)
{
    QProcess xz;
    xz.start(QStringLiteral(QUILTORA_XZ), {u"--decompress"_s, u"--stdout"_s, DADOS + u'/' + arquivo});
    if (!xz.waitForFinished(120000) || xz.exitStatus() != QProcess::NormalExit || xz.exitCode() != 0)
        return {};
    return xz.readAllStandardOutput();
}

// «book<TAB>chapter<TAB>verse<TAB>text» per line, the way the TSV writes its verses.
QByteArray VersiculosComoTsv(const QString &biblia, qint64 &quantidade)
{
    BancoBiblia banco;
    banco.Abrir(biblia);
    banco.Pesquisar({});
    Consulta &consulta = *banco.ConsultaAtual();
    quantidade = consulta.ContagemRegistros();
    QByteArray texto;
    for (qint64 i = 0; i < quantidade; ++i, consulta.MoverParaProximo()) {
        const RegistroVersiculo &registro = consulta.Atual();
        texto += QByteArray::number(registro.Livro) + '\t' + QByteArray::number(registro.Capitulo) + '\t'
                 + QByteArray::number(registro.Versiculo) + '\t' + registro.Texto.toUtf8() + '\n';
    }
    return texto;
}

QStringList Informacoes(const QString &biblia)
{
    BancoBiblia banco;
    banco.Abrir(biblia);
    QStringList chaves;
    for (const auto &[chave, valor] : banco.Informacoes())
        chaves << chave + u'=' + valor;
    return chaves;
}

struct Saida {
    int Status = -1;
    QString Texto;
};

// The program run as a user would, with a settings folder of its own (nothing remembered).
Saida Imprimir(const QStringList &argumentos)
{
    QTemporaryDir configuracao;
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_CONFIG_HOME"_s, configuracao.path());
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(QUILTORA_PROGRAMA), QStringList{u"--imprimir"_s} + argumentos);
    if (!programa.waitForFinished(60000))
        return {};
    return {programa.exitCode(), QString::fromUtf8(programa.readAllStandardOutput())};
}

} // namespace

class TesteBiblias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versiculoAVersiculo_data();
    void versiculoAVersiculo();
    void joao316_data();
    void joao316();
};

void TesteBiblias::versiculoAVersiculo_data()
{
    QTest::addColumn<QString>("fonte");
    QTest::addColumn<QString>("biblia");
    QTest::addColumn<QByteArray>("sha256");
    QTest::addColumn<qint64>("versiculos");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("licenca");

    QTest::newRow("Bíblia Livre") << u"biblia-livre.tsv.xz"_s << u"BIBLIA.BBL"_s
                                  << QByteArray("d28fe4292c3751c6b8e6fe848189404de88ec5bc88432ef74f4a8b05bdbf9daa")
                                  << qint64(31102) << u"Bíblia Livre (BLIVRE)"_s
                                  << u"Bíblia Livre, (C) 2017 Diego Santos, Mario Sérgio & Marco Teles, CC BY 3.0 BR"_s;
    QTest::newRow("Almeida 1911") << u"biblia-alm1911.tsv.xz"_s << u"ALMEIDA1911.BBL"_s
                                  << QByteArray("34570be9ef6049356628543d1f844b220eb1c993db29ff1c235e5ba4cf5f902c")
                                  << qint64(31101) << u"Almeida 1911"_s << u"edição digital sob a GPL"_s;
}

void TesteBiblias::versiculoAVersiculo()
{
    QFETCH(QString, fonte);
    QFETCH(QString, biblia);
    QFETCH(QByteArray, sha256);
    QFETCH(qint64, versiculos);
    QFETCH(QString, nome);
    QFETCH(QString, licenca);

    const QByteArray tsv = Descompactar(fonte);
    QVERIFY2(!tsv.isEmpty(), qPrintable(fonte));
    QCOMPARE(QCryptographicHash::hash(tsv, QCryptographicHash::Sha256).toHex(), sha256);
    QFile leiaMe(DADOS + u"/README.md"_s);
    QVERIFY(leiaMe.open(QIODevice::ReadOnly));
    QVERIFY2(leiaMe.readAll().contains(sha256), "data/README.md dá o sha256 do TSV");

    const QString caminho = PASTA_PROGRAMA + u'/' + biblia;
    qint64 quantidade = 0;
    QByteArray nossos;
    try {
        nossos = VersiculosComoTsv(caminho, quantidade);
    } catch (const ErroNumerado &erro) {
        QFAIL(qPrintable(u"%1: erro %2"_s.arg(caminho).arg(erro.Numero)));
    }
    QCOMPARE(quantidade, versiculos);
    QCOMPARE(quantidade, qint64(tsv.count('\n')));
    if (nossos != tsv) {
        const QList<QByteArray> a = nossos.split('\n'), b = tsv.split('\n');
        for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
            QVERIFY2(a[i] == b[i], (a[i] + " ≠ " + b[i]).constData());
    }
    QCOMPARE(QCryptographicHash::hash(nossos, QCryptographicHash::Sha256).toHex(), sha256);

    // In the order the About window shows them; the attribution before the source, so that it
    // is on screen whatever the source's length.
    const QStringList informacoes = Informacoes(caminho);
    QCOMPARE(informacoes.size(), 3);
    QVERIFY2(informacoes[0].startsWith(u"Nome="_s + nome), qPrintable(informacoes[0]));
    QVERIFY2(informacoes[1].startsWith(u"Licença="_s) && informacoes[1].contains(licenca), qPrintable(informacoes[1]));
    QVERIFY2(informacoes[2].startsWith(u"Fonte="_s) && informacoes[2].contains(u"texto alterado: share/doc/quiltora/README.md"_s),
             qPrintable(informacoes[2]));
}

void TesteBiblias::joao316_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("fonte");

    QTest::newRow("a Bíblia padrão é a Bíblia Livre") << QStringList{} << u"biblia-livre.tsv.xz"_s;
    QTest::newRow("--biblia ALMEIDA1911.BBL") << QStringList{u"--biblia"_s, PASTA_PROGRAMA + u"/ALMEIDA1911.BBL"_s}
                                              << u"biblia-alm1911.tsv.xz"_s;
}

// «Jo 3:16» with the reference before the verse prints the TSV's own text of 43 3 16.
void TesteBiblias::joao316()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, fonte);

    QString esperado;
    for (const QByteArray &linha : Descompactar(fonte).split('\n'))
        if (linha.startsWith("43\t3\t16\t"))
            esperado = QString::fromUtf8(linha.mid(8));
    QVERIFY(!esperado.isEmpty());

    const Saida saida = Imprimir(argumentos + QStringList{u"Jo 3:16"_s, u"--referencia"_s, u"5"_s});
    QCOMPARE(saida.Status, 0);
    QVERIFY2(saida.Texto.contains(esperado), qPrintable(saida.Texto));
}

QTEST_GUILESS_MAIN(TesteBiblias)
#include "tst_biblias.moc"
