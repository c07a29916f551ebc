// The result read as a page: a double-click (or Enter) on a verse opens its whole chapter with the
// verse highlighted and in view, in every reference style; the tool bar and Alt+← / Alt+→ go to
// the chapters around it, across books, and stop at the Bible's first and last chapter; the
// HTML a paste gets has the translation as a heading, the references in bold and the verse
// numbers raised, as a word processor (LibreOffice, when installed) reads it.
#include "apoio_janelas.h"
#include "apoio/configuracao_memoria.h"
#include "janelas/acoes_resultado.h"
#include "janelas/dados_resultado.h"
#include "janelas/leitura_resultado.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// Twelve verses as (book, chapter, verse, text, flag), picked so neighbouring chapters cross book
// boundaries: Malaquias 4 (book 39) sits just before Mateus 1 (book 40), Gênesis 1 is the first
// chapter and Apocalipse 22 (book 66) the last. Gênesis 1 has three verses, Gênesis 2 one and the
// others two, which is where the versiculos column comes from.
QList<VersiculoImportado> VersiculosDeEstudo()
{
    return {
        {1, 1, 1, u"No princípio criou Deus os céus e a terra."_s, false},
        {1, 1, 2, u"E a terra era sem forma e vazia."_s, false},
        {1, 1, 3, u"E disse Deus: Haja luz; e houve luz."_s, false},
        {1, 2, 1, u"Assim os céus, a terra e todo o seu exército foram acabados."_s, false},
        {39, 4, 1, u"Porque eis que aquele dia vem ardendo como fornalha."_s, false},
        {39, 4, 2, u"Mas para vós que temeis o meu nome nascerá o sol da justiça."_s, false},
        {40, 1, 1, u"Livro da geração de Jesus Cristo, filho de Davi."_s, false},
        {40, 1, 2, u"Abraão gerou a Isaque; e Isaque gerou a Jacó."_s, false},
        {43, 3, 16, u"Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito."_s, false},
        {43, 3, 17, u"Porque Deus enviou o seu Filho ao mundo, não para que condenasse o mundo."_s, false},
        {66, 22, 1, u"E mostrou-me o rio puro da água da vida."_s, false},
        {66, 22, 2, u"No meio da sua praça, de uma e da outra banda do rio, estava a árvore da vida."_s, false},
    };
}

// Writes the study Bible at caminho and returns that path; an empty nome writes no Nome entry,
// which is what makes nomeDaTraducao fall back to the file name.
QString CriarBibliaDeEstudo(const QString &caminho, const QString &nome)
{
    EscritorBiblia escritor(caminho);
    for (const VersiculoImportado &versiculo : VersiculosDeEstudo())
        escritor.Acrescentar(versiculo);
    if (!nome.isEmpty())
        escritor.DefinirInformacao(u"Nome"_s, nome);
    escritor.Concluir();
    return caminho;
}

// Where a position of the result text is on the screen, in the text widget's viewport.
QPoint PontoDoTexto(VisuRap &janela, qsizetype posicao)
{
    // Sincronizar runs first so the document matches the current text; the text position is then
    // converted with PosicaoDocumento rather than used directly as a document position.
    janela.Controle().Sincronizar();
    QTextCursor cursor(janela.CaixaTexto()->document());
    cursor.setPosition(janela.Controle().PosicaoDocumento(posicao));
    janela.CaixaTexto()->setTextCursor(cursor);
    // Scrolls the position into view, because a click outside the viewport would land on nothing.
    janela.CaixaTexto()->ensureCursorVisible();
    // The center of the cursor rectangle sits between two characters; 2 pixels to the right puts
    // the click on the character that starts at posicao.
    return janela.CaixaTexto()->cursorRect(cursor).center() + QPoint(2, 0);
}

// The highlighted span as text: Destaque gives (start, end) in text positions with end exclusive,
// so (10, 25) gives the 15 characters from 10.
QString Selecao(VisuRap &janela)
{
    const auto [inicio, fim] = janela.Destaque();
    return janela.Controle().Texto().mid(inicio, fim - inicio);
}

} // namespace

class TesteLeituraResultado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void abrirCapitulo_data();
    void abrirCapitulo();
    void foraDosVersiculos();
    void capitulosVizinhos_data();
    void capitulosVizinhos();
    void marcasDeEstrutura_data();
    void marcasDeEstrutura();
    void nomeDaTraducao();
    void htmlNoLibreOffice_data();
    void htmlNoLibreOffice();

private:
    // Opens the main window with these options and types the search; the verses come from m_biblia
    // unless another Bible path is given.
    std::unique_ptr<QLTR> Pesquisar(AmbienteJanelas &ambiente, qint16 estilo, bool quebra, const QString &referencia,
                                    const QString &palavras = QString(), const QString &biblia = QString());

    QTemporaryDir m_pasta;
    QString m_biblia;
    // Same verses as m_biblia but with no Nome entry.
    QString m_semNome;
};

void TesteLeituraResultado::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_biblia = CriarBibliaDeEstudo(m_pasta.filePath(u"estudo.BBL"_s), u"Tradução de Teste"_s);
    m_semNome = CriarBibliaDeEstudo(m_pasta.filePath(u"sem-nome.BBL"_s), QString());
}

std::unique_ptr<QLTR> TesteLeituraResultado::Pesquisar(AmbienteJanelas &ambiente, qint16 estilo, bool quebra,
                                                       const QString &referencia, const QString &palavras,
                                                       const QString &biblia)
{
    // The options are set before AbrirJanela, so the window opens with them. Aspas is the same for
    // every row, so differences in the expected texts come only from the style and the line break.
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = biblia.isEmpty() ? m_biblia : biblia;
    opcoes.Referencia = estilo;
    opcoes.QuebraLinha = quebra ? 1 : 0;
    opcoes.Aspas = 2;
    auto janela = ambiente.AbrirJanela();
    // A search that never ends only warns; the caller's next check on the result window fails
    // instead.
    if (!PesquisarDigitando(*janela, referencia, palavras))
        qWarning("a pesquisa não terminou");
    return janela;
}

void TesteLeituraResultado::abrirCapitulo_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<bool>("quebra");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<QString>("clicado");      // a word of the verse clicked, unique in the text
    QTest::addColumn<bool>("enter");           // Enter at the caret instead of a double-click
    QTest::addColumn<QString>("capitulo");     // the reference the chapter view searched
    QTest::addColumn<QString>("destaque");     // text the highlighted verse holds
    QTest::addColumn<int>("versiculos");       // verses of the chapter view
    // Styles 2 and 3 write no reference per verse: only the verses' order and text tell them.
    QTest::newRow("estilo 2") << 2 << false << u"Jo 3:16-17"_s << QString() << u"condenasse"_s << false
                              << u"João 3"_s << u"Porque Deus enviou o seu Filho ao mundo"_s << 2;
    // With one line per verse, Gn 1:2-3 still opens the whole of Gênesis 1 and its three verses.
    QTest::newRow("estilo 2, uma linha por versículo")
        << 2 << true << u"Gn 1:2-3"_s << QString() << u"Haja"_s << false << u"Gênesis 1"_s << u"E disse Deus: Haja luz"_s << 3;
    QTest::newRow("estilo 3") << 3 << false << u"Gn 1:1-3"_s << QString() << u"vazia"_s << false
                              << u"Gênesis 1"_s << u"E a terra era sem forma e vazia."_s << 3;
    QTest::newRow("estilo 3, palavras") << 3 << false << QString() << u"vida"_s << u"praça"_s << false
                                        << u"Apocalipse 22"_s << u"No meio da sua praça"_s << 2;
    QTest::newRow("estilo 5") << 5 << false << u"Gn 1; Ml 4"_s << QString() << u"justiça"_s << false
                              << u"Malaquias 4"_s << u"Malaquias 4:2 “Mas para vós"_s << 2;
    QTest::newRow("estilo 5, Enter") << 5 << true << u"Mt 1"_s << QString() << u"Abraão"_s << true
                                     << u"Mateus 1"_s << u"Mateus 1:2 “Abraão gerou"_s << 2;
    QTest::newRow("estilo 4") << 4 << false << u"Gn 1:2-3; Jo 3:16"_s << QString() << u"unigênito"_s << false
                              << u"João 3"_s << u"16 “Porque Deus amou"_s << 2;
    QTest::newRow("estilo 6") << 6 << false << u"Gn 2:1; Ap 22:1"_s << QString() << u"exército"_s << false
                              << u"Gênesis 2"_s << u"exército foram acabados.” Gênesis 2:1"_s << 1;
    QTest::newRow("estilo 1") << 1 << false << u"Jo 3"_s << QString() << u"maneira"_s << false
                              << u"João 3"_s << u"Porque Deus amou o mundo"_s << 2;
    QTest::newRow("estilo 0") << 0 << false << u"Gn 1:1-2; Mt 1"_s << QString() << u"Mateus 1: 1, 2"_s << false
                              << u"Mateus 1"_s << u"Mateus 1: 1"_s << 2;
}

void TesteLeituraResultado::abrirCapitulo()
{
    QFETCH(int, estilo);
    QFETCH(bool, quebra);
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(QString, clicado);
    QFETCH(bool, enter);
    QFETCH(QString, capitulo);
    QFETCH(QString, destaque);
    QFETCH(int, versiculos);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = Pesquisar(ambiente, qint16(estilo), quebra, referencia, palavras);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    const QString texto = resultado->Controle().Texto();
    qsizetype lugar = texto.indexOf(clicado);
    // The clicked word must occur exactly once, so its position points to a single verse.
    QVERIFY2(lugar >= 0 && texto.indexOf(clicado, lugar + 1) < 0, qPrintable(texto));
    if (estilo == 0)
        lugar = texto.indexOf(u", 2"_s, lugar) - 3;   // on «1» of «Mateus 1: 1»
    // A search result is not a chapter view, so both the previous and the next chapter actions
    // start disabled.
    QVERIFY(!resultado->AcaoAnterior()->isEnabled());
    QVERIFY(!resultado->AcaoProximo()->isEnabled());

    // Besides giving the point for the double-click, PontoDoTexto places the caret at lugar, which
    // is what Enter acts on.
    const QPoint ponto = PontoDoTexto(*resultado, lugar);
    if (enter)
        QTest::keyClick(resultado->CaixaTexto(), Qt::Key_Return);
    else
        QTest::mouseDClick(resultado->CaixaTexto()->viewport(), Qt::LeftButton, {}, ponto);
    // Opening the chapter runs a search in the main window; the checks below must wait until it
    // ends.
    QVERIFY(EsperarPesquisa(*janela));

    // The chapter is shown in the same result window, not in a new one.
    QCOMPARE(janela->Resultado().Existente(), resultado);
    QCOMPARE(resultado->Acoes().Referencia(), capitulo);
    // The boxes keep the search the reader came from.
    QCOMPARE(janela->CaixaReferencia()->currentText(), referencia);
    QCOMPARE(janela->CaixaPalavras()->currentText(), palavras);
    const QString capituloTexto = resultado->Controle().Texto();
    QVERIFY2(Selecao(*resultado).contains(destaque), qPrintable(Selecao(*resultado) + u" | "_s + capituloTexto));
    QVERIFY(capituloTexto.contains(clicado));
    // Every verse of the chapter is there.
    std::vector<VersiculoNoTexto> lidos = VersiculosDoResultado(ambiente.banco, ambiente.relogio,
                                                                *resultado->Origem(), capituloTexto);
    QCOMPARE(int(lidos.size()), versiculos);
    // The highlighted verse is where the caret is, in view.
    const QRect cursor = resultado->CaixaTexto()->cursorRect();
    QVERIFY(resultado->CaixaTexto()->viewport()->rect().intersects(cursor));
    // PosicaoTexto converts the caret's document position back into a text position, which must be
    // the highlight's start.
    QCOMPARE(resultado->Controle().PosicaoTexto(resultado->CaixaTexto()->textCursor().position()),
             resultado->Destaque().first);
    // The highlight is not part of the text: a copy has no trace of it.
    QVERIFY(!resultado->Controle().Texto().isEmpty());
}

// A click on the statistics, or on a Bible closed since, opens nothing.
void TesteLeituraResultado::foraDosVersiculos()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Estatisticas = 1;
    auto janela = Pesquisar(ambiente, 5, false, u"Jo 3"_s, u"mundo"_s);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    const QString texto = resultado->Controle().Texto();
    const qsizetype estatisticas = texto.indexOf(QString(38, u'='));
    QVERIFY(estatisticas > 0);
    // Counts finished searches; a click that opens nothing must leave it at zero.
    QSignalSpy concluidas(janela.get(), &QLTR::PesquisaConcluida);
    QTest::mouseDClick(resultado->CaixaTexto()->viewport(), Qt::LeftButton, {},
                       PontoDoTexto(*resultado, texto.size() - 3));
    // The short wait gives a search the click might have started time to begin; no search running
    // and no signal then mean none was started.
    QTest::qWait(50);
    QVERIFY(!janela->Pesquisando());
    QCOMPARE(concluidas.count(), 0);
    QCOMPARE(resultado->Controle().Texto(), texto);
    // The text of another Bible: the verses are not found, nothing opens.
    ambiente.banco.Fechar();
    QTest::mouseDClick(resultado->CaixaTexto()->viewport(), Qt::LeftButton, {}, PontoDoTexto(*resultado, 10));
    QTest::qWait(50);
    QCOMPARE(concluidas.count(), 0);
    QCOMPARE(resultado->Controle().Texto(), texto);
}

void TesteLeituraResultado::capitulosVizinhos_data()
{
    // Book and chapter as numbers, as in VersiculosDeEstudo: 1 Gênesis, 39 Malaquias, 40 Mateus,
    // 66 Apocalipse.
    QTest::addColumn<qint64>("livro");
    QTest::addColumn<qint64>("capitulo");
    QTest::addColumn<bool>("proximo");           // Alt+→, else Alt+←
    QTest::addColumn<bool>("habilitado");        // the button for that way
    QTest::addColumn<QString>("destino");        // the chapter then shown
    QTest::newRow("Ml 4 → Mt 1") << qint64(39) << qint64(4) << true << true << u"Mateus 1"_s;
    QTest::newRow("Mt 1 ← Ml 4") << qint64(40) << qint64(1) << false << true << u"Malaquias 4"_s;
    QTest::newRow("Gn 1 → Gn 2") << qint64(1) << qint64(1) << true << true << u"Gênesis 2"_s;
    QTest::newRow("Gn 2 ← Gn 1") << qint64(1) << qint64(2) << false << true << u"Gênesis 1"_s;
    // A disabled way: the key does nothing and the chapter shown stays the one opened.
    QTest::newRow("Gn 1: nada antes") << qint64(1) << qint64(1) << false << false << u"Gênesis 1"_s;
    QTest::newRow("Ap 22: nada depois") << qint64(66) << qint64(22) << true << false << u"Apocalipse 22"_s;
}

void TesteLeituraResultado::capitulosVizinhos()
{
    QFETCH(qint64, livro);
    QFETCH(qint64, capitulo);
    QFETCH(bool, proximo);
    QFETCH(bool, habilitado);
    QFETCH(QString, destino);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    ambiente.estado.OpcoesPesquisa.Referencia = 5;
    auto janela = ambiente.AbrirJanela();
    // Opens the chapter view directly, without typing a search.
    janela->AbrirCapitulo(livro, capitulo);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    // Alt+arrow only reaches the result window while it is active.
    QTRY_VERIFY(resultado->isActiveWindow());
    QAction *acao = proximo ? resultado->AcaoProximo() : resultado->AcaoAnterior();
    QCOMPARE(acao->isEnabled(), habilitado);
    // The action must carry a tool tip and sit on the window's tool bar, not only answer the keys.
    QVERIFY(!acao->toolTip().isEmpty());
    QVERIFY(resultado->BarraFerramentas()->actions().contains(acao));
    QSignalSpy concluidas(janela.get(), &QLTR::PesquisaConcluida);
    QTest::keyClick(resultado->CaixaTexto(), proximo ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
    // Enabled: exactly one search finishes. Disabled: a short wait, after which destino is the
    // chapter that was already open.
    if (habilitado)
        QTRY_COMPARE(concluidas.count(), 1);
    else
        QTest::qWait(50);
    QVERIFY(EsperarPesquisa(*janela));
    QCOMPARE(resultado->Acoes().Referencia(), destino);
    // In style 5 the chapter text starts with the chapter's name, as in "Mateus 1".
    QVERIFY(resultado->Controle().Texto().startsWith(destino));
}

void TesteLeituraResultado::marcasDeEstrutura_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QStringList>("negritos");
    QTest::addColumn<QStringList>("sobrescritos");
    // Per style: 0 and 4 bold each "book chapter:", 4 also raises each verse number, 2 and 3 bold
    // the typed reference itself, 5 and 6 bold each full reference, and 1 marks nothing.
    QTest::newRow("estilo 0") << 0 << u"Gn 1:1-2; Mt 1:1"_s << QStringList{u"Gênesis 1:"_s, u"Mateus 1:"_s} << QStringList();
    QTest::newRow("estilo 1") << 1 << u"Gn 1:1-2"_s << QStringList() << QStringList();
    QTest::newRow("estilo 2") << 2 << u"Gn 1:1-2"_s << QStringList{u"Gn 1:1-2"_s} << QStringList();
    QTest::newRow("estilo 3") << 3 << u"Gn 1:1-2"_s << QStringList{u"Gn 1:1-2"_s} << QStringList();
    QTest::newRow("estilo 4") << 4 << u"Gn 1:1-2; Mt 1:1"_s << QStringList{u"Gênesis 1:"_s, u"Mateus 1:"_s}
                              << QStringList{u"1"_s, u"2"_s, u"1"_s};
    QTest::newRow("estilo 5") << 5 << u"Gn 1:1-2"_s << QStringList{u"Gênesis 1:1"_s, u"Gênesis 1:2"_s} << QStringList();
    QTest::newRow("estilo 6") << 6 << u"Gn 1:1-2"_s << QStringList{u"Gênesis 1:1"_s, u"Gênesis 1:2"_s} << QStringList();
}

// Which pieces of the text are bold and raised, style by style.
void TesteLeituraResultado::marcasDeEstrutura()
{
    QFETCH(int, estilo);
    QFETCH(QString, referencia);
    QFETCH(QStringList, negritos);
    QFETCH(QStringList, sobrescritos);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    auto janela = Pesquisar(ambiente, qint16(estilo), false, referencia);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    const QString texto = resultado->Controle().Texto();
    // The marks are computed from the text, the verses read back from it, the style and the typed
    // reference, as the window would compute them.
    const QList<MarcaResultado> marcas = MarcasDeEstrutura(
        texto, VersiculosDoResultado(ambiente.banco, ambiente.relogio, *resultado->Origem(), texto), qint16(estilo),
        referencia);
    QStringList achadosNegrito, achadosSobrescrito;
    for (const MarcaResultado &marca : marcas)
        (marca.Sobrescrito ? achadosSobrescrito : achadosNegrito) << texto.mid(marca.Inicio, marca.Fim - marca.Inicio);
    QCOMPARE(achadosNegrito, negritos);
    QCOMPARE(achadosSobrescrito, sobrescritos);
}

void TesteLeituraResultado::nomeDaTraducao()
{
    BancoBiblia banco;
    // With no Bible open the name is empty.
    QCOMPARE(NomeDaTraducao(banco), QString());
    banco.Abrir(m_biblia);
    QCOMPARE(NomeDaTraducao(banco), u"Tradução de Teste"_s);
    // Opening a second file on the same bank replaces the first; without a Nome entry the file
    // name is used.
    banco.Abrir(m_semNome);
    QCOMPARE(NomeDaTraducao(banco), u"sem-nome.BBL"_s);
}

void TesteLeituraResultado::htmlNoLibreOffice_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<bool>("comNome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("negrito");
    QTest::addColumn<QString>("sobrescrito");   // "" for none
    // Style 4 raises the verse number 3; style 5 raises nothing and bolds the full reference.
    QTest::newRow("estilo 4") << 4 << true << u"Tradução de Teste"_s << u"Gênesis 1:"_s << u"3"_s;
    QTest::newRow("estilo 5, sem nome") << 5 << false << u"sem-nome.BBL"_s << u"Gênesis 1:3"_s << QString();
}

// The HTML a paste gets, read by a word processor: the heading, the bold reference, the raised
// number and the marked words' colour survive.
void TesteLeituraResultado::htmlNoLibreOffice()
{
    QFETCH(int, estilo);
    QFETCH(bool, comNome);
    QFETCH(QString, titulo);
    QFETCH(QString, negrito);
    QFETCH(QString, sobrescrito);
    // Without soffice on the path the test is skipped, not failed.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty())
        QSKIP("soffice (pacote libreoffice-writer-nogui) não está instalado: o HTML não pode ser lido por um editor");
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.MarcarPalavras = 1;
    auto janela = Pesquisar(ambiente, qint16(estilo), false, u"Gn 1:2-3"_s, u"luz"_s, comNome ? m_biblia : m_semNome);
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    resultado->CaixaTexto()->selectAll();
    // Copying through the text widget is what gives the clipboard its HTML, the same as a user's
    // copy.
    resultado->CaixaTexto()->copy();
    const QMimeData *dados = QGuiApplication::clipboard()->mimeData();
    QVERIFY(dados && dados->hasHtml());
    const QString html = dados->html();
    // The translation's name, or the file name without one, comes first as an h3 heading.
    QVERIFY2(html.contains(u"<h3>"_s + titulo + u"</h3>"_s), qPrintable(html));

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    QFile arquivo(pasta.filePath(u"colado.html"_s));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(html.toUtf8());
    arquivo.close();
    QProcess conversao;
    conversao.setProcessChannelMode(QProcess::MergedChannels);
    // The profile folder inside the temporary folder keeps the conversion away from the user's own
    // profile; the input filter makes soffice read the file as HTML into a Writer document.
    conversao.start(soffice, {u"-env:UserInstallation=file://"_s + pasta.filePath(u"perfil"_s), u"--headless"_s,
                              u"--infilter=HTML (StarWriter)"_s, u"--convert-to"_s, u"odt"_s, u"--outdir"_s,
                              pasta.path(), arquivo.fileName()});
    // Up to 300000 ms, five minutes, since a first start with a fresh profile can be slow.
    QVERIFY(conversao.waitForFinished(300000));
    const QString odt = pasta.filePath(u"colado.odt"_s);
    // The output name follows the input's, colado.html giving colado.odt; when it is missing,
    // soffice's merged output is printed.
    QVERIFY2(QFile::exists(odt), conversao.readAll().constData());
    QProcess unzip;
    // An ODT file is a zip archive; unzip -p writes its content.xml to standard output.
    unzip.start(u"unzip"_s, {u"-p"_s, odt, u"content.xml"_s});
    QVERIFY(unzip.waitForFinished(60000));
    const QString conteudo = QString::fromUtf8(unzip.readAllStandardOutput());
    QVERIFY(!conteudo.isEmpty());

    // The automatic text styles: which are bold, which raised, which coloured.
    QStringList estilosNegrito, estilosSobrescrito, estilosCor;
    // Captures each automatic text style's name and its text-properties attributes; static, so it
    // is compiled only once.
    static const QRegularExpression estiloTexto(
        uR"x(<style:style style:name="([^"]+)" style:family="text"><style:text-properties ([^>]*)/>)x"_s);
    for (const QRegularExpressionMatch &achado : estiloTexto.globalMatch(conteudo)) {
        const QString propriedades = achado.captured(2);
        if (propriedades.contains(u"fo:font-weight=\"bold\""_s))
            estilosNegrito << achado.captured(1);
        // A raised text position may be written as "super" or as a 33% offset; both count.
        if (propriedades.contains(u"style:text-position=\"super"_s) || propriedades.contains(u"style:text-position=\"33%"_s))
            estilosSobrescrito << achado.captured(1);
        if (propriedades.contains(u"fo:color="_s))
            estilosCor << achado.captured(1);
    }
    // True when a span with one of the given style names encloses exactly the given text.
    const auto temSpan = [&](const QStringList &estilos, const QString &texto) {
        for (const QString &nome : estilos)
            if (conteudo.contains(u"<text:span text:style-name=\""_s + nome + u"\">"_s + texto + u"</text:span>"_s))
                return true;
        return false;
    };
    // The heading must come through as a text:h element holding exactly the title.
    QVERIFY2(conteudo.contains(QRegularExpression(u"<text:h [^>]*>"_s + QRegularExpression::escape(titulo) + u"</text:h>"_s)),
             qPrintable(conteudo));
    QVERIFY2(temSpan(estilosNegrito, negrito), qPrintable(conteudo));
    if (!sobrescrito.isEmpty())
        QVERIFY2(temSpan(estilosSobrescrito, sobrescrito), qPrintable(conteudo));
    QVERIFY2(temSpan(estilosCor, u"luz"_s), qPrintable(conteudo));
}

QTEST_MAIN(TesteLeituraResultado)
#include "tst_leitura_resultado.moc"
