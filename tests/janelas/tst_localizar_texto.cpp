// Finding a text in the result forgiving accents and case, without widgets: where the match lies
// in the original text, marks and all, from a given position on.
#include "janelas/localizar_texto.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<Trecho>)

class TesteLocalizarTexto : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void localizar_data();
    void localizar();
    void dobrar();
};

void TesteLocalizarTexto::localizar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("procurado");
    QTest::addColumn<int>("de");
    QTest::addColumn<std::optional<Trecho>>("achado");
    const QString oracao = u"a minha oração e a ORAÇÃO"_s;
    QTest::newRow("sem acentos acha com acentos") << oracao << u"oracao"_s << 0 << std::optional(Trecho{8, 14});
    QTest::newRow("caixa não conta") << oracao << u"oracao"_s << 9 << std::optional(Trecho{19, 25});
    QTest::newRow("com acentos acha sem acentos") << u"sem oracao"_s << u"ORAÇÃO"_s << 0 << std::optional(Trecho{4, 10});
    QTest::newRow("a partir da posição exata") << oracao << u"oracao"_s << 8 << std::optional(Trecho{8, 14});
    QTest::newRow("depois do último") << oracao << u"oracao"_s << 20 << std::optional<Trecho>();
    QTest::newRow("posição além do fim") << oracao << u"a"_s << 100 << std::optional<Trecho>();
    QTest::newRow("posição negativa é o começo") << oracao << u"minha"_s << -5 << std::optional(Trecho{2, 7});
    QTest::newRow("não está") << oracao << u"Moisés"_s << 0 << std::optional<Trecho>();
    // Letters with combining marks: the match takes the marks that follow its last letter.
    QTest::newRow("marcas combinantes") << u"uma orac\u0327a\u0303o!"_s << u"oracao"_s << 0 << std::optional(Trecho{4, 12});
    QTest::newRow("marca depois do fim do achado") << u"ca\u0301s"_s << u"ca"_s << 0 << std::optional(Trecho{0, 3});
    QTest::newRow("procurado com marcas") << u"oração"_s << u"orac\u0327a\u0303o"_s << 0 << std::optional(Trecho{0, 6});
    QTest::newRow("só marcas não acha nada") << oracao << u"\u0301\u0327"_s << 0 << std::optional<Trecho>();
    QTest::newRow("vazio não acha nada") << oracao << QString() << 0 << std::optional<Trecho>();
    QTest::newRow("letra com traço") << u"Søren"_s << u"soren"_s << 0 << std::optional(Trecho{0, 5});
    QTest::newRow("fora do primeiro plano") << u"𝔊 amor"_s << u"AMOR"_s << 0 << std::optional(Trecho{3, 7});
    QTest::newRow("quebra de parágrafo") << u"fim\u2029Início"_s << u"inicio"_s << 0 << std::optional(Trecho{4, 10});
}

void TesteLocalizarTexto::localizar()
{
    QFETCH(QString, texto);
    QFETCH(QString, procurado);
    QFETCH(int, de);
    QFETCH(std::optional<Trecho>, achado);
    const std::optional<Trecho> obtido = LocalizarSemAcentos(texto, procurado, de);
    QCOMPARE(obtido.has_value(), achado.has_value());
    if (achado) {
        QCOMPARE(obtido->Inicio, achado->Inicio);
        QCOMPARE(obtido->Fim, achado->Fim);
    }
}

// The folded text and where each of its letters came from.
void TesteLocalizarTexto::dobrar()
{
    const TextoDobrado dobrado = DobrarParaLocalizar(u"Ác\u0327Ão"_s);
    QCOMPARE(dobrado.Texto, u"acao"_s);
    QCOMPARE(dobrado.Origem, (QList<qsizetype>{0, 1, 3, 4}));
}

QTEST_GUILESS_MAIN(TesteLocalizarTexto)
#include "tst_localizar_texto.moc"
