// The Catholic notation in the main window: its check box among the general options, what it
// does to a reference typed and searched, and that it is kept with the other options.
#include "apoio/configuracao_memoria.h"
#include "apoio_janelas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

using namespace Qt::StringLiterals;

class TesteNotacaoCatolica : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void caixaEntreAsOpcoesGerais();
    void pesquisa_data();
    void pesquisa();
    void gravadaAoFechar();
    void automatica_data();
    void automatica();

private:
    QTemporaryDir m_pasta;
    QString m_livre;
};

void TesteNotacaoCatolica::initTestCase()
{
    QVERIFY(m_pasta.isValid());
    m_livre = biblia_teste::BibliaLivre(m_pasta.path());
}

// Inside «Configurações Gerais», whole, over no other control.
void TesteNotacaoCatolica::caixaEntreAsOpcoesGerais()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    auto janela = ambiente.AbrirJanela();
    QCheckBox *caixa = janela->CaixaNotacaoCatolica();
    QVERIFY(caixa);
    QCOMPARE(caixa->text(), u"Notação Católica (Jo 3,16)"_s);
    QCOMPARE(caixa->parentWidget(), janela->GrupoConfiguracoes());
    QVERIFY(caixa->isVisible());
    QVERIFY(janela->GrupoConfiguracoes()->rect().contains(caixa->geometry()));
    QVERIFY(caixa->sizeHint().width() <= caixa->width());
    for (QCheckBox *outra : janela->GrupoConfiguracoes()->findChildren<QCheckBox *>())
        if (outra != caixa)
            QVERIFY2(!outra->geometry().intersects(caixa->geometry()), qPrintable(outra->objectName()));
    QVERIFY(!janela->GrupoConfiguracoes()->geometry().intersects(janela->GrupoFormatacao()->geometry()));
    QVERIFY(janela->rect().contains(janela->GrupoFormatacao()->geometry()));
}

void TesteNotacaoCatolica::pesquisa_data()
{
    QTest::addColumn<bool>("catolica");
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("inicio");
    QTest::newRow("marcada: capítulo e versículo") << true << u"Jo 3,16"_s << u"João 3: 16"_s;
    QTest::newRow("marcada: listas com ponto") << true << u"Ex 3,1-2.5"_s << u"Êxodo 3: 1, 2, 5"_s;
    QTest::newRow("marcada: dois-pontos valem") << true << u"Gn 1:1-2,4"_s << u"Gênesis 1: 1, 2, 4"_s;
    QTest::newRow("desmarcada: dois capítulos") << false << u"Jo 3,16"_s << u"João 3: 1, 2, 3"_s;
    QTest::newRow("desmarcada: abreviação nova") << false << u"Fp 4.13"_s << u"Filipenses 4: 13"_s;
}

// A click on the box is what the search reads, and the query is made again.
void TesteNotacaoCatolica::pesquisa()
{
    QFETCH(bool, catolica);
    QFETCH(QString, referencia);
    QFETCH(QString, inicio);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_livre;
    opcoes.Referencia = 0;   // «Só Referência»: the verses found, by number
    auto janela = ambiente.AbrirJanela();
    QVERIFY(!janela->CaixaNotacaoCatolica()->isChecked());
    if (catolica) {
        // Three states, in the order off, automatic, on.
        opcoes.RefazerConsulta = 0;
        janela->CaixaNotacaoCatolica()->click();
        QCOMPARE(opcoes.Catolica, qint16(2));
        QCOMPARE(janela->CaixaNotacaoCatolica()->checkState(), Qt::PartiallyChecked);
        QCOMPARE(opcoes.RefazerConsulta, qint16(-1));
        janela->CaixaNotacaoCatolica()->click();
        QCOMPARE(opcoes.Catolica, qint16(1));
    }
    Digitar(Editor(janela->CaixaReferencia()), referencia);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    QVERIFY2(ambiente.mensagens.Lista.isEmpty(), qPrintable(ambiente.mensagens.Lista.value(0).Texto));
    QVERIFY2(resultado->Controle().Texto().startsWith(inicio), qPrintable(resultado->Controle().Texto().left(80)));
}

// Set from the stored options when the window is activated, and written with them at closing.
void TesteNotacaoCatolica::gravadaAoFechar()
{
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    ambiente.estado.OpcoesPesquisa.Arquivo = m_livre;
    ambiente.estado.OpcoesPesquisa.Catolica = 1;
    auto janela = ambiente.AbrirJanela();
    QVERIFY(janela->CaixaNotacaoCatolica()->isChecked());
    janela->CaixaNotacaoCatolica()->click();
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Catolica, qint16(0));
    janela->CaixaNotacaoCatolica()->click();
    QCOMPARE(ambiente.estado.OpcoesPesquisa.Catolica, qint16(2));
    janela->CaixaNotacaoCatolica()->click();
    janela->close();
    QCOMPARE(config.Ler(u"PESQUISA"_s, u"CATOLICA"_s), u"1"_s);
}

// The automatic notation (the box half checked, the default for new users): each reference read by
// what it shows, and the reading of one that could go either way said in the status.
void TesteNotacaoCatolica::automatica_data()
{
    QTest::addColumn<QString>("referencia");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("status");
    QTest::newRow("forma católica") << u"Rm 14,7-9"_s << u"Romanos 14: 7, 8, 9"_s << QString();
    QTest::newRow("lista católica") << u"Jo 20,19.21.22"_s << u"João 20: 19, 21, 22"_s << QString();
    QTest::newRow("dois-pontos") << u"Gn 1:1-2,4"_s << u"Gênesis 1: 1, 2, 4"_s << QString();
    QTest::newRow("ambígua") << u"Mt 5,7"_s << u"Mateus 5: 7"_s
                             << u"«Mt 5,7» foi lida na notação católica (capítulo,versículo); para uma lista de "
                                "capítulos, separe-os com «;» (como em «Mt 5; 7»)."_s;
}

void TesteNotacaoCatolica::automatica()
{
    QFETCH(QString, referencia);
    QFETCH(QString, inicio);
    QFETCH(QString, status);
    ConfiguracaoMemoria config;
    AmbienteJanelas ambiente(config);
    Opcoes &opcoes = ambiente.estado.OpcoesPesquisa;
    opcoes.Arquivo = m_livre;
    opcoes.Referencia = 0;
    opcoes.Catolica = 2;
    auto janela = ambiente.AbrirJanela();
    QCOMPARE(janela->CaixaNotacaoCatolica()->checkState(), Qt::PartiallyChecked);
    Digitar(Editor(janela->CaixaReferencia()), referencia);
    QTest::keyClick(Editor(janela->CaixaReferencia()), Qt::Key_Return);
    QVERIFY(EsperarPesquisa(*janela));
    VisuRap *resultado = janela->Resultado().Existente();
    QVERIFY(resultado);
    QVERIFY2(ambiente.mensagens.Lista.isEmpty(), qPrintable(ambiente.mensagens.Lista.value(0).Texto));
    QVERIFY2(resultado->Controle().Texto().startsWith(inicio), qPrintable(resultado->Controle().Texto().left(80)));
    // The note is in the status, never in the text.
    QVERIFY(!resultado->Controle().Texto().contains(u"notação"_s));
    QCOMPARE(ambiente.estado.NotaDaLeitura, status);
}

QTEST_MAIN(TesteNotacaoCatolica)
#include "tst_notacao_catolica.moc"
