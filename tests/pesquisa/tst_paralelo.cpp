// Bibles side by side: lining verses up, the search over several open Bibles and the text form.
#include "apoio/biblia_teste.h"
#include "nucleo/erros.h"
#include "pesquisa/paralelo.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Listas = std::vector<std::vector<RegistroVersiculo>>;
using Linhas = std::vector<LinhaParalela>;
// Registers the vector types so they can be test columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Listas)
Q_DECLARE_METATYPE(Linhas)
Q_DECLARE_METATYPE(std::vector<MarcaCelula>)

namespace {

// Builds a record with its flag false; the texts are free to carry blanks for the trimming row.
RegistroVersiculo R(qint64 livro, qint64 capitulo, qint64 versiculo, const QString &texto)
{
    return {livro, capitulo, versiculo, texto, false};
}

// Builds an expected line with one optional text per Bible and the remaining member empty.
LinhaParalela L(qint64 livro, qint64 capitulo, qint64 versiculo, std::vector<std::optional<QString>> textos)
{
    return {livro, capitulo, versiculo, std::move(textos), {}};
}

} // namespace

class TesteParalelo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void alinhar_data();
    void alinhar();
    void pesquisar_data();
    void pesquisar();
    void referenciaRecusada();
    void formatar();
    void marcar_data();
    void marcar();
    void marcarCancelado();

private:
    // The temporary directory holds both test Bible files for the whole run and removes them when
    // the test object is destroyed.
    QTemporaryDir m_pasta;
    // Paths returned by CriarBiblia, which each test opens afresh.
    QString m_primeira;
    QString m_segunda;
};

void TesteParalelo::initTestCase()
{
    // initTestCase runs once before all tests; if the directory cannot be made, the suite stops
    // here.
    QVERIFY(m_pasta.isValid());
    // The second Bible lacks Gn 1:2 and has a verse the first one lacks (Gn 2:2).
    m_primeira = biblia_teste::CriarBiblia(m_pasta.filePath(u"primeira.BBL"_s), biblia_teste::QuatroVersiculos());
    m_segunda = biblia_teste::CriarBiblia(m_pasta.filePath(u"segunda.BBL"_s),
                                          {{1, 1, 1, u"No princípio Deus criou os céus e a terra."_s, false},
                                           {1, 2, 1, u"Assim foram concluídos os céus e a terra."_s, false},
                                           {1, 2, 2, u"E no sétimo dia Deus terminou a obra."_s, false},
                                           {43, 3, 16, u"Porque Deus tanto amou o mundo."_s, false}});
}

void TesteParalelo::alinhar_data()
{
    QTest::addColumn<Listas>("versiculos");
    QTest::addColumn<bool>("soDaPrimeira");
    QTest::addColumn<Linhas>("esperado");
    // Each row gives one verse list per Bible, whether only the first Bible's verses count, and
    // the lines expected.
    QTest::newRow("iguais") << Listas{{R(1, 1, 1, u"a"_s)}, {R(1, 1, 1, u"b"_s)}} << false
                            << Linhas{L(1, 1, 1, {u"a"_s, u"b"_s})};
    // A verse missing from the second Bible leaves nullopt in its column.
    QTest::newRow("falta na segunda") << Listas{{R(1, 1, 1, u"a"_s), R(1, 1, 2, u"c"_s)}, {R(1, 1, 1, u"b"_s)}} << false
                                      << Linhas{L(1, 1, 1, {u"a"_s, u"b"_s}), L(1, 1, 2, {u"c"_s, std::nullopt})};
    // A verse only the second Bible has is placed right after the line it follows in that Bible,
    // here 46:3 between 46:2 and 46:4.
    QTest::newRow("só a segunda tem: entra depois do anterior")
        << Listas{{R(19, 46, 2, u"a"_s), R(19, 46, 4, u"c"_s)},
                  {R(19, 46, 2, u"A"_s), R(19, 46, 3, u"B"_s), R(19, 46, 4, u"C"_s)}}
        << false
        << Linhas{L(19, 46, 2, {u"a"_s, u"A"_s}), L(19, 46, 3, {std::nullopt, u"B"_s}), L(19, 46, 4, {u"c"_s, u"C"_s})};
    // A verse only the second Bible has at the very start opens the list.
    QTest::newRow("só a segunda tem o primeiro")
        << Listas{{R(1, 1, 2, u"b"_s)}, {R(1, 1, 1, u"A"_s), R(1, 1, 2, u"B"_s)}} << false
        << Linhas{L(1, 1, 1, {std::nullopt, u"A"_s}), L(1, 1, 2, {u"b"_s, u"B"_s})};
    // When only the first Bible's verses count, the second's extra 1:1:1 is dropped but it still
    // fills 1:1:2.
    QTest::newRow("pesquisa de palavras: só os da primeira")
        << Listas{{R(1, 1, 2, u"b"_s)}, {R(1, 1, 1, u"A"_s), R(1, 1, 2, u"B"_s)}} << true
        << Linhas{L(1, 1, 2, {u"b"_s, u"B"_s})};
    // The first Bible's order is kept even when it is not canonical, and the second's verses are
    // matched by reference, not by position.
    QTest::newRow("ordem digitada da primeira fica")
        << Listas{{R(43, 3, 16, u"j"_s), R(1, 1, 1, u"g"_s)}, {R(1, 1, 1, u"G"_s), R(43, 3, 16, u"J"_s)}} << false
        << Linhas{L(43, 3, 16, {u"j"_s, u"J"_s}), L(1, 1, 1, {u"g"_s, u"G"_s})};
    // An empty Bible in the middle gives nullopt in its column.
    QTest::newRow("três Bíblias, uma vazia")
        << Listas{{R(1, 1, 1, u"a"_s)}, {}, {R(1, 1, 1, u"c"_s)}} << false
        << Linhas{L(1, 1, 1, {u"a"_s, std::nullopt, u"c"_s})};
    QTest::newRow("nada") << Listas{{}, {}} << false << Linhas{};
    // Blanks and CRLF around each text are trimmed.
    QTest::newRow("sem os brancos em volta") << Listas{{R(1, 1, 1, u" a \r\n"_s)}, {R(1, 1, 1, u"b "_s)}} << false
                                             << Linhas{L(1, 1, 1, {u"a"_s, u"b"_s})};
}

void TesteParalelo::alinhar()
{
    QFETCH(Listas, versiculos);
    QFETCH(bool, soDaPrimeira);
    QFETCH(Linhas, esperado);
    QCOMPARE(AlinharVersiculos(versiculos, soDaPrimeira), esperado);
}

void TesteParalelo::pesquisar_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<QStringList>("chaves");   // «livro:capítulo:versículo» and which Bibles have it («12», «1», «2»)
    // A chapter reference takes every verse the Bibles have there. Gn 1:2 exists only in the first
    // Bible.
    QTest::newRow("capítulo") << u"Gn 1"_s << QString() << QStringList{u"1:1:1 12"_s, u"1:1:2 1"_s};
    // A whole-book reference also brings in 2:2, which only the second Bible has.
    QTest::newRow("livro") << u"Gn"_s << QString()
                           << QStringList{u"1:1:1 12"_s, u"1:1:2 1"_s, u"1:2:1 12"_s, u"1:2:2 2"_s};
    // Words are searched in the first Bible only, so the second's extra 2:2 does not appear.
    QTest::newRow("palavras na primeira") << QString() << u"terra"_s
                                          << QStringList{u"1:1:1 12"_s, u"1:1:2 1"_s, u"1:2:1 12"_s};
    QTest::newRow("palavras e referência") << u"Jo"_s << u"amou"_s << QStringList{u"43:3:16 12"_s};
}

void TesteParalelo::pesquisar()
{
    QFETCH(QString, referencia);
    QFETCH(QString, palavras);
    QFETCH(QStringList, chaves);
    BancoBiblia primeira, segunda;
    primeira.Abrir(m_primeira);
    segunda.Abrir(m_segunda);
    EstadoPrograma estado;
    // Biblias has one entry per open Bible, in the order given. The sigla of each comes from its
    // file name without the extension.
    const ResultadoParalelo resultado = PesquisarEmParalelo({&primeira, &segunda}, Opcoes{}, estado, referencia, palavras);
    QCOMPARE(resultado.Biblias.size(), std::size_t(2));
    QCOMPARE(resultado.Biblias[1].Sigla, u"segunda"_s);
    QStringList obtidas;
    for (const LinhaParalela &linha : resultado.Linhas) {
        QString quais;
        // Builds each key from the 1-based positions of the Bibles that have text; for example, a
        // verse only in the second gives "1:2:2 2".
        for (std::size_t i = 0; i < linha.Textos.size(); ++i)
            if (linha.Textos[i])
                quais += QString::number(i + 1);
        obtidas << u"%1:%2:%3 %4"_s.arg(linha.Livro).arg(linha.Capitulo).arg(linha.Versiculo).arg(quais);
    }
    QCOMPARE(obtidas, chaves);
}

void TesteParalelo::referenciaRecusada()
{
    BancoBiblia primeira, segunda;
    primeira.Abrir(m_primeira);
    segunda.Abrir(m_segunda);
    EstadoPrograma estado;
    // QFAIL is reached only if no error is thrown. An unreadable reference must raise ErroNumerado
    // with ConsultaInvalida.
    try {
        PesquisarEmParalelo({&primeira, &segunda}, Opcoes{}, estado, u"Xyz 3"_s, QString());
        QFAIL("a reference nobody can read was taken");
    } catch (const ErroNumerado &erro) {
        QCOMPARE(erro.Numero, Erros::ConsultaInvalida);
    }
    try {
        // Words that match nothing in the first Bible raise NenhumRegistro, even though the second
        // Bible has them.
        PesquisarEmParalelo({&primeira, &segunda}, Opcoes{}, estado, QString(), u"sétimo"_s);
        QFAIL("words only the second Bible has were found");
    } catch (const ErroNumerado &erro) {
        QCOMPARE(erro.Numero, Erros::NenhumRegistro);
    }
}

using Marcas = std::vector<MarcaCelula>;

void TesteParalelo::marcar_data()
{
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<bool>("minuciosa");
    QTest::addColumn<bool>("ignorarAcentos");
    // Each mark reads {column, start, length, colour}. In the second cell, "Deus" is at 2, "luz"
    // at 19, "e" at 24 and "deus" at 26.
    QTest::addColumn<Marcas>("esperado");
    // Cells: «Deus amou o mundo.» and «E Deus disse: haja luz; e deus viu.»; the second Bible
    // lacks the verse in the third column.
    QTest::newRow("uma expressão, cor 2, nas duas colunas, maiúsculas ou não")
        << u"deus"_s << true << false << Marcas{{0, 0, 4, 2}, {1, 2, 4, 2}, {1, 26, 4, 2}};
    // With two expressions, "amou" takes colour 1 and "luz" colour 2, matching the colour order of
    // MarcarExpressoes.
    QTest::newRow("duas expressões, cada uma na sua cor")
        << u"amou;luz"_s << true << false << Marcas{{0, 5, 4, 1}, {1, 19, 3, 2}};
    // Every "u" is marked, in column order and then by position; the missing third cell adds none.
    QTest::newRow("minuciosa acha dentro de palavras")
        << u"u"_s << true << false
        << Marcas{{0, 2, 1, 2}, {0, 8, 1, 2}, {0, 13, 1, 2}, {1, 4, 1, 2}, {1, 20, 1, 2}, {1, 28, 1, 2}, {1, 33, 1, 2}};
    // The blanks around " e " are trimmed, and only the whole-word "E" at 0 and "e" at 24 are
    // marked.
    QTest::newRow("exata: só palavras inteiras, sem os brancos") << u" e "_s << false << false << Marcas{{1, 0, 1, 2}, {1, 24, 1, 2}};
    QTest::newRow("acentos contam") << u"hája"_s << true << false << Marcas{};
    // With accents ignored, "hája" matches "haja" at 14.
    QTest::newRow("acentos ignorados") << u"hája"_s << true << true << Marcas{{1, 14, 4, 2}};
    QTest::newRow("sem palavras") << QString() << true << false << Marcas{};
}

void TesteParalelo::marcar()
{
    QFETCH(QString, palavras);
    QFETCH(bool, minuciosa);
    QFETCH(bool, ignorarAcentos);
    QFETCH(Marcas, esperado);
    ResultadoParalelo resultado;
    resultado.Linhas = {L(1, 1, 1, {u"Deus amou o mundo."_s, u"E Deus disse: haja luz; e deus viu."_s, std::nullopt})};
    // The exact member is the inverse of minuciosa.
    MarcarParalelo(resultado, palavras, ModoLocalizacao{!minuciosa, ignorarAcentos});
    QCOMPARE(resultado.Linhas[0].Marcas, esperado);
}

// Stopped while it marks: the run ends with Cancelada.
void TesteParalelo::marcarCancelado()
{
    ResultadoParalelo resultado;
    resultado.Linhas = {L(1, 1, 1, {u"Deus"_s})};
    // The flag is already set, so the stop is seen before any mark is stored.
    std::atomic<bool> cancelar{true};
    try {
        // The mode is left at its default, and the flag is passed by pointer so another thread
        // could set it.
        MarcarParalelo(resultado, u"Deus"_s, {}, &cancelar);
        QFAIL("marking went on after the stop");
    } catch (const ErroNumerado &erro) {
        QCOMPARE(erro.Numero, Erros::Cancelada);
    }
}

void TesteParalelo::formatar()
{
    ResultadoParalelo resultado;
    // The first sigla comes from the parentheses in Nome, and its Licença becomes an extra line
    // under it. The second Bible has no fields, so its file name stands in for the translation
    // line.
    resultado.Biblias = {DescreverBiblia(u"/x/BIBLIA.BBL"_s, {{u"Nome"_s, u"Bíblia Livre (BLIVRE)"_s},
                                                             {u"Licença"_s, u"Livre, CC BY 3.0 BR"_s}}),
                         DescreverBiblia(u"/x/ALMEIDA1911.BBL"_s, {})};
    // Book 47 prints as "II Coríntios". The trailing blank of "A graça. " is trimmed, and the
    // missing verse gets a placeholder text.
    resultado.Linhas = {L(47, 13, 13, {u"A graça. "_s, u"A bênção."_s}), L(47, 13, 14, {u"O amor."_s, std::nullopt})};
    // Siglas are padded to one column, here 13 characters, which is the 11-letter sigla plus two
    // blanks. A blank line separates verses, and the translation lines follow the last verse.
    QCOMPARE(FormatarParalelo(resultado),
             u"II Coríntios 13:13\r\n"
             u"BLIVRE       A graça.\r\n"
             u"ALMEIDA1911  A bênção.\r\n"
             u"\r\n"
             u"II Coríntios 13:14\r\n"
             u"BLIVRE       O amor.\r\n"
             u"ALMEIDA1911  (esta Bíblia não tem este versículo)\r\n"
             u"\r\n"
             u"Tradução: Bíblia Livre (BLIVRE)\r\n"
             u"Livre, CC BY 3.0 BR\r\n"
             u"Tradução: ALMEIDA1911.BBL"_s);
}

QTEST_GUILESS_MAIN(TesteParalelo)
#include "tst_paralelo.moc"
