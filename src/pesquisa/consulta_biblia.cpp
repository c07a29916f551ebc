// Query assembly and opening of the result set.
#include "pesquisa/consulta_biblia.h"

#include "banco/padrao_jet.h"
#include "nucleo/erros.h"
#include "referencia/criterio.h"
#include "referencia/leitor_referencia.h"
#include "referencia/utilitarios_texto.h"

using namespace Qt::StringLiterals;

namespace {

// With exact matching the verse is padded with one blank at each end, so a term that opens or
// closes the verse has a delimiter on both sides like any other. The blanks around the term are
// no part of it there («amor; fé» looks for «fé»); thorough search keeps them, since a leading
// blank anchors the start of a word.
QString TermoLike(QStringView termo, const QString &delimitador)
{
    // The term is checked alone: between the word delimiters an unclosed «[» would open a class
    // that swallows the closing delimiter, and «[» alone would find every verse.
    const QStringView proprio = delimitador.isEmpty() ? termo : ApararVista(termo);
    if (!PadraoJet::Compilar(proprio.toString().toStdU32String()))
        throw ErroNumerado{Erros::ConsultaInvalida,
                           u"Não entendi «%1» nas palavras a encontrar: falta o «]» que fecha o «[», ou a faixa entre "
                           "colchetes vai de trás para a frente (escreva «[a-z]», não «[z-a]»)."_s.arg(proprio)};
    QString comparado = delimitador.isEmpty() ? u" Texto LIKE '*"_s : u" (' ' || Texto || ' ') LIKE '*"_s;
    QString padrao = delimitador + (delimitador.isEmpty() ? termo : ApararVista(termo)).toString() + delimitador;
    padrao.replace(u'\'', u"''"_s);   // an apostrophe stays text, in the term and in the class
    return comparado + padrao + u"*'"_s;
}

} // namespace

// "]" cannot stand inside a Jet class, so the range from "\" to "^" brings it in, with those two
// characters (which no verse has next to a word). "-" last is the character itself.
QString DelimitadorPalavra(qint16 minuciosa)
{
    return minuciosa != 0 ? QString() : u"[ ,.;:?!“”‘’«»\"'()[{}\\-^-]"_s;
}

QString CriterioTexto(const QString &palavras, qint16 minuciosa, qint16 multipla)
{
    if (palavras.isEmpty())
        return QString();
    const QString delimitador = DelimitadorPalavra(minuciosa);
    // The fields of the text split at ";", the same as taking them one by one by number.
    const QList<QStringView> termos = QStringView(palavras).split(u';');
    if (termos.size() == 1)
        return TermoLike(palavras, delimitador);
    const QString juncao = multipla != 0 ? u" OR"_s : u" AND"_s;
    QString criterio = u" ("_s + TermoLike(termos.first(), delimitador).sliced(1);
    for (qsizetype i = 1; i < termos.size(); ++i)
        criterio += juncao + TermoLike(termos[i], delimitador);
    return criterio + u')';
}

QString CriterioDaReferenciaDigitada(const QString &referencia, const Opcoes &opcoes, EstadoPrograma &estado,
                                     BancoBiblia *banco, QStringList *pecas)
{
    if (referencia.isEmpty())
        return QString();
    CapitulosDaBiblia capitulos;
    if (banco && banco->Aberto())
        capitulos = [banco](int livro) { return banco->CapitulosDoLivro(livro); };
    const LeituraReferencia leitura
        = LerReferencia(referencia, NotacaoDaOpcao(opcoes.Catolica), estado.LivroPadrao, capitulos);
    switch (leitura.Resultado) {
    case ResultadoLeitura::Entendida:
        estado.NotaDaLeitura = leitura.Nota;
        if (pecas) {
            // Piece by piece, left to right, as the builder reads the whole (the book «Caps»
            // stands for moves on the same way). Past a few hundred pieces (no reading plan has
            // so many) the whole, in Bible order, with the engine's own limits.
            const QStringList canonicas = leitura.Canonica.split(u';');
            if (canonicas.size() > 1 && canonicas.size() <= 500) {
                for (const QString &peca : canonicas)
                    *pecas << CriterioReferencia(peca, estado);
                return u"("_s + pecas->join(u") OR ("_s) + u')';
            }
        }
        return CriterioReferencia(leitura.Canonica, estado);
    case ResultadoLeitura::Recusada:
        throw ErroNumerado{Erros::ConsultaInvalida, leitura.Mensagem};
    case ResultadoLeitura::Duvidosa:
        break;
    }
    // «1-3», «Gn-», «3:16»: the builder's own reading of the text as typed. When the engine would
    // refuse it, the reader's words say why better than the engine's.
    const QString criterio = CriterioReferencia(referencia, estado);
    if (!leitura.Mensagem.isEmpty() && !criterio.isEmpty()
        && !ConsultaAceitaPeloMotor(u"SELECT * FROM [Versículos] WHERE "_s + criterio + u" ORDER BY [Livro],[Capítulo],[Versículo]"_s))
        throw ErroNumerado{Erros::ConsultaInvalida, leitura.Mensagem};
    return criterio;
}

void AbrirConsulta(ContextoPesquisa &contexto, Opcoes &opcoes, QString referencia, QString palavras)
{
    EstadoPrograma &estado = contexto.Estado;
    estado.NotaDaLeitura.clear();
    try {
        QStringList pecas;
        const QString r = CriterioDaReferenciaDigitada(referencia, opcoes, estado, &contexto.Banco,
                                                       opcoes.OrdemDigitada != 0 ? &pecas : nullptr);
        const QString w = CriterioTexto(palavras, opcoes.Minuciosa, opcoes.Multipla);
        if (r.isEmpty() && w.isEmpty()) {
            contexto.Banco.AbrirConjunto(u"SELECT * FROM Versículos ORDER BY [Livro],[Capítulo],[Versículo]"_s);
            opcoes.RefazerConsulta = 0;
            contexto.Progresso.DefinirAmpulheta(false);
            return;
        }
        if (!pecas.isEmpty()) {
            // In the order typed: one query per piece, each in Bible order, a verse given once.
            QStringList consultas;
            for (const QString &peca : pecas)
                consultas << u"SELECT * FROM [Versículos] WHERE "_s + (w.isEmpty() ? peca : u"("_s + peca + u") AND "_s + w)
                                 + u" ORDER BY [Livro],[Capítulo],[Versículo]"_s;
            contexto.Banco.AbrirConjuntos(consultas, opcoes.IgnorarAcentos != 0);
            opcoes.RefazerConsulta = 0;
            return;
        }
        const QString criterio = w.isEmpty() ? r : r.isEmpty() ? w : u"("_s + r + u") AND "_s + w;
        contexto.Banco.AbrirConjunto(u"SELECT * FROM [Versículos] WHERE "_s + criterio
                                         + u" ORDER BY [Livro],[Capítulo],[Versículo]"_s,
                                     opcoes.IgnorarAcentos != 0);
        opcoes.RefazerConsulta = 0;
    } catch (const ErroNumerado &erro) {
        switch (erro.Numero) {
        case Erros::NenhumRegistro:
            contexto.Avisos.Aviso(u"Nenhum versículo foi encontrado!"_s, estado.TituloPrograma);
            contexto.Progresso.MostrarStatus(estado.TituloPrograma);
            break;
        case Erros::ArgumentoInvalido:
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
