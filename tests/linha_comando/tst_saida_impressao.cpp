// --imprimir writes its text as the search makes it. The bytes must be those of the whole text
// gathered first and then printed (CRLF as LF, a final LF when the text ends without a line
// break), wherever the record loop cuts the text into pieces, in every reference style, quote
// style and line-break option, on a fixture made to catch the cuts and on the whole Bíblia Livre.
#include "apoio/ambiente_pesquisa.h"
#include "apoio/biblia_teste.h"
#include "linha_comando/linha_comando.h"
#include "linha_comando/saida_impressao.h"
#include "nucleo/configuracoes.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/pesquisa_rapida.h"
#include "pesquisa/transferencia.h"
#include "referencia/utilitarios_texto.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How the text was printed when it was gathered whole before printing.
QByteArray ImpressoInteiro(QString texto)
{
    if (texto.isEmpty())
        return {};
    texto.replace(u"\r\n"_s, u"\n"_s);
    if (!texto.endsWith(u'\n') && !texto.endsWith(u'\r'))
        texto += u'\n';
    return texto.toUtf8();
}

void EstilosAspasQuebras()
{
    QTest::addColumn<int>("referencia");
    QTest::addColumn<int>("aspas");
    QTest::addColumn<int>("quebra");
    for (int estilo = 0; estilo <= 6; ++estilo)
        for (int aspas = 0; aspas <= 4; ++aspas)
            for (int quebra = 0; quebra <= 1; ++quebra)
                QTest::addRow("estilo %d aspas %d quebra %d", estilo, aspas, quebra) << estilo << aspas << quebra;
}

} // namespace

class TesteSaidaImpressao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pedacos_data();
    void pedacos();
    void mesmosBytesEmQualquerCorte_data() { EstilosAspasQuebras(); }
    void mesmosBytesEmQualquerCorte();
    void bibliaLivreInteira_data() { EstilosAspasQuebras(); }
    void bibliaLivreInteira();

private:
    QTemporaryDir m_pasta;
    QString m_cortes;
    QString m_livre;
    QHash<QString, QByteArray> m_hashes;
};

void TesteSaidaImpressao::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    // The command line reads the stored options: none here.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_pasta.filePath(u"config"_s)));
    // Line breaks inside a text, a CR at either end of one, blanks at the ends and blanks only:
    // each may fall at a cut between two pieces.
    QList<VersiculoImportado> versiculos;
    const QStringList textos = {u"linha um\r\nlinha dois"_s, u"termina em CR\r"_s, u"\r\ncomeça com CRLF"_s,
                                u"  brancos nas pontas  "_s, u"   "_s, u"só CR\rno meio"_s, u"ação é fé"_s};
    for (int v = 1; v <= 40; ++v)
        versiculos.append({v <= 20 ? 19 : 43, v % 3 + 1, v, textos[v % textos.size()].repeated(v % 4 + 1), v == 9});
    versiculos.append({66, 22, 21, u"fim\r"_s, false});
    m_cortes = biblia_teste::CriarBiblia(m_pasta.filePath(u"cortes.BBL"_s), versiculos);
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
    for (const QString &caminho : {m_cortes, m_livre})
        m_hashes[caminho] = biblia_teste::Hash(caminho);
}

void TesteSaidaImpressao::cleanupTestCase()
{
    for (auto it = m_hashes.cbegin(); it != m_hashes.cend(); ++it)
        QCOMPARE(biblia_teste::Hash(it.key()), it.value());
}

void TesteSaidaImpressao::pedacos_data()
{
    QTest::addColumn<QStringList>("pedacos");
    QTest::addColumn<QByteArray>("impresso");
    QTest::newRow("nada") << QStringList{} << QByteArray();
    QTest::newRow("só pedaços vazios") << QStringList{QString(), QString()} << QByteArray();
    QTest::newRow("um pedaço ganha a quebra final") << QStringList{u"ação"_s} << QByteArray("a\xc3\xa7\xc3\xa3o\n");
    QTest::newRow("CRLF vira LF") << QStringList{u"a\r\nb\r\n"_s} << QByteArray("a\nb\n");
    QTest::newRow("CRLF cortado entre dois pedaços") << QStringList{u"a\r"_s, u"\nb"_s} << QByteArray("a\nb\n");
    QTest::newRow("CR sozinho num pedaço") << QStringList{u"a"_s, u"\r"_s, u"\n"_s, u"b"_s} << QByteArray("a\nb\n");
    QTest::newRow("CR, depois CRLF") << QStringList{u"a\r"_s, u"\r\n"_s} << QByteArray("a\r\n");
    QTest::newRow("CR no fim fica, sem LF a mais") << QStringList{u"a"_s, u"b\r"_s} << QByteArray("ab\r");
    QTest::newRow("CR antes de outro texto fica") << QStringList{u"a\r"_s, u"b"_s} << QByteArray("a\rb\n");
    QTest::newRow("LF no fim: nada a mais") << QStringList{u"a\n"_s} << QByteArray("a\n");
}

void TesteSaidaImpressao::pedacos()
{
    QFETCH(QStringList, pedacos);
    QFETCH(QByteArray, impresso);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QTextStream fluxo(&buffer);
    ControleResultadoSaida controle(fluxo);
    for (const QString &pedaco : pedacos)
        controle.Acrescentar(pedaco);
    QCOMPARE(controle.Tamanho(), pedacos.join(QString()).size());
    QCOMPARE(controle.Concluir(), !impresso.isEmpty());
    QCOMPARE(bytes, impresso);
    QCOMPARE(bytes, ImpressoInteiro(pedacos.join(QString())));
}

// The record loop itself, cutting its buffer after every few characters.
void TesteSaidaImpressao::mesmosBytesEmQualquerCorte()
{
    QFETCH(int, referencia);
    QFETCH(int, aspas);
    QFETCH(int, quebra);
    Opcoes opcoes;
    opcoes.Referencia = qint16(referencia);
    opcoes.Aspas = qint16(aspas);
    opcoes.QuebraLinha = qint16(quebra);
    AmbientePesquisa ambiente;
    ambiente.banco.Abrir(m_cortes);
    for (const QString &textoReferencia : {QString(), u"Sl"_s, u"Sl 2:4"_s, u"Ap 22:21"_s}) {
        AbrirConsulta(ambiente.contexto, opcoes, textoReferencia, QString());
        Consulta *consulta = ambiente.banco.ConsultaAtual();
        QVERIFY(consulta && consulta->ContagemRegistros() > 0);
        const auto transferir = [&](ControleResultado &controle, qsizetype limite) {
            consulta->MoverParaPrimeiro();
            ambiente.estado.LivroAnterior = 100;
            ambiente.estado.CapituloAnterior = 1000;
            ambiente.estado.TextoResultado.clear();
            TransferirRegistros(ambiente.contexto, controle, *consulta, opcoes, textoReferencia, false, limite);
        };
        ControleResultadoMemoria inteiro;
        transferir(inteiro, 1 << 30);
        const QByteArray esperado = ImpressoInteiro(inteiro.Texto());
        for (qsizetype limite = 0; limite < 250; ++limite) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QTextStream fluxo(&buffer);
            ControleResultadoSaida saida(fluxo);
            transferir(saida, limite);
            saida.Concluir();
            if (bytes != esperado)
                QFAIL(qPrintable(u"«%1», corte a cada %2 caracteres"_s.arg(textoReferencia).arg(limite)));
        }
    }
}

// The whole route of --imprimir against the quick search gathered in memory.
void TesteSaidaImpressao::bibliaLivreInteira()
{
    QFETCH(int, referencia);
    QFETCH(int, aspas);
    QFETCH(int, quebra);

    EstadoPrograma estado;
    ConfiguracaoQt configuracao;
    LerOpcoes(configuracao, estado);
    Opcoes &opcoes = estado.OpcoesPesquisa;
    opcoes.Arquivo = m_livre;
    opcoes.Referencia = qint16(referencia);
    opcoes.Aspas = qint16(aspas);
    opcoes.QuebraLinha = qint16(quebra);
    BancoBiblia banco;
    banco.Abrir(m_livre);
    MensagensMemoria mensagens;
    AndamentoMemoria andamento{estado};
    AreaTransferenciaMemoria clipboard;
    RelogioFixo relogio;
    ContextoPesquisa contexto{estado, banco, mensagens, andamento, clipboard, relogio};
    ControleResultadoMemoria memoria;
    PesquisaRapida(contexto, memoria, opcoes, u"Bíblia"_s, QString(), 0);
    QVERIFY(mensagens.Lista.isEmpty());
    const QByteArray esperado = ImpressoInteiro(memoria.Texto());
    QVERIFY(esperado.size() > 100000);   // the references alone of 31102 verses are 128 kB

    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QTextStream saida(&buffer);
    QString textoErros;
    QTextStream erros(&textoErros);
    const int status = ExecutarImpressao({u"Bíblia@"_s, u"--biblia"_s, m_livre, u"--referencia"_s, QString::number(referencia),
                                          u"--aspas"_s, QString::number(aspas), u"--quebra-linha"_s, QString::number(quebra)},
                                         saida, erros);
    QCOMPARE(textoErros, QString());
    QCOMPARE(status, int(ImpressaoConcluida));
    QCOMPARE(bytes.size(), esperado.size());
    QVERIFY(bytes == esperado);
}

QTEST_GUILESS_MAIN(TesteSaidaImpressao)
#include "tst_saida_impressao.moc"
