// Following a result set's verses through the result text.
#include "pesquisa/versiculos_resultado.h"

#include "referencia/nomes_usuais.h"
#include "referencia/utilitarios_texto.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where the statistics block starts (the text's end without one).
qsizetype FimDosVersiculos(const QString &texto, qsizetype desde)
{
    // The verses end where the closing that names the Bible begins, or the statistics block.
    qsizetype fim = texto.size();
    for (const QString &depois : {u"\r\nTradução: "_s, u"\r\n"_s + QString(38, u'=') + u"\r\n"_s}) {
        const qsizetype lugar = texto.indexOf(depois, desde);
        if (lugar >= 0)
            fim = qMin(fim, lugar);
    }
    return fim;
}

bool Digito(const QString &texto, qsizetype posicao)
{
    return posicao >= 0 && posicao < texto.size() && texto[posicao].isDigit();
}

// The number standing alone at or after `desde`, -1 when none.
qsizetype LocalizarNumero(const QString &texto, const QString &numero, qsizetype desde)
{
    for (qsizetype achado = texto.indexOf(numero, desde); achado >= 0; achado = texto.indexOf(numero, achado + 1))
        if (!Digito(texto, achado - 1) && !Digito(texto, achado + numero.size()))
            return achado;
    return -1;
}

bool Branco(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t';
}

} // namespace

std::vector<VersiculoNoTexto> LocalizarVersiculos(const QString &texto, const Consulta &consulta, qint16 estilo)
{
    std::vector<VersiculoNoTexto> versiculos;
    Consulta percurso(consulta);
    if (percurso.ContagemRegistros() == 0)
        return versiculos;
    // Whether the verse's part of the text starts with what comes before its text (a reference
    // or a number) or with its text (the text-only styles and style 6, whose reference follows).
    const bool referenciaAntes = estilo == 0 || estilo == 4 || estilo == 5;
    qsizetype posicao = 0;
    qint64 livroAnterior = -1, capituloAnterior = -1;
    for (percurso.MoverParaPrimeiro(); !percurso.NoFim(); percurso.MoverParaProximo()) {
        const RegistroVersiculo &registro = percurso.Atual();
        VersiculoNoTexto versiculo{registro.Livro, registro.Capitulo, registro.Versiculo};
        qsizetype inicio = -1, fim = -1;
        if (estilo == 0) {
            if (registro.Livro != livroAnterior || registro.Capitulo != capituloAnterior) {
                const QString nome = LivroConhecido(registro.Livro) ? NomeDoLivro(int(registro.Livro)) : QString();
                const qsizetype grupo = texto.indexOf(nome + u' ' + QString::number(registro.Capitulo) + u':', posicao);
                if (grupo < 0)
                    break;
                posicao = grupo + nome.size() + 1;
                posicao = texto.indexOf(u':', posicao) + 1;
            }
            const QString numero = QString::number(registro.Versiculo);
            inicio = LocalizarNumero(texto, numero, posicao);
            fim = inicio + numero.size();
        } else {
            const QStringView proprio = ApararVista(registro.Texto);
            inicio = proprio.isEmpty() ? posicao : texto.indexOf(proprio, posicao);
            fim = inicio + proprio.size();
        }
        if (inicio < 0)
            break;
        livroAnterior = registro.Livro;
        capituloAnterior = registro.Capitulo;
        versiculo.TextoInicio = versiculo.DestaqueInicio = inicio;
        versiculo.TextoFim = versiculo.DestaqueFim = fim;
        versiculos.push_back(versiculo);
        posicao = fim;
    }
    if (versiculos.empty())
        return versiculos;

    // Each verse's part runs up to the next one's; the first starts the text, the last ends it
    // (short of the statistics). Between two verses the quote mark goes with its own verse.
    const auto marca = [&](qsizetype i) { return i >= 0 && i < texto.size() && !texto[i].isLetterOrNumber() && !Branco(texto[i]); };
    const qsizetype fimTexto = FimDosVersiculos(texto, versiculos.back().DestaqueFim);
    for (std::size_t i = 0; i < versiculos.size(); ++i) {
        VersiculoNoTexto &versiculo = versiculos[i];
        if (referenciaAntes) {
            qsizetype inicio = i == 0 ? 0 : versiculos[i - 1].DestaqueFim;
            while (i > 0 && inicio < versiculo.DestaqueInicio && marca(inicio))
                ++inicio;
            versiculo.Inicio = inicio;
        } else {
            qsizetype inicio = i == 0 ? 0 : versiculo.DestaqueInicio;
            while (i > 0 && inicio > versiculos[i - 1].DestaqueFim && marca(inicio - 1))
                --inicio;
            versiculo.Inicio = inicio;
        }
    }
    for (std::size_t i = 0; i < versiculos.size(); ++i)
        versiculos[i].Fim = i + 1 == versiculos.size() ? std::max(fimTexto, versiculos[i].DestaqueFim) : versiculos[i + 1].Inicio;

    // Where a reference or quote marks are part of the verse, the highlight takes them too: the
    // verse's part without the blanks and line breaks around it; in style 4 from the verse's
    // number on (the chapter's heading stays out). The text-only styles highlight the text.
    if (estilo == 0) {
        // «Mateus 1: 1» for a group's first verse, the number alone for the others.
        for (VersiculoNoTexto &versiculo : versiculos) {
            qsizetype inicio = versiculo.Inicio;
            while (inicio < versiculo.TextoInicio && !texto[inicio].isLetterOrNumber())
                ++inicio;
            versiculo.DestaqueInicio = inicio;
        }
    }
    if (estilo >= 4) {
        for (VersiculoNoTexto &versiculo : versiculos) {
            qsizetype inicio = versiculo.Inicio;
            qsizetype fim = versiculo.Fim;
            if (estilo == 4) {
                inicio = versiculo.DestaqueInicio;
                while (inicio > versiculo.Inicio && !Digito(texto, inicio - 1))
                    --inicio;
                while (inicio > versiculo.Inicio && Digito(texto, inicio - 1))
                    --inicio;
            }
            while (inicio < fim && Branco(texto[inicio]))
                ++inicio;
            while (fim > inicio && Branco(texto[fim - 1]))
                --fim;
            versiculo.DestaqueInicio = inicio;
            versiculo.DestaqueFim = fim;
        }
    }
    return versiculos;
}

std::optional<VersiculoNoTexto> VersiculoEm(const std::vector<VersiculoNoTexto> &versiculos, qsizetype posicao)
{
    const auto depois = std::upper_bound(versiculos.begin(), versiculos.end(), posicao,
                                         [](qsizetype p, const VersiculoNoTexto &v) { return p < v.Inicio; });
    if (depois == versiculos.begin())
        return std::nullopt;
    const VersiculoNoTexto &versiculo = *(depois - 1);
    if (posicao >= versiculo.Fim && !(posicao == versiculo.Fim && depois == versiculos.end()))
        return std::nullopt;
    return versiculo;
}

QString ReferenciaCapitulo(qint64 livro, qint64 capitulo)
{
    const QString nome = NomeDoLivro(int(livro));
    if (TemUmSoCapitulo(int(livro)))
        return nome;
    return nome + u' ' + QString::number(capitulo);
}

std::optional<std::pair<qint64, qint64>> CapituloVizinho(BancoBiblia &banco, qint64 livro, qint64 capitulo, int passo)
{
    if (!banco.Aberto() || (passo != 1 && passo != -1))
        return std::nullopt;
    if (passo == -1 && capitulo > 1 && banco.CapitulosDoLivro(int(livro)) > 0)
        return std::pair{livro, capitulo - 1};
    if (passo == 1 && capitulo < banco.CapitulosDoLivro(int(livro)))
        return std::pair{livro, capitulo + 1};
    // The books in the Bible's order (the Catholic order puts the deuterocanonical books among
    // the others), then the nearest one the Bible has.
    std::vector<int> livros;
    for (int numero = 1; numero <= 78; ++numero)
        livros.push_back(numero);
    if (banco.OrdemCatolica())
        std::stable_sort(livros.begin(), livros.end(),
                         [](int a, int b) { return OrdemDeLeitura(a) < OrdemDeLeitura(b); });
    auto lugar = std::find(livros.begin(), livros.end(), int(livro));
    if (lugar == livros.end())
        return std::nullopt;
    if (passo == 1) {
        for (++lugar; lugar != livros.end(); ++lugar)
            if (banco.CapitulosDoLivro(*lugar) > 0)
                return std::pair{qint64(*lugar), qint64(1)};
    } else {
        while (lugar != livros.begin()) {
            --lugar;
            if (const int capitulos = banco.CapitulosDoLivro(*lugar); capitulos > 0)
                return std::pair{qint64(*lugar), qint64(capitulos)};
        }
    }
    return std::nullopt;
}
