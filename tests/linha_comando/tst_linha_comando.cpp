// The command line as a user runs it: the real program, a private settings folder, a fixture Bible.
#include "apoio/biblia_teste.h"
#include "apoio/fecho_teste.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How a result from the fixture Bible ends (fecho_teste.h).
const QString FECHO_TESTE = fecho_teste::SaidaComFecho(u"\n"_s, u"teste.BBL"_s).sliced(1);

// Holds the result of one run. status stays -1 unless the process ended normally, in which case it
// holds the exit code. saida and erros hold standard output and standard error, decoded as UTF-8.
struct Execucao {
    int status = -1;
    QString saida;
    QString erros;
};

} // namespace

// Each slot starts the built program as a separate process through Rodar. The fixture Bibles are
// made once in initTestCase, and cleanupTestCase checks by hash that no run changed them.
class TesteLinhaComando : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void imprimir_data();
    void imprimir();
    void opcoesGravadasValem();
    void arquivoLembradoValeSemBiblia();
    void naoGravaConfiguracao();
    void estatisticas();
    void bibliaInteira();
    void ajudaEVersao();
    void argumentoComBytesInvalidos();

private:
    // When bytesExtras is not empty, it becomes one more argument after the others, so raw bytes
    // can reach the program.
    Execucao Rodar(const QStringList &argumentos, const QByteArray &bytesExtras = {});

    // Holds both Bibles and the config folder that the program gets as XDG_CONFIG_HOME; all of it
    // is removed with the test object.
    QTemporaryDir m_pasta;
    QString m_biblia;
    QString m_livre;
    // These hashes of the two Bibles are taken in initTestCase and compared again in
    // cleanupTestCase, showing that every run only read them.
    QByteArray m_hash;
    QByteArray m_hashLivre;
};

void TesteLinhaComando::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    QList<VersiculoImportado> versiculos = biblia_teste::QuatroVersiculos();
    // Adds a fifth verse, book 33 chapter 3 verse 1, which the rows print as Miquéias 3: 1. It
    // gives the rows a second book, and a chapter made of that one verse alone.
    versiculos.append({33, 3, 1, u"Ouvi agora, vós chefes de Jacó."_s, false});
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), versiculos);
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hash = biblia_teste::Hash(m_biblia);
    m_hashLivre = biblia_teste::Hash(m_livre);
    // The config folder exists but holds no settings file. A run therefore reads only what a slot
    // writes there, and naoGravaConfiguracao checks that the program adds nothing to it.
    QDir().mkpath(m_pasta.filePath(u"config"_s));
}

void TesteLinhaComando::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_biblia), m_hash);
    QCOMPARE(biblia_teste::Hash(m_livre), m_hashLivre);
}

Execucao TesteLinhaComando::Rodar(const QStringList &argumentos, const QByteArray &bytesExtras)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Settings are looked up under this private folder and never in the user's own configuration.
    ambiente.insert(u"XDG_CONFIG_HOME"_s, m_pasta.filePath(u"config"_s));
    // With the display variables removed, the program has no graphical session to reach, as when
    // it runs from a plain terminal.
    ambiente.remove(u"DISPLAY"_s);
    ambiente.remove(u"WAYLAND_DISPLAY"_s);
    // Removing this keeps a platform chosen in the test's own environment from carrying over to
    // the program.
    ambiente.remove(u"QT_QPA_PLATFORM"_s);
    processo.setProcessEnvironment(ambiente);
    QStringList todos = argumentos;
    if (!bytesExtras.isEmpty())
        todos << QString::fromLocal8Bit(bytesExtras);
    processo.start(QStringLiteral(QUILTORA_PROGRAMA), todos);
    // The result of the wait is not checked; a run still going after 120000 ms (two minutes) is
    // read as it stands.
    processo.waitForFinished(120000);
    // A crash gives status -1, which no row expects, so the comparison fails instead of passing on
    // some exit code.
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            QString::fromUtf8(processo.readAllStandardOutput()), QString::fromUtf8(processo.readAllStandardError())};
}

void TesteLinhaComando::imprimir_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("saida");
    QTest::addColumn<QString>("erros");
    // b and t shorten the pair «--biblia path» that most rows repeat.
    const QString b = u"--biblia"_s;
    const QString t = m_biblia;
    // Style 5 prints the reference and then the text; the expected line keeps the blank before the
    // line break.
    QTest::newRow("um versículo") << QStringList{u"--imprimir"_s, u"Jo 3:16"_s, b, t, u"--referencia"_s, u"5"_s}
        << 0 << u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. \n"_s << QString();
    // Reference words given as separate arguments are joined with one blank, so «Jo» and «3:16»
    // read as «Jo 3:16». The option also takes the form --referencia=0.
    QTest::newRow("argumentos unidos por um branco") << QStringList{u"--imprimir"_s, u"Jo"_s, u"3:16"_s, b, t, u"--referencia=0"_s}
        << 0 << u"João 3: 16\n"_s << QString();
    // An @ with nothing after it keeps the whole of chapter 1, which is verses 1 and 2 of the
    // fixture.
    QTest::newRow("arroba sem palavras") << QStringList{u"--imprimir"_s, u"Gn 1@"_s, b, t, u"--referencia"_s, u"0"_s}
        << 0 << u"Gênesis 1: 1, 2\n"_s << QString();
    // With no reference before the @, the words are sought in every book. «terra» is in Gn 1:1,
    // 1:2 and 2:1, and in no other fixture verse.
    QTest::newRow("só palavras") << QStringList{u"--imprimir"_s, u"@terra"_s, b, t, u"--referencia"_s, u"0"_s}
        << 0 << u"Gênesis 1: 1, 2; Gênesis 2: 1\n"_s << QString();
    // With --quebra-linha 1 the three verses are joined by LF, and --aspas 4 wraps the whole
    // passage in square brackets once, not each verse.
    QTest::newRow("quebra de linha vira LF") << QStringList{u"--imprimir"_s, u"Gn@terra"_s, b, t, u"--referencia"_s, u"1"_s,
                                                             u"--quebra-linha"_s, u"1"_s, u"--aspas"_s, u"4"_s}
        << 0 << u"[No princípio criou Deus os céus e a terra.\nE a terra era sem forma e vazia.\n"
                u"Assim os céus, a terra e todo o seu exército foram acabados.]\n"_s << QString();
    // Style 4 puts the chapter heading on its own line and the verse number before the text. The
    // text already ends with a line break, so only the closing follows it.
    QTest::newRow("termina com quebra: nada a mais") << QStringList{u"--imprimir"_s, u"Mi 3"_s, b, t, u"--referencia"_s, u"4"_s,
                                                                     u"--quebra-linha"_s, u"1"_s, u"--aspas"_s, u"0"_s}
        << 0 << u"Miquéias 3\n1 Ouvi agora, vós chefes de Jacó.\n"_s << QString();
    QTest::newRow("minuciosa") << QStringList{u"--imprimir"_s, u"@amo"_s, b, t, u"--referencia"_s, u"0"_s, u"--minuciosa"_s, u"1"_s}
        << 0 << u"João 3: 16\n"_s << QString();
    // With --multipla 1 the words split on «;» and a verse holding any of them is kept: «vazia»
    // gives Gn 1:2 and «Jacó» gives Mi 3:1.
    QTest::newRow("múltipla") << QStringList{u"--imprimir"_s, u"@Jacó;vazia"_s, b, t, u"--referencia"_s, u"0"_s, u"--multipla"_s, u"1"_s}
        << 0 << u"Gênesis 1: 2; Miquéias 3: 1\n"_s << QString();
    // Status 1 means nothing was found; stdout stays empty and stderr names the Bible by its file
    // name.
    QTest::newRow("nada encontrado") << QStringList{u"--imprimir"_s, u"Ap 1"_s, b, t} << 1 << QString()
                                     << u"Nenhum versículo foi encontrado em «teste.BBL»!\n"_s;
    // Status 2 is a search error, and a second stderr line names the part of the text that was not
    // understood.
    QTest::newRow("consulta recusada") << QStringList{u"--imprimir"_s, u"Gn 1:a"_s, b, t} << 2 << QString()
        << u"Erro Durante a Pesquisa: 3075.\nNão entendi «:a» em «Gn 1:a».\n"_s;
    QTest::newRow("livro desconhecido") << QStringList{u"--imprimir"_s, u"Xyz 3"_s, b, t} << 2 << QString()
        << u"Erro Durante a Pesquisa: 3075.\nNão conheço nenhum livro da Bíblia chamado «Xyz».\n"_s;
    // The expected message stops short of its end, since imprimir only checks that stderr contains
    // it.
    QTest::newRow("palavras recusadas") << QStringList{u"--imprimir"_s, u"Gn 1@[a"_s, b, t, u"--minuciosa"_s, u"1"_s} << 2 << QString()
        << u"Erro Durante a Pesquisa: 3075.\nNão entendi «[a» nas palavras a encontrar: falta o «]» que fecha o «[»"_s;
    QTest::newRow("forma nova de referência") << QStringList{u"--imprimir"_s, u"cf. Jo3:16 (ARA)"_s, b, t, u"--referencia"_s, u"0"_s}
        << 0 << u"João 3: 16\n"_s << QString();
    // With --catolica 1 the comma separates chapter from verse, so «Gn 1,2» is chapter 1 verse 2.
    // With 0, in the next row, it lists chapters 1 and 2, which hold the three Genesis verses.
    QTest::newRow("notação católica") << QStringList{u"--imprimir"_s, u"Gn 1,2"_s, b, t, u"--referencia"_s, u"0"_s, u"--catolica"_s, u"1"_s}
        << 0 << u"Gênesis 1: 2\n"_s << QString();
    QTest::newRow("sem a notação católica") << QStringList{u"--imprimir"_s, u"Gn 1,2"_s, b, t, u"--referencia"_s, u"0"_s, u"--catolica=0"_s}
        << 0 << u"Gênesis 1: 1, 2; Gênesis 2: 1\n"_s << QString();
    // In auto mode the reading chosen is announced on stderr while the status stays 0.
    QTest::newRow("notação automática: dita na saída de erros")
        << QStringList{u"--imprimir"_s, u"Gn 1,2"_s, b, t, u"--referencia"_s, u"0"_s, u"--catolica"_s, u"auto"_s} << 0
        << u"Gênesis 1: 2\n"_s << u"quiltora: «Gn 1,2» foi lida na notação católica (capítulo,versículo)"_s;
    // Here stderr must be empty, because imprimir demands that when the status is 0 and no error
    // is expected. So «1,1-2» is read as Catholic without a note.
    QTest::newRow("notação automática: forma católica")
        << QStringList{u"--imprimir"_s, u"Gn 1,1-2"_s, b, t, u"--referencia"_s, u"0"_s, u"--catolica=auto"_s} << 0
        << u"Gênesis 1: 1, 2\n"_s << QString();
    QTest::newRow("ordem digitada") << QStringList{u"--imprimir"_s, u"Mi 3:1; Gn 1:1"_s, b, t, u"--referencia"_s, u"0"_s,
                                                   u"--ordem-digitada"_s, u"1"_s}
        << 0 << u"Miquéias 3: 1; Gênesis 1: 1\n"_s << QString();
    QTest::newRow("ordem da Bíblia") << QStringList{u"--imprimir"_s, u"Mi 3:1; Gn 1:1"_s, b, t, u"--referencia"_s, u"0"_s,
                                                    u"--ordem-digitada"_s, u"0"_s}
        << 0 << u"Gênesis 1: 1; Miquéias 3: 1\n"_s << QString();
    // These rows give no --biblia. An invalid option value is refused with status 64, and stderr
    // names the option.
    QTest::newRow("ordem digitada inválida") << QStringList{u"--imprimir"_s, u"Gn 1"_s, u"--ordem-digitada"_s, u"2"_s} << 64
        << QString() << u"--ordem-digitada"_s;
    QTest::newRow("notação católica inválida") << QStringList{u"--imprimir"_s, u"Gn 1,2"_s, u"--catolica"_s, u"2"_s} << 64
        << QString() << u"--catolica"_s;
    // A missing file and a file that is not a Bible both end in the same error.
    QTest::newRow("sem Bíblia") << QStringList{u"--imprimir"_s, u"Jo 3:16"_s, b, m_pasta.filePath(u"nada.BBL"_s)} << 2 << QString()
        << u"Erro Durante a Pesquisa: 91."_s;
    QTest::newRow("não é Bíblia") << QStringList{u"--imprimir"_s, u"Jo 3:16"_s, b, dados_teste::Fixture(u"jet/versiculos-jet4.tsv"_s)}
        << 2 << QString() << u"Erro Durante a Pesquisa: 91."_s;
    QTest::newRow("estilo inválido") << QStringList{u"--imprimir"_s, u"Jo 3:16"_s, u"--referencia"_s, u"7"_s} << 64 << QString()
                                     << u"--referencia"_s;
    QTest::newRow("valor que não é número") << QStringList{u"--imprimir"_s, u"x"_s, u"--aspas"_s, u"dois"_s} << 64 << QString()
                                            << u"--aspas"_s;
    QTest::newRow("opção desconhecida") << QStringList{u"--imprimir"_s, u"x"_s, u"--cor"_s, u"1"_s} << 64 << QString()
                                        << u"--cor"_s;
    QTest::newRow("falta o valor") << QStringList{u"--imprimir"_s, u"x"_s, u"--minuciosa"_s} << 64 << QString()
                                   << u"--minuciosa"_s;
    // With no text argument at all, stderr shows the form the argument should take.
    QTest::newRow("falta o texto") << QStringList{u"--imprimir"_s, b, t} << 64 << QString() << u"REFERÊNCIA@PALAVRAS"_s;
    // An empty argument is not a missing one: it selects all five fixture verses, in Bible order.
    QTest::newRow("texto vazio é a Bíblia toda") << QStringList{u"--imprimir"_s, QString(), b, t, u"--referencia"_s, u"0"_s}
        << 0 << u"Gênesis 1: 1, 2; Gênesis 2: 1; Miquéias 3: 1; João 3: 16\n"_s << QString();
    // Text after the reference that is not a reference makes the query fail with status 2.
    QTest::newRow("SQL na referência") << QStringList{u"--imprimir"_s, u"Gn 1:1;ATTACH DATABASE 'x' AS y"_s, b, t} << 2
                                       << QString() << u"Erro Durante a Pesquisa: 3075."_s;
    // SQL in the words is matched as ordinary text. No verse holds it, so the run ends with status
    // 1, and the fixture keeps its hash at cleanup.
    QTest::newRow("SQL nas palavras") << QStringList{u"--imprimir"_s, u"@'; DROP TABLE [Versículos]; --"_s, b, t} << 1
                                      << QString() << u"Nenhum versículo foi encontrado em «teste.BBL»!"_s;
}

void TesteLinhaComando::imprimir()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, saida);
    QFETCH(QString, erros);
    const Execucao execucao = Rodar(argumentos);
    QCOMPARE(execucao.status, status);
    // Every result closes naming its Bible (the fixture names itself by its file name).
    QCOMPARE(execucao.saida, fecho_teste::SaidaComFecho(saida, u"teste.BBL"_s));
    // When the expected error is empty, this contains check always holds. For such rows that
    // succeed, the exact comparison below does the checking.
    QVERIFY2(execucao.erros.contains(erros), qPrintable(execucao.erros));
    if (status == 0 && erros.isEmpty())
        QCOMPARE(execucao.erros, QString());
}

void TesteLinhaComando::opcoesGravadasValem()
{
    // This is the path where the program looks for its settings, under the private
    // XDG_CONFIG_HOME.
    const QString ini = m_pasta.filePath(u"config/QuilApp/QuilApp.ini"_s);
    QDir().mkpath(QFileInfo(ini).path());
    QFile arquivo(ini);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[PESQUISA]\nREFERENCIA=6\nASPAS=3\nCATOLICA=1\n");
    arquivo.close();
    // The guard removes the file however the slot ends, including when a QCOMPARE returns early,
    // so later slots start with no stored settings.
    const auto limpar = qScopeGuard([&] { QFile::remove(ini); });
    Execucao execucao = Rodar({u"--imprimir"_s, u"Gn 1,2"_s, u"--biblia"_s, m_biblia});
    // Stored REFERENCIA 6 puts the text before the reference, ASPAS 3 wraps the text in
    // parentheses, and CATOLICA 1 reads «Gn 1,2» as chapter 1 verse 2.
    QCOMPARE(execucao.saida, u"(E a terra era sem forma e vazia.) Gênesis 1:2 \n"_s + FECHO_TESTE);
    // A command-line option replaces only its own stored value: --aspas 1 gives double quotes
    // while the stored reference style stays.
    execucao = Rodar({u"--imprimir"_s, u"Gn 1:2"_s, u"--biblia"_s, m_biblia, u"--aspas"_s, u"1"_s});
    QCOMPARE(execucao.saida, u"\"E a terra era sem forma e vazia.\" Gênesis 1:2 \n"_s + FECHO_TESTE);
}

void TesteLinhaComando::arquivoLembradoValeSemBiblia()
{
    const QString ini = m_pasta.filePath(u"config/QuilApp/QuilApp.ini"_s);
    QDir().mkpath(QFileInfo(ini).path());
    QFile arquivo(ini);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // ARQUIVO names the Bible to search when --biblia is absent; MINUCIOSA is given a value that
    // is not a number.
    arquivo.write("[PESQUISA]\nARQUIVO=" + m_biblia.toUtf8() + "\nMINUCIOSA=x\n");
    arquivo.close();
    const auto limpar = qScopeGuard([&] { QFile::remove(ini); });
    const Execucao execucao = Rodar({u"--imprimir"_s, u"Jo 3:16"_s, u"--referencia"_s, u"0"_s});
    // An unreadable stored value does not fail the run, unlike an invalid command-line value,
    // which gives 64.
    QCOMPARE(execucao.status, 0);
    QCOMPARE(execucao.saida, u"João 3: 16\n"_s + FECHO_TESTE);
}

void TesteLinhaComando::naoGravaConfiguracao()
{
    const QString pasta = m_pasta.filePath(u"config"_s);
    const QString ini = pasta + u"/QuilApp/QuilApp.ini"_s;
    QDir().mkpath(QFileInfo(ini).path());
    QFile arquivo(ini);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // The second key is written in its encoded form, and the hash taken next covers these exact
    // bytes.
    arquivo.write("[PESQUISA]\nREFERENCIA=5\nLIVROPADR%C3O=3\n");
    arquivo.close();
    const QByteArray antes = biblia_teste::Hash(ini);
    // The command-line option differs from the stored one, yet the file must come out byte for
    // byte the same.
    Rodar({u"--imprimir"_s, u"Jo 3:16"_s, u"--biblia"_s, m_biblia, u"--referencia"_s, u"1"_s});
    QCOMPARE(biblia_teste::Hash(ini), antes);
    QFile::remove(ini);
    // Once the file is gone, a further run must not create it; the status of this run is not
    // checked.
    Rodar({u"--imprimir"_s, u"Jd 1"_s, u"--biblia"_s, m_biblia});
    QVERIFY(!QFile::exists(ini));
}

void TesteLinhaComando::estatisticas()
{
    // --estatisticas 1 adds a report after the printed verses and their closing, set off by a
    // ruled line.
    const Execucao execucao = Rodar({u"--imprimir"_s, u"Gn@terra"_s, u"--biblia"_s, m_biblia, u"--referencia"_s, u"1"_s,
                                     u"--aspas"_s, u"0"_s, u"--estatisticas"_s, u"1"_s});
    QCOMPARE(execucao.status, 0);
    QVERIFY(execucao.saida.startsWith(u"No princípio criou Deus os céus e a terra. E a terra era sem forma e vazia. "
                                      u"Assim os céus, a terra e todo o seu exército foram acabados.\n"_s
                                      + FECHO_TESTE + u"======================================\n"_s));
    QVERIFY(execucao.saida.contains(u"Referência Bíblica :: Gn\nEncontrar :: terra\nArquivo Pesquisado :: "_s + m_biblia));
    // «terra» appears once in each of Gn 1:1, 1:2 and 2:1, giving 3 occurrences in 3 verses, all
    // in Genesis.
    QVERIFY(execucao.saida.contains(u"\nA expressão “TERRA” foi encontrada 3 vezes.\nForam encontrados 3 versículos.\n"_s));
    QVERIFY(execucao.saida.contains(u"\n\nPor livro:\nGênesis: 3 versículos, 3 ocorrências.\n"_s));
    // With --referencia 1 the report's last line is «Sem Referência.».
    QVERIFY(execucao.saida.endsWith(u"\nSem Referência.\n"_s));
}

void TesteLinhaComando::bibliaInteira()
{
    // «Bíblia@» with no words selects every verse of the whole Bible, printed one per line in
    // style 5.
    const Execucao execucao = Rodar({u"--imprimir"_s, u"Bíblia@"_s, u"--biblia"_s, m_livre, u"--referencia"_s, u"5"_s,
                                     u"--quebra-linha"_s, u"1"_s, u"--aspas"_s, u"0"_s});
    QCOMPARE(execucao.status, 0);
    const QStringList linhas = execucao.saida.split(u'\n');
    // The count is 31102 verse lines (indices 0 to 31101), plus the blank line, the closing line,
    // and the empty piece that split leaves after the final LF: 31105 in all.
    QCOMPARE(linhas.size(), 31105);
    QCOMPARE(linhas.first(), u"Gênesis 1:1 No princípio criou Deus os céus e a terra."_s);
    QVERIFY(linhas.at(31101).startsWith(u"Apocalipse 22:21 "_s));
    // The text ends with a line break: one more makes the blank line before the closing.
    QCOMPARE(linhas.mid(31102), (QStringList{QString(), u"Tradução: biblia-livre.BBL"_s, QString()}));
}

void TesteLinhaComando::ajudaEVersao()
{
    Execucao execucao = Rodar({u"--help"_s});
    QCOMPARE(execucao.status, 0);
    QVERIFY(execucao.saida.contains(u"--imprimir"_s));
    QVERIFY(execucao.saida.contains(u"--importar"_s));
    QVERIFY(execucao.saida.contains(u"--listar-biblias"_s));
    execucao = Rodar({u"--version"_s});
    // --version prints the program name and the version macro on a single line.
    QCOMPARE(execucao.saida, u"quiltora " QUILTORA_VERSAO "\n"_s);
}

void TesteLinhaComando::argumentoComBytesInvalidos()
{
    // The run must end with status 1 or 2, the statuses for nothing found or for a search error.
    // It must not crash or be refused as a usage error.
    const Execucao execucao = Rodar({u"--imprimir"_s, u"--biblia"_s, m_biblia}, QByteArray("Gn\xff\xfe 1@\xc3"));
    QVERIFY(execucao.status == 1 || execucao.status == 2);
}

QTEST_GUILESS_MAIN(TesteLinhaComando)
#include "tst_linha_comando.moc"
