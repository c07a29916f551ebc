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
#include "banco/biblioteca.h"
#include "pesquisa/formatador.h"
#include "pesquisa/paralelo.h"
#include "referencia/utilitarios_texto.h"
#include "pesquisa/pesquisa_rapida.h"
#include "pesquisa/controle_memoria.h"
#include "pesquisa/execucao.h"
#include "pesquisa/servicos_sem_janela.h"
#include "documentos/texto_documento.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <memory>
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

// Bibles printed side by side at most.
constexpr qsizetype MAXIMO_BIBLIAS = 4;

struct PedidoImpressao {
    QStringList textos;
    QStringList biblias;   // as given: names or paths, in order
    QList<std::pair<qint16 Opcoes::*, qint16>> opcoes;
};

int UsoIncorreto(QTextStream &erros, const QString &motivo)
{
    erros << "quiltora: " << motivo << "\n"
          << "Uso: quiltora --imprimir 'REFERÊNCIA@PALAVRAS' [--biblia NOME|ARQUIVO]... [--referencia 0-6] [--aspas 0-4]\n"
          << "                [--quebra-linha 0|1] [--minuciosa 0|1] [--multipla 0|1] [--estatisticas 0|1]\n"
          << "                [--catolica 0|1|auto]\n"
          << "                [--ignorar-acentos 0|1] [--ordem-digitada 0|1]\n"
          << "Veja: quiltora --help\n";
    erros.flush();
    return ImpressaoUsoIncorreto;
}

// Reads the arguments after --imprimir (or after --extrair's file, with textoDado: then no text
// comes among them); nullopt after reporting a usage error.
std::optional<PedidoImpressao> LerPedido(const QStringList &argumentos, QTextStream &erros, int &status,
                                         bool textoDado = false)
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
            if (pedido.biblias.size() == MAXIMO_BIBLIAS) {
                status = UsoIncorreto(erros, u"no máximo %1 Bíblias lado a lado (--biblia)."_s.arg(MAXIMO_BIBLIAS));
                return std::nullopt;
            }
            pedido.biblias << valor;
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
    if (textoDado && !pedido.textos.isEmpty()) {
        status = UsoIncorreto(erros, u"argumentos demais: %1"_s.arg(pedido.textos.join(u' ')));
        return std::nullopt;
    }
    if (!textoDado && pedido.textos.isEmpty()) {
        status = UsoIncorreto(erros, u"falta o texto da pesquisa («REFERÊNCIA@PALAVRAS»)."_s);
        return std::nullopt;
    }
    if (pedido.biblias.size() > 1)
        for (const auto &[campo, valor] : std::as_const(pedido.opcoes))
            if (campo == &Opcoes::Estatisticas && valor != 0) {
                status = UsoIncorreto(erros, u"--estatisticas 1 vale para uma Bíblia só, não para várias lado a lado."_s);
                return std::nullopt;
            }
    return pedido;
}

// The reading's notes on standard error, one a line: how a reference was read, what was left
// aside. A long text may leave much aside: the first 20, then how many more.
constexpr qsizetype MAXIMO_NOTAS = 20;
void EscreverNotas(const EstadoPrograma &estado, QTextStream &erros)
{
    const QStringList &notas = estado.NotasDaLeitura;
    for (qsizetype i = 0; i < notas.size() && i < MAXIMO_NOTAS; ++i)
        erros << "quiltora: " << notas[i] << "\n";
    if (notas.size() > MAXIMO_NOTAS)
        erros << "quiltora: … e mais " << notas.size() - MAXIMO_NOTAS << " avisos como estes.\n";
    erros.flush();
}

// --imprimir with several Bibles: the verses side by side, the first Bible answering the words.
int ImprimirEmParalelo(const QString &referencia, const QString &palavras, const QStringList &arquivos,
                       EstadoPrograma &estado, QTextStream &saida, QTextStream &erros)
{
    std::vector<std::unique_ptr<BancoBiblia>> abertos;
    std::vector<BancoBiblia *> bancos;
    for (const QString &arquivo : arquivos) {
        auto banco = std::make_unique<BancoBiblia>();
        try {
            banco->Abrir(arquivo);
        } catch (const ErroNumerado &erro) {
            erros << "quiltora: " << arquivo << ": " << DescricaoErro(erro.Numero) << "\n";
            erros.flush();
            return ImpressaoErroNumerado;
        }
        bancos.push_back(banco.get());
        abertos.push_back(std::move(banco));
    }
    const auto mensagem = [&](const QString &linha) {
        erros << QString(linha).replace(u"\r\n"_s, u"\n"_s) << '\n';
        erros.flush();
    };
    try {
        const ResultadoParalelo resultado =
            PesquisarEmParalelo(bancos, estado.OpcoesPesquisa, estado, referencia, palavras);
        ControleResultadoSaida saidaResultado(saida);
        saidaResultado.Acrescentar(FormatarParalelo(resultado));
        saidaResultado.Concluir();
    } catch (const ErroNumerado &erro) {
        if (erro.Numero == Erros::NenhumRegistro) {
            std::vector<DescricaoBiblia> procuradas;
            for (const BancoBiblia *banco : bancos) {
                procuradas.push_back(DescreverBanco(*banco));
                if (!palavras.isEmpty())
                    break;   // only the first Bible answers the words
            }
            mensagem(MensagemNadaEncontrado(procuradas));
            return ImpressaoNadaEncontrado;
        }
        mensagem(MensagemErroGeral(erro));
        return ImpressaoErroNumerado;
    }
    EscreverNotas(estado, erros);
    return ImpressaoConcluida;
}

// --listar-biblias: name, short name and path of each Bible, tab-separated, one a line.
int ListarBiblias(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    if (!argumentos.isEmpty()) {
        erros << "quiltora: --listar-biblias não leva argumentos: " << argumentos.join(u' ') << "\n"
              << "Uso: quiltora --listar-biblias\n";
        erros.flush();
        return ImpressaoUsoIncorreto;
    }
    for (const DescricaoBiblia &biblia : BibliotecaBiblias().Listar())
        saida << biblia.Nome << '\t' << biblia.Sigla << '\t' << biblia.Caminho << '\n';
    saida.flush();
    return 0;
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
           u"  quiltora --imprimir 'REFERÊNCIA@PALAVRAS' --biblia B1 --biblia B2 [--biblia B3 [--biblia B4]]\n"
           u"                                   as mesmas passagens em até quatro Bíblias, lado a lado\n"
           u"  quiltora --imprimir - [opções]   lê um texto da entrada padrão e escreve os versículos de\n"
           u"                                   todas as referências que ele cita\n"
           u"  quiltora --extrair ARQUIVO [opções]\n"
           u"                                   o mesmo com um documento: texto, ODT, DOCX ou PDF\n"
           u"  quiltora --importar ORIGEM DESTINO.BBL [--substituir]\n"
           u"                                   cria um arquivo da Bíblia a partir de TSV, CSV, OSIS, Zefania,\n"
           u"                                   Access ou de um módulo SWORD instalado (sword:NOME); um\n"
           u"                                   DESTINO sem «/» vai para a pasta das suas Bíblias;\n"
           u"                                   --salmos hebraica|grega e --titulos-dos-salmos\n"
           u"                                   contados|nao-contados dizem como ORIGEM numera os salmos\n"
           u"  quiltora --listar-biblias        lista as Bíblias instaladas e as suas: nome, sigla e arquivo\n"
           u"  quiltora --help | --version\n"
           u"\n"
           u"A pesquisa: o texto antes do primeiro «@» é a referência e o texto depois dele são as\n"
           u"palavras a procurar, separadas por «;». Sem «@», o texto todo é a referência.\n"
           u"Exemplos: 'Jo 3:16'   '1 Jo 2; Sl 23'   'Gn 1:1-5,7'   'NT@amor;fé'   '@graça'\n"
           u"As referências são achadas onde estiverem no texto ('Como diz Romanos 12:2, ...'); o que fica\n"
           u"de fora é dito na saída de erros. Com --imprimir - e --extrair, o texto todo é referências (um\n"
           u"«@» ali é texto), os versículos vêm na ordem citada, cada um uma vez, e os avisos, no máximo 20.\n"
           u"\n"
           u"Opções de --imprimir (sem elas valem as opções gravadas pelo programa):\n"
           u"  --biblia NOME|ARQUIVO   a Bíblia a usar (sem ela: o arquivo lembrado, ou BIBLIA.BBL): o caminho\n"
           u"                          de um arquivo, ou o nome, a sigla ou o nome do arquivo de uma Bíblia de\n"
           u"                          --listar-biblias («livre», «blivre», «almeida1911»), sem distinguir\n"
           u"                          maiúsculas nem acentos. Repetida (até 4 vezes), mostra as Bíblias lado\n"
           u"                          a lado: para cada versículo, a referência e uma linha por Bíblia com a\n"
           u"                          sua sigla; as palavras são procuradas na primeira\n"
           u"  --referencia 0-6        0 só referência, 1 sem referência, 2 referência geral,\n"
           u"                          3 referência no final, 4 capítulo e versículos,\n"
           u"                          5 versículo a versículo (antes), 6 versículo a versículo (depois)\n"
           u"  --aspas 0-4             0 nenhuma, 1 \"normais\", 2 “inglesas”, 3 (parênteses), 4 [colchetes]\n"
           u"  --quebra-linha 0|1      um versículo por linha\n"
           u"  --minuciosa 0|1         acha as palavras também dentro de outras palavras\n"
           u"  --multipla 0|1          basta uma das palavras (em vez de todas no mesmo versículo)\n"
           u"  --ignorar-acentos 0|1   1: «coracao» acha «coração» e «fe» acha «fé» (o padrão);\n"
           u"                          0: os acentos contam («e» não acha «é»)\n"
           u"  --estatisticas 1        pesquisa completa, com a contagem, os versículos e as ocorrências por\n"
           u"                          livro e o bloco de estatísticas (com uma Bíblia só)\n"
           u"  --catolica 0|1|auto     notação católica: 1: «Jo 3,16» é capítulo 3, versículo 16, e «.» separa\n"
           u"                          versículos («Ex 3,1-8.13-15»); 0: a vírgula separa capítulos; auto (o\n"
           u"                          padrão): cada referência é lida pelo que mostra («Rm 14,7-9» é católica,\n"
           u"                          «Gn 1:1-5,7» não), e a leitura de uma ambígua («Mt 5,7») é dita na saída\n"
           u"                          de erros\n"
           u"  --ordem-digitada 0|1    1: as referências de uma lista vêm na ordem digitada («Rm 5:8; Jo 3:16»,\n"
           u"                          o padrão); 0: na ordem da Bíblia\n"
           u"\n"
           u"Os versículos terminam com o nome da Bíblia e, quando a licença dela pede, a linha de crédito\n"
           u"(antes do bloco de estatísticas, se houver).\n"
           u"\n"
           u"Pastas das Bíblias: as que vêm com o programa (ao lado de BIBLIA.BBL) e as suas, em\n"
           u"$XDG_DATA_HOME/quiltora/biblias (em geral ~/.local/share/quiltora/biblias).\n"
           u"\n"
           u"Saída: 0 quando encontra versículos; 1 quando nenhum versículo é encontrado; 2 para um erro\n"
           u"numerado (referência que não forma uma consulta válida, nenhuma Bíblia aberta ou com o nome\n"
           u"dado, documento que não pode ser lido); 64 para opções erradas; 69 quando falta uma parte do\n"
           u"programa. Um texto lido só em parte termina com 0. --imprimir não grava nenhuma configuração.\n"_s;
}

int ExecutarSemJanela(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    const QString rota = argumentos.value(0);
    if (rota == u"--imprimir"_s)
        return ExecutarImpressao(argumentos.mid(1), saida, erros);
    if (rota == u"--extrair"_s)
        return ExecutarExtracao(argumentos.mid(1), saida, erros);
    if (rota == u"--importar"_s)
        return ExecutarImportacao(argumentos.mid(1), saida, erros);
    if (rota == u"--listar-biblias"_s)
        return ListarBiblias(argumentos.mid(1), saida, erros);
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

int ExecutarExtracao(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    if (argumentos.isEmpty() || argumentos.first().startsWith(u"--"_s)) {
        erros << "quiltora: falta o ARQUIVO de --extrair.\n"
              << "Uso: quiltora --extrair ARQUIVO [--biblia NOME|ARQUIVO]... [opções de --imprimir]\n"
              << "Veja: quiltora --help\n";
        erros.flush();
        return ImpressaoUsoIncorreto;
    }
    QString falha;
    const FuncaoLerDocumento lerDocumento = CarregarLeitorDocumento(falha);
    if (!lerDocumento) {
        erros << "quiltora: " << falha << "\n";
        erros.flush();
        return STATUS_PARTE_AUSENTE;
    }
    TextoDocumento documento;
    lerDocumento(argumentos.first(), documento);
    if (!documento.Erro.isEmpty()) {
        erros << "quiltora: " << documento.Erro << "\n";
        erros.flush();
        // What was read before a fault is still read; a document with nothing read is an error.
        if (documento.Texto.trimmed().isEmpty())
            return ImpressaoErroNumerado;
    }
    return ExecutarImpressaoDoTexto(argumentos.mid(1), documento.Texto, saida, erros);
}

int ExecutarImpressao(const QStringList &argumentos, QTextStream &saida, QTextStream &erros)
{
    return ExecutarImpressaoDoTexto(argumentos, std::nullopt, saida, erros);
}

int ExecutarImpressaoDoTexto(const QStringList &argumentos, const std::optional<QString> &textoDado, QTextStream &saida,
                             QTextStream &erros)
{
    int status = ImpressaoConcluida;
    const std::optional<PedidoImpressao> pedido = LerPedido(argumentos, erros, status, textoDado.has_value());
    if (!pedido)
        return status;
    // A whole text to read: a document's, or standard input's with «-». Every reference it cites is
    // read (an «@» in it is no mark of words), in the order cited, each verse once.
    std::optional<QString> textoInteiro = textoDado;
    if (!textoInteiro && pedido->textos == QStringList{u"-"_s}) {
        QFile entrada;
        if (!entrada.open(stdin, QIODevice::ReadOnly)) {
            erros << "quiltora: não foi possível ler a entrada padrão.\n";
            erros.flush();
            return ImpressaoErroNumerado;
        }
        textoInteiro = QString::fromUtf8(entrada.readAll());
    }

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
    if (textoInteiro)
        opcoes.OrdemDigitada = 1;
    const QString texto = textoInteiro ? *textoInteiro : pedido->textos.join(u' ');
    // The text before the first «@» is the reference, after it the words; a whole text is all
    // reference.
    const QString referencia = textoInteiro ? texto : Campo(texto, u"@", 1);
    const QString palavras = !textoInteiro && texto.contains(u'@') ? Campo(texto, u"@", 2) : QString();
    if (textoInteiro && referencia.trimmed().isEmpty()) {
        erros << "quiltora: o texto está vazio: não há referências para ler.\n";
        erros.flush();
        return ImpressaoErroNumerado;
    }
    // A name is looked up in the Bible library; a path is taken as it is.
    QStringList arquivos;
    if (!pedido->biblias.isEmpty()) {
        const BibliotecaBiblias biblioteca;
        for (const QString &biblia : pedido->biblias) {
            const BibliaEncontrada encontrada = biblioteca.Localizar(biblia);
            if (encontrada.Caminho.isEmpty()) {
                erros << "quiltora: " << encontrada.Problema << "\n";
                erros.flush();
                return ImpressaoErroNumerado;
            }
            arquivos << encontrada.Caminho;
        }
        opcoes.Arquivo = arquivos.first();
    } else if (opcoes.Arquivo.isEmpty()) {
        opcoes.Arquivo = CaminhoBibliaPadrao();
    }
    if (arquivos.size() > 1)
        return ImprimirEmParalelo(textoInteiro ? referencia : Aparar(referencia), Aparar(palavras), arquivos, estado, saida,
                                  erros);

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
    EscreverNotas(estado, erros);
    if (mensagens.Status() != ImpressaoConcluida)
        return mensagens.Status();
    return algumTexto ? ImpressaoConcluida : ImpressaoNadaEncontrado;
}
