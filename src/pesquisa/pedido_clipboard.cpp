// Clipboard monitor's decision.
#include "pesquisa/pedido_clipboard.h"

#include "referencia/leitor_referencia.h"
#include "referencia/nomes_usuais.h"
#include "referencia/utilitarios_texto.h"

using namespace Qt::StringLiterals;

PedidoClipboard AvaliarTextoClipboard(const QString &textoLido, EstadoPrograma &estado)
{
    const QString novo = Aparar(textoLido);
    if (QStringView(estado.UltimoTextoClipboard).left(50) == QStringView(novo).left(50))
        return PedidoClipboard::SemNovidade;
    estado.UltimoTextoClipboard = novo;
    if (novo.size() > 500 || novo.size() < 2)
        return PedidoClipboard::SemNovidade;

    // A reference, or one with a label or punctuation around it («Leitura: Is 55:6-9», «(cf. Rm
    // 5:8).»): the first word names a book, or the reader finds references with at most a few words
    // before them and nothing after but punctuation. A paragraph that cites a verse is no request,
    // and neither is what the reader refuses: the monitor stays silent, and the default book stays
    // where it was.
    const LeituraReferencia leitura = LerReferencia(novo, NotacaoDaOpcao(estado.OpcoesPesquisa.Catolica), estado.LivroPadrao);
    if (!EhReferenciaCopiada(leitura))
        return PedidoClipboard::NaoEReferencia;
    return PedidoClipboard::Pesquisar;
}
