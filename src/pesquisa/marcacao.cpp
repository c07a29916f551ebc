// Expression marking and counting.
#include "pesquisa/marcacao.h"

#include "referencia/utilitarios_texto.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

QString LinhaDoResumo(const QString &expressao, qint64 contagem)
{
    return u"\r\nA expressão “"_s + expressao + u"” foi encontrada "_s + TextoVezes(contagem);
}

int CorDaExpressao(int numero)
{
    return numero <= 14 ? numero : 1;
}

} // namespace

QString TextoVezes(qint64 contagem)
{
    return contagem == 1 ? u"1 vez."_s : QString::number(contagem) + u" vezes."_s;
}

Cor CorDeMarcacao(int numero)
{
    static constexpr Cor cores[] = {
        CorRgb(0, 0, 0),       CorRgb(0, 0, 128),   CorRgb(0, 128, 0),   CorRgb(0, 128, 128),
        CorRgb(128, 0, 0),     CorRgb(128, 0, 128), CorRgb(128, 128, 0), CorRgb(192, 192, 192),
        CorRgb(128, 128, 128), CorRgb(0, 0, 255),   CorRgb(0, 255, 0),   CorRgb(0, 255, 255),
        CorRgb(255, 0, 0),     CorRgb(255, 0, 255), CorRgb(255, 255, 0),
    };
    return cores[qBound(0, numero, 14)];
}

qint64 MarcarOcorrencias(ContextoPesquisa &contexto, const QString &expressao, ControleResultado &controle, int cor)
{
    Andamento &andamento = contexto.Progresso;
    const Cor corDaMarca = CorDeMarcacao(cor);
    andamento.IniciarMarcador(double(controle.Tamanho()));
    qsizetype posicao = -1;
    qint64 contagem = 0;
    while (true) {
        posicao = controle.Localizar(expressao, posicao + 1);
        if (posicao < 0) {
            andamento.IniciarMarcador(-1);
            return contagem;
        }
        controle.DefinirSelInicio(posicao);
        andamento.AvancarMarcador(-double(posicao));
        controle.DefinirSelTamanho(expressao.size());
        controle.DefinirSelCor(corDaMarca);
        controle.DefinirSelNegrito(true);
        andamento.ServirEventos();
        ++contagem;
        if (contexto.Estado.PesquisaCancelada != 0)
            return -1;
    }
}

QString MarcarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle)
{
    Andamento &andamento = contexto.Progresso;
    const EstadoPrograma &estado = contexto.Estado;
    const bool ampulhetaAntes = andamento.Ampulheta();
    andamento.DefinirAmpulheta(true);
    controle.IniciarMarcacao();
    const auto fecharMarcacao = qScopeGuard([&controle] { controle.TerminarMarcacao(); });

    QString separador = u";"_s;
    const qint32 separadores = ContarOcorrencias(palavras, separador);
    QString resumo;
    if (separadores > 0) {
        const QList<QStringView> expressoes = QStringView(palavras).split(u';');
        for (qsizetype i = 0; i < expressoes.size(); ++i) {
            const QString expressao = expressoes[i].toString();
            andamento.MostrarStatus(u"Marcando Expressão: "_s + expressao + u"..."_s);
            const qint64 contagem = MarcarOcorrencias(contexto, expressao, controle, CorDaExpressao(int(i) + 1));
            resumo += LinhaDoResumo(expressao, qMax<qint64>(contagem, 0));
            if (estado.PesquisaCancelada != 0)
                return QString();
        }
    } else {
        andamento.MostrarStatus(u"Marcando Expressão: "_s + palavras + u"..."_s);
        const qint64 contagem = MarcarOcorrencias(contexto, palavras, controle, 2);
        resumo = LinhaDoResumo(palavras, qMax<qint64>(contagem, 0));
        if (estado.PesquisaCancelada != 0)
            return QString();
    }
    andamento.DefinirAmpulheta(ampulhetaAntes);
    andamento.MostrarStatus(QString::fromUtf16(TITULO_PROGRAMA));
    andamento.ServirEventos();
    return resumo;
}

QString ContarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle)
{
    Andamento &andamento = contexto.Progresso;
    const EstadoPrograma &estado = contexto.Estado;
    const bool ampulhetaAntes = andamento.Ampulheta();
    andamento.DefinirAmpulheta(true);

    QString separador = u";"_s;
    const qint32 separadores = ContarOcorrencias(palavras, separador);
    const QString texto = controle.Texto();
    QString resumo;
    if (separadores <= 0) {
        andamento.MostrarStatus(u"Contando Expressão: "_s + palavras + u"..."_s);
        const qint32 contagem = ContarOcorrencias(texto, palavras);   // leaves palavras in capitals
        resumo = LinhaDoResumo(palavras, contagem);
        if (estado.PesquisaCancelada != 0)
            return QString();
    } else {
        const QList<QStringView> expressoes = QStringView(palavras).split(u';');
        for (const QStringView vista : expressoes) {
            const QString expressao = vista.toString();
            andamento.MostrarStatus(u"Contando Expressão: "_s + expressao + u"..."_s);
            QString procurado = expressao;
            const qint32 contagem = ContarOcorrencias(texto, procurado);
            resumo += LinhaDoResumo(expressao, contagem);
            if (estado.PesquisaCancelada != 0)
                return QString();
        }
    }
    andamento.DefinirAmpulheta(ampulhetaAntes);
    andamento.MostrarStatus(QString::fromUtf16(TITULO_PROGRAMA));
    andamento.ServirEventos();
    return resumo;
}
