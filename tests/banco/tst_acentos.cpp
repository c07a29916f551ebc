// Letters without accents: the fold table, the Jet LIKE compiled to ignore accents, and the
// engine running a query either way.
#include "apoio/biblia_teste.h"
#include "banco/acentos.h"
#include "banco/motor.h"
#include "banco/padrao_jet.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks accent folding at each layer: single code points, QString text, raw UTF-8 written into a
// reused buffer, Jet LIKE patterns compiled with and without the ignore-accents flag, and a
// BancoBiblia search over a fixture Bible.
class TesteAcentos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void letraSemAcento_data();
    void letraSemAcento();
    void textoSemAcentos_data();
    void textoSemAcentos();
    void soLetrasMudam();
    void dobrarUtf8_data();
    void dobrarUtf8();
    void padrao_data();
    void padrao();
    void malformadoNosDoisModos_data();
    void malformadoNosDoisModos();
    void motorIgnoraAcentosSoQuandoPedido_data();
    void motorIgnoraAcentosSoQuandoPedido();
};

void TesteAcentos::letraSemAcento_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("semAcento");
    // Expected result of DobrarAcentos is the plain letter lowered, so that fold also removes
    // case; for «Ã» the rows expect «A» from LetraSemAcento and «a» here.
    QTest::addColumn<QString>("dobrada");
    // Portuguese first: every accented letter it writes, both cases.
    const struct { const char16_t *letras; char16_t base; } portugues[] = {
        {u"áàâãä", u'a'}, {u"ÁÀÂÃÄ", u'A'}, {u"éêèë", u'e'}, {u"ÉÊÈË", u'E'}, {u"íìîï", u'i'},
        {u"ÍÌÎÏ", u'I'}, {u"óòôõö", u'o'}, {u"ÓÒÔÕÖ", u'O'}, {u"úùûü", u'u'}, {u"ÚÙÛÜ", u'U'},
        {u"ç", u'c'}, {u"Ç", u'C'}, {u"ñ", u'n'}, {u"Ñ", u'N'},
    };
    // Each letter of a group becomes its own row, named by the letter in UTF-8 so a failure shows
    // which one broke.
    for (const auto &grupo : portugues)
        for (const char16_t *l = grupo.letras; *l; ++l)
            QTest::addRow("%s", QString(QChar(*l)).toUtf8().constData())
                << QString(QChar(*l)) << QString(QChar(grupo.base)) << QString(QChar(grupo.base)).toLower();
    // Other Latin letters a Bible text may carry, the ones without a decomposition included.
    const struct { const char16_t *letra; const char16_t *base; } outras[] = {
        {u"å", u"a"}, {u"Å", u"A"}, {u"ý", u"y"}, {u"ÿ", u"y"}, {u"ő", u"o"}, {u"ű", u"u"},
        {u"š", u"s"}, {u"Ž", u"Z"}, {u"ş", u"s"}, {u"ė", u"e"}, {u"ą", u"a"}, {u"ǘ", u"u"},
        {u"ẽ", u"e"}, {u"ø", u"o"}, {u"Ø", u"O"}, {u"ł", u"l"}, {u"Ł", u"L"}, {u"đ", u"d"},
        {u"ı", u"i"}, {u"İ", u"I"}, {u"ά", u"α"},
        // Letters of their own, not a letter with a mark: they stay.
        {u"ß", u"ß"}, {u"æ", u"æ"}, {u"œ", u"œ"}, {u"a", u"a"}, {u"Z", u"Z"},
    };
    // «ß», «æ» and «œ» expect themselves, and «ά» expects the Greek «α», so the fold is not
    // limited to Latin letters.
    for (const auto &caso : outras)
        QTest::addRow("%s", QString::fromUtf16(caso.letra).toUtf8().constData())
            << QString::fromUtf16(caso.letra) << QString::fromUtf16(caso.base) << QString::fromUtf16(caso.base).toLower();
    // Combining marks are dropped; what is no letter stays.
    QTest::newRow("agudo combinante") << u"\u0301"_s << QString() << QString();
    QTest::newRow("til combinante") << u"\u0303"_s << QString() << QString();
    QTest::newRow("cedilha combinante") << u"\u0327"_s << QString() << QString();
    // Characters that are no letter come back unchanged, even the spacing acute, which only looks
    // like a mark.
    QTest::newRow("aspas") << u"“"_s << u"“"_s << u"“"_s;
    QTest::newRow("acento solto") << u"´"_s << u"´"_s << u"´"_s;
    QTest::newRow("dígito") << u"7"_s << u"7"_s << u"7"_s;
}

void TesteAcentos::letraSemAcento()
{
    QFETCH(QString, letra);
    QFETCH(QString, semAcento);
    QFETCH(QString, dobrada);
    const char32_t ponto = letra.toUcs4().first();
    // Zero means the point was dropped; it becomes an empty string so the mark rows compare equal.
    const auto comoTexto = [](char32_t c) { return c == 0 ? QString() : QString::fromUcs4(&c, 1); };
    QCOMPARE(comoTexto(LetraSemAcento(ponto)), semAcento);
    QCOMPARE(comoTexto(DobrarAcentos(ponto)), dobrada);
}

void TesteAcentos::textoSemAcentos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("composto") << u"Coração, FÉ e país"_s << u"coracao, fe e pais"_s;
    // Decomposed input carries each accent as a separate combining mark after its letter; the same
    // expected text shows the marks are dropped, not merged back.
    QTest::newRow("decomposto (NFD)") << u"Coração, FÉ e país"_s.normalized(QString::NormalizationForm_D)
                                      << u"coracao, fe e pais"_s;
    QTest::newRow("marcas soltas") << u"c\u0327a\u0303o\u0301\u0301"_s << u"cao"_s;
    QTest::newRow("só marcas") << u"\u0301\u0303"_s << QString();
    QTest::newRow("pontuação intacta") << u"“Deus” (Senhor) d'elle «x» [y]"_s << u"“deus” (senhor) d'elle «x» [y]"_s;
    // The emoji is a surrogate pair in UTF-16; it must pass untouched and the «é» after it must
    // still fold.
    QTest::newRow("fora do plano básico") << u"a😀é"_s << u"a😀e"_s;
}

void TesteAcentos::textoSemAcentos()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(TextoSemAcentos(texto), esperado);
}

// The fold changes letters and drops marks, nothing else: every other character of the plane
// is itself, and a letter becomes a letter.
void TesteAcentos::soLetrasMudam()
{
    // Walks every point of the basic plane from 1 to 0xFFFF: a point that maps to itself is
    // skipped, zero may come only from a nonspacing mark, and any other change must take a letter
    // to a letter. The failing point is printed in hex.
    for (char32_t c = 1; c < 0x10000; ++c) {
        const char32_t base = LetraSemAcento(c);
        if (base == c)
            continue;
        if (base == 0)
            QVERIFY2(QChar::category(c) == QChar::Mark_NonSpacing, qPrintable(QString::number(c, 16)));
        else
            QVERIFY2(QChar::isLetter(c) && QChar::isLetter(base), qPrintable(QString::number(c, 16)));
    }
}

void TesteAcentos::dobrarUtf8_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<bool>("semAcentos");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("caixa") << u"Coração É"_s.toUtf8() << false << u"coração é"_s.toUtf8();
    QTest::newRow("acentos") << u"Coração É"_s.toUtf8() << true << "coracao e"_ba;
    QTest::newRow("NFD") << u"Fé"_s.normalized(QString::NormalizationForm_D).toUtf8() << true << "fe"_ba;
    // The literal is split after \xff because a hex escape would otherwise swallow the «b»; the
    // invalid byte becomes U+FFFD, three bytes, so the output outgrows the input.
    QTest::newRow("byte inválido") << "a\xff" "b"_ba << true << u"a\uFFFDb"_s.toUtf8();
    // ED A0 80 would encode a surrogate; the three bytes give a single U+FFFD even with accents
    // kept.
    QTest::newRow("substituto codificado") << "a\xed\xa0\x80" "b"_ba << false << u"a\uFFFDb"_s.toUtf8();
    QTest::newRow("sequência cortada") << "\xc3"_ba << true << u"\uFFFD"_s.toUtf8();
    // Long ASCII runs go eight bytes at a time: the letters next to «A» and «Z» must stay.
    const QByteArray ascii = "@AZ[`az{ ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 ~\x7f\x01 Fim."_ba;
    // The expected text is the plain lowercase of the input: «@», «[», «`» and «{» sit right
    // beside the letter ranges and, like DEL and 0x01, must not change.
    QTest::newRow("ASCII em blocos") << ascii << true << ascii.toLower();
    // The first accented letter comes right after eight ASCII bytes, so a full block ends exactly
    // where a multibyte letter begins and the two must join without losing or shifting bytes.
    QTest::newRow("ASCII e acentos alternados") << u"ABCDEFGHÉIJKLMNOPQRSTUVWXYZçABCDEFGH"_s.toUtf8() << true
                                               << "abcdefgheijklmnopqrstuvwxyzcabcdefgh"_ba;
    // «Ⱥ» takes two bytes in UTF-8 and its lowercase «ⱥ» three, so the output is longer than the
    // input and the buffer has to grow.
    QTest::newRow("fica mais longo") << u"Ⱥ"_s.toUtf8() << false << u"ⱥ"_s.toUtf8();
}

void TesteAcentos::dobrarUtf8()
{
    QFETCH(QByteArray, texto);
    QFETCH(bool, semAcentos);
    QFETCH(QByteArray, esperado);
    // Whatever the buffer held before, only the bytes written count.
    std::string espaco = "lixo que sobra de uma linha anterior";
    // The buffer is passed by reference and the returned count is the only length trusted;
    // espaco.size() is never looked at.
    const std::size_t escritos = DobrarUtf8(std::string_view(texto.constData(), std::size_t(texto.size())), semAcentos, espaco);
    QCOMPARE(QByteArray(espaco.data(), qsizetype(escritos)), esperado);
}

void TesteAcentos::padrao_data()
{
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("comAcentos");   // accents respected
    QTest::addColumn<bool>("semAcentos");   // accents ignored
    const QString nfd = u"pela fé"_s.normalized(QString::NormalizationForm_D);
    // Each row gives the expected match with accents respected, then ignored; matching ignores
    // case in both modes, as «*CORAÇÃO*» against «coração» shows. Trace «pela f?» on the NFD text:
    // respected, «?» takes the «e» and the combining acute is left over, so false; ignored, the
    // mark is dropped and «?» ends the text, so true.
    const struct { const char16_t *padrao; QString texto; bool com; bool sem; } casos[] = {
        {u"*coracao*", u"de todo o teu Coração"_s, false, true},
        {u"*coracao*", u"CORAÇÃO"_s, false, true},
        {u"*coracao*", u"coracão"_s, false, true},
        {u"*coração*", u"coracao"_s, false, true},
        {u"*CORAÇÃO*", u"coração"_s, true, true},
        {u"fe", u"Fé"_s, false, true},
        {u"pais", u"país"_s, false, true},
        {u"pais", u"pais"_s, true, true},
        {u"*fe", nfd, false, true},
        {u"pela f?", nfd, false, true},         // the mark is no character of its own
        {u"pela f??", nfd, true, false},
        {u"*fe\u0301", u"fé"_s, false, true},  // a mark typed in the words is dropped too
        {u"[a-c]baco", u"ábaco"_s, false, true},
        {u"[A-C]BACO", u"ábaco"_s, false, true},
        {u"[!a]baco", u"ábaco"_s, true, false},
        {u"[é]", u"e"_s, false, true},
        {u"[é]", u"ê"_s, false, true},
        {u"[É]", u"e"_s, false, true},
        {u"[à-ã]", u"a"_s, false, true},        // a range is read by its ends' plain letters
        {u"[à-ã]", u"b"_s, false, false},
        {u"s?o", u"São"_s, true, true},
        {u"#:#", u"3:6"_s, true, true},
        {u"*[ ,.;:?!-]fe[ ,.;:?!-]*", u" a fé, "_s, false, true},
        {u"*[ ,.;:?!-]fe[ ,.;:?!-]*", u" a fés "_s, false, false},
        {u"*ø*", u"Søren"_s, true, true},
        {u"*soren*", u"Søren"_s, false, true},
        {u"*e*", u"É"_s, false, true},
        {u"?", u"\u0301"_s, true, false},       // a mark alone is nothing when accents are ignored
    };
    // In the class rows, «[!a]baco» accepts «á» when accents count but rejects it once «á» folds
    // to «a»; «[à-ã]» respected runs U+00E0 to U+00E3 and holds no plain «a», ignored its ends
    // fold to «a-a».
    for (const auto &caso : casos)
        QTest::addRow("%s em %s", QString::fromUtf16(caso.padrao).toUtf8().constData(), caso.texto.toUtf8().constData())
            << QString::fromUtf16(caso.padrao) << caso.texto << caso.com << caso.sem;
}

void TesteAcentos::padrao()
{
    QFETCH(QString, padrao);
    QFETCH(QString, texto);
    QFETCH(bool, comAcentos);
    QFETCH(bool, semAcentos);
    const std::string utf8 = texto.toStdString();
    const std::u32string pontos = texto.toStdU32String();
    // The second argument asks for accents to be ignored; the result is optional-like and empty
    // when the pattern is malformed.
    const auto com = PadraoJet::Compilar(padrao.toStdString(), false);
    const auto sem = PadraoJet::Compilar(padrao.toStdString(), true);
    QVERIFY(com && sem);
    // Each compiled pattern has one overload for UTF-8 text and one for code points; both must
    // agree with the expectation on the same text.
    QCOMPARE(com->Corresponde(utf8), comAcentos);
    QCOMPARE(com->Corresponde(std::u32string_view(pontos)), comAcentos);
    QCOMPARE(sem->Corresponde(utf8), semAcentos);
    QCOMPARE(sem->Corresponde(std::u32string_view(pontos)), semAcentos);
}

// Whether a pattern is well formed does not depend on the option: «[á-b]» descends as written.
void TesteAcentos::malformadoNosDoisModos_data()
{
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<bool>("valido");
    QTest::newRow("[z-a]") << u"[z-a]"_s << false;
    QTest::newRow("[á-b]") << u"[á-b]"_s << false;
    // «[b-á]» ascends as written, b being below U+00E1, and stays valid though its folded ends
    // «b-a» would descend.
    QTest::newRow("[b-á]") << u"[b-á]"_s << true;
    QTest::newRow("[abc") << u"*[abc"_s << false;
    QTest::newRow("[a-c]") << u"[a-c]"_s << true;
}

void TesteAcentos::malformadoNosDoisModos()
{
    QFETCH(QString, padrao);
    QFETCH(bool, valido);
    QCOMPARE(PadraoJet::Compilar(padrao.toStdString(), false).has_value(), valido);
    QCOMPARE(PadraoJet::Compilar(padrao.toStdString(), true).has_value(), valido);
}

void TesteAcentos::motorIgnoraAcentosSoQuandoPedido_data()
{
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<int>("comAcentos");
    QTest::addColumn<int>("semAcentos");
    // Verses hold «Coração», «CORACAO» and neither. Respected, a pattern matches only the verse
    // with the same accents, in any case; «*CORACÃO*» matches neither, and «*[c]ora[c]*» shows a
    // class also matches across case.
    QTest::newRow("coracao") << u"*coracao*"_s << 1 << 2;
    QTest::newRow("coração") << u"*coração*"_s << 1 << 2;
    QTest::newRow("CORACÃO") << u"*CORACÃO*"_s << 0 << 2;
    QTest::newRow("classe") << u"*[c]ora[c]*"_s << 1 << 2;
}

void TesteAcentos::motorIgnoraAcentosSoQuandoPedido()
{
    QFETCH(QString, padrao);
    QFETCH(int, comAcentos);
    QFETCH(int, semAcentos);
    QTemporaryDir pasta;
    const QString caminho = biblia_teste::CriarBiblia(pasta.filePath(u"a.BBL"_s), {
        {19, 1, 1, u"Coração alegre."_s, false},
        {19, 1, 2, u"de todo o teu CORACAO"_s, false},
        {19, 1, 3, u"amor sem acento nenhum"_s, false},
    });
    // The hash taken before opening is compared after closing: searching in either mode must leave
    // the Bible file unchanged.
    const QByteArray antes = biblia_teste::Hash(caminho);
    BancoBiblia banco;
    banco.Abrir(caminho);
    PedidoPesquisa pedido;
    pedido.Palavras.Padroes = {padrao};
    banco.Pesquisar(pedido);
    QCOMPARE(banco.ConsultaAtual()->ContagemRegistros(), comAcentos);
    pedido.IgnorarAcentos = true;
    banco.Pesquisar(pedido);
    QCOMPARE(banco.ConsultaAtual()->ContagemRegistros(), semAcentos);
    // Searching again without the option must give back the first count, so ignoring accents does
    // not linger from the previous search.
    pedido.IgnorarAcentos = false;
    banco.Pesquisar(pedido);
    QCOMPARE(banco.ConsultaAtual()->ContagemRegistros(), comAcentos);
    banco.Fechar();
    QCOMPARE(biblia_teste::Hash(caminho), antes);
}

QTEST_GUILESS_MAIN(TesteAcentos)
#include "tst_acentos.moc"
