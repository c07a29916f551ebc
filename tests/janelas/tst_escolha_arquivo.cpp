// Choosing the Bible file from the main window, with the file chooser replaced: what the dialog
// is asked, cancelling, the file already in use, another Bible (read at the next search even
// with the same boxes), an Access database, and a file that is no Bible at all.
#include "apoio_janelas.h"
#include "apoio/fecho_teste.h"
#include "apoio/configuracao_memoria.h"

#include <QClipboard>
#include <QPushButton>

using namespace Qt::StringLiterals;

// Each test builds its own ConfiguracaoMemoria and AmbienteJanelas. Only the four files made in
// initTestCase are shared, and cleanupTestCase checks that none of them was written to.
class TesteEscolhaArquivo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pedidoAoDialogo();
    void escolher_data();
    void escolher();
    void selecionarArquivoBiblia_data();
    void selecionarArquivoBiblia();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    QString m_outra;
    QString m_texto;
    QString m_access;
    // Maps each file path to the hash taken at the start. cleanupTestCase hashes every file again,
    // so a run that changes any of the four files fails at the end.
    QHash<QString, QByteArray> m_hashes;
};

void TesteEscolhaArquivo::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // Both Bibles have John 3:16, each with different text, so the verse shown after a choice
    // tells which file answered.
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"teste.BBL"_s), biblia_teste::QuatroVersiculos());
    m_outra = biblia_teste::CriarBiblia(m_pasta.filePath(u"outra.bbl"_s),
                                        {{43, 3, 16, u"Porque Deus amou tanto o mundo."_s, false}});
    // A plain text file and an Access fixture complete the set: one answer that is no Bible at
    // all, and one database of another kind.
    m_texto = m_pasta.filePath(u"leia-me.txt"_s);
    QFile texto(m_texto);
    QVERIFY(texto.open(QIODevice::WriteOnly));
    texto.write("isto não é uma Bíblia\n");
    texto.close();
    m_access = dados_teste::Fixture(u"jet/versiculos-jet4.mdb"_s);
    for (const QString &arquivo : {m_biblia, m_outra, m_texto, m_access})
        m_hashes.insert(arquivo, biblia_teste::Hash(arquivo));
}

void TesteEscolhaArquivo::cleanupTestCase()
{
    for (auto it = m_hashes.cbegin(); it != m_hashes.cend(); ++it)
        QCOMPARE(biblia_teste::Hash(it.key()), it.value());
}

void TesteEscolhaArquivo::pedidoAoDialogo()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_biblia;
    auto janela = ambiente.AbrirJanela();
    // A single click must reach the replaced dialog exactly once. The fake records the title,
    // filter, starting folder and owner it was given.
    QTest::mouseClick(janela->BotaoEscolherArquivo(), Qt::LeftButton);
    QCOMPARE(ambiente.dialogo.Chamadas, 1);
    QCOMPARE(ambiente.dialogo.Titulo, u"Selecionando Arquivo da Bíblia..."_s);
    QCOMPARE(ambiente.dialogo.Filtro, u"Biblia (*.BBL *.bbl);;Banco de Dados (*.MDB *.mdb);;Todos (*)"_s);
    QCOMPARE(ambiente.dialogo.Pasta, QCoreApplication::applicationDirPath());
    QCOMPARE(ambiente.dialogo.Dono, janela.get());
}

void TesteEscolhaArquivo::escolher_data()
{
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<bool>("muda");
    QTest::addColumn<QString>("pesquisa");
    QTest::addColumn<QString>("resultado");   // "" when the search fails
    QTest::addColumn<QString>("erro");
    QTest::newRow("cancelar") << QString() << false << u"Jo 3:16"_s
                              << u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s
                              << QString();
    // An answer of blanks only counts as a cancel. The file and the flag stay as they were.
    QTest::newRow("só brancos é cancelar") << u"   "_s << false << u"Jo 3:16"_s
                                           << u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s
                                           << QString();
    // Choosing the file already in use is not a change: muda is false and the connection stays on
    // that file.
    QTest::newRow("o mesmo arquivo") << u"BIBLIA"_s << false << u"Jo 3:16"_s
                                     << u"João 3:16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito. "_s
                                     << QString();
    QTest::newRow("outra Bíblia") << u"OUTRA"_s << true << u"Jo 3:16"_s
                                  << u"João 3:16 Porque Deus amou tanto o mundo. "_s << QString();
    QTest::newRow("banco de dados do Access") << u"ACCESS"_s << true << u"Gn 1:1"_s
                                              << u"Gênesis 1:1 No princípio criou Deus os céus e a terra. "_s << QString();
    QTest::newRow("arquivo que não é Bíblia") << u"TEXTO"_s << true << u"Jo 3:16"_s << QString()
                                              << u"Erro Durante a Pesquisa: 91."_s;
}

// A search first, so a result set is open; then the choice; then the same search again.
void TesteEscolhaArquivo::escolher()
{
    QFETCH(QString, resposta);
    QFETCH(bool, muda);
    QFETCH(QString, pesquisa);
    QFETCH(QString, resultado);
    QFETCH(QString, erro);
    const QHash<QString, QString> arquivos = {
        {u"BIBLIA"_s, m_biblia}, {u"OUTRA"_s, m_outra}, {u"TEXTO"_s, m_texto}, {u"ACCESS"_s, m_access}};
    // Keys name the prepared files, and any other answer passes through as written. For example,
    // "OUTRA" gives the path of outra.bbl, while "   " stays three blanks.
    const QString escolhido = arquivos.value(resposta, resposta);

    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_biblia;
    opcoes.Referencia = 5;
    auto janela = ambiente.AbrirJanela();
    Digitar(Editor(janela->CaixaReferencia()), pesquisa);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    QVERIFY(ambiente.banco.Aberto());   // (the search itself read the file on a connection of its own)
    // The flag is still 0 after the first search, so a -1 seen later can only come from the
    // choice.
    QCOMPARE(opcoes.RefazerConsulta, qint16(0));

    ambiente.dialogo.Resposta = escolhido;
    QTest::mouseClick(janela->BotaoEscolherArquivo(), Qt::LeftButton);
    QCOMPARE(janela->CampoArquivo()->text(), muda ? escolhido : m_biblia);
    QCOMPARE(opcoes.Arquivo, muda ? escolhido : m_biblia);
    // A real change sets RefazerConsulta to -1. Cancelling, blanks or the same file leave it at 0.
    QCOMPARE(opcoes.RefazerConsulta, qint16(muda ? -1 : 0));
    if (!muda)
        QCOMPARE(ambiente.banco.Caminho(), m_biblia);

    // The boxes still hold the first search, yet the result must come from whichever file is now
    // in use.
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    const QString obtido = janela->Resultado().Existente()->Controle().Texto();
    if (erro.isEmpty()) {
        // The expected text goes through fecho_teste::ComFecho with the file name of the file in
        // use, so the check follows the file that answered.
        QCOMPARE(obtido, fecho_teste::ComFecho(resultado, QFileInfo(muda ? escolhido : m_biblia).fileName()));
        QVERIFY(ambiente.mensagens.Lista.isEmpty());
    } else {
        // On failure there is exactly one message. Its type is "erro" and its text starts with the
        // row's prefix; the rest of the text is not checked.
        QCOMPARE(ambiente.mensagens.Lista.size(), 1);
        QCOMPARE(ambiente.mensagens.Lista[0].Tipo, u"erro"_s);
        QVERIFY(ambiente.mensagens.Lista[0].Texto.startsWith(erro));
    }
    janela->close();
    // Closing the window writes the file in use to PESQUISA/ARQUIVO: the new path after a change,
    // the first Bible otherwise.
    QCOMPARE(config.Valor(u"PESQUISA"_s, u"ARQUIVO"_s), muda ? escolhido : m_biblia);
    ambiente.banco.Fechar();
}

void TesteEscolhaArquivo::selecionarArquivoBiblia_data()
{
    QTest::addColumn<QString>("resposta");
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("escolhido") << u"/a/b.BBL"_s << QString() << u"/a/b.BBL"_s;
    // A cancel with no default gives an empty string. With a default, a cancel or blanks give the
    // default back: "  " with "/x.BBL" returns "/x.BBL".
    QTest::newRow("cancelado sem padrão") << QString() << QString() << QString();
    QTest::newRow("cancelado com padrão") << QString() << u"/x.BBL"_s << u"/x.BBL"_s;
    QTest::newRow("brancos com padrão") << u"  "_s << u"/x.BBL"_s << u"/x.BBL"_s;
}

void TesteEscolhaArquivo::selecionarArquivoBiblia()
{
    QFETCH(QString, resposta);
    QFETCH(QString, padrao);
    QFETCH(QString, esperado);
    DialogoFalso dialogo;
    dialogo.Resposta = resposta;
    // The owner is nullptr, so the choice is made without any window.
    QCOMPARE(SelecionarArquivoBiblia(dialogo, nullptr, padrao), esperado);
}

QTEST_MAIN(TesteEscolhaArquivo)
#include "tst_escolha_arquivo.moc"
