// Headless command line. --imprimir runs the quick search (or, with --estatisticas 1, the full
// search with its count line and statistics block) over the stored options with the given ones
// on top, prints the result text (the quick search's as it is made) and writes no setting.
#include "linha_comando/linha_comando.h"

#include "linha_comando/saida_impressao.h"
#include "nucleo/biblia_padrao.h"
#include "nucleo/configuracoes.h"
#include "nucleo/preferencias.h"
#include "nucleo/erros.h"
#include "importacao/importacao.h"
#include "referencia/utilitarios_texto.h"
#include "pesquisa/pesquisa_rapida.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/execucao.h"
#include "pesquisa/servicos_sem_janela.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Messages go to standard error; the worst one decides the exit status.
class MensagensTerminal : public Mensagens {
public:
    explicit MensagensTerminal(QTextStream &erros) : m_erros(erros) {}
    void Aviso(const QString &texto, const QString &) override { Escrever(texto, ImpressaoNadaEncontrado); }
    void Erro(const QString &texto, const QString &) override { Escrever(texto, ImpressaoErroNumerado); }
    void Informacao(const QString &texto, const QString &) override { Escrever(texto, ImpressaoConcluida); }
    int Status() const { return m_status; }

private:
    void Escrever(QString texto, int status)
    {
        m_erros << texto.replace(u"\r\n"_s, u"\n"_s) << '\n';
        m_erros.flush();
        m_status = qMax(m_status, status);
    }
    QTextStream &m_erros;
    int m_status = ImpressaoConcluida;
};

struct OpcaoNumerica {
    const char16_t *nome;
    qint16 Opcoes::*campo;
    int maximo;
};

const OpcaoNumerica OPCOES_NUMERICAS[] = {
    {u"--referencia", &Opcoes::Referencia, 6}, {u"--aspas", &Opcoes::Aspas, 4},
    {u"--quebra-linha", &Opcoes::QuebraLinha, 1}, {u"--minuciosa", &Opcoes::Minuciosa, 1},
    {u"--multipla", &Opcoes::Multipla, 1}, {u"--estatisticas", &Opcoes::Estatisticas, 1},
    {u"--catolica", &Opcoes::Catolica, 1},
    {u"--ignorar-acentos", &Opcoes::IgnorarAcentos, 1},
    {u"--ordem-digitada", &Opcoes::OrdemDigitada, 1},
};

struct PedidoImpressao {
    QStringList textos;
    std::optional<QString> biblia;
    QList<std::pair<qint16 Opcoes::*, qint16>> opcoes;
};

int UsoIncorreto(QTextStream &erros, const QString &motivo)
{
    erros << "quiltora: " << motivo << "\n"
          << "Uso: quiltora --imprimir 'REFERÊNCIA@PALAVRAS' [--biblia ARQUIVO] [--referencia 0-6] [--aspas 0-4]\n"
          << "                [--quebra-linha 0|1] [--minuciosa 0|1] [--multipla 0|1] [--estatisticas 0|1]\n"
          << "                [--catolica 0|1|auto]\n"
          << "                [--ignorar-acentos 0|1] [--ordem-digitada 0|1]\n"
          << "Veja: quiltora --help\n";
    erros.flush();
    return ImpressaoUsoIncorreto;
}

// Reads the arguments after --imprimir; nullopt after reporting a usage error.
std::optional<PedidoImpressao> LerPedido(const QStringList &argumentos, QTextStream &erros, int &status)
{
    PedidoImpressao pedido;
    bool soTextos = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        QString argumento = argumentos[i];
        if (soTextos || !argumento.startsWith(u"--"_s)) {
            pedido.textos << argumento;
            continue;
        }
        if (argumento == u"--"_s) {
            soTextos = true;
            continue;
        }
        QString valor;
        const qsizetype igual = argumento.indexOf(u'=');
        if (igual > 0) {
            valor = argumento.sliced(igual + 1);
            argumento.truncate(igual);
        } else if (i + 1 < argumentos.size()) {
            valor = argumentos[++i];
        } else {
            status = UsoIncorreto(erros, u"falta o valor de %1."_s.arg(argumento));
            return std::nullopt;
        }
        if (argumento == u"--biblia"_s) {
            pedido.biblia = valor;
            continue;
        }
        if (argumento == u"--catolica"_s && valor == u"auto"_s) {
            pedido.opcoes.append({&Opcoes::Catolica, qint16(2)});
            continue;
        }
        const OpcaoNumerica *opcao = nullptr;
        for (const OpcaoNumerica &candidata : OPCOES_NUMERICAS)
            if (argumento == QStringView(candidata.nome))
                opcao = &candidata;
        if (!opcao) {
            status = UsoIncorreto(erros, u"opção desconhecida: %1."_s.arg(argumento));
            return std::nullopt;
        }
        bool ok = false;
        const int numero = valor.toInt(&ok);
        if (!ok || numero < 0 || numero > opcao->maximo) {
            const QString validos = opcao->campo == &Opcoes::Catolica ? u"use 0, 1 ou auto"_s
                                                                       : u"use de 0 a %1"_s.arg(opcao->maximo);
            status = UsoIncorreto(erros, u"valor inválido para %1: «%2» (%3)."_s.arg(argumento, valor, validos));
            return std::nullopt;
        }
        pedido.opcoes.append({opcao->campo, qint16(numero)});
    }
    if (pedido.textos.isEmpty()) {
        status = UsoIncorreto(erros, u"falta o texto da pesquisa («REFERÊNCIA@PALAVRAS»)."_s);
        return std::nullopt;
    }
    return pedido;
}

} // namespace

QString TextoAjudaLinhaComando()
{
    return u"Uso:\n"
           u"  quiltora                         abre a janela do programa\n"
           u"  quiltora ARQUIVO.BBL             abre a janela com esse arquivo da Bíblia\n"
           u"  quiltora 'REFERÊNCIA@PALAVRAS'   pesquisa uma vez, mostra o resultado numa janela e o copia\n"
           u"  quiltora --imprimir 'REFERÊNCIA@PALAVRAS' [opções]\n"
           u"                                   pesquisa uma vez e escreve o resultado na saída padrão\n"
           u"  quiltora --importar ORIGEM DESTINO.BBL [--substituir]\n"
           u"                                   cria um arquivo da Bíblia a partir de TSV, CSV, OSIS, Zefania,\n"
           u"                                   Access ou de um módulo SWORD instalado (sword:NOME);\n"
           u"                                   --salmos hebraica|grega e --titulos-dos-salmos\n"
           u"                                   contados|nao-contados dizem como ORIGEM numera os salmos\n"
           u"  quiltora --help | --version\n"
           u"\n"
           u"A pesquisa: o texto antes do primeiro «@» é a referência e o texto depois dele são as\n"
           u"palavras a procurar, separadas por «;». Sem «@», o texto todo é a referência.\n"
           u"Exemplos: 'Jo 3:16'   '1 Jo 2; Sl 23'   'Gn 1:1-5,7'   'NT@amor;fé'   '@graça'\n"
           u"\n"
           u"Opções de --imprimir (sem elas valem as opções gravadas pelo programa):\n"
           u"  --biblia ARQUIVO        arquivo da Bíblia a usar (sem ela: o arquivo lembrado, ou BIBLIA.BBL)\n"
           u"  --referencia 0-6        0 só referência, 1 sem referência, 2 referência geral,\n"
           u"                          3 referência no final, 4 capítulo e versículos,\n"
           u"                          5 versículo a versículo (antes), 6 versículo a versículo (depois)\n"
           u"  --aspas 0-4             0 nenhuma, 1 \"normais\", 2 “inglesas”, 3 (parênteses), 4 [colchetes]\n"
           u"  --quebra-linha 0|1      um versículo por linha\n"
           u"  --minuciosa 0|1         acha as palavras também dentro de outras palavras\n"
           u"  --multipla 0|1          basta uma das palavras (em vez de todas no mesmo versículo)\n"
           u"  --ignorar-acentos 0|1   1: «coracao» acha «coração» e «fe» acha «fé» (o padrão);\n"
           u"                          0: os acentos contam («e» não acha «é»)\n"
           u"  --estatisticas 1        pesquisa completa, com a contagem e o bloco de estatísticas\n"
           u"  --catolica 0|1|auto     notação católica: 1: «Jo 3,16» é capítulo 3, versículo 16, e «.» separa\n"
           u"                          versículos («Ex 3,1-8.13-15»); 0: a vírgula separa capítulos; auto (o\n"
           u"                          padrão): cada referência é lida pelo que mostra («Rm 14,7-9» é católica,\n"
           u"                          «Gn 1:1-5,7» não), e a leitura de uma ambígua («Mt 5,7») é dita na saída\n"
           u"                          de erros\n"
           u"  --ordem-digitada 0|1    1: as referências de uma lista vêm na ordem digitada («Rm 5:8; Jo 3:16»,\n"
           u"                          o padrão); 0: na ordem da Bíblia\n"
           u"\n"
           u"Saída: 0 quando encontra versículos; 1 quando nenhum versículo é encontrado; 2 para um erro\n"
           u"numerado (referência que não forma uma consulta válida, nenhuma Bíblia aberta); 64 para\n"
           u"opções erradas. --imprimir não grava nenhuma configuração.\n"_s;
}

int ExecutarSemJanela(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    const QString rota = argumentos.value(0);
    if (rota == u"--imprimir"_s)
        return ExecutarImpressao(argumentos.mid(1), saida, erros);
    if (rota == u"--importar"_s)
        return ExecutarImportacao(argumentos.mid(1), saida, erros);
    saida << TextoAjudaLinhaComando();
    saida.flush();
    return 0;
}

int QuiltoraExecutarSemJanela(int *argc, char **argv)
{
    QStringList argumentos;
    for (int i = 1; i < *argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    QCoreApplication aplicacao(*argc, argv);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    return ExecutarSemJanela(argumentos, saida, erros);
}

int ExecutarImpressao(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    int status = ImpressaoConcluida;
    const std::optional<PedidoImpressao> pedido = LerPedido(argumentos, erros, status);
    if (!pedido)
        return status;

    EstadoPrograma estado;
    // One read of the settings file; nothing is ever saved from here.
    ConfiguracaoQt arquivoConfiguracao;
    Preferencias configuracao(arquivoConfiguracao);
    try {
        LerOpcoes(configuracao, estado);
    } catch (const ErroNumerado &) {
        // A stored value that is no number stops the reading there; the rest keep their defaults.
    }
    Opcoes &opcoes = estado.OpcoesPesquisa;
    for (const auto &[campo, valor] : pedido->opcoes)
        opcoes.*campo = valor;
    if (pedido->biblia)
        opcoes.Arquivo = *pedido->biblia;
    else if (opcoes.Arquivo.isEmpty())
        opcoes.Arquivo = CaminhoBibliaPadrao();

    BancoBiblia banco;
    MensagensTerminal mensagens(erros);
    try {
        banco.Abrir(opcoes.Arquivo);
    } catch (const ErroNumerado &erro) {
        erros << "quiltora: " << opcoes.Arquivo << ": " << DescricaoErro(erro.Numero) << "\n";
    }
    AndamentoSemJanela andamento;
    AreaTransferenciaSemJanela clipboard;
    Relogio relogio;
    ContextoPesquisa contexto{estado, banco, mensagens, andamento, clipboard, relogio};
    ControleResultadoSaida saidaResultado(saida);

    const QString texto = pedido->textos.join(u' ');
    const QString referencia = Campo(texto, u"@", 1);
    const QString palavras = texto.contains(u'@') ? Campo(texto, u"@", 2) : QString();
    if (opcoes.Estatisticas != 0) {
        // Marking, counting and the statistics read the whole text back: it is gathered first.
        ControleResultadoMemoria controle;
        opcoes.RefazerConsulta = -1;
        ExecutarPesquisa(contexto, controle, opcoes, Aparar(referencia), Aparar(palavras), 0);
        saidaResultado.Acrescentar(controle.Texto());
    } else {
        // The quick search only appends: the text goes out as it is made. The words trimmed as the
        // main window trims its box (the reference is shown as typed).
        PesquisaRapida(contexto, saidaResultado, opcoes, referencia, Aparar(palavras), 0);
    }

    const bool algumTexto = saidaResultado.Concluir();
    if (!estado.NotaDaLeitura.isEmpty())
        erros << "quiltora: " << estado.NotaDaLeitura << "\n";
    if (mensagens.Status() != ImpressaoConcluida)
        return mensagens.Status();
    return algumTexto ? ImpressaoConcluida : ImpressaoNadaEncontrado;
}
