// Stored settings, whatever a hand-edited or damaged file may hold: the nine options read by
// LerOpcoes and a window's placement. Input: a mode byte (bit 0 UTF-16), a byte whose bits say
// which of the nine option keys exist, then the texts: the nine option values in their reading
// order, then TOPO, ESQUERDA, ALTURA and LARGURA.
#include "entrada_fuzz.h"

#include "apoio/configuracao_memoria.h"
#include "apoio/janela_memoria.h"
#include "nucleo/configuracoes.h"
#include "nucleo/erros.h"

#include <cmath>

namespace {

const char16_t *const CHAVES[] = {u"ARQUIVO", u"MINUCIOSA", u"MULTIPLA", u"ESTATISTICAS", u"ASPAS",
                                  u"REFERENCIA", u"MARCARPALAVRAS", u"QUEBRALINHA", u"LIVROPADRÃO"};
const char16_t *const PROPRIEDADES[] = {u"TOPO", u"ESQUERDA", u"ALTURA", u"LARGURA"};

bool MesmasOpcoes(const EstadoPrograma &a, const EstadoPrograma &b)
{
    const Opcoes &x = a.OpcoesPesquisa;
    const Opcoes &y = b.OpcoesPesquisa;
    return x.Arquivo == y.Arquivo && x.Minuciosa == y.Minuciosa && x.Multipla == y.Multipla
        && x.Estatisticas == y.Estatisticas && x.Aspas == y.Aspas && x.Referencia == y.Referencia
        && x.MarcarPalavras == y.MarcarPalavras && x.QuebraLinha == y.QuebraLinha && a.LivroPadrao == b.LivroPadrao
        && x.IgnorarAcentos == y.IgnorarAcentos;
}

void ExigirPosicaoLegivel(float twips)
{
    Exigir(std::isfinite(twips), "posição sempre finita");
    // What is stored for a placement reads back as the same value.
    Exigir(ConverterPosicao(FormatarPosicao(twips)) == twips, "posição gravada volta igual");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    const auto modo = entrada.Numero<quint8>();
    const auto presentes = entrada.Numero<quint16>();
    const QStringList textos = entrada.Textos(modo & 1);
    const QString pesquisa = QString::fromUtf16(SECAO_PESQUISA);

    ConfiguracaoMemoria configuracao;
    for (int i = 0; i < 9; ++i)
        if (presentes & (1 << i))
            configuracao.Definir(pesquisa, QString::fromUtf16(CHAVES[i]), textos.value(i));
    EstadoPrograma estado;
    try {
        LerOpcoes(configuracao, estado);
    } catch (const ErroNumerado &erro) {
        Exigir(erro.Numero == 13 || erro.Numero == 6, "valor ilegível dá 13 ou 6");
    }
    // Whatever was read, writing it and reading it back gives the same options.
    ConfiguracaoMemoria copia;
    GravarOpcoes(copia, estado);
    EstadoPrograma relido;
    LerOpcoes(copia, relido);
    Exigir(MesmasOpcoes(estado, relido), "opções gravadas voltam iguais");

    for (int i = 0; i < 4; ++i)
        configuracao.Definir(QString::fromUtf16(SECAO_VISUALIZATEXTO), QString::fromUtf16(PROPRIEDADES[i]),
                             textos.value(9 + i));
    JanelaMemoria janela(1.0f, 2.0f, 3.0f, 4.0f);
    RestaurarJanela(configuracao, janela, QString::fromUtf16(SECAO_VISUALIZATEXTO));
    ExigirPosicaoLegivel(janela.Topo());
    ExigirPosicaoLegivel(janela.Esquerda());
    ExigirPosicaoLegivel(janela.Altura());
    ExigirPosicaoLegivel(janela.Largura());
    for (const QString &texto : textos)
        ExigirPosicaoLegivel(ConverterPosicao(texto));
    return 0;
}
