// The reader's pieces: what opens and closes one (labels, «cf.», a translation, a refrain, «todo
// o capítulo»), how it is written out as passages, and how pieces join into a citation. How its
// numbers are read is in leitor_leituras.cpp.
#include "referencia/leitor_interno.h"

#include "referencia/nomes_usuais.h"
#include "referencia/versificacao.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace leitor {

// --- What opens and closes a piece ----------------------------------------------------------

// A label before a piece: a few words and a colon («Leitura:», «Texto base:», «1ª Leitura:»,
// «Evangelho:»), unless the words are themselves one book and no book follows («Jo: 3»).
bool Leitor::PularRotulo()
{
    qsizetype k = 0;
    if (EhNumero(0) && F(1) && F(1)->tipo == TipoFicha::Ordinal)
        k = 2;   // «1ª Leitura:», «2º Domingo:»
    const qsizetype primeiraPalavra = k;
    while (k < primeiraPalavra + 5 && EhPalavra(k))
        ++k;
    if (k == primeiraPalavra || !EhSinal(k, u':'))
        return false;
    const qsizetype inicio = m_pos;
    // «Evangelho» begins «Evangelhos», a group of books: as a label it is no book.
    const bool titulo = EhPalavra(primeiraPalavra, PALAVRAS_TITULO);
    Livros livros;
    bool livro = false;
    try {
        livro = LerUmLivro(livros, false, true) && m_pos >= inicio + k && (livros.Um() || !titulo);
    } catch (const Recusa &) {
    }
    m_pos = inicio;
    // «Re: Jo 3:16», an e-mail's subject, is a label though «Re» is Revelação.
    if (livro && !ComecaLivro(k + 1))
        return false;
    m_pos += k + 1;
    return true;
}

// Numbers after a reference that are no more numbers of its book, where a text is scanned: a
// line that begins with a number and words, an outline's «2. Vivendo», «2 - O menor», «(3)
// Gineta», or a verse's number in the text quoted below its reference («Romanos 13⏎1 Toda
// alma»); a date, «Data: 08/07/2012»; and any number on the next line after a reference closed
// by its parenthesis («(Pv 1.1-7)⏎09», a page's number).
bool Leitor::NaoContinuaOLivro(qsizetype inicioPeca)
{
    if (TextoFicha(1) == u"/")
        return true;
    qsizetype antes = inicioPeca - 1;
    while (antes >= 0 && m_fichas[antes].tipo == TipoFicha::Sinal && m_fichas[antes].sinal == u'(')
        --antes;
    if (antes < 0 || m_fichas[antes].tipo != TipoFicha::Quebra)
        return false;
    qsizetype k = 1;
    while (EhSinal(k, u'.') || EhSinal(k, u')') || EhSinal(k, u'-'))
        ++k;
    if (PodeSerNomeDeLivro(k) && (!ComecaLivro(k) || EhPalavra(k, PALAVRAS_INTEIRO)))
        return true;
    while (antes >= 0 && m_fichas[antes].tipo == TipoFicha::Quebra)
        --antes;
    return antes >= 0 && m_fichas[antes].tipo == TipoFicha::Sinal && m_fichas[antes].sinal == u')';
}

// «Jo 38,7»: João has no chapter 38; Jó, written without its accent, has. Read as Jó, with a note.
void Leitor::LerJoSemAcento(Livros &livros, qsizetype inicioLivro)
{
    if (!livros.Um() || livros.primeiro != 43 || m_pos - inicioLivro < 1 || !EhNumero(0) || F()->porExtenso)
        return;
    const Ficha &nome = m_fichas[inicioLivro];
    if (nome.tipo != TipoFicha::Palavra || Texto(inicioLivro, inicioLivro).compare(u"Jo", Qt::CaseInsensitive) != 0)
        return;
    const qint64 capitulo = F()->numero;
    if (capitulo <= CapitulosNaBiblia(43) || capitulo > CapitulosNaBiblia(18))
        return;
    livros = {18, 18};
    Anotar(u"«%1» foi lida como Jó %2: João tem %3 capítulos."_s.arg(Texto(inicioLivro, m_pos).toString())
               .arg(capitulo)
               .arg(CapitulosNaBiblia(43)));
}

// «Salmo: 33 (34), 17-18», «Salmo: 23»: a colon after the name, as after a heading.
bool Leitor::DoisPontosDeTitulo() const
{
    return EhSinal(0, u':') && EhNumero(1) && !F(1)->porExtenso
           && (EhSinal(2, u'(') || EhSinal(2, u',') || !F(2) || EhSeparadorPecas(2));
}

// «Salmo – 23 (22)»: a dash between a name and its number, as in a heading. Not «Gn-Dt», a
// range of books, nor «Gn 1 - Êx 2».
bool Leitor::TracoAntesDoCapitulo() const
{
    if (!EhSinal(0, u'-') || !EhNumero(1) || F(1)->porExtenso)
        return false;
    // «At-16:12-13», «At-15,36–18,17»: glued, before a chapter and its verse.
    if (F()->colada)
        return F(1)->colada && (EhSinal(2, u':') || EhSinal(2, u',')) && EhNumero(3);
    return !F(1)->colada
           && (EhSinal(2, u'(') || EhSinal(2, u':') || EhSinal(2, u',') || EhSinal(2, u'.') || !F(2) || EhSeparadorPecas(2));
}

// Opening parentheses, list dashes and bullets, labels, «cf.», «ver também», «veja» before a piece.
void Leitor::PularAbertura()
{
    while (true) {
        if (EhSinal(0, u'(') || EhMarcaDeLista(0)) {
            ++m_pos;
        } else if (PularRotulo()) {
            continue;
        } else if (EhPalavra(0, {u"R", u"REFRAO"}) && (EhSinal(1, u'.') || EhSinal(1, u':') || TextoFicha(1) == u"/")
                   && EhSinal(-1, u'(')) {
            // A refrain that is a verse of another book: «Sl 18 (19), 8-11 (R. Jo 6, 68c)».
            m_pos += 2;
            while (EhSinal(0, u'.') || EhSinal(0, u':') || TextoFicha() == u"/")
                ++m_pos;
        } else if (EhPalavra(0, PALAVRAS_REMISSAO) && F(1) && (!EhNumero(1) || ComecaLivro(1))) {
            ++m_pos;
            PularPonto();
            if (EhPalavra(0, {u"TAMBEM"}) && F(1) && !EhNumero(1))
                ++m_pos;
            if (EhSinal(0, u':'))
                ++m_pos;
        } else {
            return;
        }
    }
}

// A translation at the end of a piece: «NVI», «(ARA)», «- ARC», «, NM»; any acronym in capitals
// set there is one («TNM», «BJ»), never a book.
void Leitor::PularTraducao()
{
    const qsizetype inicio = m_pos;
    if (EhSinal(0, u'(') || EhSinal(0, u'-') || EhSinal(0, u','))
        ++m_pos;
    const auto sigla = [this] {
        if (!EhPalavra(0) || EhNumero(1) || (EhSinal(1, u'.') && EhNumero(2)))
            return false;
        if (EhPalavra(0, TRADUCOES))
            return true;
        const QStringView digitada = TextoFicha();
        return digitada.size() >= 3 && digitada.size() <= 5 && digitada.toString() == digitada.toString().toUpper()
               && !NomeDeLivroExato(F()->dobrada) && F()->dobrada != u"VT" && F()->dobrada != u"NT"
               && NumeroRomano(digitada) == 0;
    };
    if (sigla()) {
        ++m_pos;
        while (EhSinal(0, u')'))
            ++m_pos;
        if (EhSeparadorPecas(0) || EhSinal(0, u',') || EhPalavra(0, PALAVRAS_E) || SoPontuacaoFinal()
            || (m_varrendo && !EhNumero(0)))
            return;
    }
    m_pos = inicio;
}

// A title in parentheses after a reference, «Mt 5:3-12 (As bem-aventuranças)»: words only,
// none of them a book or a number.
void Leitor::PularComentario()
{
    if (!EhSinal(0, u'(') || !EhPalavra(1) || EhPalavra(1, TRADUCOES))
        return;
    // «(Rm 5:8)», «(Sl 23)» are references; «(O bom pastor)» is not, though «O» is Oséias.
    const qsizetype inicio = m_pos;
    const qsizetype notas = m_notas.size();
    ++m_pos;
    Livros livros;
    bool referencia = false;
    try {
        referencia = LerUmLivro(livros, false, true) && (EhNumero(0) || EhSinal(0, u')'));
    } catch (const Recusa &) {
        referencia = true;
    }
    m_pos = inicio;
    VoltarNotas(notas);
    if (referencia)
        return;
    qsizetype k = 1;
    while (EhPalavra(k) || EhSinal(k, u'-') || EhSinal(k, u','))
        ++k;
    if (EhSinal(k, u')'))
        m_pos += k + 1;
}

// A psalm's refrain after the reading, as liturgy leaflets print it: «Sl 22,1-3 (R. 1)»,
// «(R/. 2a)». Not a reference to Rute.
void Leitor::PularRefrao()
{
    if (!EhSinal(0, u'(') || !EhPalavra(1) || (F(1)->dobrada != u"R" && F(1)->dobrada != u"REFRAO"))
        return;
    qsizetype k = 2;
    while (EhSinal(k, u'.') || EhSinal(k, u':') || TextoFicha(k) == u"/")
        ++k;
    if (ComecaLivro(k))
        return;   // «(R. Jo 6, 68c)»: a verse of another book, read as a piece of its own
    while (F(k) && !EhSinal(k, u')') && !EhSeparadorPecas(k) && k < 12)
        ++k;
    if (EhSinal(k, u')'))
        m_pos += k + 1;
}

// Words after a reference that say it is whole: «Sl 119 inteiro», «Rm 8 (todo o capítulo)»,
// «Mt 5, em todo».
void Leitor::PularInteiro()
{
    qsizetype k = 0;
    const bool parentese = EhSinal(k, u'(');
    if (parentese || ((EhSinal(k, u',') || EhSinal(k, u'-')) && (EhPalavra(k + 1, PALAVRAS_INTEIRO) || EhPalavra(k + 1, {u"EM"})
                                                               || EhPalavra(k + 1, {u"LIVRO", u"CAPITULO", u"SALMO"}))))
        ++k;
    if (EhPalavra(k, {u"EM", u"NA"}))
        ++k;
    const Lista unidades = {u"CAPITULO", u"CAP", u"LIVRO", u"SALMO", u"CARTA", u"INTEGRA"};
    bool inteiro = false;
    if (EhPalavra(k, PALAVRAS_INTEIRO)) {
        ++k;
        inteiro = true;
        if (EhPalavra(k, {u"O", u"A"}) && EhPalavra(k + 1, unidades))
            k += 2;
    } else if (EhPalavra(k, {u"O", u"A"}) && EhPalavra(k + 1, unidades) && EhPalavra(k + 2, PALAVRAS_INTEIRO)) {
        k += 3;
        inteiro = true;
    } else if (EhPalavra(k, unidades) && EhPalavra(k + 1, PALAVRAS_INTEIRO)) {
        k += 2;   // «- Livro Completo», «capítulo inteiro»
        inteiro = true;
    } else if (EhPalavra(k, {u"INTEGRA"})) {
        ++k;
        inteiro = true;
    }
    if (!inteiro)
        return;
    if (parentese) {
        if (!EhSinal(k, u')'))
            return;
        ++k;
    }
    m_pos += k;
}

// What closes a piece: parentheses, a refrain, a title, a translation, «inteiro».
void Leitor::PularFecho()
{
    while (EhSinal(0, u')'))
        ++m_pos;
    PularRefrao();
    PularComentario();
    PularTraducao();
    PularInteiro();
    while (EhSinal(0, u')'))
        ++m_pos;
}

// «capítulo 3 de João», «cap. 3 do Gênesis», «capítulos 5, 6 e 7 de Mateus», «versículo 8 de
// Marcos 16»: how many tokens up to the book, or 0. versiculos: the numbers are verses, and the
// chapter comes after the book.
qsizetype Leitor::CapituloAntesDoLivro(bool *versiculos)
{
    const bool capitulo = EhPalavraAntesDeNumero(0, PALAVRAS_CAPITULO);
    const bool versiculo = !capitulo && EhPalavraAntesDeNumero(0, PALAVRAS_VERSICULO);
    if (!capitulo && !versiculo)
        return 0;
    qsizetype k = EhNumero(1) ? 2 : 3;
    while (k < 60 && (EhSinal(k, u',') || EhSinal(k, u'-') || EhPalavra(k, PALAVRAS_E) || EhPalavra(k, PALAVRAS_INTERVALO))
           && EhNumero(k + 1))
        k += 2;
    if (!EhPalavra(k, {u"DE", u"DO", u"DA"}) || !ComecaLivro(k + 1))
        return 0;
    if (versiculos)
        *versiculos = versiculo;
    return k + 1;
}

// A range from one book into another: «Gn 50 - Êx 2», «Jó 41 - Sl 1», «1 Sm 30:1 - 2 Sm 1:5».
// The first book runs from where its numbers begin to its end, the books between come whole,
// the last one runs from its beginning to its numbers. False when no such range is here.
bool Leitor::LerOutroLivroDoTrecho(const Livros &livros, const QList<Trecho> &trechos)
{
    if (!livros.Um() || trechos.isEmpty() || !(EhSinal(0, u'-') || EhPalavra(0, PALAVRAS_INTERVALO)) || !ComecaLivro(1))
        return false;
    // «Joel 2:28-32 - Atos 2:1-4»: after a range, the dash only parts two references.
    const Trecho &antes = trechos.last();
    if (antes.c1 != antes.c2 || (antes.versiculos && antes.v1 != antes.v2))
        return false;
    const qsizetype inicio = m_inicioPeca;
    const qsizetype traco = m_pos;
    ++m_pos;
    Livros ate;
    const qsizetype inicioAte = m_pos;
    LerUmLivro(ate, true, true);
    // In running text the other end is a book with its numbers: «Pv 1:7 — O temor» is no range.
    if (m_varrendo
        && (!ComecaElemento(0)
            || !NomeClaro(inicioAte, EhNumero(0) && (EhSinal(1, u':') || EhSinal(1, u'.') || EhSinal(1, u',')) && EhNumero(2)))) {
        m_pos = traco;
        return false;
    }
    if (!ate.Um())
        NaoEntendi();
    if (ate.primeiro == livros.primeiro && !(m_catolica && livros.primeiro == 19)) {
        // «do Salmo 9 ao Salmo 148»: the book named again at the range's end (a psalm of the
        // lectionary's numbering is not read so: its end would be numbered otherwise).
        const QList<Trecho> trechosAte = LerCorpo(TemUmSoCapitulo(ate.primeiro));
        if (trechosAte.isEmpty())
            NaoEntendi();
        Trecho trecho = trechos.last();
        const Trecho &fim = trechosAte.first();
        if (trecho.versiculos != fim.versiculos) {
            trecho.versiculos = trecho.versiculos || fim.versiculos;
            if (trecho.v1 == 0)
                trecho.v1 = 1;
        }
        trecho.c2 = fim.c2;
        trecho.v2 = fim.versiculos ? fim.v2 : FIM;
        if (!trecho.versiculos)
            trecho.v2 = 0;
        QList<Trecho> todos = trechos;
        todos.last() = trecho;
        Validar(livros, todos);
        Escrever(livros, todos);
        return true;
    }
    ExigirNaBiblia(ate, inicioAte);
    if (OrdemDeLeitura(ate.primeiro) <= OrdemDeLeitura(livros.primeiro))
        Recusar(u"O trecho «%1» vai de um livro a outro que vem antes dele: escreva primeiro o que vem antes na Bíblia."_s
                    .arg(Texto(inicio, m_pos - 1).toString()));
    const QList<Trecho> trechosAte = LerCorpo(TemUmSoCapitulo(ate.primeiro));
    Validar(ate, trechosAte);

    QList<Trecho> primeiro = trechos;
    const Trecho ultimo = primeiro.takeLast();
    if (ultimo.versiculos) {
        primeiro.append({true, ultimo.c1, ultimo.v1, ultimo.c1, FIM});
        if (ultimo.c1 < CapitulosNaBiblia(livros.primeiro))
            primeiro.append({false, ultimo.c1 + 1, 0, FIM, 0});
    } else {
        primeiro.append({false, ultimo.c1, 0, FIM, 0});
    }
    Escrever(livros, primeiro);
    // The books between, in the order of Catholic Bibles when either end is one of theirs
    // («Ne 13 - Tb 2»): the same books as by number otherwise.
    for (const auto &[de, ateLivro] : LivrosEntre(livros.primeiro, ate.primeiro))
        AcrescentarPassagens(m_passagens, de, ateLivro, {});
    QList<Trecho> segundo = trechosAte;
    if (!segundo.isEmpty()) {
        Trecho &comeco = segundo.first();
        if (comeco.versiculos && comeco.c1 == comeco.c2 && !(comeco.c1 == 1 && comeco.v1 == 1))
            comeco = {true, 1, 1, comeco.c1, comeco.v2};
        else if (!comeco.versiculos)
            comeco.c1 = 1;
    }
    Escrever(ate, segundo);
    return true;
}

// The passages of a piece. A book named moves on the book «Caps» stands for; a testament, the
// whole Bible or a range of books without numbers leave it; numbers after a range of books
// apply to each of them («Mt-Jo 1:1») and move it to the last.
void Leitor::Escrever(const Livros &livros, const QList<Trecho> &trechos)
{
    const qsizetype antes = m_passagens.size();
    m_inicioUltimaPeca = antes;
    m_inicioUltimaPecaFicha = m_inicioPeca;
    m_ultimosLivros = livros;
    m_ultimosTrechos = trechos;
    if (livros.ordemCatolica) {
        QList<std::pair<int, int>> faixas = {{livros.primeiro, livros.primeiro}};
        faixas += LivrosEntre(livros.primeiro, livros.ultimo);
        faixas.append({livros.ultimo, livros.ultimo});
        QList<std::pair<int, int>> juntas;
        for (const auto &faixa : faixas) {
            if (!juntas.isEmpty() && juntas.last().second == faixa.first - 1)
                juntas.last().second = faixa.second;
            else
                juntas.append(faixa);
        }
        for (const auto &[de, ate] : juntas)
            AcrescentarPassagens(m_passagens, de, ate, trechos);
    } else {
        AcrescentarPassagens(m_passagens, livros.primeiro, livros.ultimo, trechos);
    }
    if (livros.primeiro == 1 && livros.ultimo == 39) {
        // The Old Testament of Catholic Bibles holds the deuterocanonical books too; they are
        // the same pieces, so the order typed keeps them with the rest of it.
        const qsizetype depois = m_passagens.size();
        AcrescentarPassagens(m_passagens, PRIMEIRO_DEUTEROCANONICO, ULTIMO_LIVRO, trechos);
        for (qsizetype i = depois; i < m_passagens.size(); ++i)
            m_passagens[i].Peca = m_passagens[antes + i - depois].Peca;
        // Each piece's passages together, the pieces in the order typed.
        std::stable_sort(m_passagens.begin() + antes, m_passagens.end(),
                         [](const Passagem &a, const Passagem &b) { return a.Peca < b.Peca; });
    }
    if (livros.Um())
        m_livroPadrao = qint16(livros.primeiro);
    else if (!Testamento(livros) && !trechos.isEmpty())
        m_livroPadrao = qint16(livros.ultimo);
}

// «Ec 12;13»: Eclesiastes has no chapter 13, and 12 has a verse 13. The «;» was meant for a «:»
// (or, «Sl 119.103-105;169», for a comma): the chapter written just before gets this verse, and
// a note says so.
bool Leitor::CorrigirPontoEVirgula(const Livros &livros)
{
    // The pieces written just before name one chapter: «Ec 12», «Sl 119.103-105».
    const auto umCapitulo = [this] {
        if (m_ultimosTrechos.isEmpty())
            return false;
        const qint64 capitulo = m_ultimosTrechos.first().c1;
        return std::all_of(m_ultimosTrechos.cbegin(), m_ultimosTrechos.cend(),
                           [&](const Trecho &t) { return t.c1 == capitulo && t.c2 == capitulo && capitulo != FIM; });
    };
    if (!livros.Um() || m_inicioUltimaPeca < 0 || !(m_ultimosLivros.primeiro == livros.primeiro) || !umCapitulo()
        || !EhNumero(0) || !EhSinal(-1, u';'))
        return false;
    {
        ++m_pos;
        const bool fimDaPeca = EhSeparadorPecas(0) || SoPontuacaoFinal();
        --m_pos;
        if (!fimDaPeca)
            return false;
    }
    const qint64 capitulo = m_ultimosTrechos.first().c1;
    const qint64 versiculo = F()->numero;
    const int capitulos = CapitulosNaBiblia(livros.primeiro);
    if (capitulos == 0 || versiculo <= capitulos || versiculo > VersiculosNaBiblia(livros.primeiro, capitulo))
        return false;
    qsizetype inicio = m_inicioUltimaPecaFicha;
    while (inicio < m_pos && EhSinalNa(inicio, u'('))
        ++inicio;
    const QString digitado = Texto(inicio, m_pos).toString();
    // A whole chapter becomes the verse; verses of the chapter get one more.
    QList<Trecho> trechos;
    if (std::any_of(m_ultimosTrechos.cbegin(), m_ultimosTrechos.cend(), [](const Trecho &t) { return t.versiculos; }))
        trechos = m_ultimosTrechos;
    trechos << Versiculo(capitulo, versiculo);
    m_passagens.resize(m_inicioUltimaPeca);
    ++m_pos;
    Escrever(livros, trechos);
    if (!m_referencias.isEmpty())
        m_referencias.last().Texto = digitado;
    Anotar(u"«%1» foi lida como %2 %3:%4: %2 não tem o capítulo %4."_s.arg(digitado, NomeDoLivro(livros.primeiro))
               .arg(capitulo)
               .arg(versiculo));
    return true;
}

// --- Pieces and citations ---------------------------------------------------------------------

void Leitor::RegistrarReferencia(qsizetype de, qsizetype ate)
{
    ReferenciaLida referencia;
    // Without the closing parenthesis of a text around it: «(veja Ef 6:10-18)».
    while (ate > de && EhSinalNa(ate, u')') && !Texto(de, ate).contains(u'(') && !Texto(de, ate).contains(u'['))
        --ate;
    referencia.Texto = Encurtado(Texto(de, ate).toString(), 200);
    referencia.Lida = m_lidaNaPeca;
    referencia.Marcas = m_marcas;
    m_referencias << referencia;
}

void Leitor::RegistrarRecusada(qsizetype de, qsizetype ate, const Recusa &recusa)
{
    ReferenciaLida referencia;
    referencia.Texto = Encurtado(Texto(de, ate).toString(), 200);
    referencia.Recusada = true;
    referencia.Motivo = recusa.mensagem;
    m_referencias << referencia;
    if (!recusa.livroForaDaBiblia.isEmpty() && m_livroForaDaBiblia.isEmpty())
        m_livroForaDaBiblia = recusa.livroForaDaBiblia;
    Anotar(u"Não li «%1»: %2"_s.arg(referencia.Texto, recusa.mensagem));
}

// One piece: a book (or numbers of the book before) and its numbers, with what opens and closes
// it. Where a text is scanned, false when no piece is here (nothing is consumed).
bool Leitor::LerPeca(Livros &livros, bool exigeLivro, bool primeira)
{
    m_inicioPeca = m_pos;
    if (!exigeLivro)
        m_inicioTrecho = m_pos;
    const qsizetype antes = m_pos;
    const auto nenhuma = [&] {
        m_pos = antes;
        return false;
    };
    PularAbertura();
    // After «,», «e» or «(» a short word that is mostly something else («e», «a», «v.», «de») is
    // not taken for the book it begins: «Jo 3:16, e 5» is no reference to Ester.
    if (exigeLivro && EhPalavra(0, PALAVRAS_SOLTAS)) {
        if (m_varrendo)
            return nenhuma();
        NaoEntendi();
    }
    m_marcas.clear();
    m_lidaNaPeca = Notacao::Protestante;
    const qsizetype inicioReferencia = m_pos;
    m_inicioReferencia = m_pos;
    Livros nomeados;
    bool numerosSemLivro = false;
    bool semNumeros = false;   // a book named alone
    qsizetype depoisDoLivro = -1;   // «capítulo 3 de João»: the numbers come before the book
    m_capituloDado = 0;
    bool versiculosAntes = false;
    if (const qsizetype k = CapituloAntesDoLivro(&versiculosAntes); k > 0) {
        const qsizetype corpo = m_pos;
        m_pos += k;
        const qsizetype inicioLivro = m_pos;
        LerLivro(nomeados, true);
        ExigirNaBiblia(nomeados, inicioLivro);
        livros = nomeados;
        if (versiculosAntes) {
            // «versículo 8 de Marcos 16»: the chapter after the book.
            if (!EhNumero(0)) {
                if (m_varrendo)
                    return nenhuma();
                NaoEntendi();
            }
            m_capituloDado = ExigirNumero();
        }
        depoisDoLivro = m_pos;
        m_pos = corpo;
    } else if (const qsizetype inicioLivro = m_pos; LerLivro(nomeados, !m_varrendo)) {
        if (!LivroCitado(inicioLivro, nomeados, !primeira && !exigeLivro))
            return nenhuma();
        ExigirNaBiblia(nomeados, inicioLivro);
        livros = nomeados;
        // «Jó:38:7»: a colon between the book and the chapter.
        if (EhSinal(0, u':') && EhNumero(1) && (EhSinal(2, u':') || EhSinal(2, u'.')) && EhNumero(3)) {
            ++m_pos;
            Anotar(u"«%1» foi lida como «%2 %3»."_s.arg(Texto(inicioLivro, m_pos + 2).toString(),
                                                      Texto(inicioLivro, m_pos - 2).toString(),
                                                      Texto(m_pos, m_pos + 2).toString()));
        }
        if (DoisPontosDeTitulo())
            ++m_pos;   // «Salmo: 33 (34), 17-18»
        // «Evangelho de Lucas (15,11-32)», «Primeira Carta de João, capítulo 4», «Lucas, 2º, 1 ao 7»,
        // «Mateus, 5».
        if (EhSinal(0, u',') && F(1) && F(1)->tipo == TipoFicha::Quebra && EhNumero(2))
            ++m_pos;   // «LUCAS,⏎4º, 14»: a line that wraps after the comma
        if ((EhSinal(0, u'(') && ((EhNumero(1) && !(m_varrendo && F(1)->porExtenso)) || EhPalavraAntesDeNumero(1, PALAVRAS_CAPITULO)))
            || ((EhSinal(0, u',') || EhSinal(0, u'-')) && EhPalavraAntesDeNumero(1, PALAVRAS_CAPITULO))
            || (EhSinal(0, u',') && F()->colada && EhNumero(1) && !F(1)->colada && !ComecaLivro(1)))
            ++m_pos;
        if (F() && F()->tipo == TipoFicha::Quebra && EhSinal(-1, u',') && EhNumero(1))
            ++m_pos;
        if (TracoAntesDoCapitulo())
            ++m_pos;   // «Salmo – 23»
        LerJoSemAcento(livros, inicioLivro);
        semNumeros = !ComecaElemento(0);
    } else if (m_varrendo && EhNumero(0) && !exigeLivro && NaoContinuaOLivro(antes)) {
        return nenhuma();
    } else if (EhNumero(0) && livros.Um() && !exigeLivro) {
        // More numbers of the book named before: «Gn 1:1; 5» is chapter 5 of Gênesis.
        if (CorrigirPontoEVirgula(livros)) {
            PularFecho();
            m_fimLido = m_pos;
            return true;
        }
    } else if (m_varrendo) {
        return nenhuma();
    } else if (EhNumero(0) && livros.primeiro != 0 && !exigeLivro) {
        // The builder would take these for the whole Bible, a reader for the books before.
        Recusar(u"Não está claro de que livro são os números em «%1»: escreva o nome do livro antes deles."_s
                    .arg(TextoFicha().toString()));
    } else if (EhNumero(0) && F()->numero <= 9 && (PodeSerNomeDeLivro(1) || (EhSinal(1, u'.') && PodeSerNomeDeLivro(2)))) {
        // «1 Xyz 1:1»: a numbered book this reader does not know.
        const qsizetype nome = EhPalavra(1) ? 1 : 2;
        const QString parecido = LivroParecido(int(F()->numero), F(nome)->dobrada);
        Recusar(u"Não conheço nenhum livro da Bíblia chamado «%1».%2"_s
                    .arg(Texto(m_pos, m_pos + nome).toString(), parecido.isEmpty() ? QString() : u" Você quis dizer «%1»?"_s.arg(parecido)));
    } else if (EhNumero(0) && livros.primeiro == 0 && !EhSinal(1, u'-')) {
        // «3:16», «5»: those numbers in every book. After a book of one chapter a bare
        // number is a verse, of any chapter.
        livros = {1, ULTIMO_LIVRO};
        numerosSemLivro = true;
    } else if (EhNumero(0) && livros.primeiro == 0) {
        // «1-3» is no range of books, nor of chapters of every book.
        Recusar(u"A referência «%1» começa por números, sem o nome do livro."_s.arg(m_texto.trimmed()));
    } else {
        NaoEntendi();
    }
    const bool umCapitulo = livros.Um() ? TemUmSoCapitulo(livros.primeiro) : numerosSemLivro && TemUmSoCapitulo(m_livroPadrao);
    m_capituloUnico = numerosSemLivro ? QUALQUER_CAPITULO : 1;
    m_salmo = livros.Um() && livros.primeiro == 19;
    QList<Trecho> trechos = LerCorpoDaPeca(livros, umCapitulo);
    m_salmo = false;
    m_capituloUnico = 1;
    m_capituloDado = 0;
    if (depoisDoLivro >= 0)
        m_pos = depoisDoLivro;
    LevarAoCapitulo(livros, trechos);
    // «Sl 1; Salmos; 8»: a book named again before its numbers is no whole book.
    const bool repetido = semNumeros && trechos.isEmpty() && EhSinal(0, u';') && EhNumero(1);
    if (!repetido && !LerOutroLivroDoTrecho(livros, trechos))
        Escrever(livros, trechos);
    PularFecho();
    m_fimLido = m_pos;
    // «Gn 1 1», «Gn 1:a», «Jo 3:16-», «Sl 23(22),1» where doubles are not read: what stands glued
    // to the reference, or a number after it, is reference that none of it reads.
    if (m_varrendo && !Fim()) {
        // «(Mc 4,35-41)35»: the first verse's number of the text quoted after the reference.
        const bool numero = EhNumero(0) && !F()->porExtenso && !(EhSinal(-1, u')') && inicioReferencia > 0 && EhSinalNa(inicioReferencia - 1, u'('));
        // «(Lc 6:20 e 21.)»: the sentence ends inside the parentheses; «Jo 3:16...», an ellipsis;
        // «At 23, 1-11;......», the dots that lead to the next column; «Lc 15:1-18:Evangelização», a
        // word glued after the reference.
        const bool fimDeFrase = ((EhSinal(0, u'.') || EhSinal(0, u';') || EhSinal(0, u','))
                                 && (EhSinal(1, u')') || EhSinal(1, u'.')))
                                || (EhSinal(0, u':') && EhPalavra(1) && F(1)->dobrada.size() >= 3 && !EhPalavra(1, PALAVRAS_SEGUINTES));
        const bool colado = F()->colada && F(1) && F(1)->colada && F(1)->tipo != TipoFicha::Quebra && !fimDeFrase;
        const bool pendente = (EhSinal(0, u':') && F()->colada && colado) || (EhSinal(0, u'-') && F()->colada && (!F(1) || colado))
                              || (F()->tipo == TipoFicha::Sinal && F()->colada && colado && !EhSinal(0, u'(') && !EhSinal(0, u')')
                                  && !EhNumero(1) && !EhSinal(1, u'(') && !ComecaLivro(1) && !EhPalavra(1, PALAVRAS_E));
        const bool parentese = EhSinal(0, u'(') && F()->colada && m_texto[F()->inicio] == u'(' && EhNumero(1);
        if (numero || pendente || parentese)
            NaoEntendi();
    }
    if (!repetido)
        RegistrarReferencia(inicioReferencia, m_fimLido - 1);
    return true;
}

// What joins the piece just read to the next: «;», a line break, «,», «e», «(». False at the
// end of the citation.
bool Leitor::LerJuncao(bool &exigeLivro)
{
    if (!m_varrendo && SoPontuacaoFinal()) {
        m_pos = m_fichas.size();
        return false;
    }
    exigeLivro = false;
    if (EhSeparadorPecas(0)) {
        while (F() && (EhSeparadorPecas(0) || EhSinal(0, u',')))
            ++m_pos;
        return !Fim();
    }
    if (EhSinal(0, u',') || EhPalavra(0, PALAVRAS_E) || EhSinal(0, u'(')) {
        // The numbers after «,» and «e» went with the piece; what follows is a new book.
        ++m_pos;
        exigeLivro = true;
        return true;
    }
    if (m_varrendo)
        return false;
    NaoEntendi();
}

// A citation: pieces joined by «;», «,», «e» and line breaks. A text that is references is read
// whole, and refused at the first thing that is none. Where a text is scanned the citation ends
// before what no piece reads, and a piece that cannot be read is noted with its reason while the
// pieces before it stand.
void Leitor::LerCitacao()
{
    Livros livros;
    bool exigeLivro = false;
    bool primeira = true;
    while (true) {
        const qsizetype inicioPeca = m_pos;
        const qsizetype passagens = m_passagens.size();
        const qsizetype notas = m_notas.size();
        const qsizetype referencias = m_referencias.size();
        const qint16 livroPadrao = m_livroPadrao;
        const Livros livrosAntes = livros;
        const qsizetype inicioUltima = m_inicioUltimaPeca;
        try {
            if (!LerPeca(livros, exigeLivro, primeira)) {
                m_pos = m_fimLido > m_inicioCitacao ? m_fimLido : inicioPeca;
                return;
            }
        } catch (const Recusa &recusa) {
            if (!m_varrendo)
                throw;
            const qsizetype falha = qMin(qMax(m_pos, inicioPeca + 1), m_fichas.size());
            m_passagens.resize(passagens);
            VoltarNotas(notas);
            m_referencias.resize(referencias);
            m_livroPadrao = livroPadrao;
            livros = livrosAntes;
            m_inicioUltimaPeca = inicioUltima;
            RegistrarRecusada(inicioPeca, falha - 1, recusa);
            m_pos = falha;
            m_fimLido = falha;
            return;
        }
        primeira = false;
        if (!LerJuncao(exigeLivro)) {
            if (m_varrendo)
                m_pos = m_fimLido;
            return;
        }
    }
}

} // namespace leitor
