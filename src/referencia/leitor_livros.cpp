// The reader's books: a name, its ordinal and title, a range of books, a testament; and, where a
// text is scanned for citations, whether a name stands there as a book a reader would take it for.
#include "referencia/leitor_interno.h"

#include "referencia/nomes_usuais.h"
#include "referencia/utilitarios_texto.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace leitor {

bool Leitor::Testamento(const Livros &livros)
{
    return (livros.primeiro == 1 && (livros.ultimo == 39 || livros.ultimo == 66 || livros.ultimo == ULTIMO_LIVRO))
           || (livros.primeiro == 40 && livros.ultimo == 66);
}

// Titles before a name: «Evangelho de», «Carta aos», «Primeira Epístola de São», «S. Lucas»,
// «Carta de São Paulo aos».
void Leitor::PularTitulo(bool depoisDeOrdinal)
{
    bool titulo = false;
    if (EhPalavra(0, PALAVRAS_TITULO) && (EhPalavra(1) || (EhSinal(1, u'.') && EhPalavra(2)))) {
        ++m_pos;
        PularPonto();
        titulo = true;
    }
    const bool ligacao = titulo || depoisDeOrdinal;
    if (ligacao && EhPalavra(0, PALAVRAS_LIGACAO) && EhPalavra(1))
        ++m_pos;
    if (titulo && EhPalavra(0, {u"PROFETA"}) && EhPalavra(1))
        ++m_pos;   // «livro do profeta Abdias»
    // «Carta de São Paulo aos Romanos», «Segunda Carta do apóstolo Paulo a Timóteo»: the author,
    // then the book.
    if (ligacao) {
        qsizetype k = EhPalavra(0, {u"APOSTOLO"}) ? 1 : 0;
        if (EhPalavra(k, {u"SAO"}))
            ++k;
        else if (EhPalavra(k, {u"S"}) && EhSinal(k + 1, u'.'))
            k += 2;
        if (EhPalavra(k, {u"PAULO"}) && EhPalavra(k + 1, {u"A", u"AOS", u"AS", u"AO"}) && EhPalavra(k + 2)) {
            m_pos += k + 2;
            return;
        }
    }
    if (EhPalavra(0, {u"SAO"}) && EhPalavra(1))
        ++m_pos;
    else if (EhPalavra(0, {u"S"}) && EhSinal(1, u'.') && EhPalavra(2))
        m_pos += 2;
}

// A word that may follow an ordinal as the name of a book: not «e», «a», «ss», «v.», «cap.»
// or a translation («Jo 3:16 e 1 ss» has no book after its «1»).
bool Leitor::PodeSerNomeDeLivro(qsizetype k) const
{
    return EhPalavra(k) && !EhPalavra(k, {u"E", u"OU", u"A", u"ATE", u"AO", u"S"}) && !EhPalavra(k, PALAVRAS_SEGUINTES)
        && !EhPalavra(k, PALAVRAS_VERSICULO) && !EhPalavra(k, PALAVRAS_CAPITULO) && !EhPalavra(k, TRADUCOES);
}

// «11 Tim. 1:13», «11 Pedro 1:19»: a scanned «II» before a name that is only the name of
// numbered books.
bool Leitor::OnzeLidoComoII() const
{
    if (!EhNumero(0) || F()->porExtenso || F()->numero != 11 || !EhPalavra(1))
        return false;
    const QString &nome = F(1)->dobrada;
    return m_fichas[m_pos].fim - m_fichas[m_pos].inicio == 2 && ProcurarLivroNumerado(2, nome).Livro != 0
           && !NomeDeLivroExato(nome) && ProcurarNomeUsual(nome, true).Especie != EspecieNome::Livros
           && NumeroDoLivro(TextoFicha(1), 0) <= 0;
}

// An ordinal before a book: «1», «1º», «1a», «1.», «2a.», «1.ª», «I», «I.», «Primeira», and «l»
// typed for «1» («l Co»). 1 to 4 (4 names a book as «4 Reinos» and the Vulgate's «4 Reis»). 0
// when there is none.
int Leitor::LerOrdinal()
{
    if (OnzeLidoComoII()) {
        Anotar(u"«%1» foi lido como «II %2»."_s.arg(Texto(m_pos, m_pos + 1).toString(), TextoFicha(1).toString()));
        ++m_pos;
        return 2;
    }
    if (EhNumero(0) && !F()->porExtenso && F()->numero >= 1 && F()->numero <= 4) {
        const int ordinal = int(F()->numero);
        if (F(1) && F(1)->tipo == TipoFicha::Ordinal && (EhPalavra(2) || (EhSinal(2, u'.') && EhPalavra(3)))) {
            m_pos += 2;   // «1º Reis», «1º. Reis»
            PularPonto();
            return ordinal;
        }
        if (EhSinal(1, u'.') && F(2) && F(2)->tipo == TipoFicha::Ordinal && EhPalavra(3)) {
            m_pos += 3;   // «1.ª Coríntios», as in Portugal
            return ordinal;
        }
        if (EhPalavra(1) && F(1)->colada && (F(1)->dobrada == u"O" || F(1)->dobrada == u"A")
            && (EhPalavra(2) || (EhSinal(2, u'.') && EhPalavra(3)))) {
            m_pos += 2;   // «2a Reis», «2a. Reis»
            PularPonto();
            return ordinal;
        }
        if (EhSinal(1, u'.') && F(1)->colada && PodeSerNomeDeLivro(2)) {
            m_pos += 2;   // «1. Samuel», the usual form in Portugal
            return ordinal;
        }
        if (PodeSerNomeDeLivro(1)) {
            ++m_pos;
            return ordinal;
        }
        return 0;
    }
    if (!EhPalavra(0))
        return 0;
    int ordinal = OrdinalPorExtenso(F()->dobrada);
    // «l Co 13»: a lower-case L for the digit one, before the name of a numbered book.
    if (ordinal == 0 && TextoFicha() == u"l" && EhPalavra(1) && ProcurarLivroNumerado(1, F(1)->dobrada).Livro != 0)
        ordinal = 1;
    if (ordinal != 0 && (EhPalavra(1) || (EhSinal(1, u'.') && EhPalavra(2)))) {
        ++m_pos;
        PularPonto();   // «I. Pedro»
        return ordinal;
    }
    return 0;
}

// A book, a range of books or a testament at the current token. Without exigir a text that
// names nothing known leaves the position alone and gives false; with it, a word that is no
// book is refused here, with its reason.
bool Leitor::LerLivro(Livros &livros, bool exigir)
{
    const qsizetype inicio = m_pos;
    if (!LerUmLivro(livros, exigir, true)) {
        m_pos = inicio;
        return false;
    }
    // «Gn-Dt», «Mt a Jo», «Gn até Dt».
    if (EhSinal(0, u'-') || EhPalavra(0, PALAVRAS_INTERVALO)) {
        const qsizetype antes = m_pos;
        ++m_pos;
        Livros ate;
        if (EhPalavra(0) && LerUmLivro(ate, false, true)) {
            const bool catolica = Deuterocanonico(livros.primeiro) || Deuterocanonico(ate.ultimo);
            if (catolica ? OrdemDeLeitura(ate.ultimo) < OrdemDeLeitura(livros.primeiro) : ate.ultimo < livros.primeiro)
                Recusar(u"O trecho «%1» vai de um livro a outro que vem antes dele: escreva primeiro o que vem antes na Bíblia."_s
                            .arg(Texto(inicio, m_pos - 1).toString()));
            livros.ultimo = ate.ultimo;
            livros.ordemCatolica = catolica && !livros.Um();
        } else {
            m_pos = antes;
        }
    }
    // «Revelação (Apocalipse) 7:3», «Eclesiástico (Sirácida) 3»: the book's other name after it.
    if (livros.Um() && EhSinal(0, u'(') && EhPalavra(1)) {
        const qsizetype antes = m_pos;
        const qsizetype notas = m_notas.size();
        ++m_pos;
        Livros outroNome;
        bool mesmo = false;
        try {
            mesmo = LerUmLivro(outroNome, false, true) && outroNome.Um() && outroNome.primeiro == livros.primeiro
                    && EhSinal(0, u')');
        } catch (const Recusa &) {
        }
        m_pos = mesmo ? m_pos + 1 : antes;
        VoltarNotas(notas);
    }
    // «Salmos⏎|⏎51-55», «II Samuel | 1-5»: a table's cells, the book in one and its chapters in
    // the next.
    {
        qsizetype k = 0;
        while (F(k) && F(k)->tipo == TipoFicha::Quebra)
            ++k;
        if (TextoFicha(k) == u"|") {
            ++k;
            while (F(k) && F(k)->tipo == TipoFicha::Quebra)
                ++k;
            // Chapters to read, «1-5»; not a table of figures, «Gênesis | 50 | 1533».
            if (EhNumero(k) && !F(k)->porExtenso && (EhSinal(k + 1, u'-') || EhSinal(k + 1, u':')) && EhNumero(k + 2))
                m_pos += k;
        }
    }
    // «2 Tim.⏎3:1-4», «Isaías⏎42.1»: a line that wraps, or a heading, between a name and its
    // chapter and verse.
    if (F() && F()->tipo == TipoFicha::Quebra && EhNumero(1) && !F(1)->porExtenso && (EhSinal(2, u':') || EhSinal(2, u'.'))
        && EhNumero(3))
        ++m_pos;
    return true;
}

// «ICo 15.33», «IIPe 1:3»: a Roman ordinal glued to a numbered book's name; 0 when there is none.
int Leitor::LivroComOrdinalColado(qsizetype k) const
{
    if (!EhPalavra(k))
        return 0;
    const QStringView digitado = TextoFicha(k);
    qsizetype ordinal = 0;
    while (ordinal < 3 && ordinal < digitado.size() && digitado[ordinal] == u'I')
        ++ordinal;
    if (ordinal == 0 || ordinal >= digitado.size() - 1 || !digitado[ordinal].isUpper())
        return 0;
    const int livro = ProcurarLivroNumerado(int(ordinal), Dobrar(digitado.sliced(ordinal))).Livro;
    const int doCatalogo = NumeroDoLivro(digitado, 0);
    if (livro == 0 || NomeDeLivroExato(F(k)->dobrada) || (doCatalogo > 0 && doCatalogo != livro)
        || ProcurarNomeUsual(F(k)->dobrada).Especie == EspecieNome::Livros)
        return 0;
    return livro;
}

bool Leitor::LerUmLivro(Livros &livros, bool exigir, bool aceitaTitulo)
{
    const qsizetype inicio = m_pos;
    if (const int colado = LivroComOrdinalColado(); colado != 0) {
        livros = {colado, colado};
        ++m_pos;
        PularPonto();
        return true;
    }
    const int ordinal = LerOrdinal();
    if (ordinal != 0)
        return LerLivroNumerado(livros, ordinal, inicio, exigir);
    if (!EhPalavra(0))
        return false;

    // Names of several words, the longest first: «Cântico dos Cânticos», «Novo Testamento».
    // Whole names come before the titles, so «Carta de Jeremias» is no title before Jeremias;
    // a beginning of one («Cântico dos Cânt») only after them, so «Carta de Judas» is Judas.
    qsizetype palavras = 0;
    while (palavras < 5 && EhPalavra(palavras))
        ++palavras;
    const auto nomeDeVariasPalavras = [&](bool soExato) {
        for (qsizetype k = palavras; k >= 2; --k) {
            QString nome = F()->dobrada;
            for (qsizetype j = 1; j < k; ++j)
                nome += u' ' + F(j)->dobrada;
            const NomeUsual usual = ProcurarNomeUsual(nome, soExato);
            if (usual.Especie == EspecieNome::Livros) {
                livros = {usual.Primeiro, usual.Ultimo};
                m_pos += k;
                PularPonto();
                return true;
            }
        }
        return false;
    };
    if (palavras >= 2 && nomeDeVariasPalavras(true))
        return true;

    // A title and the name after it, «Evangelho de João», «Carta aos Romanos», «S. Lucas».
    if (aceitaTitulo
        && (EhPalavra(0, PALAVRAS_TITULO) || EhPalavra(0, {u"SAO"}) || (EhPalavra(0, {u"S"}) && EhSinal(1, u'.')))) {
        PularTitulo(false);
        if (m_pos != inicio) {
            if (LerUmLivro(livros, false, false))
                return true;
            m_pos = inicio;
        }
    }

    if (palavras >= 2 && nomeDeVariasPalavras(false))
        return true;

    const Ficha &palavra = *F();
    const QString digitada = TextoFicha().toString();
    const QString maiuscula = Maiusculas(digitada);
    // The builder's words for the testaments and the whole Bible, any beginning of them.
    const auto inicioDe = [&maiuscula](QStringView chave) {
        return maiuscula == chave.first(qMin(maiuscula.size(), chave.size()));
    };
    if (maiuscula == u"VT"_s || inicioDe(u"VELHO TESTAMENTO")) {
        livros = {1, 39};   // and the deuterocanonical books: Escrever adds them
    } else if (maiuscula == u"NT"_s || inicioDe(u"NOVO TESTAMENTO")) {
        livros = {40, 66};
    } else if (inicioDe(u"BÍBLIA") || inicioDe(u"BIBLIA") || inicioDe(u"TUDO")) {
        livros = {1, ULTIMO_LIVRO};
    } else if (maiuscula.size() >= 3 && (inicioDe(u"CAPITULOS") || inicioDe(u"CAPÍTULOS") || inicioDe(u"CAPS"))) {
        if (!LivroConhecido(m_livroPadrao)) {
            if (!exigir)
                return false;
            Recusar(u"«%1» quer dizer os capítulos do último livro pesquisado, mas ainda não há um."_s.arg(digitada));
        }
        livros = {m_livroPadrao, m_livroPadrao};
    } else {
        const int numero = NumeroDoLivro(digitada, m_livroPadrao);
        if (LivroConhecido(numero)) {
            livros = {numero, numero};
        } else {
            const NomeUsual usual = ProcurarNomeUsual(palavra.dobrada);
            if (usual.Especie == EspecieNome::Livros) {
                livros = {usual.Primeiro, usual.Ultimo};
            } else if (!exigir) {
                return false;
            } else if (usual.Especie == EspecieNome::SemNumero) {
                Recusar(u"Falta o número do livro em «%1»: %2?"_s.arg(digitada, usual.Nome));
            } else {
                Recusar(u"Não conheço nenhum livro da Bíblia chamado «%1».%2"_s
                            .arg(digitada, LivroParecido(0, palavra.dobrada).isEmpty()
                                               ? QString()
                                               : u" Você quis dizer «%1»?"_s.arg(LivroParecido(0, palavra.dobrada))));
            }
        }
    }
    ++m_pos;
    PularPonto();
    // «Salmo Responsorial: 1», «Salmo responsorial – 23», «Salmo Responsorial. 30(31)», as liturgy
    // leaflets head the psalm.
    if (livros.Um() && livros.primeiro == 19 && EhPalavra(0, {u"RESPONSORIAL"})) {
        const qsizetype sinal = EhSinal(1, u':') || EhSinal(1, u'-') || EhSinal(1, u'.') ? 1 : 0;
        if (EhNumero(1 + sinal) && !F(1 + sinal)->porExtenso)
            m_pos += 1 + sinal;
    }
    // «Esdras II», as older Catholic Bibles name Neemias after the Vulgate; «Esdras I» is Esdras.
    if (livros.Um() && livros.primeiro == 15 && EhPalavra(0) && (TextoFicha() == u"II" || TextoFicha() == u"I")) {
        if (TextoFicha() == u"II")
            livros = {16, 16};
        ++m_pos;
    }
    return true;
}

bool Leitor::LerLivroNumerado(Livros &livros, int ordinal, qsizetype inicio, bool exigir)
{
    PularTitulo(true);
    if (!EhPalavra(0)) {
        m_pos = inicio;
        return false;
    }
    const QString nome = F()->dobrada;
    const LivroNumerado numerado = ProcurarLivroNumerado(ordinal, nome);
    int livro = numerado.Livro;
    const bool reis = numerado.Familia && (ProcurarLivroNumerado(1, nome).Livro == 11);
    if (reis && (ordinal == 3 || ordinal == 4)) {
        livro = ordinal == 3 ? 11 : 12;   // the Vulgate's «3 Reis» and «4 Reis»: I and II Reis
    } else if (reis && livro != 0 && Evidencia().vulgata) {
        // Where the text names the Vulgate's «3 Reis» too, its «1 Reis» and «2 Reis» are Samuel.
        livro = ordinal == 1 ? 9 : 10;
        Anotar(u"«%1» foi lido como %2: o texto segue os nomes da Vulgata («3 Reis» é I Reis)."_s.arg(
            Texto(inicio, m_pos).toString(), NomeDoLivro(livro)));
    } else if ((nome == u"ESDRAS" || nome == u"ESD" || nome == u"ED") && (ordinal == 1 || ordinal == 2)) {
        livro = ordinal == 1 ? 15 : 16;   // «I Esdras» and «II Esdras», Esdras and Neemias in the Vulgate
    }
    if (livro == 0 && !numerado.Familia) {
        // «1T»: the catalogue's order decides between the books that begin so.
        const int doCatalogo = NumeroDoLivro(QString::number(ordinal) + TextoFicha().toString(), m_livroPadrao);
        if (doCatalogo > 0 && NomeDoLivro(doCatalogo).startsWith(QString(ordinal, u'I') + u' '))
            livro = doCatalogo;
    }
    if (livro != 0) {
        livros = {livro, livro};
        ++m_pos;
        PularPonto();
        return true;
    }
    const QString digitado = Texto(inicio, m_pos).toString();
    if (numerado.Familia) {
        if (!exigir)
            return false;
        Recusar(u"Não existe «%1»: há só %2."_s.arg(digitado, numerado.Nome));
    }
    if (!exigir || m_fichas[inicio].tipo == TipoFicha::Numero) {
        // «1 Xyz» may be a number and a word; say so where the word is met.
        m_pos = inicio;
        return false;
    }
    Recusar(u"Não conheço nenhum livro da Bíblia chamado «%1»."_s.arg(digitado));
}

// Does a book begin k tokens ahead («e 1 Jo 2»: an ordinal, not a verse)?
bool Leitor::ComecaLivro(qsizetype k)
{
    const qsizetype inicio = m_pos;
    const qsizetype notas = m_notas.size();
    const auto voltar = qScopeGuard([&] { VoltarNotas(notas); });
    m_pos += k;
    Livros livros;
    bool livro = false;
    try {
        livro = LerUmLivro(livros, false, true);
    } catch (const Recusa &) {
        livro = true;   // a book range that runs backwards is still a book
    }
    m_pos = inicio;
    return livro;
}

// A deuterocanonical book named from token `de` on, up to the one before the position: refused
// when the open Bible says it lacks it. Without a Bible to ask, every book is there.
void Leitor::ExigirNaBiblia(const Livros &livros, qsizetype de) const
{
    if (!livros.Um() || !Deuterocanonico(livros.primeiro) || !m_biblia.Capitulos)
        return;
    if (m_biblia.Capitulos(livros.primeiro) == 0 && CapituloQueOLivroE(livros.primeiro).livro == 0)
        RecusarForaDaBiblia(de, m_pos - 1, livros.primeiro);
}

// The Letter of Jeremiah, Susana and Bel in a Bible that prints them as Catholic Bibles do, as
// Baruc 6, Daniel 13 and Daniel 14, rather than as books of their own; {0, 0} otherwise.
Leitor::Capitulo Leitor::CapituloQueOLivroE(int livro) const
{
    const Capitulo lugar = livro == 73 ? Capitulo{72, 6} : livro == 75 ? Capitulo{27, 13} : livro == 76 ? Capitulo{27, 14} : Capitulo{};
    if (lugar.livro == 0 || !m_biblia.Capitulos || m_biblia.Capitulos(livro) > 0
        || m_biblia.Capitulos(lugar.livro) < lugar.capitulo)
        return {};
    return lugar;
}

// The numbers read for one of those books (of one chapter), moved to the chapter it is here.
void Leitor::LevarAoCapitulo(Livros &livros, QList<Trecho> &trechos) const
{
    if (!livros.Um())
        return;
    const Capitulo lugar = CapituloQueOLivroE(livros.primeiro);
    if (lugar.livro == 0)
        return;
    livros = {lugar.livro, lugar.livro};
    if (trechos.isEmpty())
        trechos.append(Capitulos(lugar.capitulo));
    for (Trecho &trecho : trechos)
        trecho.c1 = trecho.c2 = lugar.capitulo;
}

// The open Bible's count where it gives one, else the most any common numbering has.
int Leitor::CapitulosNaBiblia(int livro) const
{
    if (m_biblia.Capitulos)
        if (const int daBiblia = m_biblia.Capitulos(livro); daBiblia > 0)
            return daBiblia;
    return CapitulosDoLivro(livro);
}

// The open Bible's last verse of a chapter; without a Bible, the usual numbering's, as long as
// the psalms are numbered that way too. 0: nothing to check against.
int Leitor::VersiculosNaBiblia(int livro, qint64 capitulo) const
{
    if (capitulo < 1 || capitulo == FIM)
        return 0;
    if (m_biblia.Versiculos)
        return m_biblia.Versiculos(livro, int(qMin(capitulo, qint64(100000))));
    if (livro == 19 && !(m_biblia.Salmos == NumeracaoSalmos{}))
        return 0;
    return VersiculosDoCapitulo(livro, capitulo);
}

// Where a text is scanned, a name is a book only where a reader takes it for one: with numbers
// after it (a bare name in a list after «;», «Sl 1; Salmos; 8», counts too). A word that is also
// a common word («os», «de», «em»), or one typed in lower case, needs chapter and verse («os
// 12:1» is Oséias, «os 12 apóstolos» is not); the beginning of a name needs the abbreviation's
// full stop («Deut. 6»; not «Judá 3»); a name, a comma and a number before a word is a person and
// an age, «Lucas, 12 anos». Testaments and groups of books are never read out of running text,
// and numbers written out only after the Psalms («o salmo doze»).
bool Leitor::LivroCitado(qsizetype inicio, const Livros &livros, bool emLista)
{
    if (!m_varrendo)
        return true;
    if (!livros.Um())
        return false;
    const bool capituloEVersiculo =
        (EhNumero(0) && (EhSinal(1, u':') || EhSinal(1, u'.') || EhSinal(1, u',')) && EhNumero(2))
        || (EhSinal(0, u':') && EhNumero(1) && (EhSinal(2, u':') || EhSinal(2, u'.')) && EhNumero(3));
    const bool numeros = EhNumero(0) || (EhSinal(0, u',') && (EhNumero(1) || EhPalavraAntesDeNumero(1, PALAVRAS_CAPITULO)))
                         || EhPalavraAntesDeNumero(0, PALAVRAS_CAPITULO) || EhPalavraAntesDeNumero(0, PALAVRAS_VERSICULO)
                         || (EhSinal(0, u'(') && EhNumero(1) && !F(1)->porExtenso && !NotaDeRodape(0))
                         || ((EhSinal(0, u'(') || EhSinal(0, u'-')) && EhPalavraAntesDeNumero(1, PALAVRAS_CAPITULO))
                         || (EhSinal(0, u',') && F(1) && F(1)->tipo == TipoFicha::Quebra && EhNumero(2)) || TracoAntesDoCapitulo() || DoisPontosDeTitulo()
                         || (EhSinal(0, u':') && EhNumero(1) && !F(1)->porExtenso && (EhSinal(2, u':') || EhSinal(2, u'.'))
                             && EhNumero(3));
    if (!numeros) {
        // «II Crônicas - Livro Completo»: a whole book, said to be whole; «no livro de Jonas», «o
        // livro dos Salmos»: a book named as a book.
        const qsizetype traco = EhSinal(0, u'-') || EhSinal(0, u'(') ? 1 : 0;
        const bool inteiro = (EhPalavra(traco, {u"LIVRO"}) && EhPalavra(traco + 1, PALAVRAS_INTEIRO))
                             || (traco == 0 && EhPalavra(0, PALAVRAS_INTEIRO) && !EhPalavra(1));
        if ((inteiro && NomeClaro(inicio, false)) || NomeadoComoLivro(inicio, livros.primeiro))
            return true;   // not «De todo o coração»
        // In a list, «Sl 1; Salmos; 8»: a name plainly a book's, never a word of every sentence
        // («(Gn 15:6); O pecado»).
        return emLista && (EhSeparadorPecas(0) || EhSinal(0, u')') || EhSinal(0, u',')) && NomeClaro(inicio, false);
    }
    // Numbers written out right after a name: only of a psalm («o salmo doze»; «capítulo três»
    // says itself what it is).
    const qsizetype primeiroNumero = EhNumero(0) ? 0 : EhSinal(0, u',') && EhNumero(1) ? 1 : -1;
    if (primeiroNumero >= 0 && F(primeiroNumero)->porExtenso && livros.primeiro != 19)
        return false;
    // «1. Evangelho De Marcos. 2. Contexto Literário»: a name in full ends its sentence, and an
    // item of a numbered list follows.
    if (EhSinal(-1, u'.') && EhNumero(0) && (EhSinal(1, u'.') || EhSinal(1, u')')) && EhPalavra(2) && m_pos >= 2
        && m_fichas[m_pos - 2].tipo == TipoFicha::Palavra && m_fichas[m_pos - 2].dobrada.size() >= 4
        && Dobrar(NomeDoLivro(livros.primeiro)).endsWith(m_fichas[m_pos - 2].dobrada))
        return false;
    // «Lucas, 12 anos»: a person's age; «Lucas, 2º, 1 ao 7» and «Lucas, 15.» are chapters.
    if (EhSinal(0, u',') && EhNumero(1) && PodeSerNomeDeLivro(2) && !EhPalavra(2, PALAVRAS_INTERVALO)
        && !EhPalavra(2, PALAVRAS_E) && !(F(2)->tipo == TipoFicha::Ordinal))
        return false;
    return NomeClaro(inicio, capituloEVersiculo || emLista);
}

// «II Reis.[1]»: a footnote's number in brackets, glued to the word.
bool Leitor::NotaDeRodape(qsizetype k) const
{
    return EhSinal(k, u'(') && F(k)->colada && m_texto[F(k)->inicio] == u'[' && EhNumero(k + 1) && EhSinal(k + 2, u')');
}

// «no livro de Jonas», «o Livro dos Salmos», «a carta de Paulo a Filemom», «o Evangelho de João»:
// a title and the name of one book after it, in full.
bool Leitor::NomeadoComoLivro(qsizetype inicio, int livro)
{
    const qsizetype nome = m_pos - 1 - (m_pos - 1 > inicio && EhSinalNa(m_pos - 1, u'.') ? 1 : 0);
    // «livro de», «Evangelho segundo», «Carta de São Paulo aos», «Primeira Epístola de», «livro do
    // profeta»: the title, perhaps after an ordinal, and the name.
    qsizetype titulo = inicio;
    if (m_fichas[titulo].tipo == TipoFicha::Numero || OrdinalPorExtenso(m_fichas[titulo].dobrada) != 0)
        ++titulo;
    while (titulo < nome && m_fichas[titulo].tipo != TipoFicha::Palavra)
        ++titulo;
    const Lista titulos = {u"LIVRO", u"EVANGELHO", u"CARTA", u"EPISTOLA"};
    if (nome - titulo < 2 || m_fichas[titulo].tipo != TipoFicha::Palavra || !Entre(m_fichas[titulo].dobrada, titulos))
        return false;
    const Ficha &ficha = m_fichas[nome];
    const QStringView digitado = QStringView(m_texto).sliced(ficha.inicio, ficha.fim - ficha.inicio);
    if (ficha.tipo != TipoFicha::Palavra || !digitado.front().isUpper() || !NomeDeLivroExato(ficha.dobrada)
        || (ficha.dobrada.size() < 4 && ficha.dobrada != u"JO"))
        return false;
    // «Leitura do Livro do Gênesis (Gn 1,26-28)», «o livro de Jonas está em prosa, com exceção do
    // salmo em Jn 2,3-10»: where the text cites the book's chapters, it names the book to speak
    // of them.
    if (!m_livrosComNumerosContados) {
        m_livrosComNumerosContados = true;
        const qsizetype aqui = m_pos;
        const qsizetype notas = m_notas.size();
        const auto voltar = qScopeGuard([&] {
            m_pos = aqui;
            VoltarNotas(notas);
        });
        for (qsizetype i = 0; i < m_fichas.size(); ++i) {
            if (m_fichas[i].tipo != TipoFicha::Palavra && m_fichas[i].tipo != TipoFicha::Numero)
                continue;
            m_pos = i;
            Livros outro;
            try {
                if (LerUmLivro(outro, false, true) && outro.Um() && ComecaElemento(0))
                    m_livrosComNumeros.append({i, outro.primeiro});
            } catch (const Recusa &) {
            }
        }
    }
    return std::none_of(m_livrosComNumeros.cbegin(), m_livrosComNumeros.cend(), [&](const std::pair<qsizetype, int> &nomeado) {
        return nomeado.second == livro && (nomeado.first < inicio || nomeado.first >= m_pos);
    });
}

// Is the name from `inicio` to the position one a reader takes for a book? A name of one word
// must be a whole name or an abbreviation with its full stop; one that is also a common word, or
// typed in lower case, only with chapter and verse after it (capituloEVersiculo). An ordinal, a
// title or several words make a name plain.
bool Leitor::NomeClaro(qsizetype inicio, bool capituloEVersiculo) const
{
    qsizetype palavras = 0;
    qsizetype nome = -1;
    for (qsizetype i = inicio; i < m_pos; ++i)
        if (m_fichas[i].tipo == TipoFicha::Palavra) {
            ++palavras;
            nome = i;
        } else if (m_fichas[i].tipo == TipoFicha::Numero || m_fichas[i].tipo == TipoFicha::Ordinal) {
            palavras += 2;
        }
    if (palavras != 1)
        return true;
    const Ficha &ficha = m_fichas[nome];
    const QStringView digitado = QStringView(m_texto).sliced(ficha.inicio, ficha.fim - ficha.inicio);
    if (ficha.dobrada.size() < 2)
        return false;
    if (LivroComOrdinalColado(nome - m_pos) != 0)
        return true;   // «ICo»
    const bool ponto = nome + 1 < m_fichas.size() && m_fichas[nome + 1].tipo == TipoFicha::Sinal
                       && m_fichas[nome + 1].sinal == u'.';
    if (!NomeDeLivroExato(ficha.dobrada) && !ponto)
        return false;   // «Judá 3», «Deuteron 6»
    // Words of every sentence («os», «de», «em»), whatever their case; «ex.» and «ed.», example
    // and edition, with their full stop; and any name typed in lower case.
    const Lista comuns = {u"O", u"OS", u"A", u"AS", u"E", u"EM", u"DE", u"DA", u"DO", u"NA", u"NO", u"SE", u"JA", u"TU", u"SI"};
    const QString maiusculas = digitado.toString().toUpper();
    // «o salmo doze», «no salmo 23»: the psalms are named in lower case in running text.
    const bool salmo = ficha.dobrada == u"SALMO" || ficha.dobrada == u"SALMOS";
    // «De 6:4» and «Da 2:44» abbreviate Deuteronômio and Daniel; «de 10:30» is an hour.
    if (digitado.front().isLower() && (maiusculas == u"DE" || maiusculas == u"DA"))
        return false;
    const bool comum = Entre(maiusculas, comuns) || ((maiusculas == u"EX" || maiusculas == u"ED") && ponto)
                       || (digitado.front().isLower() && !salmo);
    return !comum || capituloEVersiculo;
}

} // namespace leitor
