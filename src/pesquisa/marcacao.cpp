// Expression marking and counting.
#include "pesquisa/marcacao.h"

#include "referencia/utilitarios_texto.h"

#include <QScopeGuard>

#include <optional>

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

// Thorough search with accents respected is the find of the control itself, as it always was;
// any other way of comparing goes through the folded copy of the text.
std::optional<LocalizadorPalavras> LocalizadorPara(const ControleResultado &controle, ModoLocalizacao modo)
{
    if (modo == ModoLocalizacao{})
        return std::nullopt;
    return LocalizadorPalavras(controle.Texto(), modo);
}

// In exact search the blanks around a word are not part of it, as in the query.
QString ExpressaoProcurada(QStringView expressao, ModoLocalizacao modo)
{
    return modo.PalavraInteira ? Aparar(expressao) : expressao.toString();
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

std::vector<ExpressaoMarcada> ExpressoesParaMarcar(const QString &palavras, ModoLocalizacao modo)
{
    std::vector<ExpressaoMarcada> expressoes;
    if (!palavras.contains(u';')) {
        const QString expressao = ExpressaoProcurada(palavras, modo);
        if (!expressao.isEmpty())
            expressoes.push_back({expressao, 2});
        return expressoes;
    }
    const QList<QStringView> partes = QStringView(palavras).split(u';');
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString expressao = ExpressaoProcurada(partes[i], modo);
        if (!expressao.isEmpty())
            expressoes.push_back({expressao, CorDaExpressao(int(i) + 1)});
    }
    return expressoes;
}

qint64 MarcarOcorrencias(ContextoPesquisa &contexto, const QString &expressao, ControleResultado &controle, int cor,
                         const LocalizadorPalavras *localizador)
{
    Andamento &andamento = contexto.Progresso;
    const Cor corDaMarca = CorDeMarcacao(cor);
    andamento.IniciarMarcador(double(controle.Tamanho()));
    qsizetype posicao = -1;
    qint64 contagem = 0;
    while (true) {
        qsizetype tamanho = expressao.size();
        if (localizador) {
            const LocalizadorPalavras::Ocorrencia ocorrencia = localizador->Localizar(expressao, posicao + 1);
            posicao = ocorrencia.Inicio;
            tamanho = ocorrencia.Tamanho;
        } else {
            posicao = controle.Localizar(expressao, posicao + 1);
        }
        if (posicao < 0) {
            andamento.IniciarMarcador(-1);
            return contagem;
        }
        controle.DefinirSelInicio(posicao);
        andamento.AvancarMarcador(-double(posicao));
        controle.DefinirSelTamanho(tamanho);
        controle.DefinirSelCor(corDaMarca);
        controle.DefinirSelNegrito(true);
        andamento.ServirEventos();
        ++contagem;
        if (contexto.Estado.PesquisaCancelada != 0)
            return -1;
    }
}

QString MarcarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle,
                         ModoLocalizacao modo)
{
    Andamento &andamento = contexto.Progresso;
    const EstadoPrograma &estado = contexto.Estado;
    const bool ampulhetaAntes = andamento.Ampulheta();
    andamento.DefinirAmpulheta(true);
    controle.IniciarMarcacao();
    const auto fecharMarcacao = qScopeGuard([&controle] { controle.TerminarMarcacao(); });
    const std::optional<LocalizadorPalavras> localizador = LocalizadorPara(controle, modo);
    const LocalizadorPalavras *procura = localizador ? &*localizador : nullptr;

    QString separador = u";"_s;
    const qint32 separadores = ContarOcorrencias(palavras, separador);
    QString resumo;
    if (separadores > 0) {
        const QList<QStringView> expressoes = QStringView(palavras).split(u';');
        for (qsizetype i = 0; i < expressoes.size(); ++i) {
            const QString expressao = ExpressaoProcurada(expressoes[i], modo);
            andamento.MostrarStatus(u"Marcando Expressão: "_s + expressao + u"..."_s);
            const qint64 contagem = MarcarOcorrencias(contexto, expressao, controle, CorDaExpressao(int(i) + 1), procura);
            resumo += LinhaDoResumo(expressao, qMax<qint64>(contagem, 0));
            if (estado.PesquisaCancelada != 0)
                return QString();
        }
    } else {
        andamento.MostrarStatus(u"Marcando Expressão: "_s + palavras + u"..."_s);
        const qint64 contagem = MarcarOcorrencias(contexto, ExpressaoProcurada(palavras, modo), controle, 2, procura);
        resumo = LinhaDoResumo(palavras, qMax<qint64>(contagem, 0));
        if (estado.PesquisaCancelada != 0)
            return QString();
    }
    andamento.DefinirAmpulheta(ampulhetaAntes);
    andamento.MostrarStatus(QString::fromUtf16(TITULO_PROGRAMA));
    andamento.ServirEventos();
    return resumo;
}

QString ContarExpressoes(ContextoPesquisa &contexto, QString &palavras, ControleResultado &controle,
                         ModoLocalizacao modo)
{
    return ContarExpressoesNoTexto(contexto, palavras, controle.Texto(), modo);
}

QString ContarExpressoesNoTexto(ContextoPesquisa &contexto, QString &palavras, const QString &texto,
                                ModoLocalizacao modo)
{
    Andamento &andamento = contexto.Progresso;
    const EstadoPrograma &estado = contexto.Estado;
    const bool ampulhetaAntes = andamento.Ampulheta();
    andamento.DefinirAmpulheta(true);

    QString separador = u";"_s;
    const qint32 separadores = ContarOcorrencias(palavras, separador);
    const std::optional<LocalizadorPalavras> localizador =
        modo == ModoLocalizacao{} ? std::nullopt : std::optional<LocalizadorPalavras>(std::in_place, texto, modo);
    // The counting that compares as the query did; without it, the program's own count (which
    // leaves the expression in capitals).
    const auto contar = [&](QString &expressao) -> qint64 {
        if (!localizador)
            return ContarOcorrencias(texto, expressao);
        return localizador->Contar(ExpressaoProcurada(expressao, modo));
    };
    QString resumo;
    if (separadores <= 0) {
        andamento.MostrarStatus(u"Contando Expressão: "_s + palavras + u"..."_s);
        const qint64 contagem = contar(palavras);
        palavras = Maiusculas(palavras);   // quoted in capitals, whichever way it was counted
        resumo = LinhaDoResumo(palavras, contagem);
        if (estado.PesquisaCancelada != 0)
            return QString();
    } else {
        const QList<QStringView> expressoes = QStringView(palavras).split(u';');
        for (const QStringView vista : expressoes) {
            const QString expressao = ExpressaoProcurada(vista, modo);
            andamento.MostrarStatus(u"Contando Expressão: "_s + expressao + u"..."_s);
            QString procurado = expressao;
            const qint64 contagem = contar(procurado);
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
