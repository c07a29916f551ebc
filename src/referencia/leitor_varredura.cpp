// Finding citations where they stand in a text, the way a person scans a page: a citation begins
// where a book is named with its numbers (leitor_livros.cpp says where a name is one); the words
// between citations are left aside, and what is worth saying about them is noted. Also the
// clipboard monitor's test of a copied text.
#include "referencia/leitor_interno.h"

#include "referencia/nomes_usuais.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace leitor {

// Does a citation begin at this token: a book with its numbers, or «capítulo 3 de João»?
bool Leitor::ComecaCitacao()
{
    const Ficha *ficha = F();
    if (!ficha)
        return false;
    if (ficha->tipo == TipoFicha::Numero) {
        // «1 Co 13»: the ordinal of a numbered book.
        if ((ficha->numero < 1 || ficha->numero > 4 || ficha->porExtenso) && !OnzeLidoComoII())
            return false;
    } else if (ficha->tipo != TipoFicha::Palavra) {
        return false;
    } else if (!PodeComecarNomeDeLivro(ficha->dobrada) && !Entre(ficha->dobrada, PALAVRAS_CAPITULO)
               && !Entre(ficha->dobrada, PALAVRAS_VERSICULO) && !(EhSinal(1, u'.') && ficha->dobrada.size() >= 2)
               && !(ficha->dobrada == u"S" && EhSinal(1, u'.') && EhPalavra(2))   // «S. Lucas»
               && LivroComOrdinalColado() == 0) {                               // «ICo 15.33»
        return false;
    }
    // «3 Mc 1»: a numbered book that does not exist; its name alone is not another book.
    if (ficha->tipo == TipoFicha::Palavra && EhNumero(-1) && !F(-1)->porExtenso && !ficha->colada
        && ProcurarLivroNumerado(int(qMin(F(-1)->numero, qint64(9))), ficha->dobrada).Familia)
        return false;
    const qsizetype inicio = m_pos;
    const qsizetype notas = m_notas.size();
    const auto voltar = qScopeGuard([&] {
        m_pos = inicio;
        VoltarNotas(notas);
    });
    try {
        if (CapituloAntesDoLivro() > 0)
            return true;
        Livros livros;
        if (!LerLivro(livros, false))
            return false;
        return LivroCitado(inicio, livros, false);
    } catch (const Recusa &) {
        return false;
    }
}

// «2. Vivendo», «3 - O irmão», «1 Toda alma»: a number and then words, from token i on.
bool Leitor::NumeroDeLinha(qsizetype i, qsizetype ate) const
{
    qsizetype k = i + 1;
    while (k <= ate && m_fichas[k].tipo == TipoFicha::Sinal
           && (m_fichas[k].sinal == u'.' || m_fichas[k].sinal == u')' || m_fichas[k].sinal == u'-'))
        ++k;
    return k <= ate && m_fichas[k].tipo == TipoFicha::Palavra;
}

void Leitor::FecharDeixado(qsizetype de, qsizetype ate, TrechoDeixado::Lugar onde)
{
    if (de > ate || de >= m_fichas.size())
        return;
    ate = qMin(ate, m_fichas.size() - 1);
    // Words that say nothing by themselves: the words that join references, articles and
    // prepositions, and the words for a whole chapter.
    const Lista vazias = {u"O", u"A", u"OS", u"AS", u"UM", u"UMA", u"DE", u"DO", u"DA", u"DOS", u"DAS", u"EM", u"NO",
                          u"NA", u"NOS", u"NAS", u"AOS", u"PELO", u"PELA", u"PARA", u"POR", u"SEGUNDO", u"SEGUNDA",
                          u"SAO", u"S", u"R", u"V", u"VV", u"P", u"PP", u"LEIA", u"LEIAM", u"LER"};
    TrechoDeixado trecho;
    trecho.Onde = onde;
    bool notavel = false;
    qint64 numero = -1;
    QString palavraDesconhecida;
    for (qsizetype i = de; i <= ate; ++i) {
        const Ficha &ficha = m_fichas[i];
        switch (ficha.tipo) {
        case TipoFicha::Palavra:
            ++trecho.Palavras;
            if (!Entre(ficha.dobrada, PALAVRAS_DE_LIGACAO) && !Entre(ficha.dobrada, vazias)
                && !Entre(ficha.dobrada, PALAVRAS_INTEIRO) && !Entre(ficha.dobrada, TRADUCOES)) {
                notavel = true;
                if (palavraDesconhecida.isEmpty() && i + 1 <= ate && m_fichas[i + 1].tipo == TipoFicha::Numero)
                    palavraDesconhecida = QStringView(m_texto).sliced(ficha.inicio, ficha.fim - ficha.inicio).toString();
            }
            break;
        case TipoFicha::Numero:
            ++trecho.Palavras;
            // A number written out («uma novela») is a word like any other; «1.», «2)» or «3 -»
            // opening a line numbers an outline, or a verse of the text quoted.
            if (!ficha.porExtenso && EhDataNa(i)) {
                notavel = true;   // a date, «08/07/2012», is no book's number
                i += 4;
            } else if (!ficha.porExtenso && (i == 0 || m_fichas[i - 1].tipo == TipoFicha::Quebra) && NumeroDeLinha(i, ate)) {
            } else if (!ficha.porExtenso) {
                notavel = true;
                if (numero < 0)
                    numero = ficha.numero;
            } else if (!Entre(ficha.dobrada, vazias)) {
                notavel = true;
            }
            break;
        case TipoFicha::Outro: {
            // A footnote's superscript, a bullet or an ampersand are no words; other symbols are.
            const QChar c = m_texto[ficha.inicio];
            if (c.category() != QChar::Number_Other && !QStringView(u"&*•·‣◦▪►→†‡§").contains(c))
                notavel = true;
            break;
        }
        default:
            break;
        }
    }
    // Shown without the punctuation and «e» or «ou» at its ends: «, não vos conformeis» is «não vos
    // conformeis», «, e 5» is «5».
    const auto margem = [&](qsizetype i) {
        const Ficha &ficha = m_fichas[i];
        return ficha.tipo == TipoFicha::Sinal || ficha.tipo == TipoFicha::Quebra
               || (ficha.tipo == TipoFicha::Palavra && Entre(ficha.dobrada, PALAVRAS_E));
    };
    qsizetype primeira = de;
    qsizetype ultima = ate;
    while (primeira < ultima && margem(primeira))
        ++primeira;
    while (ultima > primeira && margem(ultima))
        --ultima;
    trecho.Texto = Encurtado(
        QStringView(m_texto).sliced(m_fichas[primeira].inicio, m_fichas[ultima].fim - m_fichas[primeira].inicio).toString());
    trecho.SoLigacao = !notavel;
    // A footnote's mark right after a reference, «Jo 15:5.[3]», is no number of a book.
    if (onde != TrechoDeixado::Lugar::Antes && numero >= 0 && trecho.Palavras == 1 && m_fichas[de].colada
        && (EhSinalNa(de, u'(') || EhSinalNa(de, u'.') || (de > 0 && EhSinalNa(de - 1, u')'))))
        trecho.SoLigacao = true;   // and «(Mc 4,35-41)35», the quoted text's first verse
    if (trecho.Texto.trimmed().isEmpty())
        trecho.SoLigacao = true;
    m_deixados << trecho;
    if (trecho.SoLigacao)
        return;
    // A word before a number that looks like a book's name or abbreviation, «Xyz 3», «Mateis 5».
    const QString parecido = palavraDesconhecida.isEmpty() ? QString() : LivroParecido(0, Dobrar(palavraDesconhecida));
    if (!parecido.isEmpty())
        Anotar(u"Deixei de lado «%1»: não conheço nenhum livro da Bíblia chamado «%2». Você quis dizer «%3»?"_s.arg(
            trecho.Texto, palavraDesconhecida, parecido));
    else if (!palavraDesconhecida.isEmpty() && palavraDesconhecida.size() <= 4 && palavraDesconhecida.front().isUpper())
        Anotar(u"Deixei de lado «%1»: não conheço nenhum livro da Bíblia chamado «%2»."_s.arg(trecho.Texto, palavraDesconhecida));
    else if (numero >= 0)
        Anotar(u"Deixei de lado «%1»: o número %2 não é de nenhum livro citado."_s.arg(trecho.Texto).arg(numero));
    else
        Anotar(u"Deixei de lado «%1»."_s.arg(trecho.Texto));
}

LeituraReferencia Leitor::Varrer()
{
    m_varrendo = true;
    qsizetype deixadoDesde = 0;
    const auto lidas = [this] {
        return std::any_of(m_referencias.cbegin(), m_referencias.cend(), [](const ReferenciaLida &r) { return !r.Recusada; });
    };
    while (!Fim()) {
        const qsizetype inicio = m_pos;
        if (!ComecaCitacao()) {
            ++m_pos;
            continue;
        }
        FecharDeixado(deixadoDesde, inicio - 1, lidas() ? TrechoDeixado::Lugar::Entre : TrechoDeixado::Lugar::Antes);
        m_inicioCitacao = inicio;
        LerCitacao();
        m_pos = qMax(m_pos, inicio + 1);
        deixadoDesde = m_pos;
    }
    FecharDeixado(deixadoDesde, m_fichas.size() - 1, lidas() ? TrechoDeixado::Lugar::Depois : TrechoDeixado::Lugar::Antes);
    LeituraReferencia leitura = Resultado();
    if (!lidas())
        leitura.Resultado = ResultadoLeitura::Recusada;
    leitura.LivroForaDaBiblia = m_livroForaDaBiblia;
    return leitura;
}

} // namespace leitor

bool EhReferenciaCopiada(const LeituraReferencia &leitura)
{
    if (leitura.Resultado != ResultadoLeitura::Entendida || leitura.Referencias.isEmpty())
        return false;
    // It begins with a book: the testaments, groups of books and the whole Bible are no copied
    // reference («NT», «Bíblia»).
    if (!ComecaComLivro(leitura.Referencias.first().Texto, leitura.LivroPadrao))
        return false;
    if (leitura.SoReferencias)
        return true;
    // Found in running text, each one has its numbers: «no livro de Tito» names a book, it is no
    // reference copied to be looked up.
    for (const ReferenciaLida &referencia : leitura.Referencias)
        if (referencia.Recusada || std::none_of(referencia.Texto.cbegin(), referencia.Texto.cend(), [](QChar c) { return c.isDigit(); }))
            return false;
    for (const TrechoDeixado &deixado : leitura.Deixados) {
        if (deixado.SoLigacao)
            continue;
        // A label before it, «Leitura do dia:», «Texto base –»; nothing else.
        if (deixado.Onde != TrechoDeixado::Lugar::Antes || deixado.Palavras > 4)
            return false;
    }
    return true;
}
