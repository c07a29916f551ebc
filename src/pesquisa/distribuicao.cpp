// Counting a result by book.
#include "pesquisa/distribuicao.h"

#include "referencia/nomes_usuais.h"
#include "referencia/utilitarios_texto.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

qint64 ContarNoTexto(const QString &texto, const QStringList &expressoes, ModoLocalizacao modo)
{
    qint64 total = 0;
    if (modo == ModoLocalizacao{}) {
        for (const QString &expressao : expressoes) {
            QString procurado = expressao;
            total += ContarOcorrencias(texto, procurado);
        }
        return total;
    }
    const LocalizadorPalavras localizador(texto, modo);
    for (const QString &expressao : expressoes)
        total += localizador.Contar(modo.PalavraInteira ? Aparar(expressao) : expressao);
    return total;
}

QString Plural(qint64 numero, const QString &singular, const QString &plural)
{
    return QString::number(numero) + u' ' + (numero == 1 ? singular : plural);
}

} // namespace

QString TextoDosRegistros(const Consulta &consulta)
{
    QString texto;
    if (consulta.ContagemRegistros() == 0)
        return texto;
    Consulta copia(consulta);
    for (copia.MoverParaPrimeiro(); !copia.NoFim(); copia.MoverParaProximo()) {
        if (!texto.isEmpty())
            texto += u"\r\n"_s;
        texto += copia.Atual().Texto;
    }
    return texto;
}

std::vector<ContagemLivro> ContarPorLivro(const Consulta &consulta, const QString &palavras, ModoLocalizacao modo)
{
    std::map<qint64, ContagemLivro> livros;
    std::map<qint64, QString> textos;
    const QStringList expressoes = palavras.isEmpty() ? QStringList() : palavras.split(u';');
    if (consulta.ContagemRegistros() > 0) {
        Consulta copia(consulta);
        for (copia.MoverParaPrimeiro(); !copia.NoFim(); copia.MoverParaProximo()) {
            const RegistroVersiculo &registro = copia.Atual();
            ContagemLivro &contagem = livros[registro.Livro];
            contagem.Livro = registro.Livro;
            ++contagem.Versiculos;
            if (!expressoes.isEmpty()) {
                QString &texto = textos[registro.Livro];
                if (!texto.isEmpty())
                    texto += u"\r\n"_s;
                texto += registro.Texto;
            }
        }
    }
    std::vector<ContagemLivro> lista;
    for (auto &[livro, contagem] : livros) {
        if (!expressoes.isEmpty())
            contagem.Ocorrencias = ContarNoTexto(textos[livro], expressoes, modo);
        lista.push_back(contagem);
    }
    return lista;
}

QString TextoPorLivro(const std::vector<ContagemLivro> &contagens, bool comPalavras)
{
    if (contagens.empty())
        return QString();
    QString texto = u"Por livro:"_s;
    for (const ContagemLivro &contagem : contagens) {
        texto += u"\r\n"_s + NomeOuNumeroDoLivro(contagem.Livro) + u": "_s + Plural(contagem.Versiculos, u"versículo"_s, u"versículos"_s);
        if (comPalavras)
            texto += u", "_s + Plural(contagem.Ocorrencias, u"ocorrência"_s, u"ocorrências"_s);
        texto += u'.';
    }
    return texto;
}
