// Finding the searched words in the result text as the query found them, and the marking and
// counting that follow: whole words in exact search, accents ignored or respected, the marks
// on the verse's own characters (decomposed text included).
#include "apoio/ambiente_pesquisa.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/localizador.h"
#include "pesquisa/marcacao.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Ocorrencias = QList<std::pair<qsizetype, qsizetype>>;

// The text's occurrences, one after the other as the marking walks them (start + 1).
Ocorrencias Todas(const QString &texto, const QString &expressao, ModoLocalizacao modo)
{
    // The first search starts at 0, and each later one starts one past the previous start, so
    // overlapping matches are all collected. For example, "aa" in "aaaa" gives starts 0, 1 and 2.
    // The loop ends when Inicio comes back negative.
    const LocalizadorPalavras localizador(texto, modo);
    Ocorrencias todas;
    for (auto o = localizador.Localizar(expressao, 0); o.Inicio >= 0; o = localizador.Localizar(expressao, o.Inicio + 1))
        todas.append({o.Inicio, o.Tamanho});
    return todas;
}

// The marked ranges of the control, as [start, length) runs of characters in the given colour.
Ocorrencias Marcadas(const ControleResultadoMemoria &controle)
{
    // Runs of consecutive bold positions become one pair each. For example, bold at 18, 19, 23 and
    // 24 gives {18,2} and {23,2}. Two marked occurrences that touch would merge into a single run.
    Ocorrencias marcadas;
    const QString texto = controle.Texto();
    for (qsizetype i = 0; i < texto.size();) {
        if (!controle.NegritoEm(i)) {
            ++i;
            continue;
        }
        qsizetype fim = i;
        while (fim < texto.size() && controle.NegritoEm(fim))
            ++fim;
        marcadas.append({i, fim - i});
        i = fim;
    }
    return marcadas;
}

// Decomposition turns each é into e plus a combining accent. "Efésios" becomes 8 characters, the
// opening quote moves to 13, and "fé" takes positions 19 to 21.
const QString NFD_FE = u"Efésios 2:8 “pela fé”"_s.normalized(QString::NormalizationForm_D);

} // namespace

// Lets ModoLocalizacao be a test column and be fetched with QFETCH.
Q_DECLARE_METATYPE(ModoLocalizacao)

class TesteLocalizador : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void localizar_data();
    void localizar();
    void contarNaoSobrepoe();
    void marcarExpressoes_data();
    void marcarExpressoes();
    void contarExpressoes_data();
    void contarExpressoes();
    void modoDasOpcoes();
};

void TesteLocalizador::localizar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("expressao");
    QTest::addColumn<ModoLocalizacao>("modo");
    QTest::addColumn<Ocorrencias>("esperado");
    // The first member is exact (whole-word) search and the second is ignoring accents;
    // modoDasOpcoes below ties them to Minuciosa and IgnorarAcentos.
    const ModoLocalizacao exataSem{true, true};
    const ModoLocalizacao exataCom{true, false};
    const ModoLocalizacao minuciosaSem{false, true};
    const ModoLocalizacao minuciosaCom{false, false};
    // "fé" occurs inside "Efésios" at 1 and as a word at 18 and 23.
    const QString efesios = u"Efésios 2:8 “Pela fé”; fé."_s;
    // Exact search wants whole words, so the "fé" inside "Efésios" at 1 is skipped.
    QTest::newRow("fé não dentro de Efésios, exata") << efesios << u"fé"_s << exataCom << Ocorrencias{{18, 2}, {23, 2}};
    QTest::newRow("fé dentro de Efésios, minuciosa") << efesios << u"fé"_s << minuciosaCom
                                                    << Ocorrencias{{1, 2}, {18, 2}, {23, 2}};
    QTest::newRow("fe sem acentos, exata") << efesios << u"fe"_s << exataSem << Ocorrencias{{18, 2}, {23, 2}};
    // When accents count, "fe" does not match "fé".
    QTest::newRow("fe com acentos, exata") << efesios << u"fe"_s << exataCom << Ocorrencias{};
    // Case is ignored: "FE" finds the lower-case occurrences.
    QTest::newRow("fe sem acentos, minuciosa") << efesios << u"FE"_s << minuciosaSem
                                              << Ocorrencias{{1, 2}, {18, 2}, {23, 2}};
    // Decomposed text: «fé» is three characters, and all three are the match.
    QTest::newRow("NFD, exata") << NFD_FE << u"fe"_s << exataSem << Ocorrencias{{19, 3}};
    QTest::newRow("NFD, minuciosa") << NFD_FE << u"fe"_s << minuciosaSem << Ocorrencias{{1, 3}, {19, 3}};
    // A composed query matches all 8 decomposed characters of the word.
    QTest::newRow("NFD, palavra composta") << NFD_FE << u"Efésios"_s << exataSem << Ocorrencias{{0, 8}};
    // With accents respected, the combining mark after e keeps "fe" from matching.
    QTest::newRow("NFD, com acentos não acha fe") << NFD_FE << u"fe"_s << exataCom << Ocorrencias{};
    // Boundaries: start and end of the text, line breaks, quotes, brackets, apostrophe.
    const QString limites = u"amor\r\n(amor) [amor] «amor» ‘amor’ d'amor amores clamor\r\namor"_s;
    // In exact search, line breaks, brackets, guillemets, curly quotes and the apostrophe of
    // "d'amor" (at 36) are all word boundaries. "amores" at 41 and "clamor" at 50 are refused
    // because letters touch the match.
    QTest::newRow("limites, exata") << limites << u"amor"_s << exataCom
                                    << Ocorrencias{{0, 4}, {7, 4}, {14, 4}, {21, 4}, {28, 4}, {36, 4}, {56, 4}};
    // Minuciosa search also takes the matches inside "amores" (41) and "clamor" (50).
    QTest::newRow("limites, minuciosa") << limites << u"amor"_s << minuciosaCom
                                        << Ocorrencias{{0, 4}, {7, 4}, {14, 4}, {21, 4}, {28, 4}, {36, 4}, {41, 4}, {50, 4}, {56, 4}};
    // Case and accents are ignored together, so "coracao" covers all three 7-character spellings.
    QTest::newRow("caixa e acento") << u"CORAÇÃO coracão Coração"_s << u"coracao"_s << exataSem
                                    << Ocorrencias{{0, 7}, {8, 7}, {16, 7}};
    // These are the occurrences that Todas sees; Contar, below, counts without overlap.
    QTest::newRow("sobrepostas na minuciosa") << u"aaaa"_s << u"aa"_s << minuciosaSem << Ocorrencias{{0, 2}, {1, 2}, {2, 2}};
    // A phrase is matched across its blanks with case ignored. The second "amor" is followed by
    // "dele", so it is not a match.
    QTest::newRow("frase exata") << u"o amor de Deus, e o amor dele"_s << u"amor de deus"_s << exataSem << Ocorrencias{{2, 12}};
    // An empty expression finds nothing.
    QTest::newRow("vazia") << u"abc"_s << QString() << exataSem << Ocorrencias{};
    // A query made only of a combining mark finds nothing when accents are ignored.
    QTest::newRow("só marcas") << u"abc"_s << u"\u0301"_s << minuciosaSem << Ocorrencias{};
}

void TesteLocalizador::localizar()
{
    QFETCH(QString, texto);
    QFETCH(QString, expressao);
    QFETCH(ModoLocalizacao, modo);
    QFETCH(Ocorrencias, esperado);
    QCOMPARE(Todas(texto, expressao, modo), esperado);
}

void TesteLocalizador::contarNaoSobrepoe()
{
    // Contar skips overlaps. In "aaaa", "aa" counts at 0 and 2 only. "a a" counts at 3 and 7,
    // since 5 overlaps the first.
    const LocalizadorPalavras localizador(u"aaaa a a a"_s, {false, true});
    QCOMPARE(localizador.Contar(u"aa"_s), qint64(2));
    QCOMPARE(localizador.Contar(u"a a"_s), qint64(2));
    const LocalizadorPalavras exata(u"a a a"_s, {true, true});
    // In "a a a", the matches at 0 and 2 share the middle "a", so only one is counted.
    QCOMPARE(exata.Contar(u"a a"_s), qint64(1));
}

void TesteLocalizador::marcarExpressoes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<ModoLocalizacao>("modo");
    QTest::addColumn<Ocorrencias>("marcadas");
    QTest::addColumn<QString>("resumo");
    // "fé" is at 1, 18 and 39, "FÉ" at 23 and "fe" at 27. "Pela" is at 13.
    const QString texto = u"Efésios 2:8 “Pela fé”; FÉ, fe.\r\nPois a fé vem pelo ouvir."_s;
    // Ignoring accents picks up all four whole words. The summary echoes the expression as typed,
    // and each summary line starts with CRLF.
    QTest::newRow("exata sem acentos") << texto << u"fe"_s << ModoLocalizacao{true, true}
        << Ocorrencias{{18, 2}, {23, 2}, {27, 2}, {39, 2}} << u"\r\nA expressão “fe” foi encontrada 4 vezes."_s;
    QTest::newRow("exata com acentos") << texto << u"fé"_s << ModoLocalizacao{true, false}
        << Ocorrencias{{18, 2}, {23, 2}, {39, 2}} << u"\r\nA expressão “fé” foi encontrada 3 vezes."_s;
    // The default mode is minuciosa with accents respected. It takes the "fé" inside "Efésios" and
    // leaves out "fe" at 27.
    QTest::newRow("minuciosa com acentos, como sempre") << texto << u"fé"_s << ModoLocalizacao{}
        << Ocorrencias{{1, 2}, {18, 2}, {23, 2}, {39, 2}} << u"\r\nA expressão “fé” foi encontrada 4 vezes."_s;
    // Blanks around each list item are trimmed before searching. The marks come out in text order,
    // whichever expression found them.
    QTest::newRow("lista exata aparada") << texto << u"pela ; fe"_s << ModoLocalizacao{true, true}
        << Ocorrencias{{13, 4}, {18, 2}, {23, 2}, {27, 2}, {39, 2}}
        << u"\r\nA expressão “pela” foi encontrada 1 vez.\r\nA expressão “fe” foi encontrada 4 vezes."_s;
    QTest::newRow("NFD") << NFD_FE << u"fe"_s << ModoLocalizacao{true, true} << Ocorrencias{{19, 3}}
                         << u"\r\nA expressão “fe” foi encontrada 1 vez."_s;
}

void TesteLocalizador::marcarExpressoes()
{
    QFETCH(QString, texto);
    QFETCH(QString, palavras);
    QFETCH(ModoLocalizacao, modo);
    QFETCH(Ocorrencias, marcadas);
    QFETCH(QString, resumo);
    AmbientePesquisa ambiente;
    ambiente.controle.DefinirTexto(texto);
    // Marking returns the summary and leaves the found characters bold; Marcadas reads the bold
    // back as runs.
    QCOMPARE(MarcarExpressoes(ambiente.contexto, palavras, ambiente.controle, modo), resumo);
    QCOMPARE(Marcadas(ambiente.controle), marcadas);
}

void TesteLocalizador::contarExpressoes_data()
{
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<ModoLocalizacao>("modo");
    QTest::addColumn<QString>("resumo");
    QTest::addColumn<QString>("palavrasDepois");
    // With a single expression, counting writes it back into palavras in capitals, and the summary
    // shows the capitals.
    QTest::newRow("uma, exata sem acentos") << u"fe"_s << ModoLocalizacao{true, true}
        << u"\r\nA expressão “FE” foi encontrada 4 vezes."_s << u"FE"_s;
    QTest::newRow("uma, exata com acentos") << u"fé"_s << ModoLocalizacao{true, false}
        << u"\r\nA expressão “FÉ” foi encontrada 3 vezes."_s << u"FÉ"_s;
    QTest::newRow("uma, minuciosa com acentos, como sempre") << u"fé"_s << ModoLocalizacao{}
        << u"\r\nA expressão “FÉ” foi encontrada 4 vezes."_s << u"FÉ"_s;
    // Minuciosa search ignoring accents finds all five, including the one inside "Efésios".
    QTest::newRow("uma, minuciosa sem acentos") << u"fe"_s << ModoLocalizacao{false, true}
        << u"\r\nA expressão “FE” foi encontrada 5 vezes."_s << u"FE"_s;
    // With a list, palavras and the summary keep the text as typed, trailing blank included.
    QTest::newRow("lista exata") << u"Pela; fe "_s << ModoLocalizacao{true, true}
        << u"\r\nA expressão “Pela” foi encontrada 1 vez.\r\nA expressão “fe” foi encontrada 4 vezes."_s
        << u"Pela; fe "_s;
}

void TesteLocalizador::contarExpressoes()
{
    QFETCH(QString, palavras);
    QFETCH(ModoLocalizacao, modo);
    QFETCH(QString, resumo);
    QFETCH(QString, palavrasDepois);
    AmbientePesquisa ambiente;
    ambiente.controle.DefinirTexto(u"Efésios 2:8 “Pela fé”; FÉ, fe.\r\nPois a fé vem pelo ouvir."_s);
    // ContarExpressoes takes palavras by reference, which is why the test checks it afterwards.
    QCOMPARE(ContarExpressoes(ambiente.contexto, palavras, ambiente.controle, modo), resumo);
    QCOMPARE(palavras, palavrasDepois);
    // Counting leaves the text unmarked.
    QVERIFY(Marcadas(ambiente.controle).isEmpty());
}

void TesteLocalizador::modoDasOpcoes()
{
    Opcoes opcoes;
    // Default options mean exact search with accents respected. Setting Minuciosa and
    // IgnorarAcentos to 1 flips both members.
    QCOMPARE(ModoDasOpcoes(opcoes), (ModoLocalizacao{true, false}));
    opcoes.Minuciosa = 1;
    opcoes.IgnorarAcentos = 1;
    QCOMPARE(ModoDasOpcoes(opcoes), (ModoLocalizacao{false, true}));
}

QTEST_GUILESS_MAIN(TesteLocalizador)
#include "tst_localizador.moc"
