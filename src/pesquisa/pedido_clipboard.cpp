// Clipboard monitor's decision.
#include "pesquisa/pedido_clipboard.h"

#include "referencia/catalogo.h"
#include "referencia/criterio.h"
#include "referencia/utilitarios_texto.h"
#include "banco/motor.h"

using namespace Qt::StringLiterals;

PedidoClipboard AvaliarTextoClipboard(const QString &textoLido, EstadoPrograma &estado)
{
    const QString novo = Aparar(textoLido);
    if (QStringView(estado.UltimoTextoClipboard).left(50) == QStringView(novo).left(50))
        return PedidoClipboard::SemNovidade;
    estado.UltimoTextoClipboard = novo;
    if (novo.size() > 500 || novo.size() < 2)
        return PedidoClipboard::SemNovidade;

    QString primeiraPalavra = SubstituirTudo(Campo(novo, u" ", 1), u".", u"");
    if (NumeroDoLivro(primeiraPalavra, estado) <= 0)
        return PedidoClipboard::NaoEReferencia;

    // Try the query on a copy of the state: a text that is no reference must not move the
    // default book either.
    EstadoPrograma prova = estado;
    const QString criterio = CriterioReferencia(novo, prova);
    const QString sql = u"SELECT * FROM [Versículos] WHERE "_s + criterio + u" ORDER BY [Livro],[Capítulo],[Versículo]"_s;
    if (!criterio.isEmpty() && !ConsultaAceitaPeloMotor(sql))
        return PedidoClipboard::NaoEReferencia;
    return PedidoClipboard::Pesquisar;
}
