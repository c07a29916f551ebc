// What «Info Sistema...» gathers for a bug report, read without any window: the program and its
// version, the versions of Qt, SQLite and libmdb, the system, the Bible file in use with what it
// says about itself, and the settings file.
#include "apoio/biblia_teste.h"
#include "banco/motor.h"
#include "importacao/escritor_biblia.h"
#include "janelas/info_sistema.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

class TesteInfoSistema : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void texto_data();
    void texto();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
};

void TesteInfoSistema::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_biblia = m_pasta.filePath(u"com-informacoes.BBL"_s);
    // The Bible gets three information entries: one plain, one with a double blank and a line
    // break, one made only of blanks.
    EscritorBiblia escritor(m_biblia);
    for (const VersiculoImportado &versiculo : biblia_teste::QuatroVersiculos())
        escritor.Acrescentar(versiculo);
    escritor.DefinirInformacao(u"Nome"_s, u"Bíblia de Teste"_s);
    escritor.DefinirInformacao(u"Licença"_s, u"Domínio  público,\nlivre"_s);
    escritor.DefinirInformacao(u"Vazia"_s, u"  "_s);
    escritor.Concluir();
}

void TesteInfoSistema::texto_data()
{
    QTest::addColumn<bool>("comBiblia");
    QTest::addColumn<QStringList>("linhasDaBiblia");
    // Worked case: «Domínio  público,\nlivre» is shown as «Domínio público, livre», each run of
    // blanks and line breaks becoming one space; the entry that is only blanks gets no line at
    // all, and the file is shown by its absolute path.
    QTest::newRow("com a Bíblia aberta") << true
        << QStringList{u"Bíblia em uso: "_s + QFileInfo(m_biblia).absoluteFilePath(), u"    Nome: Bíblia de Teste"_s,
                       u"    Licença: Domínio público, livre"_s};
    QTest::newRow("sem Bíblia") << false << QStringList{u"Bíblia em uso: nenhuma (nenhum arquivo da Bíblia está aberto)"_s};
}

void TesteInfoSistema::texto()
{
    QFETCH(bool, comBiblia);
    QFETCH(QStringList, linhasDaBiblia);
    BancoBiblia banco;
    if (comBiblia)
        banco.Abrir(m_biblia);
    const QString configuracao = u"/home/alguém/.config/QuilApp/QuilApp.ini"_s;
    const QString texto = TextoInfoSistema(banco, configuracao);
    QVERIFY(texto.endsWith(u'\n'));
    // The text must end in one line break; trimming it first keeps the split from giving an empty
    // last line.
    const QStringList linhas = texto.trimmed().split(u'\n');
    QStringList esperadas = {u"Quiltora "_s + VersaoPrograma(),
                             u"Qt %1 (compilado com %2)"_s.arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
                             u"SQLite "_s + QString::fromLatin1(sqlite3_libversion())};
    // The libmdb line appears only when a version is known.
    if (!VersaoLibmdb().isEmpty())
        esperadas << u"libmdb "_s + VersaoLibmdb();
    esperadas << u"Sistema: %1 (%2)"_s.arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
    esperadas << linhasDaBiblia;
    esperadas << u"Configurações: "_s + configuracao;
    QCOMPARE(linhas, esperadas);
    // The program's version must be three dotted numbers, such as 1.4.2.
    QVERIFY(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+$"_s).match(VersaoPrograma()).hasMatch());
    // Also rules out a libmdb line left with an empty version.
    QVERIFY(!texto.contains(u"libmdb \n"_s));
    banco.Fechar();
}

QTEST_GUILESS_MAIN(TesteInfoSistema)
#include "tst_info_sistema.moc"
