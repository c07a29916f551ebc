// The full search run: the block in every style, the buffer rule, captions, bar, cancellation,
// clipboard, counting line and statistics, and failures by number.
#include "apoio/fecho_teste.h"
#include "apoio/biblia_teste.h"
#include "apoio/ambiente_pesquisa.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/execucao.h"
#include "pesquisa/transferencia.h"
#include "pesquisa/consulta_biblia.h"
#include "referencia/utilitarios_texto.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Expected strings in the tables write ¶ for CRLF and · for a space so they stay readable; this
// turns them back before comparing.
QString Legivel(QString texto)
{
    return texto.replace(u"¶"_s, u"\r\n"_s).replace(u'·', u' ');
}

using Ambiente = AmbientePesquisa;

} // namespace

class TesteExecucao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void quatroRegistros_data();
    void quatroRegistros();
    void mesmoTextoEmQualquerCorte_data();
    void mesmoTextoEmQualquerCorte();
    void legendasEBarra();
    void segundaExecucaoNaoConsulta();
    void cancelamento();
    void nadaEncontrado();
    void semBiblia();
    void consultaRecusada();
    void marcarSemPalavras();
    void contagemComEstatisticas();
    void contagemNosVersiculos_data();
    void contagemNosVersiculos();
    void estatisticasComHorasFixas();
    void contarEEmTodaABiblia();

private:
    // Opens the four-verse Bible unless another is named or the bank is already open, so a second
    // call on the same ambiente keeps the bank and its current query.
    void Executar(Ambiente &ambiente, Opcoes &opcoes, const QString &referencia, const QString &palavras,
                  const QString &biblia = QString());

    QTemporaryDir m_pasta;
    // Paths of the three Bibles built in initTestCase.
    QString m_quatro;
    QString m_varios;
    QString m_livre;
    // The hash of each Bible at the start; cleanupTestCase compares them again to show the runs
    // leave the files unchanged.
    QHash<QString, QByteArray> m_hashes;
};

void TesteExecucao::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // Genesis 1:1, 1:2, 2:1 and John 3:16, with the texts T1 to T4.
    m_quatro = biblia_teste::CriarBiblia(m_pasta.filePath(u"quatro.BBL"_s), {
        {1, 1, 1, u"T1"_s, false}, {1, 1, 2, u"T2"_s, false}, {1, 2, 1, u"T3"_s, false}, {43, 3, 16, u"T4"_s, false}});
    // Verses whose texts have blanks at their ends and blanks only, to catch trimming at a cut.
    QList<VersiculoImportado> varios;
    for (int v = 1; v <= 60; ++v) {
        // v % 7 + 1 copies, each ending with a blank. For example, v = 10 gives four copies of
        // «verso 10 », then two leading blanks because 10 % 5 == 0.
        QString texto = u"verso %1 "_s.arg(v).repeated(v % 7 + 1);
        if (v % 5 == 0)
            texto = u"  "_s + texto;
        // Multiples of 11 become three blanks only, overriding the steps above (55 included).
        if (v % 11 == 0)
            texto = u"   "_s;
        // Verses up to 30 go to book 19, the rest to book 40; the chapter v % 3 + 1 cycles through
        // 1 to 3.
        varios.append({v <= 30 ? 19 : 40, v % 3 + 1, v, texto, v == 13});
    }
    // A blank-only last verse, which the «Ap 22:21» query reaches.
    varios.append({66, 22, 21, u"   "_s, false});
    m_varios = biblia_teste::CriarBiblia(m_pasta.filePath(u"varios.BBL"_s), varios);
    // A whole Bible with real text, used where the counts need many verses.
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    for (const QString &caminho : {m_quatro, m_varios, m_livre})
        m_hashes[caminho] = biblia_teste::Hash(caminho);
}

void TesteExecucao::cleanupTestCase()
{
    for (auto it = m_hashes.cbegin(); it != m_hashes.cend(); ++it)
        QCOMPARE(biblia_teste::Hash(it.key()), it.value());
}

void TesteExecucao::Executar(Ambiente &ambiente, Opcoes &opcoes, const QString &referencia,
                             const QString &palavras, const QString &biblia)
{
    if (!ambiente.banco.Aberto())
        ambiente.banco.Abrir(biblia.isEmpty() ? m_quatro : biblia);
    opcoes.Arquivo = ambiente.banco.Caminho();
    // Clears the output so each run's text is compared alone.
    ambiente.controle.DefinirTexto(QString());
    ExecutarPesquisa(ambiente.contexto, ambiente.controle, opcoes, referencia, palavras, 1);
}

void TesteExecucao::quatroRegistros_data()
{
    QTest::addColumn<int>("referencia");
    QTest::addColumn<int>("quebra");
    QTest::addColumn<QString>("esperado");
    // Each style, without and with line breaks. Style 4 prints «Book chapter:» once and then the
    // verse numbers; with breaks the heading stands on its own line.
    const struct { int estilo; const char16_t *sem, *com; } casos[] = {
        {0, u"Gênesis·1:·1,·2;·Gênesis·2:·1;·João·3:·16", u"Gênesis·1:·1,·2¶Gênesis·2:·1¶João·3:·16"},
        {1, u"“T1·T2·T3·T4”", u"“T1¶T2¶T3¶T4”"},
        {2, u"R·“T1·T2·T3·T4”", u"R¶“T1¶T2¶T3¶T4”"},
        {3, u"“T1·T2·T3·T4”·R", u"“T1¶T2¶T3¶T4”¶R"},
        {4, u"Gênesis·1:·1·“T1”·2·“T2”·Gênesis·2:·1·“T3”·João·3:·16·“T4”·",
            u"Gênesis·1¶1·“T1”¶2·“T2”¶Gênesis·2¶1·“T3”¶João·3¶16·“T4”¶"},
        {5, u"Gênesis·1:1·“T1”·Gênesis·1:2·“T2”·Gênesis·2:1·“T3”·João·3:16·“T4”·",
            u"Gênesis·1:1·“T1”¶Gênesis·1:2·“T2”¶Gênesis·2:1·“T3”¶João·3:16·“T4”¶"},
        {6, u"“T1”·Gênesis·1:1·“T2”·Gênesis·1:2·“T3”·Gênesis·2:1·“T4”·João·3:16·",
            u"“T1”·Gênesis·1:1¶“T2”·Gênesis·1:2¶“T3”·Gênesis·2:1¶“T4”·João·3:16¶"},
    };
    for (const auto &caso : casos) {
        QTest::addRow("estilo %d sem quebra", caso.estilo) << caso.estilo << 0 << Legivel(QString::fromUtf16(caso.sem));
        QTest::addRow("estilo %d com quebra", caso.estilo) << caso.estilo << 1 << Legivel(QString::fromUtf16(caso.com));
    }
}

void TesteExecucao::quatroRegistros()
{
    QFETCH(int, referencia);
    QFETCH(int, quebra);
    QFETCH(QString, esperado);
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.Referencia = qint16(referencia);
    opcoes.QuebraLinha = qint16(quebra);
    opcoes.Aspas = 2;
    // -1 makes the first run build the query; the run then sets it to 0 (see
    // segundaExecucaoNaoConsulta), so the call below reuses the same records.
    opcoes.RefazerConsulta = -1;
    Executar(ambiente, opcoes, QString(), QString());   // the whole four-verse Bible
    // The reference text that frames styles 2 and 3 is the caller's text as passed: with the query
    // not marked for rebuilding, the same records come again framed by «R».
    ambiente.controle.DefinirTexto(QString());
    ExecutarPesquisa(ambiente.contexto, ambiente.controle, opcoes, u"R"_s, QString(), 1);
    // No message box was raised.
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    // With statistics off, the output and the clipboard hold the same text: the verses plus the
    // closing that names the Bible.
    QCOMPARE(ambiente.controle.Texto(), fecho_teste::ComFecho(esperado, u"quatro.BBL"_s));
    QCOMPARE(ambiente.clipboard.Texto(), fecho_teste::ComFecho(esperado, u"quatro.BBL"_s));
}

void TesteExecucao::mesmoTextoEmQualquerCorte_data()
{
    QTest::addColumn<int>("referencia");
    QTest::addColumn<int>("quebra");
    QTest::addColumn<int>("aspas");
    // 7 styles × 2 break settings × 2 quote settings make 28 rows.
    for (int estilo = 0; estilo <= 6; ++estilo)
        for (int quebra = 0; quebra <= 1; ++quebra)
            for (int aspas : {0, 2})
                QTest::addRow("estilo %d quebra %d aspas %d", estilo, quebra, aspas) << estilo << quebra << aspas;
}

// Each query is transferred with every buffer limit from 0 to 399 and once with no practical
// limit. Each text must match the uncut one, so a flush at any cut must not trim or drop blanks.
void TesteExecucao::mesmoTextoEmQualquerCorte()
{
    QFETCH(int, referencia);
    QFETCH(int, quebra);
    QFETCH(int, aspas);
    Opcoes opcoes;
    opcoes.Referencia = qint16(referencia);
    opcoes.QuebraLinha = qint16(quebra);
    opcoes.Aspas = qint16(aspas);
    Ambiente ambiente;
    ambiente.banco.Abrir(m_varios);
    // «Sl 3:11» is verse 11 (book 19, chapter 11 % 3 + 1 = 3), which is blank-only; «Ap 22:21» is
    // the blank-only last verse.
    for (const QString &referenciaTexto : {QString(), u"Sl"_s, u"Sl 3:11"_s, u"Ap 22:21"_s}) {
        AbrirConsulta(ambiente.contexto, opcoes, referenciaTexto, QString());
        Consulta *consulta = ambiente.banco.ConsultaAtual();
        const auto transferir = [&](qsizetype limite) {
            ControleResultadoMemoria controle;
            consulta->MoverParaPrimeiro();
            // These reset values lie beyond the books and chapters used, so each transfer prints
            // its first heading as if nothing came before. Without the reset, the second transfer
            // would carry on from the first one's last book and chapter.
            ambiente.estado.LivroAnterior = 100;
            ambiente.estado.CapituloAnterior = 1000;
            ambiente.estado.TextoResultado.clear();
            TransferirRegistros(ambiente.contexto, controle, *consulta, opcoes, referenciaTexto, false, limite);
            return controle.Texto();
        };
        // 1 << 30 is larger than any text here, so this transfer is never cut.
        const QString inteiro = transferir(1 << 30);
        for (qsizetype limite = 0; limite < 400; ++limite)
            QCOMPARE(transferir(limite), inteiro);
    }
}

// The captions come in order. With words and statistics on, the counting steps appear, and the
// title caption returns after counting and again at the end.
void TesteExecucao::legendasEBarra()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.Estatisticas = 1;
    opcoes.Referencia = 5;
    opcoes.Minuciosa = 1;
    Executar(ambiente, opcoes, QString(), u"T"_s);
    QCOMPARE(ambiente.andamento.Status,
             (QStringList{u"Pesquisando..."_s, u"Inicializando Variáveis..."_s, u"Transferindo..."_s,
                          u"Contando Expressões..."_s, u"Contando Expressão: T..."_s, u"Quiltora - Versão 3.0 Free"_s,
                          u"Fazendo Estatísticas..."_s, u"Quiltora - Versão 3.0 Free"_s}));
    // The bar starts over the four records, moves a step each, and is hidden at the end.
    QCOMPARE(ambiente.andamento.Barras.first(), u"1|4!0|"_s);
    // Entry 4 follows the fourth record: value 4 of 4, with the bar drawn at 78 marks.
    QCOMPARE(ambiente.andamento.Barras.at(4), u"1|4!4|"_s + QString(78, u'I'));
    QCOMPARE(ambiente.andamento.Barras.at(5).left(2), u"0|"_s);
    // The first pointer change turns the busy pointer on and the last turns it off.
    QCOMPARE(ambiente.andamento.Ponteiros.first(), true);
    QCOMPARE(ambiente.andamento.Ponteiros.last(), false);
    QCOMPARE(ambiente.clipboard.Texto(), ambiente.estado.UltimoTextoClipboard);
    // The copy closes naming the Bible; the result is the copy, then the statistics.
    QVERIFY(ambiente.clipboard.Texto().endsWith(u"\r\n\r\nTradução: quatro.BBL"_s));
    // The output is the copied text, a line of «=», then the statistics.
    QVERIFY(ambiente.controle.Texto().startsWith(ambiente.clipboard.Texto() + u"\r\n=========="_s));
    QVERIFY(ambiente.controle.Texto().size() > ambiente.clipboard.Texto().size());   // statistics come after the copy
}

void TesteExecucao::segundaExecucaoNaoConsulta()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    Executar(ambiente, opcoes, u"Gn"_s, QString());
    // After a run the rebuild flag is cleared.
    QCOMPARE(opcoes.RefazerConsulta, qint16(0));
    ambiente.andamento.Status.clear();
    opcoes.Referencia = 5;
    Executar(ambiente, opcoes, u"Jo"_s, QString());   // the texts are not looked at again
    QVERIFY(!ambiente.andamento.Status.contains(u"Pesquisando..."_s));
    // The output holds the Genesis records from the first query in style 5, not John.
    QCOMPARE(ambiente.controle.Texto(), fecho_teste::ComFecho(u"Gênesis 1:1 T1 Gênesis 1:2 T2 Gênesis 2:1 T3 "_s, u"quatro.BBL"_s));
}

void TesteExecucao::cancelamento()
{
    Ambiente ambiente;
    ambiente.banco.Abrir(m_livre);
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.Referencia = 1;
    opcoes.Aspas = 3;
    opcoes.Estatisticas = 1;
    opcoes.MarcarPalavras = 1;
    // Cancels at the first step, so only the first verse is transferred.
    ambiente.andamento.CancelarNoPasso(1);
    Executar(ambiente, opcoes, u"Gn 1"_s, u"Deus"_s);
    const QString texto = ambiente.controle.Texto();
    // Aspas 3 wraps the text in parentheses.
    QVERIFY(texto.startsWith(u"(No princípio criou Deus os céus e a terra.)\r\n\r\nTradução: biblia-livre.BBL\r\n===="_s));
    // The count line still gives the query's 26 verses, not the one transferred.
    QVERIFY(texto.contains(u"\r\nForam encontrados 26 versículos."_s));
    QVERIFY(texto.endsWith(u"\r\n\r\nPESQUISA CANCELADA!\r\n"_s));
    QVERIFY(!texto.contains(u"A expressão"_s));   // marking stopped at its first test
    // The clipboard gets only what was transferred, with its closing.
    QCOMPARE(ambiente.clipboard.Texto(), fecho_teste::ComFecho(u"(No princípio criou Deus os céus e a terra.)"_s, u"biblia-livre.BBL"_s));
}

// Revelation 1 has no verse in the four-verse Bible. The result is one warning naming the file
// without its folder, empty output, an untouched clipboard, the title caption and the hourglass
// off.
void TesteExecucao::nadaEncontrado()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.Estatisticas = 1;
    ambiente.clipboard.DefinirTexto(u"antes"_s);
    Executar(ambiente, opcoes, u"Ap 1"_s, QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QCOMPARE(ambiente.mensagens.Lista[0].Tipo, u"aviso"_s);
    QCOMPARE(ambiente.mensagens.Lista[0].Texto, u"Nenhum versículo foi encontrado em «quatro.BBL»!"_s);
    QCOMPARE(ambiente.controle.Texto(), QString());
    QCOMPARE(ambiente.clipboard.Texto(), u"antes"_s);
    QCOMPARE(ambiente.andamento.Status.last(), u"Quiltora - Versão 3.0 Free"_s);
    QCOMPARE(ambiente.andamento.Ampulheta(), false);
}

// ExecutarPesquisa is called directly, since Executar would open a Bible.
void TesteExecucao::semBiblia()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    ExecutarPesquisa(ambiente.contexto, ambiente.controle, opcoes, u"Jo 3:16"_s, QString(), 1);
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);   // the query tells it; the run ends silently
    QVERIFY(ambiente.mensagens.Lista[0].Texto.startsWith(u"Erro Durante a Pesquisa: 91."_s));
    QCOMPARE(ambiente.andamento.Ampulheta(), false);
}

// «Gn 1:a» is refused: one message, ErroNaConsulta left at 0, and no transfer.
void TesteExecucao::consultaRecusada()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    Executar(ambiente, opcoes, u"Gn 1:a"_s, QString());
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(0));
    QCOMPARE(ambiente.controle.Texto(), QString());
    QVERIFY(!ambiente.andamento.Status.contains(u"Transferindo..."_s));
}

// Marking with no words adds no marking step and no expression lines between the file line and the
// count line.
void TesteExecucao::marcarSemPalavras()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.MarcarPalavras = 1;
    opcoes.Estatisticas = 1;
    Executar(ambiente, opcoes, u"Jo"_s, QString());
    QVERIFY(ambiente.controle.Texto().contains(u"Arquivo Pesquisado :: "_s + m_quatro + u"\r\n\r\nFoi encontrado 1 versículo.\r\n"_s));
    QVERIFY(!ambiente.andamento.Status.contains(u"Marcando Expressões..."_s));
}

void TesteExecucao::contagemComEstatisticas()
{
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.Estatisticas = 0;
    Executar(ambiente, opcoes, QString(), QString());
    QVERIFY(!ambiente.controle.Texto().contains(u"Foram encontrados"_s));   // no statistics, no count line
}

void TesteExecucao::contagemNosVersiculos_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<int>("marcar");
    QTest::addColumn<QString>("palavras");
    QTest::addColumn<QString>("contagem");
    // «Só Referência» shows no verse text; the references of the other styles are no verse text.
    // Marking the words changes neither: the count reads the verses found.
    for (const int marcar : {0, 1}) {
        const QByteArray sufixo = marcar ? ", marcando" : "";
        // In Gn 1 (T1, T2), «T1» occurs once and Minuciosa finds «T» inside both verses, giving 2.
        QTest::newRow("só referência" + sufixo) << 0 << marcar << u"T1;T"_s
            << u"\r\nA expressão “T1” foi encontrada 1 vez.\r\nA expressão “T” foi encontrada 2 vezes."_s;
        QTest::newRow("só referência, uma expressão" + sufixo) << 0 << marcar << u"T"_s
            << u"\r\nA expressão “T” foi encontrada 2 vezes."_s;
        // Style 5 prints «Gênesis» in each reference, yet the count is 0.
        QTest::newRow("nome do livro não conta" + sufixo) << 5 << marcar << u"Gênesis;T"_s
            << u"\r\nA expressão “Gênesis” foi encontrada 0 vezes.\r\nA expressão “T” foi encontrada 2 vezes."_s;
    }
}

void TesteExecucao::contagemNosVersiculos()
{
    QFETCH(int, estilo);
    QFETCH(int, marcar);
    QFETCH(QString, palavras);
    QFETCH(QString, contagem);
    Ambiente ambiente;
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.Estatisticas = 1;
    opcoes.MarcarPalavras = qint16(marcar);
    opcoes.Minuciosa = 1;
    opcoes.Multipla = 1;
    opcoes.Referencia = qint16(estilo);
    Executar(ambiente, opcoes, u"Gn 1"_s, palavras);
    const QString texto = ambiente.controle.Texto();
    // On failure the whole output is printed.
    QVERIFY2(texto.contains(u"Arquivo Pesquisado :: "_s + m_quatro + u"\r\n"_s + contagem
                            + u"\r\nForam encontrados 2 versículos.\r\n"_s),
             qPrintable(texto));
}

void TesteExecucao::estatisticasComHorasFixas()
{
    Ambiente ambiente;
    const QDate dia(2026, 12, 17);
    // Five readings in order: start; +2 s for building the query; +1' 07'' for the transfer; +1 h
    // 02' 03'' for counting, shown 02' 03''; the total from 09:05:01 to 10:20:16 is 1 h 15' 15'',
    // shown 15' 15''.
    ambiente.relogio.Horas = {QDateTime(dia, QTime(9, 5, 1)), QDateTime(dia, QTime(9, 5, 3)),
                              QDateTime(dia, QTime(9, 6, 10)), QDateTime(dia, QTime(10, 8, 13)),
                              QDateTime(dia, QTime(10, 20, 16))};
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.Estatisticas = 1;
    opcoes.MarcarPalavras = 1;
    opcoes.Referencia = 1;
    opcoes.Aspas = 2;
    opcoes.Minuciosa = 1;
    opcoes.Multipla = 1;
    Executar(ambiente, opcoes, u"Gn 1"_s, u"T1;T"_s);
    // The 3 occurrences for Genesis are T1's 1 plus T's 2.
    const QString esperado =
        u"“T1 T2”\r\n\r\nTradução: quatro.BBL\r\n======================================\r\n"
        u"Data da Pesquisa :: 17/12/2026\r\n"
        u"Início da Pesquisa :: 09:05:01\r\n"
        u"Tempo de Montagem da Pesquisa :: 00' 02''\r\n"
        u"Tempo de Transferência :: 01' 07''\r\n"
        u"Tempo da Contagem e Marcação :: 02' 03''\r\n"
        u"Tempo Total da Pesquisa :: 15' 15''\r\n"
        u"---------------------------------------------\r\n"
        u"Referência Bíblica :: Gn 1\r\n"
        u"Encontrar :: T1;T\r\n"
        u"Arquivo Pesquisado :: "_s + m_quatro + u"\r\n"
        u"\r\nA expressão “T1” foi encontrada 1 vez."
        u"\r\nA expressão “T” foi encontrada 2 vezes."
        u"\r\nForam encontrados 2 versículos.\r\n\r\n"
        u"Por livro:\r\n"
        u"Gênesis: 2 versículos, 3 ocorrências.\r\n\r\n"
        u"Configurações:\r\n"
        u"Utilizar Pesquisa Minuciosa.\r\n"
        u"Encontrar Palavras em Múltiplos Versículos.\r\n"
        u"Sem Referência.\r\n"_s;
    QCOMPARE(ambiente.controle.Texto(), esperado);
    // «T1» in colour 1, then «T» in colour 2 over it: the later expression wins.
    QCOMPARE(ambiente.controle.CorEm(1), std::optional(CorRgb(0, 128, 0)));
    QCOMPARE(ambiente.controle.CorEm(2), std::optional(CorRgb(0, 0, 128)));
    QVERIFY(ambiente.controle.NegritoEm(2));
}

// Style 1 prints verse text only, so counting «e» in the output before the closing gives the
// number the statistics must report.
void TesteExecucao::contarEEmTodaABiblia()
{
    // Counting has no 16-bit limit: «e» over the whole Bible is counted right.
    Ambiente ambiente;
    ambiente.banco.Abrir(m_livre);
    Opcoes opcoes;
    opcoes.RefazerConsulta = -1;
    opcoes.Estatisticas = 1;
    opcoes.Referencia = 1;
    opcoes.Minuciosa = 1;
    ExecutarPesquisa(ambiente.contexto, ambiente.controle, opcoes, QString(), u"e"_s, 0);
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    const QString texto = ambiente.controle.Texto();
    // The closing begins here; everything before it is verse text.
    const qsizetype corte = texto.indexOf(u"\r\n\r\nTradução: biblia-livre.BBL\r\n======================================\r\n"_s);
    QVERIFY(corte > 0);
    QString e = u"e"_s;
    const qint32 esperado = ContarOcorrencias(texto.first(corte), e);
    // A total above 32767 would not fit in 16 bits.
    QVERIFY(esperado > 32767);
    // The expression is reported in upper case.
    QVERIFY2(texto.contains(u"A expressão “E” foi encontrada %1 vezes."_s.arg(esperado)), qPrintable(texto.right(600)));
}

QTEST_GUILESS_MAIN(TesteExecucao)
#include "tst_execucao.moc"
