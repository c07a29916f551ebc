// Startup with windows.
#include "janelas/inicio.h"

#include "nucleo/biblia_padrao.h"
#include "nucleo/configuracoes.h"
#include "nucleo/preferencias.h"
#include "referencia/utilitarios_texto.h"
#include "pesquisa/pesquisa_rapida.h"
#include "janelas/acoes_resultado.h"
#include "janelas/area_transferencia_qt.h"
#include "janelas/associacao.h"
#include "janelas/icones.h"
#include "janelas/janelas_comuns.h"
#include "janelas/mensagens_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QTranslator>

using namespace Qt::StringLiterals;

QString JuntarArgumentos(const QStringList &argumentos)
{
    return argumentos.join(u' ');
}

Rota EscolherRota(const QString &argumento)
{
    if (argumento.isEmpty())
        return Rota::Janela;
    if (argumento.contains(u'@'))
        return Rota::PesquisaUnica;
    // «quiltora 'Rm 8:28'»: what is no file is a reference, never a Bible path to remember.
    return QFileInfo(argumento).isFile() ? Rota::Arquivo : Rota::PesquisaUnica;
}

void GravarPerfil(Configuracao &configuracao, const QString &programa)
{
    IgnorarFalha([&] { configuracao.Gravar(u"Quiltora"_s, u"Programa"_s, programa); });
    IgnorarFalha([&] { configuracao.Salvar(); });
}

void ExecutarPesquisaUnica(ServicosJanelas &servicos, const QString &argumento)
{
    EstadoPrograma &estado = servicos.Estado;
    IgnorarFalha([&] { LerOpcoes(servicos.Config, estado); });
    const QString referencia = Campo(argumento, u"@", 1);
    // Without «@» the whole text is the reference (Campo would repeat it as the words).
    const QString palavras = argumento.contains(u'@') ? Campo(argumento, u"@", 2) : QString();
    // Nothing stored yet: the Bible that ships, as the main window and --imprimir use (and, like
    // --imprimir, without storing it).
    const QString guardado = estado.OpcoesPesquisa.Arquivo;
    if (estado.OpcoesPesquisa.Arquivo.isEmpty())
        estado.OpcoesPesquisa.Arquivo = CaminhoBibliaPadrao();
    IgnorarFalha([&] { servicos.Banco.Abrir(estado.OpcoesPesquisa.Arquivo); });

    AcessoResultado resultado(servicos.Config, nullptr);
    VisuRap &janela = resultado.Janela();
    janela.Acoes().DefinirReferencia(Aparar(referencia));
    const OrigemResultado origem{referencia, palavras, estado};
    janela.DefinirOrigem(origem);
    // No main window here to run a chapter view: the window reads as it is.
    janela.BarraFerramentas()->hide();
    ContextoPesquisa contexto = servicos.Contexto();
    PesquisaRapida(contexto, janela.Controle(), estado.OpcoesPesquisa, referencia, palavras, -1);
    janela.DefinirEstrutura(EstruturaDoResultado(servicos.Banco, servicos.Tempo, origem, janela.Controle().Texto()));
    janela.OferecerCores(estado.UltimoTextoClipboard);
    janela.MostrarModal();
    estado.OpcoesPesquisa.Arquivo = guardado;
    IgnorarFalha([&] { GravarOpcoes(servicos.Config, estado); });
    IgnorarFalha([&] { servicos.Config.Salvar(); });
}

std::unique_ptr<QLTR> AbrirJanelaPrincipal(ServicosJanelas &servicos, const QString &argumento,
                                           std::function<void()> encerrar)
{
    EstadoPrograma &estado = servicos.Estado;
    Opcoes &opcoes = estado.OpcoesPesquisa;
    bool falhou = false;
    try {
        LerOpcoes(servicos.Config, estado);
    } catch (const ErroNumerado &) {
        falhou = true;
    }
    if (opcoes.Arquivo.isEmpty())
        opcoes.Arquivo = CaminhoBibliaPadrao();
    bool abriuArgumento = false;
    if (!argumento.isEmpty()) {
        // As given (no trimming, quotation marks stay), and kept only if it opens as a Bible: a
        // file that is none must not become the Bible of every later search.
        try {
            servicos.Banco.Abrir(argumento);
            opcoes.Arquivo = argumento;
            abriuArgumento = true;
        } catch (const ErroNumerado &erro) {
            servicos.Avisos.Erro(u"«%1» não é um arquivo da Bíblia que o Quiltora consiga abrir (%2). Fica a Bíblia de "
                                 "antes: %3"_s.arg(argumento, DescricaoErro(erro.Numero), opcoes.Arquivo),
                                 u"Quiltora"_s);
        }
    }
    if (!abriuArgumento) {
        try {
            servicos.Banco.Abrir(opcoes.Arquivo);
        } catch (const ErroNumerado &) {
            falhou = true;
        }
    }
    if (falhou && argumento.isEmpty())
        servicos.Avisos.Informacao(QString::fromUtf16(MENSAGEM_INICIO), u"Quiltora"_s);

    auto janela = std::make_unique<QLTR>(servicos, std::move(encerrar));
    janela->Carregar();
    return janela;
}

namespace {

void CarregarTraducao(QApplication &aplicacao, QTranslator &traducao)
{
    if (traducao.load(u"qtbase_pt_BR"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplicacao.installTranslator(&traducao);
}

} // namespace

int ExecutarComJanelas(int &argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(u"Quiltora"_s);
    QGuiApplication::setDesktopFileName(u"quiltora"_s);
    QApplication::setWindowIcon(IconePrograma());
    aplicacao.setQuitOnLastWindowClosed(false);   // the main window's close ends the program
    QTranslator traducao;
    CarregarTraducao(aplicacao, traducao);

    EstadoPrograma estado;
    // The settings file is read here, once; the windows save into it when they must.
    ConfiguracaoQt arquivoConfiguracao;
    Preferencias configuracao(arquivoConfiguracao);
    GravarPerfil(configuracao, QDir(QCoreApplication::applicationDirPath()).filePath(u"quiltora"_s));
    BancoBiblia banco;
    MensagensQt mensagens;
    AndamentoQt andamento;
    AreaTransferenciaQt clipboard;
    Relogio relogio;
    DialogoArquivoQt dialogo;
    ServicosJanelas servicos{configuracao, estado, banco, mensagens, andamento, clipboard, relogio, dialogo,
                             [] { RegistrarExtensão(); }};

    // Qt has taken its own options (-platform, -style ...) out of the list by now.
    const QString argumento = JuntarArgumentos(QCoreApplication::arguments().mid(1));
    const Rota rota = EscolherRota(argumento);
    if (rota == Rota::PesquisaUnica) {
        ExecutarPesquisaUnica(servicos, argumento);
        return 0;
    }
    const auto janela = AbrirJanelaPrincipal(servicos, rota == Rota::Arquivo ? argumento : QString(),
                                             [] { QCoreApplication::exit(0); });
    return aplicacao.exec();
}

int QuiltoraExecutarComJanelas(int *argc, char **argv)
{
    return ExecutarComJanelas(*argc, argv);
}
