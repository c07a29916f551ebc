// The result read as a page.
#include "janelas/leitura_resultado.h"

#include "nucleo/mensagens.h"
#include "pesquisa/consulta_biblia.h"
#include "pesquisa/contexto.h"
#include "pesquisa/servicos_sem_janela.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Drops every message, so the search run again by VersiculosDoResultado shows no dialog.
class MensagensCaladas : public Mensagens {
public:
    void Aviso(const QString &, const QString &) override {}
    void Erro(const QString &, const QString &) override {}
    void Informacao(const QString &, const QString &) override {}
};

bool Branco(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t';
}

// [inicio, fim) without the blanks, line breaks and quote marks at its ends.
std::pair<qsizetype, qsizetype> SoLetras(const QString &texto, qsizetype inicio, qsizetype fim)
{
    // Leading characters that are not letters or digits are skipped. Trailing ones are dropped
    // too, except a colon: "  Gênesis 1: " becomes "Gênesis 1:".
    while (inicio < fim && !texto[inicio].isLetterOrNumber())
        ++inicio;
    while (fim > inicio && !texto[fim - 1].isLetterOrNumber() && texto[fim - 1] != u':')
        --fim;
    return {inicio, fim};
}

void Acrescentar(QList<MarcaResultado> &marcas, std::pair<qsizetype, qsizetype> faixa, bool sobrescrito = false)
{
    // An empty or reversed range adds nothing, so a range that SoLetras reduces to nothing makes
    // no mark.
    if (faixa.second <= faixa.first)
        return;
    MarcaResultado marca;
    marca.Inicio = faixa.first;
    marca.Fim = faixa.second;
    // A mark is either superscript or bold, never both.
    if (sobrescrito)
        marca.Sobrescrito = true;
    else
        marca.Negrito = 1;
    marcas.append(marca);
}

} // namespace

std::vector<VersiculoNoTexto> VersiculosDoResultado(BancoBiblia &banco, Relogio &tempo, const OrigemResultado &origem,
                                                    const QString &texto)
{
    // A closed Bible or an empty text gives no verses, and then no marks.
    if (!banco.Aberto() || texto.isEmpty())
        return {};
    // The search runs on a copy of the state, so whatever AbrirConsulta changes in it leaves
    // origem untouched.
    EstadoPrograma estado = origem.Estado;
    MensagensCaladas mensagens;
    AndamentoSemJanela andamento;
    AreaTransferenciaSemJanela clipboard;
    ContextoPesquisa contexto{estado, banco, mensagens, andamento, clipboard, tempo};
    Opcoes opcoes = estado.OpcoesPesquisa;
    try {
        // Reset before the query, so the value read after it reflects this run only.
        estado.ErroNaConsulta = 0;
        AbrirConsulta(contexto, opcoes, origem.Referencia, origem.Palavras);
        const Consulta *consulta = banco.ConsultaAtual();
        if (estado.ErroNaConsulta != 0 || !consulta)
            return {};
        return LocalizarVersiculos(texto, *consulta, opcoes.Referencia);
    } catch (...) {
        // A query that fails now (the file gone, nothing found) leaves the text as plain text.
        return {};
    }
}

QList<MarcaResultado> MarcasDeEstrutura(const QString &texto, const std::vector<VersiculoNoTexto> &versiculos,
                                        qint16 estilo, const QString &referencia)
{
    QList<MarcaResultado> marcas;
    if (versiculos.empty())
        return marcas;
    // estilo is the search's reference style. Style 1 makes no marks, and any value not listed
    // below, including negatives, takes the default branch.
    switch (estilo) {
    case 0:
        // «Gênesis 1: 1, 2»: the group's heading before its first number.
        for (std::size_t i = 0; i < versiculos.size(); ++i)
            if (i == 0 || versiculos[i].Livro != versiculos[i - 1].Livro || versiculos[i].Capitulo != versiculos[i - 1].Capitulo)
                Acrescentar(marcas, SoLetras(texto, versiculos[i].Inicio, versiculos[i].TextoInicio));
        // Style 0 bolds a heading only for the first verse and wherever the book or chapter
        // changes, taken from the verse's start to where its text begins.
        break;
    case 2:
        if (!referencia.isEmpty() && texto.startsWith(referencia))
            Acrescentar(marcas, {0, referencia.size()});
        break;
    case 3: {
        const qsizetype fim = versiculos.back().Fim;
        // Style 3 searches backward so the reference ends no later than the last verse's end. A
        // place before the last verse's text ends is not marked.
        const qsizetype lugar = referencia.isEmpty() ? -1 : texto.lastIndexOf(referencia, fim - referencia.size());
        if (lugar >= versiculos.back().TextoFim)
            Acrescentar(marcas, {lugar, lugar + referencia.size()});
        break;
    }
    case 4:
        // The chapter's heading, then each verse's number raised.
        for (const VersiculoNoTexto &versiculo : versiculos) {
            Acrescentar(marcas, SoLetras(texto, versiculo.Inicio, versiculo.DestaqueInicio));
            // Style 4 raises the run of digits from DestaqueInicio up to the first non-digit or
            // TextoInicio: in "12 No princípio", "12" becomes superscript.
            qsizetype numero = versiculo.DestaqueInicio;
            while (numero < versiculo.TextoInicio && texto[numero].isDigit())
                ++numero;
            Acrescentar(marcas, {versiculo.DestaqueInicio, numero}, true);
        }
        break;
    case 5:
        for (const VersiculoNoTexto &versiculo : versiculos)
            Acrescentar(marcas, SoLetras(texto, versiculo.DestaqueInicio, versiculo.TextoInicio));
        break;
    case 1:
        break;
    default:
        for (const VersiculoNoTexto &versiculo : versiculos)
            Acrescentar(marcas, SoLetras(texto, versiculo.TextoFim, versiculo.DestaqueFim));
        break;
    }
    return marcas;
}

QString NomeDaTraducao(const BancoBiblia &banco)
{
    // The first «Nome» entry with a nonblank value, trimmed, wins. Otherwise the file's name is
    // used, or an empty string when no Bible is open.
    for (const auto &[chave, valor] : banco.Informacoes())
        if (chave == u"Nome"_s && !valor.trimmed().isEmpty())
            return valor.trimmed();
    return banco.Aberto() ? QFileInfo(banco.Caminho()).fileName() : QString();
}

std::shared_ptr<EstruturaResultado> EstruturaDoResultado(BancoBiblia &banco, Relogio &tempo,
                                                         const OrigemResultado &origem, const QString &texto)
{
    auto estrutura = std::make_shared<EstruturaResultado>();
    estrutura->Titulo = NomeDaTraducao(banco);
    // banco and tempo are captured by reference and must outlive the structure; origem and texto
    // are copied. Each call runs the search again.
    estrutura->Calcular = [&banco, &tempo, origem, texto] {
        return MarcasDeEstrutura(texto, VersiculosDoResultado(banco, tempo, origem, texto),
                                 origem.Estado.OpcoesPesquisa.Referencia, origem.Referencia);
    };
    return estrutura;
}
