// Quick search: the same text as the full run without its trimmings, the clipboard copy, its
// failures, and the query left marked for rebuilding.
#include "apoio/fecho_teste.h"
#include "apoio/biblia_teste.h"
#include "apoio/ambiente_pesquisa.h"
#include "pesquisa/pesquisa_rapida.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/execucao.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Ambiente = AmbientePesquisa;

} // namespace

class TestePesquisaRapida : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void estilos_data();
    void estilos();
    void copiaParaClipboard();
    void nadaEncontrado();
    void consultaRecusada();
    void semBiblia();
    void proximaPesquisaCompletaConsultaDeNovo();
    void resultadoGrandeInteiroEEmOrdem();

private:
    QTemporaryDir m_pasta;
    QString m_quatro;
    QString m_livre;
    QByteArray m_hashQuatro;
    QByteArray m_hashLivre;
};

void TestePesquisaRapida::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_quatro = biblia_teste::CriarBiblia(m_pasta.filePath(u"quatro.BBL"_s), biblia_teste::QuatroVersiculos());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    m_hashQuatro = biblia_teste::Hash(m_quatro);
    m_hashLivre = biblia_teste::Hash(m_livre);
}

void TestePesquisaRapida::cleanupTestCase()
{
    QCOMPARE(biblia_teste::Hash(m_quatro), m_hashQuatro);
    QCOMPARE(biblia_teste::Hash(m_livre), m_hashLivre);
}

void TestePesquisaRapida::estilos_data()
{
    QTest::addColumn<int>("referencia");
    QTest::addColumn<int>("quebra");
    QTest::addColumn<QString>("textoReferencia");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("estilo 0, um versículo") << 0 << 0 << u"Jo 3:16"_s << u"João 3: 16"_s;
    QTest::newRow("estilo 0 com quebra") << 0 << 1 << u"Gn"_s << u"Gênesis 1: 1, 2\r\nGênesis 2: 1"_s;
    QTest::newRow("estilo 2 sem quebra") << 2 << 0 << u"Gn 1:1"_s
                                         << u"Gn 1:1 “No princípio criou Deus os céus e a terra.”"_s;
    QTest::newRow("estilo 3 com quebra") << 3 << 1 << u"Gn 1:1-2"_s
        << u"“No princípio criou Deus os céus e a terra.\r\nE a terra era sem forma e vazia.”\r\nGn 1:1-2"_s;
    QTest::newRow("estilo 5") << 5 << 0 << u"jo 3:16"_s
        << u"João 3:16 “Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito.” "_s;
    QTest::newRow("estilo 6 com quebra") << 6 << 1 << u"Gn 1:2"_s
                                         << u"“E a terra era sem forma e vazia.” Gênesis 1:2\r\n"_s;
}

void TestePesquisaRapida::estilos()
{
    QFETCH(int, referencia);
    QFETCH(int, quebra);
    QFETCH(QString, textoReferencia);
    QFETCH(QString, esperado);
    Ambiente ambiente;
    ambiente.banco.Abrir(m_quatro);
    Opcoes opcoes;
    opcoes.Referencia = qint16(referencia);
    opcoes.QuebraLinha = qint16(quebra);
    opcoes.Aspas = 2;
    PesquisaRapida(ambiente.contexto, ambiente.controle, opcoes, textoReferencia, QString(), 1);
    QCOMPARE(ambiente.controle.Texto(), fecho_teste::ComFecho(esperado, u"quatro.BBL"_s));
    QVERIFY(ambiente.mensagens.Lista.isEmpty());
    QVERIFY(ambiente.andamento.Status.isEmpty());   // no captions, no bar
    QVERIFY(ambiente.andamento.Barras.isEmpty());
    QCOMPARE(ambiente.andamento.Ampulheta(), false);
}

void TestePesquisaRapida::copiaParaClipboard()
{
    Ambiente ambiente;
    ambiente.banco.Abrir(m_quatro);
    Opcoes opcoes;
    opcoes.Referencia = 6;
    PesquisaRapida(ambiente.contexto, ambiente.controle, opcoes, u"Jo 3:16"_s, QString(), 1);
    QCOMPARE(ambiente.clipboard.Texto(), ambiente.controle.Texto());
    QCOMPARE(ambiente.estado.UltimoTextoClipboard, ambiente.clipboard.Texto());   // untrimmed, as read back
    QVERIFY(ambiente.estado.UltimoTextoClipboard.endsWith(u" \r\n\r\nTradução: quatro.BBL"_s));

    Ambiente semCopia;
    semCopia.banco.Abrir(m_quatro);
    semCopia.clipboard.DefinirTexto(u"intocado"_s);
    PesquisaRapida(semCopia.contexto, semCopia.controle, opcoes, u"Jo 3:16"_s, QString(), 0);
    QCOMPARE(semCopia.clipboard.Texto(), u"intocado"_s);
}

void TestePesquisaRapida::nadaEncontrado()
{
    Ambiente ambiente;
    ambiente.banco.Abrir(m_quatro);
    ambiente.clipboard.DefinirTexto(u"Ap 1"_s);
    Opcoes opcoes;
    PesquisaRapida(ambiente.contexto, ambiente.controle, opcoes, u"Ap 1"_s, QString(), 1);
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QCOMPARE(ambiente.mensagens.Lista[0].Texto, u"Nenhum versículo foi encontrado em «quatro.BBL»!"_s);
    QCOMPARE(ambiente.controle.Texto(), QString());
    QCOMPARE(ambiente.clipboard.Texto(), u"Ap 1"_s);
    QCOMPARE(ambiente.andamento.Ampulheta(), false);
}

void TestePesquisaRapida::consultaRecusada()
{
    Ambiente ambiente;
    ambiente.banco.Abrir(m_quatro);
    Opcoes opcoes;
    PesquisaRapida(ambiente.contexto, ambiente.controle, opcoes, u"O Senhor é o meu pastor"_s, QString(), 1);
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QVERIFY(ambiente.mensagens.Lista[0].Texto.startsWith(u"Erro Durante a Pesquisa: 3075."_s));
    QCOMPARE(ambiente.estado.ErroNaConsulta, qint16(0));
    QCOMPARE(ambiente.andamento.Ampulheta(), false);
}

void TestePesquisaRapida::semBiblia()
{
    Ambiente ambiente;
    Opcoes opcoes;
    PesquisaRapida(ambiente.contexto, ambiente.controle, opcoes, u"Jo 3:16"_s, u"amor"_s, 1);
    QCOMPARE(ambiente.mensagens.Lista.size(), 1);
    QVERIFY(ambiente.mensagens.Lista[0].Texto.startsWith(u"Erro Durante a Pesquisa: 91."_s));
    QCOMPARE(ambiente.controle.Texto(), QString());
}

void TestePesquisaRapida::proximaPesquisaCompletaConsultaDeNovo()
{
    // A quick search (the clipboard monitor's) must not hand its verses to the next full search.
    Ambiente ambiente;
    ambiente.banco.Abrir(m_quatro);
    Opcoes opcoes;
    opcoes.Referencia = 5;
    opcoes.RefazerConsulta = -1;
    ExecutarPesquisa(ambiente.contexto, ambiente.controle, opcoes, u"Gn 1:1"_s, QString(), 1);
    QCOMPARE(opcoes.RefazerConsulta, qint16(0));
    ControleResultadoMemoria janela;
    PesquisaRapida(ambiente.contexto, janela, opcoes, u"Jo 3:16"_s, QString(), 1);
    QCOMPARE(opcoes.RefazerConsulta, qint16(-1));
    ambiente.controle.DefinirTexto(QString());
    ExecutarPesquisa(ambiente.contexto, ambiente.controle, opcoes, u"Gn 1:1"_s, QString(), 1);
    QVERIFY(ambiente.controle.Texto().startsWith(u"Gênesis 1:1 "_s));
}

void TestePesquisaRapida::resultadoGrandeInteiroEEmOrdem()
{
    Ambiente ambiente;
    ambiente.banco.Abrir(m_livre);
    Opcoes opcoes;
    opcoes.Referencia = 1;
    opcoes.QuebraLinha = 1;
    PesquisaRapida(ambiente.contexto, ambiente.controle, opcoes, u"Gn"_s, QString(), 0);
    const QString texto = ambiente.controle.Texto();
    QVERIFY(texto.size() > 3 * 50000);
    QVERIFY(texto.endsWith(u"\r\n\r\nTradução: biblia-livre.BBL"_s));
    const QStringList linhas = texto.chopped(QStringView(u"\r\n\r\nTradução: biblia-livre.BBL").size()).split(u"\r\n"_s);
    QCOMPARE(linhas.size(), 1533);
    QCOMPARE(linhas.first(), u"No princípio criou Deus os céus e a terra."_s);
    QVERIFY(linhas.last().startsWith(u"E morreu José"_s));
}

QTEST_GUILESS_MAIN(TestePesquisaRapida)
#include "tst_pesquisa_rapida.moc"
