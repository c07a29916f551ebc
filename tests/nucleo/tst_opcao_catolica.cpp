// The Catholic notation of references as a stored option: CATOLICA in PESQUISA, read after the
// other options and written after them, 0 when it was never stored.
#include "apoio/configuracao_memoria.h"
#include "nucleo/configuracoes.h"
#include "nucleo/erros.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TesteOpcaoCatolica : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void padrao();
    void lida_data();
    void lida();
    void gravadaDepoisDasOutras();
};

void TesteOpcaoCatolica::padrao()
{
    ConfiguracaoMemoria configuracao;
    EstadoPrograma estado;
    LerOpcoes(configuracao, estado);
    // Who never chose gets the automatic notation, read from each reference.
    QCOMPARE(estado.OpcoesPesquisa.Catolica, qint16(2));
}

void TesteOpcaoCatolica::lida_data()
{
    QTest::addColumn<QString>("guardado");   // "" for a missing key
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("depois");
    QTest::addColumn<int>("erro");
    QTest::newRow("ligada") << u"1"_s << 0 << 1 << 0;
    QTest::newRow("desligada") << u"0"_s << 1 << 0 << 0;
    QTest::newRow("com brancos") << u" 1 "_s << 0 << 1 << 0;
    QTest::newRow("ausente: a automática") << QString() << 1 << 2 << 0;
    QTest::newRow("automática") << u"2"_s << 0 << 2 << 0;
    QTest::newRow("não é número") << u"sim"_s << 1 << 1 << int(Erros::TiposIncompativeis);
    QTest::newRow("fora de 16 bits") << u"40000"_s << 0 << 0 << int(Erros::Estouro);
}

// A bad value stops the reading at CATOLICA, after every other option has been read.
void TesteOpcaoCatolica::lida()
{
    QFETCH(QString, guardado);
    QFETCH(int, antes);
    QFETCH(int, depois);
    QFETCH(int, erro);
    ConfiguracaoMemoria configuracao;
    configuracao.Definir(u"PESQUISA"_s, u"LIVROPADRÃO"_s, u"19"_s);
    if (!guardado.isNull())
        configuracao.Definir(u"PESQUISA"_s, u"CATOLICA"_s, guardado);
    EstadoPrograma estado;
    estado.OpcoesPesquisa.Catolica = qint16(antes);
    int numero = 0;
    try {
        LerOpcoes(configuracao, estado);
    } catch (const ErroNumerado &falha) {
        numero = falha.Numero;
    }
    QCOMPARE(numero, erro);
    QCOMPARE(estado.OpcoesPesquisa.Catolica, qint16(depois));
    QCOMPARE(estado.LivroPadrao, qint16(19));
}

void TesteOpcaoCatolica::gravadaDepoisDasOutras()
{
    ConfiguracaoMemoria configuracao;
    EstadoPrograma estado;
    estado.OpcoesPesquisa.Catolica = 1;
    GravarOpcoes(configuracao, estado);
    // Then only IGNORARACENTOS, the last key of all.
    QCOMPARE(configuracao.Gravacoes().at(configuracao.Gravacoes().size() - 2), u"PESQUISA/CATOLICA=1"_s);
    EstadoPrograma lido;
    LerOpcoes(configuracao, lido);
    QCOMPARE(lido.OpcoesPesquisa.Catolica, qint16(1));
}

QTEST_APPLESS_MAIN(TesteOpcaoCatolica)
#include "tst_opcao_catolica.moc"
