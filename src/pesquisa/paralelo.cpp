// Parallel Bibles.
#include "pesquisa/paralelo.h"

#include "nucleo/erros.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/formatador.h"
#include "pesquisa/marcacao.h"
#include "referencia/nomes_usuais.h"

#include <list>
#include <map>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Chave = std::tuple<qint64, qint64, qint64>;

Chave ChaveDe(const RegistroVersiculo &registro)
{
    return {registro.Livro, registro.Capitulo, registro.Versiculo};
}

std::vector<RegistroVersiculo> Registros(const Consulta *consulta)
{
    std::vector<RegistroVersiculo> registros;
    if (!consulta || consulta->ContagemRegistros() == 0)
        return registros;
    Consulta copia(*consulta);
    for (copia.MoverParaPrimeiro(); !copia.NoFim(); copia.MoverParaProximo())
        registros.push_back(copia.Atual());
    return registros;
}

// The verses of a request, none when the Bible has none of them.
std::vector<RegistroVersiculo> Pesquisar(BancoBiblia &banco, const PedidoPesquisa &pedido)
{
    try {
        banco.Pesquisar(pedido);
    } catch (const ErroNumerado &erro) {
        if (erro.Numero == Erros::NenhumRegistro)
            return {};
        throw;
    }
    return Registros(banco.ConsultaAtual());
}

} // namespace

std::vector<LinhaParalela> AlinharVersiculos(const std::vector<std::vector<RegistroVersiculo>> &versiculos,
                                             bool soDaPrimeira)
{
    const std::size_t colunas = versiculos.size();
    // The rows in order, each reachable by its key, so a verse only a later Bible has goes in
    // after the one it follows there without a walk through the whole list.
    struct Linha {
        Chave Chave_;
        std::vector<std::optional<QString>> Textos;
    };
    std::list<Linha> ordem;
    std::map<Chave, std::list<Linha>::iterator> lugares;
    for (std::size_t coluna = 0; coluna < colunas; ++coluna) {
        auto depoisDe = ordem.begin();   // where a verse only this Bible has goes: after the last one seen
        for (const RegistroVersiculo &registro : versiculos[coluna]) {
            const Chave chave = ChaveDe(registro);
            auto lugar = lugares.find(chave);
            if (lugar == lugares.end()) {
                if (coluna > 0 && soDaPrimeira)
                    continue;
                auto nova = ordem.insert(depoisDe, Linha{chave, std::vector<std::optional<QString>>(colunas)});
                lugar = lugares.emplace(chave, nova).first;
            }
            std::optional<QString> &texto = lugar->second->Textos[coluna];
            if (!texto)
                texto = registro.Texto.trimmed();
            depoisDe = std::next(lugar->second);
        }
    }
    std::vector<LinhaParalela> linhas;
    linhas.reserve(ordem.size());
    for (Linha &linha : ordem)
        linhas.push_back({std::get<0>(linha.Chave_), std::get<1>(linha.Chave_), std::get<2>(linha.Chave_),
                          std::move(linha.Textos), {}});
    return linhas;
}

ResultadoParalelo PesquisarEmParalelo(const std::vector<BancoBiblia *> &bancos, const Opcoes &opcoes,
                                      EstadoPrograma &estado, const QString &referencia, const QString &palavras)
{
    ResultadoParalelo resultado;
    if (bancos.empty())
        throw ErroNumerado{Erros::NenhumaBibliaAberta};
    for (BancoBiblia *banco : bancos)
        resultado.Biblias.push_back(DescreverBanco(*banco));

    PedidoPesquisa pedido;
    pedido.Passagens = CriterioReferencia(referencia, opcoes, estado, bancos.front());
    pedido.Palavras = CriterioTexto(palavras, opcoes.Minuciosa, opcoes.Multipla);
    pedido.OrdemDigitada = opcoes.OrdemDigitada != 0;
    pedido.IgnorarAcentos = opcoes.IgnorarAcentos != 0;
    const bool comPalavras = !pedido.Palavras.Padroes.isEmpty();

    std::vector<std::vector<RegistroVersiculo>> versiculos;
    versiculos.push_back(Pesquisar(*bancos.front(), pedido));
    if (comPalavras && versiculos.front().empty())
        throw ErroNumerado{Erros::NenhumRegistro};

    for (std::size_t i = 1; i < bancos.size(); ++i) {
        PedidoPesquisa outro;
        outro.OrdemDigitada = false;
        if (comPalavras) {
            // The verses the first Bible found, one by one.
            for (const RegistroVersiculo &registro : versiculos.front()) {
                Passagem passagem;
                passagem.LivroInicial = passagem.LivroFinal = int(registro.Livro);
                passagem.Abrange = Passagem::Alcance::Versiculos;
                passagem.CapituloInicial = passagem.CapituloFinal = registro.Capitulo;
                passagem.VersiculoInicial = passagem.VersiculoFinal = registro.Versiculo;
                outro.Passagens << passagem;
            }
        } else {
            // The reference is read once, against the first Bible: the others show the same
            // passages, and say so where they lack a verse. Only a Bible that numbers the psalms
            // otherwise reads it again, to find them by its own numbers.
            outro = pedido;
            if (!(NumeracaoDasInformacoes(bancos[i]->Informacoes()) == NumeracaoDasInformacoes(bancos.front()->Informacoes()))) {
                EstadoPrograma leitura = estado;   // the first reading's note stays
                try {
                    outro.Passagens = CriterioReferencia(referencia, opcoes, leitura, bancos[i]);
                } catch (const ErroNumerado &) {
                    // What this Bible cannot read, it shows as lacking.
                }
            }
        }
        versiculos.push_back(Pesquisar(*bancos[i], outro));
    }
    resultado.Linhas = AlinharVersiculos(versiculos, comPalavras);
    if (resultado.Linhas.empty())
        throw ErroNumerado{Erros::NenhumRegistro};
    return resultado;
}

void MarcarParalelo(ResultadoParalelo &resultado, const QString &palavras, ModoLocalizacao modo,
                    const std::atomic<bool> *cancelar)
{
    const std::vector<ExpressaoMarcada> expressoes = ExpressoesParaMarcar(palavras, modo);
    if (expressoes.empty())
        return;
    for (LinhaParalela &linha : resultado.Linhas) {
        if (cancelar && cancelar->load(std::memory_order_relaxed))
            throw ErroNumerado{Erros::Cancelada};
        linha.Marcas.clear();
        for (std::size_t coluna = 0; coluna < linha.Textos.size(); ++coluna) {
            if (!linha.Textos[coluna])
                continue;
            const LocalizadorPalavras localizador(*linha.Textos[coluna], modo);
            for (const ExpressaoMarcada &expressao : expressoes) {
                // Every occurrence, overlapping ones too, as the plain result marks them.
                for (qsizetype posicao = 0;;) {
                    const LocalizadorPalavras::Ocorrencia achada = localizador.Localizar(expressao.Expressao, posicao);
                    if (achada.Inicio < 0)
                        break;
                    linha.Marcas.push_back({coluna, achada.Inicio, achada.Tamanho, expressao.Cor});
                    posicao = achada.Inicio + 1;
                }
            }
        }
    }
}

QString ReferenciaDaLinha(const LinhaParalela &linha)
{
    return NomeOuNumeroDoLivro(linha.Livro) + u' ' + QString::number(linha.Capitulo) + u':'
           + QString::number(linha.Versiculo);
}

QString TextoCelulaVazia()
{
    return u"(esta Bíblia não tem este versículo)"_s;
}

QString FormatarParalelo(const ResultadoParalelo &resultado)
{
    const QString quebra = u"\r\n"_s;
    qsizetype largura = 0;
    for (const DescricaoBiblia &biblia : resultado.Biblias)
        largura = qMax(largura, biblia.Sigla.size());
    QString texto;
    for (const LinhaParalela &linha : resultado.Linhas) {
        if (!texto.isEmpty())
            texto += quebra;
        texto += ReferenciaDaLinha(linha) + quebra;
        for (std::size_t i = 0; i < resultado.Biblias.size(); ++i) {
            const std::optional<QString> &celula = i < linha.Textos.size() ? linha.Textos[i] : std::nullopt;
            texto += resultado.Biblias[i].Sigla.leftJustified(largura) + u"  "_s
                     + (celula ? celula->trimmed() : TextoCelulaVazia()) + quebra;
        }
    }
    texto.chop(quebra.size());
    return texto + FechoDoResultado(resultado.Biblias);
}
