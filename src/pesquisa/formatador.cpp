// Verse formatter.
//   style 0  «; Gênesis 1: 1» then «, 2»        references only, grouped by chapter
//   1, 2, 3  «T1 »                               text only (the run frames the block)
//   4        «Gênesis 1: 1 “T1” » then «2 “T2” » heading per chapter, then number and text
//   5        «Gênesis 1:1 “T1” »                 reference, then text
//   6 (and any other value) «“T1” Gênesis 1:1 » text, then reference
// Every + chain below builds its text in one allocation (QStringBuilder): this runs once per verse.
#define QT_USE_QSTRINGBUILDER

#include "pesquisa/formatador.h"

#include "referencia/nomes_usuais.h"
#include "referencia/utilitarios_texto.h"

#include <charconv>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// A number's decimal digits as the + chains below take them, without an allocation of their own.
class Decimal {
public:
    explicit Decimal(qint64 numero)
        : m_tamanho(std::to_chars(m_digitos, std::end(m_digitos), numero).ptr - m_digitos) {}
    QLatin1StringView Vista() const { return QLatin1StringView(m_digitos, m_tamanho); }

private:
    char m_digitos[24];
    qsizetype m_tamanho;
};

} // namespace

QString MarcaAspas(qint16 aspas, int posicao)
{
    if (posicao != 0 && posicao != 1)
        return QString();
    switch (aspas) {
    case 1: return u"\""_s;
    case 2: return posicao == 0 ? u"“"_s : u"”"_s;
    case 3: return posicao == 0 ? u"("_s : u")"_s;
    case 4: return posicao == 0 ? u"["_s : u"]"_s;
    default: return QString();
    }
}

QString FormatarVersiculo(const RegistroVersiculo &registro, const Opcoes &opcoes, EstadoPrograma &estado)
{
    const QString quebra = u"\r\n"_s;
    const QString fimDeVersiculo = opcoes.QuebraLinha != 0 ? quebra : u" "_s;
    const QString nome = LivroConhecido(registro.Livro) ? NomeDoLivro(int(registro.Livro)) : QString();
    const Decimal capitulo(registro.Capitulo);
    const Decimal versiculo(registro.Versiculo);

    // A group opens at every change of book, or of chapter within the book.
    const auto abrirGrupo = [&]() {
        if (registro.Livro == estado.LivroAnterior && registro.Capitulo == estado.CapituloAnterior)
            return false;
        estado.LivroAnterior = registro.Livro;
        estado.CapituloAnterior = registro.Capitulo;
        return true;
    };

    switch (opcoes.Referencia) {
    case 0: {
        QString texto;
        if (abrirGrupo())
            texto = (opcoes.QuebraLinha != 0 ? quebra : u"; "_s) + nome + u' ' + capitulo.Vista() + u':';
        texto += texto.endsWith(u':') ? u" "_s : u", "_s;
        return texto + versiculo.Vista();
    }
    case 1:
    case 2:
    case 3:
        return registro.Texto + fimDeVersiculo;
    default:
        break;
    }

    const QString abre = MarcaAspas(opcoes.Aspas, 0);
    const QString fecha = MarcaAspas(opcoes.Aspas, 1);
    const QStringView texto = ApararVista(registro.Texto);   // quoted: abre + texto + fecha
    switch (opcoes.Referencia) {
    case 4: {
        QString cabecalho;
        if (abrirGrupo())
            cabecalho = nome + u' ' + capitulo.Vista() + (opcoes.QuebraLinha != 0 ? quebra : u": "_s);
        return cabecalho + versiculo.Vista() + u' ' + abre + texto + fecha + fimDeVersiculo;
    }
    case 5:
        return nome + u' ' + capitulo.Vista() + u':' + versiculo.Vista() + u' ' + abre + texto + fecha + fimDeVersiculo;
    default:
        return abre + texto + fecha + u' ' + nome + u' ' + capitulo.Vista() + u':' + versiculo.Vista() + fimDeVersiculo;
    }
}

QString FechoDoResultado(const DescricaoBiblia &biblia, bool depoisDeQuebra)
{
    return FechoDoResultado(std::vector<DescricaoBiblia>{biblia}, depoisDeQuebra);
}

QString FechoDoResultado(const std::vector<DescricaoBiblia> &biblias, bool depoisDeQuebra)
{
    const QString quebra = u"\r\n"_s;
    QString fecho;
    if (biblias.empty())
        return fecho;
    if (!depoisDeQuebra)
        fecho = quebra;
    for (const DescricaoBiblia &biblia : biblias) {
        fecho += quebra + u"Tradução: "_s + biblia.Nome;
        if (!biblia.Credito.isEmpty())
            fecho += quebra + biblia.Credito;
    }
    return fecho;
}

QString MensagemNadaEncontrado(const DescricaoBiblia &biblia)
{
    return u"Nenhum versículo foi encontrado em «"_s + biblia.Nome + u"»!"_s;
}

QString MensagemNadaEncontrado(const std::vector<DescricaoBiblia> &biblias)
{
    QStringList nomes;
    for (const DescricaoBiblia &biblia : biblias)
        nomes << u"«"_s + biblia.Nome + u"»"_s;
    return u"Nenhum versículo foi encontrado em "_s + nomes.join(u" nem em "_s) + u"!"_s;
}
