// The attribution the Bíblia Livre's licence (CC BY 3.0 BR) asks for, and the note that its text
// was changed, wherever users see where the text comes from: the About window with the default
// Bible open, the manual page as man shows it, the README and the data README.
#include "banco/motor.h"
#include "janelas/janela_sobre.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString ATRIBUICAO = u"Bíblia Livre, (C) 2017 Diego Santos, Mario Sérgio & Marco Teles, CC BY 3.0 BR"_s;

QString Ler(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// Line breaks and runs of blanks (the way man fills a paragraph) count as one blank.
QString Simplificado(QString texto)
{
    return texto.replace(QRegularExpression(u"-\\n\\s*"_s), u"-"_s).simplified();
}

} // namespace

class TesteAtribuicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void janelaSobre();
    void documentos_data();
    void documentos();
    void paginaDeManual();
};

void TesteAtribuicao::janelaSobre()
{
    BancoBiblia banco;
    banco.Abrir(QFileInfo(QStringLiteral(QUILTORA_PROGRAMA)).absolutePath() + u"/BIBLIA.BBL"_s);
    frmAbout sobre(banco, false);
    QString textos;
    for (const QLabel *rotulo : sobre.findChildren<QLabel *>())
        textos += rotulo->text() + u'\n';
    QVERIFY2(Simplificado(textos).contains(ATRIBUICAO), qPrintable(textos));
    QVERIFY2(textos.contains(u"texto alterado"_s), qPrintable(textos));
}

void TesteAtribuicao::documentos_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::newRow("README") << u"README.md"_s;
    QTest::newRow("README das Bíblias") << u"data/README.md"_s;
}

void TesteAtribuicao::documentos()
{
    QFETCH(QString, arquivo);
    const QString texto = Simplificado(Ler(QStringLiteral(QUILTORA_FONTES) + u'/' + arquivo));
    QVERIFY2(texto.contains(ATRIBUICAO), qPrintable(arquivo));
    QVERIFY2(texto.contains(u"data/README.md"_s) || arquivo.startsWith(u"data/"_s), qPrintable(arquivo));
}

void TesteAtribuicao::paginaDeManual()
{
    QProcess groff;
    groff.start(u"groff"_s, {u"-man"_s, u"-Tutf8"_s, u"-P-cbou"_s, QStringLiteral(QUILTORA_FONTES) + u"/doc/quiltora.1"_s});
    QVERIFY2(groff.waitForFinished(60000) && groff.exitCode() == 0, "groff (scripts/preparar.sh o instala)");
    const QString texto = Simplificado(QString::fromUtf8(groff.readAllStandardOutput()));
    QVERIFY2(texto.contains(ATRIBUICAO), qPrintable(texto.right(3000)));
    QVERIFY(texto.contains(u"O texto foi alterado"_s));
}

QTEST_MAIN(TesteAtribuicao)
#include "tst_atribuicao.moc"
