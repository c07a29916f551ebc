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

    // The first word names a book for the catalogue («Jo», «Gn.»), or the text begins with a book
    // as readers write it («Fp 4:13», «1 Sm 16:7», «Jo3:16», «(cf. Rm 5:8)»).
    const QString primeiraPalavra = SubstituirTudo(Campo(novo, u" ", 1), u".", u"");
    if (NumeroDoLivro(primeiraPalavra, estado.LivroPadrao) <= 0 && !ComecaComLivro(novo, estado.LivroPadrao))
        return PedidoClipboard::NaoEReferencia;

    // What the reader refuses is no request: the monitor stays silent, and the default book
    // stays where it was.
    const LeituraReferencia leitura = LerReferencia(novo, NotacaoDaOpcao(estado.OpcoesPesquisa.Catolica), estado.LivroPadrao);
    if (leitura.Resultado == ResultadoLeitura::Recusada)
        return PedidoClipboard::NaoEReferencia;
    return PedidoClipboard::Pesquisar;
}
