// The collector between the format readers and the Bible file writer.
#include "importacao/coletor.h"

#include "referencia/nomes_usuais.h"

using namespace Qt::StringLiterals;

namespace {

QString Contar(qsizetype quantidade, const QString &singular, const QString &plural)
{
    return u"%1 %2"_s.arg(quantidade).arg(quantidade == 1 ? singular : plural);
}

} // namespace

ColetorVersiculos::ColetorVersiculos(EscritorBiblia &escritor, std::function<void(const QString &)> progresso)
    : m_escritor(escritor), m_progresso(std::move(progresso))
{
}

void ColetorVersiculos::Acrescentar(const VersiculoImportado &versiculo, const std::function<QString()> &lugar)
{
    try {
        m_escritor.Acrescentar(versiculo);
    } catch (const ErroImportacao &erro) {
        throw ErroImportacao{u"%1: %2"_s.arg(lugar(), erro.Mensagem)};
    }
    ++m_versiculos;
    m_capitulos.insert(qint64(versiculo.Livro) * 1000000 + versiculo.Capitulo);
    if (versiculo.Livro != m_livroAtual) {
        m_livroAtual = versiculo.Livro;
        m_livros.insert(versiculo.Livro);
        if (m_progresso)
            m_progresso(NomeDoLivro(versiculo.Livro));
    }
}

void ColetorVersiculos::IgnorarLivro(const QString &identificador, int versiculos)
{
    m_livrosIgnorados.insert(identificador);
    m_versiculosIgnorados += versiculos;
}

void ColetorVersiculos::Avisar(const QString &aviso)
{
    if (!m_avisos.contains(aviso))
        m_avisos << aviso;
}

void ColetorVersiculos::DefinirInformacao(const QString &chave, const QString &valor)
{
    const QString limpo = valor.simplified();
    if (!limpo.isEmpty())
        m_escritor.DefinirInformacao(chave, limpo);
}

QString ColetorVersiculos::Resumo() const
{
    QString resumo = u"Importados %1, %2 e %3"_s.arg(Contar(Livros(), u"livro"_s, u"livros"_s),
                                                      Contar(Capitulos(), u"capítulo"_s, u"capítulos"_s),
                                                      Contar(Versiculos(), u"versículo"_s, u"versículos"_s));
    QStringList ignorados;
    if (LivrosIgnorados() > 0) {
        QStringList nomes(m_livrosIgnorados.cbegin(), m_livrosIgnorados.cend());
        nomes.sort();
        constexpr qsizetype MAXIMO_DE_NOMES = 10;
        if (nomes.size() > MAXIMO_DE_NOMES) {
            nomes = nomes.mid(0, MAXIMO_DE_NOMES);
            nomes << u"..."_s;
        }
        ignorados << u"%1 (%2: %3)"_s.arg(Contar(LivrosIgnorados(), u"livro desconhecido"_s, u"livros desconhecidos"_s),
                                          nomes.join(u", "_s),
                                          Contar(VersiculosIgnorados(), u"versículo"_s, u"versículos"_s));
    }
    if (VersiculosVazios() > 0)
        ignorados << Contar(VersiculosVazios(), u"versículo vazio"_s, u"versículos vazios"_s);
    if (ignorados.isEmpty())
        return resumo + u"; nada ignorado."_s;
    return resumo + u"; ignorados: "_s + ignorados.join(u", "_s) + u'.';
}
