// Following a result's verses through its text, in every style, with and without line breaks and
// statistics; the verse at a position; the chapter's reference; the chapters around one, across
// books and at the ends of the Bible.
#include "apoio/ambiente_pesquisa.h"
#include "apoio/biblia_teste.h"
#include "referencia/utilitarios_texto.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/corrida.h"
#include "pesquisa/versiculos_resultado.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<VersiculoImportado> Versiculos()
{
    return {
        {1, 1, 1, u"No princípio criou Deus os céus e a terra."_s, false},
        {1, 1, 2, u"E a terra era sem forma e vazia."_s, false},
        {1, 2, 1, u"Assim os céus, a terra e todo o seu exército foram acabados."_s, false},
        {39, 4, 6, u"E converterá o coração dos pais aos filhos."_s, false},
        {40, 1, 1, u"Livro da geração de Jesus Cristo."_s, false},
        {43, 3, 16, u"Porque Deus amou o mundo."_s, false},
        {43, 3, 17, u"Porque Deus amou o mundo."_s, false},   // the same text twice in a row
        {65, 1, 25, u"Ao único Deus, Salvador nosso."_s, false},
        {66, 22, 21, u"A graça de nosso Senhor Jesus Cristo seja com todos vós. Amém."_s, false},
    };
}

} // namespace

class TesteVersiculosResultado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void localizar_data();
    void localizar();
    void textoQueNaoBate();
    void referenciaCapitulo_data();
    void referenciaCapitulo();
    void capituloVizinho_data();
    void capituloVizinho();

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
};

void TesteVersiculosResultado::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // Writes the nine verses into a Bible file in the temporary folder; every test opens the path
    // this returns.
    m_biblia = biblia_teste::CriarBiblia(m_pasta.filePath(u"v.BBL"_s), Versiculos());
}

void TesteVersiculosResultado::localizar_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<bool>("quebra");
    QTest::addColumn<bool>("estatisticas");
    // Seven styles, each with and without line breaks and with and without statistics, give 28
    // rows, named for example "estilo 3, linhas, estatísticas".
    for (int estilo = 0; estilo <= 6; ++estilo)
        for (const bool quebra : {false, true}) {
            const QByteArray nome = "estilo " + QByteArray::number(estilo) + (quebra ? ", linhas" : "");
            QTest::newRow(nome.constData()) << estilo << quebra << false;
            QTest::newRow((nome + ", estatísticas").constData()) << estilo << quebra << true;
        }
}

// Every verse is found where its text (its number in style 0) is, in order; the parts cover the
// verses without gaps or overlaps, and each position of a part gives its verse.
void TesteVersiculosResultado::localizar()
{
    QFETCH(int, estilo);
    QFETCH(bool, quebra);
    QFETCH(bool, estatisticas);
    AmbientePesquisa ambiente;
    ambiente.banco.Abrir(m_biblia);
    Opcoes opcoes;
    opcoes.Arquivo = m_biblia;
    opcoes.Referencia = qint16(estilo);
    opcoes.QuebraLinha = quebra ? 1 : 0;
    opcoes.Aspas = 2;
    opcoes.Estatisticas = estatisticas ? 1 : 0;
    const QString referencia = u"Gn 1-2; Ml 4:6; Mt 1:1; Jo 3:16-17; Ap 22:21"_s;
    CorrerPesquisa(ambiente.contexto, ambiente.controle, opcoes, referencia, QString(), 0,
                   VariantePesquisa{false, false, true});
    const QString texto = ambiente.controle.Texto();
    QVERIFY(!texto.isEmpty());

    Opcoes outra = opcoes;
    // Opens the query again on a copy of the options, so the Bible's current query holds the
    // verses behind the text. LocalizarVersiculos then walks those verses in order through the
    // text.
    AbrirConsulta(ambiente.contexto, outra, referencia, QString());
    QVERIFY(ambiente.banco.ConsultaAtual());
    const std::vector<VersiculoNoTexto> versiculos = LocalizarVersiculos(texto, *ambiente.banco.ConsultaAtual(), opcoes.Referencia);
    QList<VersiculoImportado> esperados = Versiculos();
    // Judas 1:25 is in the Bible but not in the reference, so the result has eight verses and not
    // nine.
    esperados.removeIf([](const VersiculoImportado &v) { return v.Livro == 65; });
    QCOMPARE(int(versiculos.size()), int(esperados.size()));
    // The verses end where the closing that names the Bible starts (before the statistics).
    qsizetype fimVersiculos = texto.indexOf(u"\r\nTradução: "_s);
    // With no closing line, the verses end either at the text's end or two characters before the
    // row of 38 '=' that opens the statistics.
    if (fimVersiculos < 0)
        fimVersiculos = estatisticas ? texto.indexOf(QString(38, u'=')) - 2 : texto.size();
    QCOMPARE(versiculos.front().Inicio, 0);
    QCOMPARE(versiculos.back().Fim, fimVersiculos);
    for (std::size_t i = 0; i < versiculos.size(); ++i) {
        const VersiculoNoTexto &versiculo = versiculos[i];
        const VersiculoImportado &esperado = esperados[qsizetype(i)];
        QCOMPARE(versiculo.Livro, qint64(esperado.Livro));
        QCOMPARE(versiculo.Capitulo, qint64(esperado.Capitulo));
        QCOMPARE(versiculo.Versiculo, qint64(esperado.Versiculo));
        const QString proprio = texto.mid(versiculo.TextoInicio, versiculo.TextoFim - versiculo.TextoInicio);
        // In style 0 a verse's own span is only its number, for example "16" for Jo 3:16; in the
        // other styles it is the verse's trimmed text. Jo 3:16 and 3:17 share a text, so each must
        // be found after the one before it and not by searching for the text.
        QCOMPARE(proprio, estilo == 0 ? QString::number(esperado.Versiculo) : Aparar(esperado.Texto));
        QVERIFY(versiculo.Inicio <= versiculo.DestaqueInicio);
        // Only in style 0 may the highlighted span begin after the verse's own span starts.
        QVERIFY(versiculo.DestaqueInicio <= versiculo.TextoInicio || estilo == 0);
        QVERIFY(versiculo.DestaqueFim <= versiculo.Fim);
        const QString destaque = texto.mid(versiculo.DestaqueInicio, versiculo.DestaqueFim - versiculo.DestaqueInicio);
        QVERIFY2(destaque.contains(proprio), qPrintable(destaque));
        QVERIFY(!destaque.startsWith(u' ') && !destaque.endsWith(u' ') && !destaque.startsWith(u'\r'));
        // Each part starts where the one before it ends. With the first part at 0 and the last at
        // the end found above, the parts cover the whole verse region with no gap and no overlap.
        if (i > 0)
            QCOMPARE(versiculo.Inicio, versiculos[i - 1].Fim);
        // Every position of every part is tried, so this loop grows with the length of the result
        // text.
        for (qsizetype posicao = versiculo.Inicio; posicao < versiculo.Fim; ++posicao) {
            const std::optional<VersiculoNoTexto> achado = VersiculoEm(versiculos, posicao);
            QVERIFY(achado);
            QCOMPARE(achado->Versiculo, versiculo.Versiculo);
            QCOMPARE(achado->Livro, versiculo.Livro);
        }
    }
    // With statistics the last character is inside the statistics block, which belongs to no
    // verse.
    if (estatisticas)
        QVERIFY(!VersiculoEm(versiculos, texto.size() - 1));
    // A negative position, or an empty list of verses, finds nothing.
    QVERIFY(!VersiculoEm(versiculos, -1));
    QVERIFY(!VersiculoEm({}, 0));
}

// A text that is not this result's (another Bible opened since): the verses stop where it differs.
void TesteVersiculosResultado::textoQueNaoBate()
{
    AmbientePesquisa ambiente;
    ambiente.banco.Abrir(m_biblia);
    Opcoes opcoes;
    AbrirConsulta(ambiente.contexto, opcoes, u"Gn 1"_s, QString());
    QVERIFY(ambiente.banco.ConsultaAtual());
    // When the text differs from the first verse of Gn 1, nothing is found, in style 5 and in
    // style 2 alike.
    QVERIFY(LocalizarVersiculos(u"outro texto"_s, *ambiente.banco.ConsultaAtual(), 5).empty());
    QVERIFY(LocalizarVersiculos(QString(), *ambiente.banco.ConsultaAtual(), 2).empty());
    // The first verse matches in style 5 and the text then goes on with other words, so only Gn
    // 1:1 is found.
    const auto meio = LocalizarVersiculos(u"Gênesis 1:1 No princípio criou Deus os céus e a terra. e mais nada"_s,
                                          *ambiente.banco.ConsultaAtual(), 5);
    QCOMPARE(int(meio.size()), 1);
    // The query still holds both verses of Gn 1, so the count of one comes from the mismatch and
    // not from a lack of verses.
    QCOMPARE(ambiente.banco.ConsultaAtual()->ContagemRegistros(), 2);
}

void TesteVersiculosResultado::referenciaCapitulo_data()
{
    QTest::addColumn<qint64>("livro");
    QTest::addColumn<qint64>("capitulo");
    QTest::addColumn<QString>("referencia");
    QTest::newRow("João 3") << qint64(43) << qint64(3) << u"João 3"_s;
    // A book with a single chapter is named with no chapter number.
    QTest::newRow("um só capítulo") << qint64(65) << qint64(1) << u"Judas"_s;
    QTest::newRow("Salmos") << qint64(19) << qint64(119) << u"Salmos 119"_s;
}

void TesteVersiculosResultado::referenciaCapitulo()
{
    QFETCH(qint64, livro);
    QFETCH(qint64, capitulo);
    QFETCH(QString, referencia);
    QCOMPARE(ReferenciaCapitulo(livro, capitulo), referencia);
}

void TesteVersiculosResultado::capituloVizinho_data()
{
    QTest::addColumn<qint64>("livro");
    QTest::addColumn<qint64>("capitulo");
    QTest::addColumn<int>("passo");
    QTest::addColumn<qint64>("livroEsperado");   // 0: none
    QTest::addColumn<qint64>("capituloEsperado");
    QTest::newRow("Gn 1 → Gn 2") << qint64(1) << qint64(1) << 1 << qint64(1) << qint64(2);
    QTest::newRow("Gn 2 ← Gn 1") << qint64(1) << qint64(2) << -1 << qint64(1) << qint64(1);
    QTest::newRow("Gn 1 ← nada") << qint64(1) << qint64(1) << -1 << qint64(0) << qint64(0);
    QTest::newRow("Ml 4 → Mt 1") << qint64(39) << qint64(4) << 1 << qint64(40) << qint64(1);
    QTest::newRow("Mt 1 ← Ml 4") << qint64(40) << qint64(1) << -1 << qint64(39) << qint64(4);
    // Stepping forward past a book's last chapter leads to the first chapter of the next book that
    // has verses in this Bible. Here that skips from Gênesis straight to Malaquias.
    QTest::newRow("Gn 2 → Ml 1: o livro seguinte que a Bíblia tem") << qint64(1) << qint64(2) << 1 << qint64(39) << qint64(1);
    // Stepping back leads to the last chapter present in the previous book that has verses. Judas
    // 1 goes back to João 3, the only chapter of João in this Bible.
    QTest::newRow("Jd ← Jo 3") << qint64(65) << qint64(1) << -1 << qint64(43) << qint64(3);
    QTest::newRow("Ap 22 → nada") << qint64(66) << qint64(22) << 1 << qint64(0) << qint64(0);
    // An unknown book finds no neighbour. So does a step other than 1 or -1.
    QTest::newRow("livro desconhecido") << qint64(200) << qint64(1) << 1 << qint64(0) << qint64(0);
    QTest::newRow("passo inválido") << qint64(1) << qint64(1) << 2 << qint64(0) << qint64(0);
}

void TesteVersiculosResultado::capituloVizinho()
{
    QFETCH(qint64, livro);
    QFETCH(qint64, capitulo);
    QFETCH(int, passo);
    QFETCH(qint64, livroEsperado);
    QFETCH(qint64, capituloEsperado);
    BancoBiblia banco;
    // With no Bible open, every row finds no neighbour before the file is opened.
    QVERIFY(!CapituloVizinho(banco, livro, capitulo, passo));   // no Bible open
    banco.Abrir(m_biblia);
    const auto vizinho = CapituloVizinho(banco, livro, capitulo, passo);
    if (livroEsperado == 0) {
        QVERIFY(!vizinho);
        return;
    }
    QVERIFY(vizinho);
    QCOMPARE(vizinho->first, livroEsperado);
    QCOMPARE(vizinho->second, capituloEsperado);
}

QTEST_MAIN(TesteVersiculosResultado)
#include "tst_versiculos_resultado.moc"
