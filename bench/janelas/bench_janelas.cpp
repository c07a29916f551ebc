// The windows over the whole Bible (31,102 verses, about 4.2 million characters of result text),
// offscreen:
//   - the baselines: QPlainTextEdit::setPlainText of the same result text (one paragraph in
//     style 5 without line breaks), and of that text cut into paragraphs at blanks as the result
//     control hands it to the widget;
//   - the search «Bíblia» in style 5 from the main window into the result window;
//   - the same with the words «Deus» and marking on (thousands of coloured ranges), and with «e»
//     (hundreds of thousands);
//   - Esc during each: a key press posted from another thread at a random moment of the run,
//     timed from the moment it was posted to the moment the search returns;
//   - the longest wait between two turns of the window's event loop during each search (a 1 ms
//     timer's ticks): how long a key press or a repaint could have waited;
//   - Enter to the verses on the clipboard for «Jo 3:16»;
//   - the copy with colours: the whole result offered on the clipboard again with its HTML
//     version beside it (what every search does at its end), and that HTML written out for the
//     «e» result, which happens only when another program asks for it on paste;
//   - the per-book chart of «Bíblia» + «Deus» with the statistics on: drawing all its bars once,
//     against that search's own time;
//   - Bibles side by side (with --paralelo): «Rm 8» in the Bíblia Livre alone and beside the
//     Almeida 1911, Enter until the result is shown; and the whole Bible with «e» side by side,
//     with the longest wait of the event loop and Esc during it.
// Medians of several runs; the searches are also given as ratios to the first baseline.
// The same source builds against a window that searches on its own thread and one that searched
// on the window's thread (serving events as it went): both end with PesquisaConcluida.
//   bench_janelas [runs] [--sem-base] [--sem-esc] [--paralelo]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "apoio/biblia_teste.h"
#include "apoio/duplos.h"
#include "banco/biblioteca.h"
#include "janelas/dados_resultado.h"
#include "janelas/grafico_livros.h"
#include "janelas/janela_principal.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using Relogio_ = std::chrono::steady_clock;

namespace {

class ConfiguracaoNula : public Configuracao {
public:
    QString Ler(const QString &, const QString &, const QString &padrao) override { return padrao; }
    void Gravar(const QString &, const QString &, const QString &) override {}
};

class DialogoNulo : public DialogoArquivo {
public:
    QString DialogoAbrirArquivo(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

// The Almeida 1911 beside the Bíblia Livre, named as the shipped file is.
QString Almeida1911(const QString &pasta)
{
    const QString destino = pasta + u"/ALMEIDA1911.BBL"_s;
    if (!QFile::exists(destino)) {
        EscritorBiblia escritor(destino);
        for (const VersiculoImportado &versiculo : biblia_teste::LerTsv(dados_teste::Texto(u"biblia-alm1911.tsv"_s)))
            escritor.Acrescentar(versiculo);
        escritor.DefinirInformacao(u"Nome"_s, u"Almeida 1911"_s);
        escritor.Concluir();
    }
    return destino;
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

struct Bancada {
    ConfiguracaoNula config;
    EstadoPrograma estado;
    BancoBiblia banco;
    MensagensMemoria mensagens;
    AndamentoQt andamento;
    AreaTransferenciaMemoria clipboard;
    Relogio relogio;
    DialogoNulo dialogo;
    ServicosJanelas servicos{config, estado, banco, mensagens, andamento, clipboard, relogio, dialogo, {}};
    std::unique_ptr<QLTR> janela;

    explicit Bancada(const QString &biblia)
    {
        estado.OpcoesPesquisa.Arquivo = biblia;
        estado.OpcoesPesquisa.Referencia = 5;
        janela = std::make_unique<QLTR>(servicos, [] {});
        janela->Carregar();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        janela->DefineOpções();
    }

    // The longest wait between two ticks of a 1 ms timer in the last search, in seconds.
    double ultimaLacuna = 0;

    // One search from the button until it has ended, in seconds; palavras empty means no marking.
    double Pesquisar(const QString &palavras, qint16 ignorarAcentos = 0, const QString &referencia = u"Bíblia"_s)
    {
        estado.OpcoesPesquisa.MarcarPalavras = palavras.isEmpty() ? 0 : 1;
        estado.OpcoesPesquisa.IgnorarAcentos = ignorarAcentos;
        janela->CaixaReferencia()->setEditText(referencia);
        janela->CaixaPalavras()->setEditText(palavras);
        QElapsedTimer tempo;
        QElapsedTimer turno;
        qint64 lacuna = 0;
        QTimer batida;
        batida.setTimerType(Qt::PreciseTimer);
        batida.setInterval(1);
        QObject::connect(&batida, &QTimer::timeout, [&] {
            lacuna = std::max(lacuna, turno.nsecsElapsed());
            turno.restart();
        });
        batida.start();
        tempo.start();
        turno.start();
        janela->Pesquisar();
        Esperar();
        const double total = tempo.nsecsElapsed() / 1e9;
        ultimaLacuna = std::max(lacuna, turno.nsecsElapsed()) / 1e9;
        return total;
    }

    void Esperar()
    {
        while (janela->Pesquisando())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Enter in the reference box to the verses on the clipboard, in seconds.
    double EnterAteClipboard(const QString &referencia)
    {
        estado.OpcoesPesquisa.MarcarPalavras = 0;
        janela->CaixaReferencia()->setEditText(referencia);
        janela->CaixaPalavras()->setEditText(QString());
        const int antes = clipboard.Escritas;
        QElapsedTimer tempo;
        tempo.start();
        janela->Pesquisar();
        while (clipboard.Escritas == antes)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double total = tempo.nsecsElapsed() / 1e9;
        Esperar();
        return total;
    }

    // Checks the Bible of the library at `caminho` in «Comparar com:», or unchecks them all.
    void Comparar(const QString &caminho)
    {
        for (QAction *acao : janela->MenuComparar()->actions())
            acao->setChecked(acao->data().toString() == caminho);
    }

    // Posts Esc from another thread after `atraso` seconds; the time from the post to the
    // search's return, in seconds (negative when the search ended before the key came).
    double CancelarApos(const QString &palavras, double atraso)
    {
        std::atomic<Relogio_::time_point::rep> postado{0};
        QLineEdit *alvo = janela->CaixaReferencia()->lineEdit();
        // Made here: a key event looks up the keyboard device, which belongs to this thread.
        auto *esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        std::thread tecla([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(atraso));
            postado = Relogio_::now().time_since_epoch().count();
            QCoreApplication::postEvent(alvo, esc);
        });
        Pesquisar(palavras);   // (returns when the search has ended)
        const auto fim = Relogio_::now();
        tecla.join();
        if (estado.PesquisaCancelada == 0) {
            QCoreApplication::processEvents();   // the key came after the end: let it go by
            estado.PesquisaCancelada = 0;
            return -1;
        }
        const Relogio_::time_point quando{Relogio_::duration(postado.load())};
        return std::chrono::duration<double>(fim - quando).count();
    }
};

// setPlainText of a text into a shown QPlainTextEdit, until the screen's part is laid out.
double MedirSetPlainText(const QString &texto)
{
    QPlainTextEdit editor;
    editor.resize(600, 400);
    editor.show();
    QElapsedTimer tempo;
    tempo.start();
    editor.setPlainText(texto);
    editor.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    return tempo.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    bool semBase = false;   // for profiling the runs
    bool semEsc = false;    // (the window that searched on the window's thread crashed under a posted Esc)
    bool paralelo = false;  // Bibles side by side (a window that has them)
    for (int i = 2; i < argc; ++i) {
        semBase = semBase || QByteArray(argv[i]) == "--sem-base";
        semEsc = semEsc || QByteArray(argv[i]) == "--sem-esc";
        paralelo = paralelo || QByteArray(argv[i]) == "--paralelo";
    }
    QTextStream saida(stdout);

    const QString pasta = QDir::tempPath() + u"/quiltora-bench"_s;
    QDir().mkpath(pasta);
    const QString biblia = biblia_teste::BibliaLivre(pasta);

    Bancada bancada(biblia);
    if (paralelo) {
        const QString almeida = Almeida1911(pasta);
        bancada.janela->ListarBiblias = [pasta] { return BibliotecaBiblias(QStringList{pasta}).Listar(); };
        bancada.janela->AtualizarBiblioteca();
        std::vector<double> rm8, rm8Par, inteiraPar, lacunaPar, escPar;
        for (int i = 0; i < rodadas; ++i) {
            bancada.Comparar(QString());
            rm8.push_back(bancada.Pesquisar(QString(), 0, u"Rm 8"_s));
            bancada.Comparar(almeida);
            rm8Par.push_back(bancada.Pesquisar(QString(), 0, u"Rm 8"_s));
            inteiraPar.push_back(bancada.Pesquisar(u"e"_s));
            lacunaPar.push_back(bancada.ultimaLacuna);
        }
        QRandomGenerator sorteio(11);
        for (int tentativa = 0; tentativa < rodadas * 6 && int(escPar.size()) < rodadas; ++tentativa) {
            const double t = bancada.CancelarApos(u"e"_s, sorteio.generateDouble() * Mediana(inteiraPar));
            if (t >= 0)
                escPar.push_back(t);
        }
        bancada.Comparar(QString());
        const double um = Mediana(rm8);
        const double dois = Mediana(rm8Par);
        saida << "| medida | mediana (s) | razão |\n|---|---|---|\n";
        saida << "| «Rm 8», Bíblia Livre só | " << QString::number(um, 'f', 4) << " | 1.0 |\n";
        saida << "| «Rm 8», Bíblia Livre e Almeida 1911 lado a lado | " << QString::number(dois, 'f', 4) << " | "
              << QString::number(dois / um, 'f', 2) << " |\n";
        saida << "| «Bíblia» + «e» lado a lado (máx. " << QString::number(*std::max_element(inteiraPar.begin(), inteiraPar.end()), 'f', 3)
              << " s) | " << QString::number(Mediana(inteiraPar), 'f', 3) << " | |\n";
        saida << "| maior espera do laço de eventos, «Bíblia» + «e» lado a lado (máx. "
              << QString::number(*std::max_element(lacunaPar.begin(), lacunaPar.end()) * 1000, 'f', 1) << " ms) | "
              << QString::number(Mediana(lacunaPar) * 1000, 'f', 1) << " ms | |\n";
        if (escPar.empty())
            saida << "| Esc até o fim da pesquisa lado a lado | (a pesquisa terminou antes) | |\n";
        else
            saida << "| Esc até o fim da pesquisa lado a lado (" << escPar.size() << " vezes, máx. "
                  << QString::number(*std::max_element(escPar.begin(), escPar.end()) * 1000, 'f', 1) << " ms) | "
                  << QString::number(Mediana(escPar) * 1000, 'f', 1) << " ms | |\n";
        saida.flush();
        return 0;
    }
    // The text the search puts in the window, for the baseline.
    const QString texto = [&] {
        bancada.Pesquisar(QString());
        return bancada.janela->Resultado().Existente()->Controle().Texto();
    }();
    saida << "texto do resultado: " << texto.size() << " caracteres\n";
    // The same text cut into paragraphs at blanks, as the result control hands it to the widget.
    QString emParagrafos = texto;
    for (qsizetype i = 0, coluna = 0; i < emParagrafos.size(); ++i, ++coluna)
        if (emParagrafos[i] == u' ' && coluna >= ControleResultadoQt::LIMITE_PARAGRAFO) {
            emParagrafos[i] = QChar::ParagraphSeparator;
            coluna = 0;
        }

    std::vector<double> base, baseParagrafos, inteira, marcada, marcadaE, escInteira, escMarcada, escMarcadaE;
    std::vector<double> coracaoComAcentos, coracaoSemAcentos;
    int marcasCoracao[2] = {0, 0};
    std::vector<double> copiaComCores, htmlE;
    std::vector<double> lacunaInteira, lacunaMarcada, lacunaMarcadaE, joao;
    std::vector<double> comEstatisticas, desenhoGrafico;
    std::size_t barras = 0;
    int marcas = 0;
    int marcasE = 0;
    for (int i = 0; i < rodadas; ++i) {
        if (!semBase) {
            base.push_back(MedirSetPlainText(texto));
            baseParagrafos.push_back(MedirSetPlainText(emParagrafos));
        }
        joao.push_back(bancada.EnterAteClipboard(u"Jo 3:16"_s));
        inteira.push_back(bancada.Pesquisar(QString()));
        lacunaInteira.push_back(bancada.ultimaLacuna);
        marcada.push_back(bancada.Pesquisar(u"Deus"_s));
        lacunaMarcada.push_back(bancada.ultimaLacuna);
        marcas = int(bancada.janela->Resultado().Existente()->Controle().Texto().count(u"Deus"_s, Qt::CaseInsensitive));
        marcadaE.push_back(bancada.Pesquisar(u"e"_s));
        lacunaMarcadaE.push_back(bancada.ultimaLacuna);
        marcasE = int(bancada.janela->Resultado().Existente()->Controle().Texto().count(u"e"_s, Qt::CaseInsensitive));
        VisuRap &resultado = *bancada.janela->Resultado().Existente();
        const QString copiado = resultado.Controle().Texto();
        QGuiApplication::clipboard()->setText(copiado);
        QElapsedTimer tempo;
        tempo.start();
        resultado.OferecerCores(copiado);
        copiaComCores.push_back(tempo.nsecsElapsed() / 1e9);
        tempo.restart();
        const QString html = resultado.Controle().Marcas()->Html(copiado, 0);
        htmlE.push_back(tempo.nsecsElapsed() / 1e9);
        Q_UNUSED(html);
        // «coração» with accents respected against «coracao» with them ignored: the same verses
        // and the same words marked, once through each way of comparing.
        coracaoComAcentos.push_back(bancada.Pesquisar(u"coração"_s, 0));
        marcasCoracao[0] = int(bancada.janela->Resultado().Existente()->Controle().Texto().count(u"coração"_s, Qt::CaseInsensitive));
        coracaoSemAcentos.push_back(bancada.Pesquisar(u"coracao"_s, 1));
        // The chart: the search with the statistics, then every bar drawn once.
        bancada.estado.OpcoesPesquisa.Estatisticas = 1;
        comEstatisticas.push_back(bancada.Pesquisar(u"Deus"_s));
        bancada.estado.OpcoesPesquisa.Estatisticas = 0;
        {
            GraficoLivros *grafico = bancada.janela->Resultado().Existente()->Grafico();
            barras = grafico->Contagens().size();
            QElapsedTimer desenho;
            desenho.start();
            QImage imagem(grafico->size().expandedTo(grafico->sizeHint()), QImage::Format_ARGB32_Premultiplied);
            grafico->render(&imagem);
            desenhoGrafico.push_back(desenho.nsecsElapsed() / 1e9);
        }
        marcasCoracao[1] = int(bancada.janela->Resultado().Existente()->Controle().Texto().count(u"coração"_s, Qt::CaseInsensitive));
    }
    // Esc at a moment drawn evenly over the run's usual length; a key that comes after the end
    // is drawn again.
    QRandomGenerator sorteio(7);
    const auto medirEsc = [&](const QString &palavras, double duracao, std::vector<double> &tempos) {
        for (int tentativa = 0; tentativa < rodadas * 6 && int(tempos.size()) < rodadas; ++tentativa) {
            const double t = bancada.CancelarApos(palavras, sorteio.generateDouble() * duracao);
            if (t >= 0)
                tempos.push_back(t);
        }
    };
    if (!semEsc) {
        medirEsc(QString(), Mediana(inteira), escInteira);
        medirEsc(u"Deus"_s, Mediana(marcada), escMarcada);
        medirEsc(u"e"_s, Mediana(marcadaE), escMarcadaE);
    }
    const double bInteira = Mediana(inteira);
    const double bMarcada = Mediana(marcada);
    const double bMarcadaE = Mediana(marcadaE);

    const double b = base.empty() ? 1.0 : Mediana(base);
    saida << "rodadas: " << rodadas << ", ocorrências marcadas: «Deus» " << marcas << ", «e» " << marcasE << "\n\n";
    saida << "| medida | mediana (s) | razão à base |\n|---|---|---|\n";
    saida << "| base: QPlainTextEdit::setPlainText do mesmo texto | " << QString::number(b, 'f', 3) << " | 1.0 |\n";
    if (!baseParagrafos.empty()) {
        const double p = Mediana(baseParagrafos);
        saida << "| base: o mesmo, em parágrafos de até " << ControleResultadoQt::LIMITE_PARAGRAFO << " caracteres | "
              << QString::number(p, 'f', 3) << " | " << QString::number(p / b, 'f', 2) << " |\n";
    }
    saida << "| «Bíblia», estilo 5, na janela de resultado | " << QString::number(bInteira, 'f', 3) << " | "
          << QString::number(bInteira / b, 'f', 2) << " |\n";
    saida << "| «Bíblia» + «Deus», marcando | " << QString::number(bMarcada, 'f', 3) << " | "
          << QString::number(bMarcada / b, 'f', 2) << " |\n";
    saida << "| «Bíblia» + «e», marcando (quase a Bíblia toda) | " << QString::number(bMarcadaE, 'f', 3) << " | "
          << QString::number(bMarcadaE / b, 'f', 2) << " |\n";
    const double cCom = Mediana(coracaoComAcentos);
    const double cSem = Mediana(coracaoSemAcentos);
    saida << "| «Bíblia» + «coração», marcando, acentos contam (" << marcasCoracao[0] << " no texto) | "
          << QString::number(cCom, 'f', 3) << " | " << QString::number(cCom / b, 'f', 2) << " |\n";
    saida << "| «Bíblia» + «coracao», marcando, Ignorar Acentos (" << marcasCoracao[1] << " no texto) | "
          << QString::number(cSem, 'f', 3) << " | " << QString::number(cSem / b, 'f', 2) << " (" << QString::number(cSem / cCom, 'f', 2)
          << "× «coração») |\n";
    const double bEstatisticas = Mediana(comEstatisticas);
    const double bGrafico = Mediana(desenhoGrafico);
    saida << "| «Bíblia» + «Deus», marcando, com estatísticas e gráfico por livro | " << QString::number(bEstatisticas, 'f', 3)
          << " | " << QString::number(bEstatisticas / b, 'f', 2) << " |\n";
    saida << "| gráfico por livro: as " << barras << " barras desenhadas | " << QString::number(bGrafico, 'f', 4) << " | "
          << QString::number(bGrafico / b, 'f', 3) << " (" << QString::number(100.0 * bGrafico / bEstatisticas, 'f', 2)
          << " % da pesquisa) |\n";
    const double bCopia = Mediana(copiaComCores);
    const double bHtml = Mediana(htmlE);
    saida << "| cópia com cores: o resultado «e» de novo na área de transferência, com HTML | " << QString::number(bCopia, 'f', 4)
          << " | " << QString::number(bCopia / b, 'f', 3) << " |\n";
    saida << "| colar como HTML o resultado «e» marcado (só quando outro programa pede) | " << QString::number(bHtml, 'f', 3)
          << " | " << QString::number(bHtml / b, 'f', 2) << " |\n";
    const auto escLinha = [&](const char *nome, const std::vector<double> &v) {
        if (v.empty()) {
            saida << "| " << nome << " | (a pesquisa terminou antes) | |\n";
            return;
        }
 saida << "| " << nome << " (" << v.size() << " vezes, máx. " << QString::number(*std::max_element(v.begin(), v.end()) * 1000, 'f', 1)
              << " ms) | " << QString::number(Mediana(v) * 1000, 'f', 1) << " ms | |\n";
    };
    const auto msLinha = [&](const char *nome, const std::vector<double> &v) {
        saida << "| " << nome << " (máx. " << QString::number(*std::max_element(v.begin(), v.end()) * 1000, 'f', 1) << " ms) | "
              << QString::number(Mediana(v) * 1000, 'f', 1) << " ms | |\n";
    };
    msLinha("Enter até «Jo 3:16» na área de transferência", joao);
    msLinha("maior espera do laço de eventos, «Bíblia»", lacunaInteira);
    msLinha("maior espera do laço de eventos, «Bíblia» + «Deus»", lacunaMarcada);
    msLinha("maior espera do laço de eventos, «Bíblia» + «e»", lacunaMarcadaE);
    escLinha("Esc até o fim da pesquisa, transferindo", escInteira);
    escLinha("Esc até o fim da pesquisa «Deus», marcando", escMarcada);
    escLinha("Esc até o fim da pesquisa «e», marcando", escMarcadaE);
    return 0;
}
