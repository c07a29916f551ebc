// The words path through the engine: CriterioTexto's patterns and the reference's passages in one
// request, opened by AbrirConsulta on a small Bible. Whatever is typed, the outcome is a result
// set (verses, or none: 3021 when the run moves to the last one) or a refusal with 3075.
// Input: a mode byte (bit 0 UTF-16, bit 1 Minuciosa, bit 2 Multipla, bit 3 IgnorarAcentos, bit 4
// OrdemDigitada, bits 5-6 the notation: Protestant, Catholic, automatic), the words, a 0xFF byte
// (U+FFFF in UTF-16), the reference.
#include "biblia_fuzz.h"

#include "apoio/duplos.h"
#include "nucleo/erros.h"
#include "pesquisa/consulta_biblia.h"

namespace {

struct Ambiente {
    BibliaFuzz biblia;
    BancoBiblia banco;
    Ambiente() { banco.Abrir(biblia.Caminho()); }
};

Ambiente &AmbienteUnico()
{
    static Ambiente ambiente;
    return ambiente;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    Ambiente &ambiente = AmbienteUnico();
    EntradaFuzz entrada(dados, tamanho);
    const auto modo = entrada.Numero<quint8>();
    const QStringList textos = entrada.Textos(modo & 1);
    const QString palavras = textos.value(0);
    const QString referencia = textos.value(1);

    EstadoPrograma estado;
    Opcoes &opcoes = estado.OpcoesPesquisa;
    opcoes.Minuciosa = (modo >> 1) & 1;
    opcoes.Multipla = (modo >> 2) & 1;
    opcoes.IgnorarAcentos = (modo >> 3) & 1;
    opcoes.OrdemDigitada = (modo >> 4) & 1;
    opcoes.Catolica = qint16(((modo >> 5) & 3) % 3);
    opcoes.RefazerConsulta = -1;
    // A malformed pattern among the words is refused when the words are read, with 3075.
    try {
        CriterioTexto(palavras, opcoes.Minuciosa, opcoes.Multipla);
    } catch (const ErroNumerado &erro) {
        Exigir(erro.Numero == 3075 && !erro.Detalhe.isEmpty(), "palavras mal formadas dão 3075 com o motivo");
    }

    MensagensMemoria mensagens;
    AndamentoMemoria andamento(estado);
    AreaTransferenciaMemoria clipboard;
    RelogioFixo relogio;
    ContextoPesquisa contexto{estado, ambiente.banco, mensagens, andamento, clipboard, relogio};
    AbrirConsulta(contexto, opcoes, referencia, palavras);

    if (opcoes.RefazerConsulta == 0) {
        Exigir(mensagens.Lista.isEmpty() && estado.ErroNaConsulta == 0, "consulta aberta sem mensagem");
        Consulta *consulta = ambiente.banco.ConsultaAtual();
        Exigir(consulta != nullptr, "consulta aberta tem um conjunto de resultados");
        if (consulta->ContagemRegistros() == 0) {
            try {
                consulta->MoverParaUltimo();
                Exigir(false, "conjunto vazio dá 3021");
            } catch (const ErroNumerado &erro) {
                Exigir(erro.Numero == 3021, "conjunto vazio dá 3021");
            }
        }
    } else {
        Exigir(estado.ErroNaConsulta == -1, "consulta recusada marca ErroNaConsulta");
        // The standard description, or what the reader of references did not understand.
        const QString cabecalho = MensagemErroGeral(3075).chopped(DescricaoErro(3075).size());
        Exigir(mensagens.Lista.size() == 1 && mensagens.Lista.first().Tipo == QStringLiteral("erro")
                   && mensagens.Lista.first().Texto.startsWith(cabecalho),
               "consulta recusada dá o erro 3075 e nenhum outro");
    }
    ambiente.biblia.ExigirIntacta();
    return 0;
}
