// The Bible library: how a Bible names itself, where bare import names go, and looking a Bible up
// by name over folders of fixture Bibles.
#include "apoio/biblia_teste.h"
#include "banco/biblioteca.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Informacoes = std::vector<std::pair<QString, QString>>;
// Registering the pair list as a metatype lets it be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(Informacoes)

namespace {

// A license naming CC BY; the rows expect it back whole as the credit line.
const QString LICENCA_LIVRE = u"Bíblia Livre, (C) 2017 Diego Santos, Mario Sérgio & Marco Teles, CC BY 3.0 BR"_s;

// Builds a fixture Bible at caminho from the four shared verses plus the given Informações pairs,
// finishes it with Concluir and returns the same path.
QString Criar(const QString &caminho, const Informacoes &informacoes)
{
    EscritorBiblia escritor(caminho);
    for (const VersiculoImportado &versiculo : biblia_teste::QuatroVersiculos())
        escritor.Acrescentar(versiculo);
    for (const auto &[chave, valor] : informacoes)
        escritor.DefinirInformacao(chave, valor);
    escritor.Concluir();
    return caminho;
}

} // namespace

// Fixtures are built once in initTestCase: «instaladas» holds two named Bibles, «usuario» holds
// one with a Sigla key, one with no information and a text file that is no Bible.
class TesteBiblioteca : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void descrever_data();
    void descrever();
    void descreverArquivo();
    void destinoImportacao_data();
    void destinoImportacao();
    void pastaDoUsuario();
    void arquivos();
    void localizar_data();
    void localizar();
    void ambiguo();

private:
    // Owns the temporary folder; it and every fixture are removed when the test object is
    // destroyed.
    QTemporaryDir m_pasta;
    QString m_instaladas;
    QString m_usuario;
};

void TesteBiblioteca::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_instaladas = m_pasta.filePath(u"instaladas"_s);
    m_usuario = m_pasta.filePath(u"usuario"_s);
    QDir().mkpath(m_instaladas);
    QDir().mkpath(m_usuario);
    Criar(m_instaladas + u"/BIBLIA.BBL"_s, {{u"Nome"_s, u"Bíblia Livre (BLIVRE)"_s}, {u"Licença"_s, LICENCA_LIVRE}});
    Criar(m_instaladas + u"/ALMEIDA1911.BBL"_s,
          {{u"Nome"_s, u"Almeida 1911 (João Ferreira de Almeida, reimpressão de 1911)"_s},
           {u"Licença"_s, u"Tradução em domínio público, edição digital sob a GPL (CrossWire)"_s}});
    Criar(m_usuario + u"/minha.bbl"_s, {{u"Nome"_s, u"Corrigida Fiel"_s}, {u"Sigla"_s, u"ACF"_s}});
    Criar(m_usuario + u"/semnome.BBL"_s, {});
    // Opening for writing creates the empty file; the QFile closes it when it leaves scope.
    QFile texto(m_usuario + u"/leia-me.txt"_s);
    QVERIFY(texto.open(QIODevice::WriteOnly));
}

void TesteBiblioteca::descrever_data()
{
    QTest::addColumn<Informacoes>("informacoes");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<QString>("credito");
    // «(BLIVRE)» gives the sigla, while the long parenthesis of the next row does not and the
    // sigla falls back to the base name «X».
    QTest::newRow("sigla entre parênteses, licença CC BY")
        << Informacoes{{u"Nome"_s, u"Bíblia Livre (BLIVRE)"_s}, {u"Licença"_s, LICENCA_LIVRE}}
        << u"Bíblia Livre (BLIVRE)"_s << u"BLIVRE"_s << LICENCA_LIVRE;
    QTest::newRow("parênteses que não são sigla; domínio público sem crédito")
        << Informacoes{{u"Nome"_s, u"Almeida 1911 (João Ferreira de Almeida, reimpressão de 1911)"_s},
                       {u"Licença"_s, u"Tradução em domínio público, edição digital sob a GPL (CrossWire)"_s}}
        << u"Almeida 1911 (João Ferreira de Almeida, reimpressão de 1911)"_s << u"X"_s << QString();
    // An explicit Sigla key wins over «(ACF)» in the name.
    QTest::newRow("chave Sigla") << Informacoes{{u"Nome"_s, u"Corrigida Fiel (ACF)"_s}, {u"Sigla"_s, u"CF"_s}}
                                 << u"Corrigida Fiel (ACF)"_s << u"CF"_s << QString();
    QTest::newRow("sem Informações") << Informacoes{} << u"X.BBL"_s << u"X"_s << QString();
    QTest::newRow("nome em branco") << Informacoes{{u"Nome"_s, u"  "_s}} << u"X.BBL"_s << u"X"_s << QString();
    // Creative Commons written out asks for credit as CC BY does; CC0 in the next row asks for
    // none.
    QTest::newRow("Creative Commons por extenso")
        << Informacoes{{u"Nome"_s, u"WEB"_s}, {u"Licença"_s, u"Licença Creative Commons Atribuição 4.0"_s}}
        << u"WEB"_s << u"X"_s << u"Licença Creative Commons Atribuição 4.0"_s;
    QTest::newRow("CC0 não pede crédito") << Informacoes{{u"Nome"_s, u"Livre"_s}, {u"Licença"_s, u"CC0 1.0"_s}}
                                          << u"Livre"_s << u"X"_s << QString();
    // With a Crédito key its text is the credit, whatever the license says.
    QTest::newRow("chave Crédito vence") << Informacoes{{u"Licença"_s, u"CC BY 4.0"_s}, {u"Crédito"_s, u"Texto de Fulano"_s}}
                                         << u"X.BBL"_s << u"X"_s << u"Texto de Fulano"_s;
}

void TesteBiblioteca::descrever()
{
    QFETCH(Informacoes, informacoes);
    QFETCH(QString, nome);
    QFETCH(QString, sigla);
    QFETCH(QString, credito);
    // Only the path and the pairs are given; the fallbacks «X.BBL» and «X» come from this path's
    // file name and base name.
    const DescricaoBiblia descricao = DescreverBiblia(u"/pasta/X.BBL"_s, informacoes);
    QCOMPARE(descricao.Caminho, u"/pasta/X.BBL"_s);
    QCOMPARE(descricao.Nome, nome);
    QCOMPARE(descricao.Sigla, sigla);
    QCOMPARE(descricao.Credito, credito);
}

void TesteBiblioteca::descreverArquivo()
{
    QCOMPARE(DescreverArquivo(m_instaladas + u"/BIBLIA.BBL"_s).Credito, LICENCA_LIVRE);
    // Not a Bible, or not there: named by the file name, nothing thrown.
    QCOMPARE(DescreverArquivo(m_usuario + u"/leia-me.txt"_s).Nome, u"leia-me.txt"_s);
    // A missing file still gets a description, its sigla falling back to the base name «nada».
    QCOMPARE(DescreverArquivo(m_usuario + u"/nada.BBL"_s).Sigla, u"nada"_s);
}

void TesteBiblioteca::destinoImportacao_data()
{
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("esperado");
    // A bare name goes into the user's Bible folder, gaining «.BBL» only when it has no extension;
    // a path, a lone dot or an empty name comes back as given.
    const QString pasta = PastaBibliasUsuario();
    QTest::newRow("nome sem extensão") << u"livre"_s << pasta + u"/livre.BBL"_s;
    QTest::newRow("nome com extensão") << u"livre.bbl"_s << pasta + u"/livre.bbl"_s;
    QTest::newRow("caminho relativo") << u"./livre"_s << u"./livre"_s;
    QTest::newRow("caminho absoluto") << u"/tmp/x.BBL"_s << u"/tmp/x.BBL"_s;
    QTest::newRow("ponto") << u"."_s << u"."_s;
    QTest::newRow("vazio") << QString() << QString();
}

void TesteBiblioteca::destinoImportacao()
{
    QFETCH(QString, destino);
    QFETCH(QString, esperado);
    QCOMPARE(DestinoImportacao(destino), esperado);
}

void TesteBiblioteca::pastaDoUsuario()
{
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    // The scope guard puts the old value back even when a QCOMPARE fails and returns early.
    const auto restaurar = qScopeGuard([&] { qputenv("XDG_DATA_HOME", antes); });
    qputenv("XDG_DATA_HOME", "/dados");
    QCOMPARE(PastaBibliasUsuario(), u"/dados/quiltora/biblias"_s);
    qputenv("XDG_DATA_HOME", "relativa");   // not absolute: ignored, as the XDG rules say
    QCOMPARE(PastaBibliasUsuario(), QDir::homePath() + u"/.local/share/quiltora/biblias"_s);
}

void TesteBiblioteca::arquivos()
{
    // The list has a missing folder and a repeated one: missing folders are skipped, each folder
    // is read once, only Bible files are kept with the extension in any case, and files are sorted
    // by name within each folder, folders in the order given.
    const BibliotecaBiblias biblioteca({m_instaladas, m_usuario, m_pasta.filePath(u"nenhuma"_s), m_instaladas});
    QCOMPARE(biblioteca.Arquivos(), (QStringList{m_instaladas + u"/ALMEIDA1911.BBL"_s, m_instaladas + u"/BIBLIA.BBL"_s,
                                                 m_usuario + u"/minha.bbl"_s, m_usuario + u"/semnome.BBL"_s}));
    // Listar describes the same files in the same order: BIBLIA takes its sigla from the name,
    // minha from its Sigla key, and semnome is named by its file.
    const std::vector<DescricaoBiblia> lista = biblioteca.Listar();
    QCOMPARE(lista.size(), std::size_t(4));
    QCOMPARE(lista[1].Sigla, u"BLIVRE"_s);
    QCOMPARE(lista[2].Sigla, u"ACF"_s);
    QCOMPARE(lista[3].Nome, u"semnome.BBL"_s);
}

void TesteBiblioteca::localizar_data()
{
    QTest::addColumn<QString>("procurado");
    QTest::addColumn<QString>("arquivo");   // under the test folder; "" when nothing fits
    QTest::addColumn<QString>("problema");
    // Lookup accepts the base or file name in any case, a sigla from either source, the name
    // without accents, the whole name or a whole word of it; a fragment of a word fails and blank
    // input is reported as empty.
    QTest::newRow("nome do arquivo") << u"almeida1911"_s << u"instaladas/ALMEIDA1911.BBL"_s << QString();
    QTest::newRow("nome do arquivo com extensão") << u"biblia.bbl"_s << u"instaladas/BIBLIA.BBL"_s << QString();
    QTest::newRow("sigla") << u"blivre"_s << u"instaladas/BIBLIA.BBL"_s << QString();
    QTest::newRow("sigla da chave") << u"acf"_s << u"usuario/minha.bbl"_s << QString();
    QTest::newRow("nome sem acento") << u"biblia livre"_s << u"instaladas/BIBLIA.BBL"_s << QString();
    QTest::newRow("nome inteiro") << u"Bíblia Livre (BLIVRE)"_s << u"instaladas/BIBLIA.BBL"_s << QString();
    QTest::newRow("palavra do nome") << u"LIVRE"_s << u"instaladas/BIBLIA.BBL"_s << QString();
    QTest::newRow("palavras do nome") << u"corrigida fiel"_s << u"usuario/minha.bbl"_s << QString();
    QTest::newRow("desconhecida") << u"NVI"_s << QString() << u"nenhuma Bíblia se chama «NVI»"_s;
    QTest::newRow("pedaço de palavra não basta") << u"livr"_s << QString() << u"nenhuma Bíblia se chama"_s;
    QTest::newRow("vazia") << u"  "_s << QString() << u"vazio"_s;
}

void TesteBiblioteca::localizar()
{
    QFETCH(QString, procurado);
    QFETCH(QString, arquivo);
    QFETCH(QString, problema);
    const BibliotecaBiblias biblioteca({m_instaladas, m_usuario});
    const BibliaEncontrada encontrada = biblioteca.Localizar(procurado);
    // An empty «arquivo» means no path is expected; otherwise the path is built under the test
    // folder.
    QCOMPARE(encontrada.Caminho, arquivo.isEmpty() ? QString() : m_pasta.filePath(arquivo));
    // On success Problema must be empty; on failure it must contain the expected fragment, and it
    // is printed when the check fails.
    QVERIFY2(problema.isEmpty() ? encontrada.Problema.isEmpty() : encontrada.Problema.contains(problema),
             qPrintable(encontrada.Problema));
}

void TesteBiblioteca::ambiguo()
{
    QTemporaryDir outra;
    QVERIFY(outra.isValid());
    // A second Bible whose name also holds the word Livre, in another folder, makes «livre» fit
    // two Bibles.
    Criar(outra.filePath(u"livre2.BBL"_s), {{u"Nome"_s, u"Livre de Novo"_s}});
    const BibliotecaBiblias biblioteca({m_instaladas, outra.path()});
    const BibliaEncontrada encontrada = biblioteca.Localizar(u"livre"_s);
    QCOMPARE(encontrada.Caminho, QString());
    // Ambiguity yields no path and a problem saying more than one fits, naming the other
    // candidate.
    QVERIFY2(encontrada.Problema.contains(u"mais de uma"_s) && encontrada.Problema.contains(u"Livre de Novo"_s),
             qPrintable(encontrada.Problema));
    // A path is a path, whatever the library holds.
    QCOMPARE(biblioteca.Localizar(u"./livre"_s).Caminho, u"./livre"_s);
}

QTEST_GUILESS_MAIN(TesteBiblioteca)
#include "tst_biblioteca.moc"
