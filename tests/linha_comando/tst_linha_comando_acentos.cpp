// --imprimir with accents ignored or respected (the option, the stored setting, its default) and
// the words trimmed as the main window trims them.
#include "apoio/fecho_teste.h"
#include "apoio/biblia_teste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each row writes its own settings file, if it has one, in a new temporary folder and runs the
// program once, so no row sees another row's stored value.
class TesteLinhaComandoAcentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void imprimir_data();
    void imprimir();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    // Taken in initTestCase and compared in cleanupTestCase to show that the runs never wrote to
    // the Bible.
    QByteArray m_hash;
};

void TesteLinhaComandoAcentos::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // The three verses are chosen so that «coração» is in Pv 4:23, «fé» only in Rm 1:17, «amor»
    // and «ama» only in I Jo 4:8, and «Deus» in both Rm 1:17 and I Jo 4:8.
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"acentos.BBL"_s), {
        {20, 4, 23, u"Sobre tudo o que se deve guardar, guarda o teu coração"_s, false},
        {45, 1, 17, u"Porque nele se descobre a justiça de Deus de fé em fé; como está escrito: Mas o justo viverá da fé."_s, false},
        {62, 4, 8, u"Aquele que não ama, não conhece a Deus; porque Deus é amor."_s, false},
    });
    m_hash = biblia_teste::Hash(m_biblia);
}

void TesteLinhaComandoAcentos::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
}

void TesteLinhaComandoAcentos::imprimir_data()
{
    QTest::addColumn<QString>("gravado");   // IGNORARACENTOS in the settings file; empty: no key
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("saida");
    const QStringList so = {u"--referencia"_s, u"0"_s};
    // With no stored key, accents are ignored by default, so «coracao» matches «coração».
    QTest::newRow("padrão sem a chave: ignora") << QString() << QStringList{u"@coracao"_s} + so << 0 << u"Provérbios 4: 23\n"_s;
    QTest::newRow("gravado 0: respeita") << u"0"_s << QStringList{u"@coracao"_s} + so << 1 << QString();
    // The option overrides the stored 0, and accents are ignored again for this run.
    QTest::newRow("gravado 0, opção 1") << u"0"_s << QStringList{u"@coracao"_s, u"--ignorar-acentos"_s, u"1"_s} + so
                                        << 0 << u"Provérbios 4: 23\n"_s;
    // The option alone makes accents count: «fe» no longer matches «fé», and the status is 1.
    QTest::newRow("opção 0") << QString() << QStringList{u"@fe"_s, u"--ignorar-acentos=0"_s} + so << 1 << QString();
    // Stored 0 keeps accents, so «fé» only matches once the blank after «;» is trimmed.
    QTest::newRow("lista com brancos") << u"0"_s << QStringList{u"@amor; fé"_s, u"--multipla"_s, u"1"_s} + so
                                       << 0 << u"Romanos 1: 17; I João 4: 8\n"_s;
    QTest::newRow("branco no fim aparado") << u"0"_s << QStringList{u"@amor "_s} + so << 0 << u"I João 4: 8\n"_s;
    // The leading blank is trimmed from « Deus», which is then found in both verses that contain
    // it.
    QTest::newRow("branco no começo aparado") << u"0"_s << QStringList{u"@ Deus"_s} + so << 0 << u"Romanos 1: 17; I João 4: 8\n"_s;
    QTest::newRow("branco no fim aparado, minuciosa") << u"0"_s << QStringList{u"@ama "_s, u"--minuciosa"_s, u"1"_s} + so
                                                      << 0 << u"I João 4: 8\n"_s;
    QTest::newRow("valor inválido") << QString() << QStringList{u"@fe"_s, u"--ignorar-acentos"_s, u"2"_s} << 64 << QString();
}

void TesteLinhaComandoAcentos::imprimir()
{
    QFETCH(QString, gravado);
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, saida);
    // Created for each row and removed when the row ends, taking the settings file with it.
    QTemporaryDir config;
    if (!gravado.isEmpty()) {
        QDir().mkpath(config.filePath(u"QuilApp"_s));
        QFile ini(config.filePath(u"QuilApp/QuilApp.ini"_s));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[PESQUISA]\nIGNORARACENTOS=" + gravado.toUtf8() + "\n");
    }
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_CONFIG_HOME"_s, config.path());
    ambiente.remove(u"DISPLAY"_s);
    ambiente.remove(u"WAYLAND_DISPLAY"_s);
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(QUILTORA_PROGRAMA), QStringList{u"--imprimir"_s, u"--biblia"_s, m_biblia} + argumentos);
    // Here a run still going after 120000 ms fails the row at once.
    QVERIFY(processo.waitForFinished(120000));
    const QString erros = QString::fromUtf8(processo.readAllStandardError());
    QCOMPARE(processo.exitCode(), status);
    QCOMPARE(QString::fromUtf8(processo.readAllStandardOutput()), fecho_teste::SaidaComFecho(saida, u"acentos.BBL"_s));
    // Only the invalid-value row checks stderr, which must name the refused option.
    if (status == 64)
        QVERIFY2(erros.contains(u"--ignorar-acentos"_s), qPrintable(erros));
    // --imprimir writes no setting.
    QCOMPARE(QFile::exists(config.filePath(u"QuilApp/QuilApp.ini"_s)), !gravado.isEmpty());
}

QTEST_GUILESS_MAIN(TesteLinhaComandoAcentos)
#include "tst_linha_comando_acentos.moc"
