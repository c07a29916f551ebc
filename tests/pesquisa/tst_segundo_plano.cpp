// A search on a thread of its own: repeated into a control, it leaves exactly what the same
// search run directly leaves; it can be stopped while the statement runs, while the verses are
// transferred and while the words are marked; the engine refuses a second run while one is going
// and ends cleanly when destroyed in the middle of one.
#include "apoio/ambiente_pesquisa.h"
#include "apoio/biblia_teste.h"
#include "apoio/fecho_teste.h"
#include "pesquisa/execucao.h"
#include "pesquisa/pesquisa_rapida.h"
#include "pesquisa/reproducao.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class PainelMemoria : public PainelPesquisa {
public:
    void MostrarStatus(const QString &texto) override
    {
        Status.append(texto);
        if (AoStatus)
            AoStatus(texto);
    }
    void MostrarBarra(const QString &barra, bool visivel, bool) override
    {
        Barras.append(visivel ? barra.size() : -1);
        if (AoBarra)
            AoBarra(barra, visivel);
    }
    void DefinirAmpulheta(bool ativa) override { Ponteiros.append(ativa); }

    QStringList Status;
    QList<qsizetype> Barras;
    QList<bool> Ponteiros;
    std::function<void(const QString &)> AoStatus;
    std::function<void(const QString &, bool)> AoBarra;
};

// Counts the run's readings of the clock and tells the test of each (on the run's thread).
class RelogioQueAvisa : public RelogioFixo {
public:
    QDateTime Agora() const override
    {
        const int n = ++m_leituras;
        if (AoLer)
            AoLer(n);
        return RelogioFixo::Agora();
    }
    std::function<void(int)> AoLer;

private:
    mutable std::atomic<int> m_leituras{0};
};

struct Execucao {
    ControleResultadoMemoria controle;
    AreaTransferenciaMemoria clipboard;
    PainelMemoria painel;
    std::optional<FimPesquisa> fim;
};

Opcoes OpcoesDe(qint16 estilo, qint16 marcar, qint16 estatisticas)
{
    Opcoes opcoes;
    opcoes.Referencia = estilo;
    opcoes.MarcarPalavras = marcar;
    opcoes.Estatisticas = estatisticas;
    opcoes.RefazerConsulta = -1;
    return opcoes;
}

} // namespace

class TesteSegundoPlano : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_pasta;
    QString m_biblia;
    RelogioFixo m_relogio;

    // Starts a run and waits for its end (the replay's own turns do the work).
    void Executar(ReproducaoPesquisa &reproducao, Execucao &execucao, PedidoSegundoPlano pedido)
    {
        QVERIFY(reproducao.Iniciar(std::move(pedido), execucao.controle, &execucao.painel, &execucao.clipboard,
                                   [&execucao](FimPesquisa fim) { execucao.fim = std::move(fim); }));
        QTRY_VERIFY_WITH_TIMEOUT(execucao.fim.has_value(), 60000);
    }

    PedidoSegundoPlano Pedido(const QString &referencia, const QString &palavras, const Opcoes &opcoes,
                              PedidoSegundoPlano::Modo modo = PedidoSegundoPlano::Modo::Completa)
    {
        PedidoSegundoPlano pedido;
        pedido.Tipo = modo;
        pedido.ArquivoBiblia = m_biblia;
        pedido.Estado.OpcoesPesquisa = opcoes;
        pedido.Estado.OpcoesPesquisa.Arquivo = m_biblia;
        pedido.Referencia = referencia;
        pedido.Palavras = palavras;
        return pedido;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_biblia = biblia_teste::BibliaLivre(m_pasta.path());
    }

    void igualAoDireto_data()
    {
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<QString>("palavras");
        QTest::addColumn<int>("estilo");
        QTest::addColumn<bool>("marcar");
        QTest::addColumn<bool>("estatisticas");
        QTest::addColumn<bool>("rapida");
        QTest::newRow("um versículo") << u"Jo 3:16"_s << QString() << 3 << true << false << false;
        QTest::newRow("capítulo, palavra marcada") << u"Sl 23"_s << u"Senhor"_s << 2 << true << false << false;
        QTest::newRow("livro, estatísticas") << u"Rm"_s << u"fé;graça"_s << 4 << true << true << false;
        QTest::newRow("estilo 0, várias partes") << u"Gn 1:1-3; Jo 1:1"_s << QString() << 0 << false << false << false;
        QTest::newRow("Bíblia toda, marcada") << QString() << u"Deus"_s << 3 << true << true << false;
        QTest::newRow("nenhum versículo") << u"Jo 3:16"_s << u"xyzzy"_s << 3 << true << false << false;
        QTest::newRow("referência recusada") << u"Xyz 3:16"_s << QString() << 3 << true << false << false;
        QTest::newRow("pesquisa rápida") << u"1 Co 13:4-7"_s << QString() << 3 << false << false << true;
    }

    // Every step the window repeats leaves the control, the clipboard, the messages and the state
    // as the same search run directly leaves them.
    void igualAoDireto()
    {
        QFETCH(QString, referencia);
        QFETCH(QString, palavras);
        QFETCH(int, estilo);
        QFETCH(bool, marcar);
        QFETCH(bool, estatisticas);
        QFETCH(bool, rapida);
        const Opcoes opcoes = OpcoesDe(qint16(estilo), marcar ? 1 : 0, estatisticas ? 1 : 0);

        AmbientePesquisa direto;
        direto.estado.OpcoesPesquisa = opcoes;
        direto.estado.OpcoesPesquisa.Arquivo = m_biblia;
        direto.banco.Abrir(m_biblia);
        if (rapida)
            PesquisaRapida(direto.contexto, direto.controle, direto.estado.OpcoesPesquisa, referencia, palavras, -1);
        else
            ExecutarPesquisa(direto.contexto, direto.controle, direto.estado.OpcoesPesquisa, referencia, palavras, -1);

        PesquisaEmSegundoPlano motor(m_relogio);
        ReproducaoPesquisa reproducao(motor);
        Execucao execucao;
        Executar(reproducao, execucao,
                 Pedido(referencia, palavras, opcoes,
                        rapida ? PedidoSegundoPlano::Modo::Rapida : PedidoSegundoPlano::Modo::Completa));
        QVERIFY(execucao.fim);
        QCOMPARE(execucao.fim->Cancelada, false);

        QCOMPARE(execucao.controle.Texto(), direto.controle.Texto());
        const auto &formatos = execucao.controle.Formatos();
        const auto &esperados = direto.controle.Formatos();
        QCOMPARE(formatos.size(), esperados.size());
        for (std::size_t i = 0; i < formatos.size(); ++i) {
            QCOMPARE(formatos[i].Inicio, esperados[i].Inicio);
            QCOMPARE(formatos[i].Tamanho, esperados[i].Tamanho);
            QCOMPARE(formatos[i].Cor, esperados[i].Cor);
            QCOMPARE(formatos[i].Negrito, esperados[i].Negrito);
        }
        QCOMPARE(execucao.clipboard.Texto(), direto.clipboard.Texto());
        QCOMPARE(execucao.fim->Estado.UltimoTextoClipboard, direto.estado.UltimoTextoClipboard);
        QCOMPARE(execucao.fim->Estado.LivroPadrao, direto.estado.LivroPadrao);
        QCOMPARE(execucao.fim->Estado.NotaDaLeitura, direto.estado.NotaDaLeitura);
        QCOMPARE(execucao.fim->Estado.OpcoesPesquisa.RefazerConsulta, direto.estado.OpcoesPesquisa.RefazerConsulta);
        QCOMPARE(qsizetype(execucao.fim->Mensagens.size()), direto.mensagens.Lista.size());
        for (std::size_t i = 0; i < execucao.fim->Mensagens.size(); ++i)
            QCOMPARE(execucao.fim->Mensagens[i].Texto, direto.mensagens.Lista[qsizetype(i)].Texto);
        if (!rapida) {
            QCOMPARE(execucao.painel.Status, direto.andamento.Status);
            QVERIFY(!execucao.painel.Ponteiros.isEmpty());
            QCOMPARE(execucao.painel.Ponteiros.last(), false);
        }
    }

    // Stopped at once, the statement is interrupted: no result, no message, and the next search
    // of the same engine finds what it should (nothing learnt during the stopped one is kept).
    void cancelarDuranteAConsulta()
    {
        PesquisaEmSegundoPlano motor(m_relogio);
        ReproducaoPesquisa reproducao(motor);
        Execucao execucao;
        QVERIFY(reproducao.Iniciar(Pedido(u"Gn-Ap"_s, u"e;o;a"_s, OpcoesDe(3, 1, 0)), execucao.controle,
                                   &execucao.painel, &execucao.clipboard,
                                   [&execucao](FimPesquisa fim) { execucao.fim = std::move(fim); }));
        reproducao.Cancelar();
        QTRY_VERIFY_WITH_TIMEOUT(execucao.fim.has_value(), 60000);
        QVERIFY(execucao.fim->Cancelada);
        QVERIFY(execucao.fim->Mensagens.empty());
        QCOMPARE(execucao.fim->Estado.ErroNaConsulta, 0);
        QVERIFY(execucao.controle.Texto().isEmpty());
        QVERIFY(!reproducao.Ativa());

        Execucao depois;
        Executar(reproducao, depois, Pedido(u"Gn 50:26"_s, QString(), OpcoesDe(3, 0, 0)));
        QCOMPARE(depois.fim->Cancelada, false);
        QVERIFY2(depois.controle.Texto().contains(u"Egito"_s), qPrintable(depois.controle.Texto()));
    }

    void cancelarDepois_data()
    {
        QTest::addColumn<int>("chamada");
        QTest::addColumn<bool>("marcar");
        QTest::addColumn<bool>("textoInteiro");
        // The run reads the clock as it starts, when the verses are found (just before they go
        // into the result) and when they are all there (just before the words are marked).
        QTest::newRow("na transferência") << 2 << false << false;
        QTest::newRow("na transferência, com marcação") << 2 << true << false;
        QTest::newRow("na marcação") << 3 << true << true;
    }

    // Stopped while the verses go into the result, what came until then stays, whole, and the
    // clipboard holds the same; stopped while the words are marked, the text is all there. The
    // statistics say the search was stopped.
    void cancelarDepois()
    {
        QFETCH(int, chamada);
        QFETCH(bool, marcar);
        QFETCH(bool, textoInteiro);
        PesquisaEmSegundoPlano *alvo = nullptr;
        RelogioQueAvisa relogio;
        relogio.AoLer = [&](int n) {
            if (n == chamada)
                alvo->Cancelar();   // on the run's thread: the flag is all it touches
        };
        PesquisaEmSegundoPlano motor(relogio);
        alvo = &motor;
        ReproducaoPesquisa reproducao(motor);
        Execucao execucao;
        Executar(reproducao, execucao, Pedido(u"Gn-Ap"_s, marcar ? u"e"_s : QString(), OpcoesDe(3, marcar ? 1 : 0, 1)));
        QVERIFY(execucao.fim->Cancelada);
        QVERIFY(execucao.fim->Mensagens.empty());
        const QString texto = execucao.controle.Texto();
        const QString copiado = execucao.clipboard.Texto();
        QVERIFY(texto.startsWith(u"No princípio"_s));
        QVERIFY(!copiado.isEmpty());
        QVERIFY(texto.startsWith(copiado));
        if (textoInteiro)
            QVERIFY2(copiado.size() > 1'000'000, qPrintable(QString::number(copiado.size())));   // every verse with «e»
        else
            QCOMPARE(copiado, fecho_teste::ComFecho(u"No princípio criou Deus os céus e a terra. Gn-Ap"_s,
                                                    u"biblia-livre.BBL"_s));   // the first verse, closed as usual
        QVERIFY(texto.contains(u"Pesquisa Cancelada"_s, Qt::CaseInsensitive) || texto.contains(u"cancel"_s, Qt::CaseInsensitive));
        QCOMPARE(execucao.painel.Ponteiros.last(), false);
    }

    // One run at a time; the engine is free again once the end has been taken.
    void umaDeCadaVez()
    {
        PesquisaEmSegundoPlano motor(m_relogio);
        ReproducaoPesquisa reproducao(motor);
        Execucao primeira;
        QVERIFY(reproducao.Iniciar(Pedido(u"Bíblia"_s, u"e"_s, OpcoesDe(3, 1, 0)), primeira.controle, nullptr, nullptr,
                                   [&primeira](FimPesquisa fim) { primeira.fim = std::move(fim); }));
        Execucao segunda;
        QVERIFY(!reproducao.Iniciar(Pedido(u"Jo 3:16"_s, QString(), OpcoesDe(3, 0, 0)), segunda.controle, nullptr,
                                    nullptr, [](FimPesquisa) {}));
        QVERIFY(!motor.Iniciar(Pedido(u"Jo 3:16"_s, QString(), OpcoesDe(3, 0, 0))));
        QTRY_VERIFY_WITH_TIMEOUT(primeira.fim.has_value(), 60000);
        QVERIFY(primeira.controle.Texto().size() > 1'000'000);   // most of the Bible
        Executar(reproducao, segunda, Pedido(u"Jo 3:16"_s, QString(), OpcoesDe(3, 0, 0)));
        QVERIFY(segunda.controle.Texto().contains(u"3:16"_s));
    }

    // No Bible, or a file that is not one: the search says so, as the window always did.
    void semBiblia_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("nenhum") << QString();
        QTest::newRow("não é uma Bíblia") << QStringLiteral(QUILTORA_DADOS "/README.md");
    }

    void semBiblia()
    {
        QFETCH(QString, arquivo);
        PesquisaEmSegundoPlano motor(m_relogio);
        ReproducaoPesquisa reproducao(motor);
        Execucao execucao;
        PedidoSegundoPlano pedido = Pedido(u"Jo 3:16"_s, QString(), OpcoesDe(3, 0, 0));
        pedido.ArquivoBiblia = arquivo;
        Executar(reproducao, execucao, std::move(pedido));
        QCOMPARE(execucao.fim->Mensagens.size(), std::size_t(1));
        QVERIFY(execucao.fim->Mensagens.front().Texto.contains(u"91"_s));
    }

    // Destroyed in the middle of a run (the program closing): it stops the run and waits for it.
    void destruirDuranteAPesquisa()
    {
        Execucao execucao;
        {
            PesquisaEmSegundoPlano motor(m_relogio);
            ReproducaoPesquisa reproducao(motor);
            QVERIFY(reproducao.Iniciar(Pedido(QString(), u"e"_s, OpcoesDe(3, 1, 0)), execucao.controle,
                                       &execucao.painel, nullptr, [](FimPesquisa) {}));
            QTest::qWait(20);
        }
        QVERIFY(true);
    }
};

QTEST_GUILESS_MAIN(TesteSegundoPlano)
#include "tst_segundo_plano.moc"
