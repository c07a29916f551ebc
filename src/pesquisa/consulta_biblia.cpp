// Query assembly and opening of the result set.
#include "pesquisa/consulta_biblia.h"

#include "pesquisa/formatador.h"

#include "banco/padrao_jet.h"
#include "nucleo/erros.h"
#include "referencia/leitor_referencia.h"
#include "referencia/utilitarios_texto.h"

using namespace Qt::StringLiterals;

namespace {

// With exact matching the verse is padded with one blank at each end, so a term that opens or
// closes the verse has a delimiter on both sides like any other. The blanks around the term are
// no part of it there («amor; fé» looks for «fé»); thorough search keeps them, since a leading
// blank anchors the start of a word.
QString PadraoDoTermo(QStringView termo, const QString &delimitador)
{
    // The term is checked alone: between the word delimiters an unclosed «[» would open a class
    // that swallows the closing delimiter, and «[» alone would find every verse.
    const QStringView proprio = delimitador.isEmpty() ? termo : ApararVista(termo);
    const QString padrao = u'*' + delimitador + proprio.toString() + delimitador + u'*';
    if (!PadraoJet::Compilar(proprio.toString().toStdU32String()) || !PadraoJet::Compilar(padrao.toStdU32String()))
        throw ErroNumerado{Erros::ConsultaInvalida,
                           u"Não entendi «%1» nas palavras a encontrar: falta o «]» que fecha o «[», ou a faixa entre "
                           "colchetes vai de trás para a frente (escreva «[a-z]», não «[z-a]»)."_s.arg(proprio)};
    return padrao;
}

} // namespace

// "]" cannot stand inside a Jet class, so the range from "\" to "^" brings it in, with those two
// characters (which no verse has next to a word). "-" last is the character itself.
QString DelimitadorPalavra(qint16 minuciosa)
{
    return minuciosa != 0 ? QString() : u"[ ,.;:?!“”‘’«»\"'()[{}\\-^-]"_s;
}

CriterioPalavras CriterioTexto(const QString &palavras, qint16 minuciosa, qint16 multipla)
{
    CriterioPalavras criterio;
    if (palavras.isEmpty())
        return criterio;
    const QString delimitador = DelimitadorPalavra(minuciosa);
    criterio.Delimitado = !delimitador.isEmpty();
    criterio.Qualquer = multipla != 0;
    for (const QStringView termo : QStringView(palavras).split(u';'))
        criterio.Padroes << PadraoDoTermo(termo, delimitador);
    return criterio;
}

BibliaAberta BibliaAbertaDoBanco(BancoBiblia *banco)
{
    BibliaAberta biblia;
    if (banco && banco->Aberto()) {
        biblia.Capitulos = [banco](int livro) { return banco->CapitulosDoLivro(livro); };
        biblia.Versiculos = [banco](int livro, int capitulo) { return banco->VersiculosDoCapitulo(livro, capitulo); };
        biblia.Salmos = NumeracaoDasInformacoes(banco->Informacoes());
        biblia.Catolica = banco->OrdemCatolica();
    }
    return biblia;
}

Passagens CriterioReferencia(const QString &referencia, const Opcoes &opcoes, EstadoPrograma &estado, BancoBiblia *banco)
{
    if (referencia.isEmpty())
        return {};
    const LeituraReferencia leitura
        = LerReferencia(referencia, NotacaoDaOpcao(opcoes.Catolica), estado.LivroPadrao, BibliaAbertaDoBanco(banco));
    if (leitura.Resultado == ResultadoLeitura::Recusada) {
        // A book of Catholic Bibles: say which Bible lacks it, by its name where it has one.
        if (!leitura.LivroForaDaBiblia.isEmpty() && banco && banco->Aberto())
            for (const auto &[chave, valor] : banco->Informacoes())
                if (chave == u"Nome"_s && !valor.trimmed().isEmpty())
                    throw ErroNumerado{Erros::ConsultaInvalida, u"A Bíblia aberta, «%1», não tem o livro de %2. %3"_s
                                                                     .arg(valor.trimmed(), leitura.LivroForaDaBiblia,
                                                                          ComoAcrescentarLivrosCatolicos())};
        throw ErroNumerado{Erros::ConsultaInvalida, leitura.Mensagem};
    }
    estado.NotaDaLeitura = leitura.Nota;
    estado.NotasDaLeitura = leitura.Notas;
    estado.ReferenciasDoTexto.clear();
    if (!leitura.SoReferencias) {
        QStringList lidas;
        for (const ReferenciaLida &referencia : leitura.Referencias)
            if (!referencia.Recusada)
                lidas << referencia.Texto;
        estado.ReferenciasDoTexto = lidas.join(u"; "_s);
    }
    estado.LivroPadrao = leitura.LivroPadrao;
    return leitura.Passagens;
}

void AbrirConsulta(ContextoPesquisa &contexto, Opcoes &opcoes, QString referencia, QString palavras)
{
    EstadoPrograma &estado = contexto.Estado;
    estado.NotaDaLeitura.clear();
    estado.NotasDaLeitura.clear();
    estado.ReferenciasDoTexto.clear();
    try {
        PedidoPesquisa pedido;
        pedido.Passagens = CriterioReferencia(referencia, opcoes, estado, &contexto.Banco);
        pedido.Palavras = CriterioTexto(palavras, opcoes.Minuciosa, opcoes.Multipla);
        pedido.OrdemDigitada = opcoes.OrdemDigitada != 0;
        pedido.IgnorarAcentos = opcoes.IgnorarAcentos != 0;
        contexto.Banco.Pesquisar(pedido);
        opcoes.RefazerConsulta = 0;
        if (pedido.Passagens.isEmpty() && pedido.Palavras.Padroes.isEmpty())
            contexto.Progresso.DefinirAmpulheta(false);
    } catch (const ErroNumerado &erro) {
        switch (erro.Numero) {
        case Erros::NenhumRegistro:
            contexto.Avisos.Aviso(MensagemNadaEncontrado(DescreverBanco(contexto.Banco)), estado.TituloPrograma);
            contexto.Progresso.MostrarStatus(estado.TituloPrograma);
            break;
        case Erros::ArgumentoInvalido:
            break;
        case Erros::Cancelada:   // stopped by the user: nothing to tell, and no result to show
            estado.ErroNaConsulta = -1;
            contexto.Progresso.MostrarStatus(estado.TituloPrograma);
            break;
        case Erros::ConsultaInvalida:
        case Erros::MecanismoIndisponivel:
        case Erros::ContaInvalida:
            estado.ErroNaConsulta = -1;
            [[fallthrough]];
        default:
            contexto.Avisos.Erro(MensagemErroGeral(erro), estado.TituloPrograma);
            contexto.Progresso.MostrarStatus(estado.TituloPrograma);
            break;
        }
    }
}
