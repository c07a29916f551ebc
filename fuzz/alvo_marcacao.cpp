// Marking and counting the words of a search in a result text, both any text: the words as typed
// (empty expressions, lone ";", anything), the result as a Bible file may hold it. Input: a mode
// byte (bit 0 UTF-16, bit 1 count instead of mark, bit 2 whole words, bit 3 accents ignored), the
// words, a 0xFF byte (U+FFFF in UTF-16), the result text.
#include "entrada_fuzz.h"

#include "apoio/duplos.h"
#include "pesquisa/marcacao.h"
#include "pesquisa/contexto.h"
#include "pesquisa/controle_memoria.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    const auto modo = entrada.Numero<quint8>();
    const QStringList textos = entrada.Textos(modo & 1);
    QString palavras = textos.value(0);
    const QString resultado = textos.value(1);

    EstadoPrograma estado;
    BancoBiblia banco;
    MensagensMemoria mensagens;
    AndamentoMemoria andamento(estado);
    AreaTransferenciaMemoria clipboard;
    RelogioFixo relogio;
    ContextoPesquisa contexto{estado, banco, mensagens, andamento, clipboard, relogio};
    ControleResultadoMemoria controle;
    controle.DefinirTexto(resultado);

    const ModoLocalizacao comparacao{(modo & 4) != 0, (modo & 8) != 0};
    const QString resumo = (modo & 2) ? ContarExpressoes(contexto, palavras, controle, comparacao)
                                      : MarcarExpressoes(contexto, palavras, controle, comparacao);
    // Nobody cancelled, so there is a summary; and marks change formats, never the text.
    Exigir(!resumo.isEmpty(), "resumo sem cancelamento");
    Exigir(controle.Texto() == resultado, "marcar não muda o texto");
    Exigir(mensagens.Lista.isEmpty(), "marcar não mostra mensagens");
    return 0;
}
