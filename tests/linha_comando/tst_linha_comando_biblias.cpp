// The command line with the Bible library: the two Bibles built beside the program found by name,
// --listar-biblias, --importar into the user's folder, and Bibles side by side. The real
// program runs with a private settings folder and a private data folder.
#include "apoio/biblia_teste.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// status stays -1 unless the process ended normally; saida and erros are stdout and stderr decoded
// as UTF-8.
struct Execucao {
    int status = -1;
    QString saida;
    QString erros;
};

// These are the closing lines printed after a result from the Bible whose short name is BLIVRE.
// Together with FECHO_ALMEIDA they are compared byte for byte, in the order the Bibles were given.
const QString FECHO_LIVRE = u"Tradução: Bíblia Livre (BLIVRE)\n"
                            u"Bíblia Livre, (C) 2017 Diego Santos, Mario Sérgio & Marco Teles, CC BY 3.0 BR\n"_s;
const QString FECHO_ALMEIDA = u"Tradução: Almeida 1911 (João Ferreira de Almeida, reimpressão de 1911)\n"_s;

} // namespace

// All slots run the built program against the two Bibles that sit beside it. Names given to
// --biblia are matched against these and against Bibles imported into the private data folder.
class TesteLinhaComandoBiblias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void bibliaPeloNome_data();
    void bibliaPeloNome();
    void listar();
    void importarPeloNome();
    void ladoALado_data();
    void ladoALado();
    void estatisticasPorLivro();

private:
    Execucao Rodar(const QStringList &argumentos);

    QTemporaryDir m_pasta;
    QString m_programas;
    QByteArray m_hashLivre;
    QByteArray m_hashAlmeida;
};

void TesteLinhaComandoBiblias::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // The built Bibles are looked for in the folder that holds the program.
    m_programas = QFileInfo(QStringLiteral(QUILTORA_PROGRAMA)).absolutePath();
    QVERIFY2(QFile::exists(m_programas + u"/BIBLIA.BBL"_s), "the build makes BIBLIA.BBL beside the program");
    QVERIFY(QFile::exists(m_programas + u"/ALMEIDA1911.BBL"_s));
    // Hashes are taken once here, and every Rodar compares them again after its run.
    m_hashLivre = biblia_teste::Hash(m_programas + u"/BIBLIA.BBL"_s);
    m_hashAlmeida = biblia_teste::Hash(m_programas + u"/ALMEIDA1911.BBL"_s);
    QDir().mkpath(m_pasta.filePath(u"config"_s));
    // The data folder becomes XDG_DATA_HOME, where importarPeloNome expects Bibles imported by
    // name to land.
    QDir().mkpath(m_pasta.filePath(u"dados"_s));
}

Execucao TesteLinhaComandoBiblias::Rodar(const QStringList &argumentos)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"XDG_CONFIG_HOME"_s, m_pasta.filePath(u"config"_s));
    ambiente.insert(u"XDG_DATA_HOME"_s, m_pasta.filePath(u"dados"_s));
    ambiente.remove(u"DISPLAY"_s);
    ambiente.remove(u"WAYLAND_DISPLAY"_s);
    processo.setProcessEnvironment(ambiente);
    // Relative paths such as ./aqui.BBL resolve inside the temporary folder, which
    // importarPeloNome also checks for files that should not be there.
    processo.setWorkingDirectory(m_pasta.path());
    processo.start(QStringLiteral(QUILTORA_PROGRAMA), argumentos);
    processo.waitForFinished(120000);
    // The Bibles are only ever read.
    [&] {
        QCOMPARE(biblia_teste::Hash(m_programas + u"/BIBLIA.BBL"_s), m_hashLivre);
        QCOMPARE(biblia_teste::Hash(m_programas + u"/ALMEIDA1911.BBL"_s), m_hashAlmeida);
    }();
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            QString::fromUtf8(processo.readAllStandardOutput()), QString::fromUtf8(processo.readAllStandardError())};
}

void TesteLinhaComandoBiblias::bibliaPeloNome_data()
{
    QTest::addColumn<QString>("biblia");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fim");   // how the output ends, or what the errors say
    // A single word of the title, the short name, the file name with or without extension in any
    // case, the title without accents, several title words and a bare number all select a Bible.
    QTest::newRow("palavra do nome") << u"livre"_s << 0 << FECHO_LIVRE;
    QTest::newRow("sigla") << u"BLIVRE"_s << 0 << FECHO_LIVRE;
    QTest::newRow("nome do arquivo") << u"almeida1911"_s << 0 << FECHO_ALMEIDA;
    QTest::newRow("nome do arquivo com extensão") << u"ALMEIDA1911.bbl"_s << 0 << FECHO_ALMEIDA;
    QTest::newRow("nome sem acentos") << u"biblia livre"_s << 0 << FECHO_LIVRE;
    QTest::newRow("palavras do nome") << u"Almeida 1911"_s << 0 << FECHO_ALMEIDA;
    // An unknown name is refused with status 2 before anything is printed.
    QTest::newRow("desconhecida") << u"NVI"_s << 2 << u"quiltora: nenhuma Bíblia se chama «NVI»"_s;
    QTest::newRow("número do nome") << u"1911"_s << 0 << FECHO_ALMEIDA;
}

void TesteLinhaComandoBiblias::bibliaPeloNome()
{
    QFETCH(QString, biblia);
    QFETCH(int, status);
    QFETCH(QString, fim);
    const Execucao execucao = Rodar({u"--imprimir"_s, u"Jo 11:35"_s, u"--biblia"_s, biblia, u"--referencia"_s, u"0"_s});
    QCOMPARE(execucao.status, status);
    if (status == 0) {
        // A blank line separates the verse from the closing.
        QCOMPARE(execucao.saida, u"João 11: 35\n\n"_s + fim);
        QCOMPARE(execucao.erros, QString());
    } else {
        QCOMPARE(execucao.saida, QString());
        QVERIFY2(execucao.erros.contains(fim), qPrintable(execucao.erros));
    }
}

void TesteLinhaComandoBiblias::listar()
{
    Execucao execucao = Rodar({u"--listar-biblias"_s});
    QCOMPARE(execucao.status, 0);
    // Empty pieces are dropped, so the final LF adds no line.
    const QStringList linhas = execucao.saida.split(u'\n', Qt::SkipEmptyParts);
    // Each line holds the title, the short name and the absolute path, separated by tabs.
    QVERIFY2(linhas.contains(u"Bíblia Livre (BLIVRE)\tBLIVRE\t"_s + m_programas + u"/BIBLIA.BBL"_s), qPrintable(execucao.saida));
    QVERIFY(linhas.contains(u"Almeida 1911 (João Ferreira de Almeida, reimpressão de 1911)\tALMEIDA1911\t"_s + m_programas
                            + u"/ALMEIDA1911.BBL"_s));
    // --listar-biblias refuses any argument with status 64.
    execucao = Rodar({u"--listar-biblias"_s, u"x"_s});
    QCOMPARE(execucao.status, 64);
    QVERIFY(execucao.erros.contains(u"não leva argumentos"_s));
}

void TesteLinhaComandoBiblias::importarPeloNome()
{
    const QString tsv = m_pasta.filePath(u"minha.tsv"_s);
    QFile arquivo(tsv);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // One TSV row: book, chapter, verse and text, separated by tabs.
    arquivo.write("1\t1\t1\tNo princ\xc3\xadpio era o Verbo.\n");
    arquivo.close();
    // The destination «minha» has no slash, so it is taken as a name. The program places it in the
    // Bible folder under the data folder and adds .BBL.
    Execucao execucao = Rodar({u"--importar"_s, tsv, u"minha"_s, u"--nome"_s, u"Minha Bíblia (MB)"_s});
    QCOMPARE(execucao.status, 0);
    const QString destino = m_pasta.filePath(u"dados/quiltora/biblias/minha.BBL"_s);
    QVERIFY2(QFile::exists(destino), qPrintable(execucao.erros + execucao.saida));
    QVERIFY(!QFile::exists(m_pasta.filePath(u"minha"_s)));   // not in the working folder

    // Found by its short name and listed with it; imported again, the same rules as a path.
    execucao = Rodar({u"--imprimir"_s, u"Gn 1:1"_s, u"--biblia"_s, u"mb"_s, u"--referencia"_s, u"1"_s});
    QCOMPARE(execucao.status, 0);
    // Style 1 prints the text alone, and the closing shows the title given with --nome.
    QCOMPARE(execucao.saida, u"No princípio era o Verbo.\n\nTradução: Minha Bíblia (MB)\n"_s);
    execucao = Rodar({u"--listar-biblias"_s});
    QVERIFY(execucao.saida.contains(u"Minha Bíblia (MB)\tMB\t"_s + destino + u"\n"_s));
    // The name with its extension leads to the same destination, which now exists; the result is
    // status 73, and stderr names the file.
    execucao = Rodar({u"--importar"_s, tsv, u"minha.BBL"_s});
    QCOMPARE(execucao.status, 73);
    QVERIFY(execucao.erros.contains(destino));
    // A path stays a path.
    execucao = Rodar({u"--importar"_s, tsv, u"./aqui.BBL"_s});
    QCOMPARE(execucao.status, 0);
    QVERIFY(QFile::exists(m_pasta.filePath(u"aqui.BBL"_s)));
    QFile::remove(destino);
}

void TesteLinhaComandoBiblias::ladoALado_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("saida");
    QTest::addColumn<QString>("erros");
    const QString b = u"--biblia"_s;
    // Each verse gets its reference line, then one line per Bible: the short name padded to 13
    // columns (BLIVRE plus 7 blanks, ALMEIDA1911 plus 2), then the text. A blank line follows each
    // verse, and the closings follow in --biblia order.
    QTest::newRow("dois versículos")
        << QStringList{u"--imprimir"_s, u"Rm 8:28-29"_s, b, u"livre"_s, b, u"almeida1911"_s} << 0
        << u"Romanos 8:28\n"
           u"BLIVRE       E sabemos que todas as coisas juntamente contribuem para o bem daqueles que amam a Deus, "
           u"dos que são chamados segundo o seu propósito.\n"
           u"ALMEIDA1911  E sabemos que todas as coisas contribuem juntamente para o bem d'aquelles que amam a Deus, "
           u"d'aquelles que são chamados por seu decreto.\n"
           u"\n"
           u"Romanos 8:29\n"
           u"BLIVRE       Pois aos que desde antes conheceu, também os predestinou para serem conformes à imagem do seu "
           u"Filho, para que ele seja o primogênito entre muitos irmãos.\n"
           u"ALMEIDA1911  Porque os que d'antes conheceu tambem os predestinou para serem conformes á imagem de seu Filho; "
           u"para que seja o primogenito entre muitos irmãos.\n"
           u"\n"_s + FECHO_LIVRE + FECHO_ALMEIDA
        << QString();
    // The Almeida 1911 numbers 2 Corinthians 13 in 13 verses: it has no 13:14.
    QTest::newRow("versículo que a segunda não tem")
        << QStringList{u"--imprimir"_s, u"2 Co 13:14"_s, b, u"livre"_s, b, u"almeida1911"_s} << 0
        << u"II Coríntios 13:14\n"
           u"BLIVRE       A graça do Senhor Jesus Cristo, e o amor de Deus, e a comunhão do Espírito Santo seja com "
           u"todos vós. Amém.\n"
           u"ALMEIDA1911  (esta Bíblia não tem este versículo)\n"
           u"\n"_s + FECHO_LIVRE + FECHO_ALMEIDA
        << QString();
    // The Bíblia Livre has no Psalm 46:3 (its 46:2 holds both verses).
    QTest::newRow("versículo que a primeira não tem")
        << QStringList{u"--imprimir"_s, u"Sl 46:3"_s, b, u"livre"_s, b, u"almeida1911"_s} << 0
        << u"Salmos 46:3\n"
           u"BLIVRE       (esta Bíblia não tem este versículo)\n"
           u"ALMEIDA1911  Ainda que as aguas rujam e se perturbem, ainda que os montes se abalem pela sua braveza (Selah).\n"
           u"\n"_s + FECHO_LIVRE + FECHO_ALMEIDA
        << QString();
    // Words are sought in the first Bible only. «graça» is in its 2 Co 13:13, and the second
    // Bible's 13:13 is printed whatever its text says.
    QTest::newRow("palavras: procuradas na primeira")
        << QStringList{u"--imprimir"_s, u"2 Co 13@graça"_s, b, u"almeida1911"_s, b, u"livre"_s} << 0
        << u"II Coríntios 13:13\n"
           u"ALMEIDA1911  A graça do Senhor Jesus Christo, e o amor de Deus, e a communhão do Espirito Sancto seja com vós "
           u"todos. Amen.\n"
           u"BLIVRE       Todos os santos vos saúdam.\n"
           u"\n"_s + FECHO_ALMEIDA + FECHO_LIVRE
        << QString();
    // «communhão» is spelled this way only in the second Bible, so the first finds nothing. The
    // run gives status 1 and names the first Bible by its title.
    QTest::newRow("nada nas palavras da primeira")
        << QStringList{u"--imprimir"_s, u"2 Co 13@communhão"_s, b, u"livre"_s, b, u"almeida1911"_s} << 1 << QString()
        << u"Nenhum versículo foi encontrado em «Bíblia Livre (BLIVRE)»!\n"_s;
    QTest::newRow("referência recusada") << QStringList{u"--imprimir"_s, u"Xyz 3"_s, b, u"livre"_s, b, u"almeida1911"_s}
                                         << 2 << QString() << u"Erro Durante a Pesquisa: 3075."_s;
    QTest::newRow("uma Bíblia desconhecida") << QStringList{u"--imprimir"_s, u"Jo 1:1"_s, b, u"livre"_s, b, u"nvi"_s}
                                             << 2 << QString() << u"nenhuma Bíblia se chama «nvi»"_s;
    // A missing file given as a path is reported with the path as written, after the program name.
    QTest::newRow("arquivo que falta") << QStringList{u"--imprimir"_s, u"Jo 1:1"_s, b, u"livre"_s, b, u"./nada.BBL"_s}
                                       << 2 << QString() << u"quiltora: ./nada.BBL: "_s;
    // Five --biblia arguments give status 64, because the limit is four.
    QTest::newRow("cinco Bíblias") << QStringList{u"--imprimir"_s, u"Jo 1:1"_s, b, u"livre"_s, b, u"livre"_s, b, u"livre"_s,
                                                  b, u"livre"_s, b, u"livre"_s}
                                   << 64 << QString() << u"no máximo 4 Bíblias"_s;
    // Statistics cannot be combined with more than one Bible, and stderr names the option together
    // with its value.
    QTest::newRow("estatísticas lado a lado") << QStringList{u"--imprimir"_s, u"Jo 1:1"_s, b, u"livre"_s, b, u"almeida1911"_s,
                                                             u"--estatisticas"_s, u"1"_s}
                                              << 64 << QString() << u"--estatisticas 1"_s;
}

void TesteLinhaComandoBiblias::ladoALado()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, saida);
    QFETCH(QString, erros);
    const Execucao execucao = Rodar(argumentos);
    QCOMPARE(execucao.status, status);
    // stdout is compared whole, closings included, since the expected strings already end with
    // them.
    QCOMPARE(execucao.saida, saida);
    QVERIFY2(execucao.erros.contains(erros), qPrintable(execucao.erros));
    if (status == 0)
        QCOMPARE(execucao.erros, QString());
}

void TesteLinhaComandoBiblias::estatisticasPorLivro()
{
    // «Só Referência» shows no verse text: the expression is still counted in the verses found.
    const Execucao execucao = Rodar({u"--imprimir"_s, u"Bíblia@Espírito"_s, u"--biblia"_s, u"livre"_s, u"--referencia"_s,
                                     u"0"_s, u"--estatisticas"_s, u"1"_s, u"--ignorar-acentos"_s, u"0"_s});
    QCOMPARE(execucao.status, 0);
    // On failure only the last 2000 characters are shown, which is where the report sits.
    QVERIFY2(!execucao.saida.contains(u"foi encontrada 0 vezes"_s), qPrintable(execucao.saida.right(2000)));
    QVERIFY(execucao.saida.contains(u"\nPor livro:\nGênesis: "_s));
    // The book searches below start from here, so they match the per-book list (name followed by a
    // colon) and not references printed earlier.
    const qsizetype porLivro = execucao.saida.indexOf(u"\nPor livro:\n"_s);
    // Books in Bible order.
    QVERIFY(execucao.saida.indexOf(u"\nMateus: "_s, porLivro) < execucao.saida.indexOf(u"\nApocalipse: "_s, porLivro));
    // The closing follows a blank line and is followed by the ruled line that opens the report.
    QVERIFY(execucao.saida.contains(u"\n\n"_s + FECHO_LIVRE + u"======================================\n"_s));
}

QTEST_GUILESS_MAIN(TesteLinhaComandoBiblias)
#include "tst_linha_comando_biblias.moc"
