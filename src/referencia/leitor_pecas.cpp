// The reader's pieces: what opens and closes one (labels, «cf.», a translation, a refrain, «todo
// o capítulo»), how its numbers are read — one notation from its start to its end, chosen among
// the readings the piece allows by what the open Bible has and by the evidence of the whole
// text —, and how pieces join into a citation.
#include "referencia/leitor_interno.h"

#include "referencia/nomes_usuais.h"
#include "referencia/versificacao.h"

#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace leitor {

// --- What opens and closes a piece ----------------------------------------------------------

// A label before a piece: a few words and a colon («Leitura:», «Texto base:», «1ª Leitura:»,
// «Evangelho:»), unless the words are themselves one book («Jo: 3»).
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
        livro = LerUmLivro(livros, false, true) && m_pos == inicio + k && (livros.Um() || !titulo);
    } catch (const Recusa &) {
    }
    m_pos = inicio;
    if (livro)
        return false;
    m_pos += k + 1;
    return true;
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
    const qsizetype inicio = m_inicioPeca;
    ++m_pos;
    Livros ate;
    const qsizetype inicioAte = m_pos;
    LerUmLivro(ate, true, true);
    if (!ate.Um())
        NaoEntendi();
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

// --- The readings of a piece ------------------------------------------------------------------

// The mark after the piece's chapter: «:» or «.» (chapter:verse, «,» between verses), «,» (the
// Catholic chapter,verse, or a list of chapters), or none (a chapter alone, a range of
// chapters, words for chapter and verse).
QChar Leitor::MarcaDoCapitulo() const
{
    if (!EhNumero(0))
        return {};
    // «Sl 22 (23) 1-3a.3b-4»: the psalm's two numbers, then its verses, the Catholic way.
    if (EhSinal(1, u'(') && EhNumero(2) && EhSinal(3, u')') && EhNumero(4))
        return u',';
    // The first mark between two numbers, after the chapter or after a range of chapters («Gn
    // 1-2:3»), before anything else.
    for (qsizetype k = 1; k < 8 && F(k); ++k) {
        if (EhNumero(k) || EhSinal(k, u'-') || (F(k)->tipo == TipoFicha::Ordinal))
            continue;
        if (EhSinal(k, u'(') && EhNumero(k + 1) && EhSinal(k + 2, u')')) {
            k += 2;
            continue;
        }
        for (const QChar sinal : {u':', u'.', u','})
            if (EhSinal(k, sinal) && EhNumero(k + 1) && (EhNumero(k - 1) || EhSinal(k - 1, u')')))
                return sinal;
        break;
    }
    return {};
}

namespace {

// Stretches numbered as the Hebrew and Greek texts number them («Jl 3,1-5» of the lectionary), in
// the numbering of Almeida and the KJV (Joel 2:28-32). Whole chapters stay whole where they are
// whole in both; what cannot be converted stays as typed, for the checks that follow to name.
QList<Trecho> NaNumeracaoInglesa(int livro, const QList<Trecho> &trechos)
{
    QList<Trecho> convertidos;
    for (const Trecho &trecho : trechos) {
        const bool numerado = trecho.c1 >= 1 && trecho.c2 >= 1 && trecho.c1 <= 1000 && trecho.c2 <= 1000
                              && (!trecho.versiculos || (trecho.v1 >= 1 && trecho.v1 <= 1000 && (trecho.v2 == FIM || (trecho.v2 >= 1 && trecho.v2 <= 1000))));
        if (!numerado || !(VersificacaoDifere(livro, int(trecho.c1)) || VersificacaoDifere(livro, int(trecho.c2)))) {
            convertidos << trecho;
            continue;
        }
        const int v1 = trecho.versiculos ? int(trecho.v1) : 1;
        const int v2 = trecho.versiculos && trecho.v2 != FIM ? int(trecho.v2)
                                                               : UltimoVersiculo(Versificacao::Original, livro, int(trecho.c2));
        const FaixaBiblica inicio = ConverterVersiculo(Versificacao::Original, Versificacao::Inglesa, livro, int(trecho.c1), v1);
        const FaixaBiblica fim = ConverterVersiculo(Versificacao::Original, Versificacao::Inglesa, livro, int(trecho.c2), v2);
        if (v2 == 0 || inicio.primeiro.capitulo == 0 || fim.ultimo.capitulo == 0) {
            convertidos << trecho;
            continue;
        }
        Trecho novo{true, inicio.primeiro.capitulo, inicio.primeiro.versiculo, fim.ultimo.capitulo, fim.ultimo.versiculo};
        const bool ateOFim = novo.v2 == UltimoVersiculo(Versificacao::Inglesa, livro, int(novo.c2));
        if (!trecho.versiculos && novo.v1 == 1 && ateOFim)
            novo = Trecho{false, novo.c1, 0, novo.c2, 0};
        else if (trecho.versiculos && trecho.v2 == FIM && ateOFim)
            novo.v2 = FIM;
        convertidos << novo;
    }
    return convertidos;
}

} // namespace

Leitor::Leitura Leitor::LerNumeros(const Livros &livros, bool umCapitulo, bool catolica, ModoSalmo salmos, bool original)
{
    Leitura leitura;
    leitura.catolica = catolica;
    leitura.salmos = salmos;
    leitura.original = original;
    const qsizetype inicio = m_pos;
    const qsizetype notas = m_notas.size();
    m_catolica = catolica;
    m_salmoDuplo = false;
    m_marcas.clear();
    try {
        QList<Trecho> trechos = LerCorpo(umCapitulo);
        if (original && livros.Um())
            trechos = NaNumeracaoInglesa(livros.primeiro, trechos);
        if (m_salmo) {
            QList<qint64> soTitulo;
            QList<qint64> mudados;
            const ModoSalmo modo = m_salmoDuplo ? (catolica ? ModoSalmo::HebraicoMassoretico : ModoSalmo::Hebraico) : salmos;
            leitura.salmos = modo;
            const bool algumVersiculo = std::any_of(trechos.cbegin(), trechos.cend(), [](const Trecho &t) { return t.versiculos; });
            trechos = SalmosNaBiblia(trechos, modo, m_biblia.Salmos, &soTitulo, &mudados);
            if (!soTitulo.isEmpty()) {
                const QString peca = Encurtado(Texto(m_inicioPeca, m_pos - 1).toString());
                if (trechos.isEmpty() && algumVersiculo)
                    Recusar(u"Em «%1», o versículo %2 é o título do salmo, que esta Bíblia não numera."_s.arg(peca).arg(soTitulo.last()));
                for (const qint64 versiculo : std::as_const(soTitulo))
                    Anotar(u"Em «%1», o versículo %2 é o título do salmo, que esta Bíblia não numera."_s.arg(peca).arg(versiculo));
            }
            if (!mudados.isEmpty() && (modo == ModoSalmo::Lecionario) != m_biblia.Salmos.Grega) {
                QStringList salmosMudados;
                for (const qint64 salmo : std::as_const(mudados))
                    if (!salmosMudados.contains(QString::number(salmo)))
                        salmosMudados << QString::number(salmo);
                leitura.notaNumeracao = (modo == ModoSalmo::Lecionario
                           ? u"O salmo %1 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o "
                             "número hebraico, o desta Bíblia, escreva os dois, como em «Sl 22(23)»."_s.arg(salmosMudados.join(u", "_s))
                           : u"O salmo %1 foi lido na numeração hebraica; esta Bíblia segue a grega (da Vulgata), em que ele tem "
                             "outro número."_s.arg(salmosMudados.join(u", "_s)));
            }
        }
        Validar(livros, trechos);
        leitura.faltas = VersiculosQueFaltam(livros, trechos, leitura.capituloQueFalta);
        leitura.trechos = trechos;
    } catch (const Recusa &recusa) {
        leitura.falhou = true;
        leitura.recusa = recusa;
    }
    leitura.fim = m_pos;
    leitura.marcas = m_marcas;
    for (qsizetype i = inicio; i < m_pos && i < m_fichas.size(); ++i)
        if (m_fichas[i].tipo == TipoFicha::Numero)
            ++leitura.numeros;
    // Each item after the one before: chapters after the last chapter, verses of a chapter after
    // the last verse («Gn 1, 1-2» is no list of chapters).
    for (qsizetype i = 1; i < leitura.trechos.size(); ++i) {
        const Trecho &antes = leitura.trechos[i - 1];
        const Trecho &depois = leitura.trechos[i];
        if (antes.c2 == FIM)
            leitura.crescente = false;
        else if (depois.c1 < antes.c2 || (depois.c1 == antes.c2 && (!antes.versiculos || !depois.versiculos)))
            leitura.crescente = false;
        else if (depois.c1 == antes.c2 && (antes.v2 == FIM || depois.v1 <= antes.v2))
            leitura.crescente = false;
    }
    leitura.notas = m_notas.mid(notas);
    VoltarNotas(notas);
    m_pos = inicio;
    return leitura;
}

namespace {

// «Sl 50,3-4» as the Protestant notation writes it: «Sl 50:3-4» (a refrain after it left out).
QString NaNotacaoProtestante(QString peca)
{
    if (const qsizetype refrao = peca.indexOf(u"(R"_s); refrao > 0)
        peca = peca.left(refrao).trimmed();
    const qsizetype virgula = peca.indexOf(u',');
    if (virgula < 0)
        return peca;
    QString resto = peca.mid(virgula + 1).trimmed();
    resto.replace(u'.', u',');
    return peca.left(virgula).trimmed() + u':' + resto;
}

// Stretches of one chapter as the Protestant notation writes them after the book: «5:6,7».
QString VersiculosEscritos(const QList<Trecho> &trechos)
{
    QStringList itens;
    qint64 capitulo = -1;
    for (const Trecho &trecho : trechos) {
        const auto numero = [](qint64 n) { return n == FIM ? u"ss"_s : QString::number(n); };
        QString item;
        if (!trecho.versiculos) {
            item = trecho.c1 == trecho.c2 ? numero(trecho.c1) : numero(trecho.c1) + u'-' + numero(trecho.c2);
            capitulo = -1;
        } else {
            item = trecho.c1 == capitulo ? numero(trecho.v1) : numero(trecho.c1) + u':' + numero(trecho.v1);
            if (trecho.c2 != trecho.c1)
                item += u'-' + numero(trecho.c2) + u':' + numero(trecho.v2);
            else if (trecho.v2 != trecho.v1)
                item += (trecho.v2 == FIM ? QString() : u"-"_s) + numero(trecho.v2);
            capitulo = trecho.c2;
        }
        itens << item;
    }
    return itens.join(u',');
}

} // namespace

QList<Trecho> Leitor::LerCorpoDaPeca(const Livros &livros, bool umCapitulo, bool numerosSemLivro)
{
    Q_UNUSED(numerosSemLivro);
    const QChar marca = MarcaDoCapitulo();
    const bool duplo = m_salmo && EhNumero(0) && EhSinal(1, u'(') && EhNumero(2) && EhSinal(3, u')');
    // The evidence of the rest of the text, not of this reference itself; asked only where it can
    // decide something.
    const qsizetype aqui = m_pos;
    const bool outraVersificacaoPossivel = !m_salmo && livros.Um() && livros.primeiro <= 66 && VersificacaoDifere(livros.primeiro, 0);
    static const Evidencias nenhuma;
    const Evidencias &evidencia = m_notacao == Notacao::Automatica
                                          && (marca == u',' || (marca.isNull() && (m_salmo || outraVersificacaoPossivel)))
                                      ? Evidencia()
                                      : nenhuma;
    const qsizetype catolicas = Evidencias::Fora(evidencia.catolicas, aqui);
    const qsizetype protestantes = Evidencias::Fora(evidencia.protestantes, aqui);
    const bool soCatolicas = catolicas > 0 && protestantes == 0;
    // The psalm numbers and verses a Catholic reference may have been written in, the likeliest
    // first: the lectionary's (Greek number, Hebrew verses), unless the text gives its psalms
    // Hebrew number first, or is written the Protestant way.
    QList<ModoSalmo> modosCatolicos = {ModoSalmo::Lecionario, ModoSalmo::HebraicoMassoretico, ModoSalmo::Hebraico};
    if (!m_salmo || duplo)
        modosCatolicos = {ModoSalmo::HebraicoMassoretico};
    else if (m_notacao == Notacao::Catolica)
        modosCatolicos = {ModoSalmo::Lecionario};
    else if (Evidencias::Fora(evidencia.salmosHebraicoPrimeiro, aqui) > 0
             && Evidencias::Fora(evidencia.salmosGregoPrimeiro, aqui) == 0)
        modosCatolicos = {ModoSalmo::HebraicoMassoretico, ModoSalmo::Lecionario, ModoSalmo::Hebraico};
    else if (protestantes > 0 && catolicas == 0)
        modosCatolicos = {ModoSalmo::Hebraico, ModoSalmo::Lecionario, ModoSalmo::HebraicoMassoretico};

    // The books whose verses the Hebrew and Greek texts (and Catholic Bibles) number otherwise than
    // Almeida, in a Bible numbered like Almeida: a Catholic reference is numbered the Catholic way
    // («Jl 3,1-5» is Joel 2:28-32 here), unless the text writes the Protestant way.
    const bool outraVersificacao = outraVersificacaoPossivel && m_biblia.Salmos == NumeracaoSalmos{};
    const QList<bool> numeracoesCatolicas = !outraVersificacao ? QList<bool>{false}
                                            : protestantes > 0 && catolicas == 0 ? QList<bool>{false, true}
                                                                                  : QList<bool>{true, false};
    struct Candidata {
        bool catolica;
        ModoSalmo salmos;
        bool original = false;
        bool reserva = false;   // read only when the readings before it name what the Bible lacks
    };
    QList<Candidata> candidatas;
    if (m_notacao == Notacao::Protestante || marca == u':' || marca == u'.') {
        candidatas << Candidata{false, ModoSalmo::Hebraico};
        // «Sl 19:15», «Ml 3:19», copied from a Bible numbered as the Hebrew text: only if this
        // Bible has no such verse.
        if (m_salmo && !duplo && marca != QChar())
            candidatas << Candidata{false, ModoSalmo::HebraicoMassoretico, false, true};
        if (outraVersificacao && m_notacao != Notacao::Protestante)
            candidatas << Candidata{false, ModoSalmo::Hebraico, true, true};
    } else if (marca == u',') {
        for (const ModoSalmo modo : std::as_const(modosCatolicos))
            for (const bool original : numeracoesCatolicas)
                candidatas << Candidata{true, modo, original};
        candidatas << Candidata{false, ModoSalmo::Hebraico};   // a list of chapters
    } else if (m_notacao == Notacao::Catolica) {
        candidatas << Candidata{true, duplo ? ModoSalmo::HebraicoMassoretico : ModoSalmo::Lecionario, outraVersificacao};
        if (outraVersificacao)
            candidatas << Candidata{true, ModoSalmo::Hebraico, false};
    } else {
        // No mark: the notation changes nothing but how a psalm alone, or a chapter the Catholic
        // Bibles number otherwise, is numbered, which the text's evidence decides.
        candidatas << Candidata{false,
                                (soCatolicas || (m_salmo && ContextoGrego())) && !duplo ? ModoSalmo::Lecionario : ModoSalmo::Hebraico,
                                outraVersificacao && soCatolicas};
        if (outraVersificacao && soCatolicas)
            candidatas << Candidata{false, ModoSalmo::Hebraico, false};
    }

    QList<Leitura> leituras;
    for (const Candidata &candidata : std::as_const(candidatas)) {
        const bool algumaBoa = std::any_of(leituras.cbegin(), leituras.cend(), [](const Leitura &l) {
            return !l.falhou && !l.capituloQueFalta && l.faltas.isEmpty();
        });
        if (candidata.reserva && algumaBoa)
            continue;
        leituras << LerNumeros(livros, umCapitulo, candidata.catolica, candidata.salmos, candidata.original);
    }
    // After a chapter and a comma, the Protestant reading is a list of chapters, nothing else
    // («Lc 3, 4.6» is no Lucas 3 and 4:6).
    if (marca == u',')
        for (Leitura &leitura : leituras)
            if (!leitura.catolica
                && std::any_of(leitura.trechos.cbegin(), leitura.trechos.cend(), [](const Trecho &t) { return t.versiculos; }))
                leitura.crescente = false;

    // The best reading: one that reads; a list of chapters only when it runs forward; the one that
    // reads furthest; then one that names only chapters and verses the open Bible has; then the
    // likeliest.
    const auto melhor = [](const Leitura &a, const Leitura &b) {
        const auto chave = [](const Leitura &l) {
            return std::make_tuple(l.catolica || l.crescente, !l.falhou, l.fim, !l.capituloQueFalta, l.faltas.isEmpty());
        };
        return chave(a) > chave(b);
    };
    qsizetype escolhida = 0;
    for (qsizetype i = 1; i < leituras.size(); ++i)
        if (melhor(leituras[i], leituras[escolhida]))
            escolhida = i;
    const auto igualmenteBoa = [&](const Leitura &l) {
        return !l.falhou && !melhor(leituras[escolhida], l) && !melhor(l, leituras[escolhida]);
    };
    // «Êx 20, 21, 22», «Mt 5, 6 e 7»: three chapters or more, running forward, in a text that
    // shows no Catholic reference, are a list of chapters.
    if (leituras[escolhida].catolica) {
        for (qsizetype i = 0; i < leituras.size(); ++i) {
            const Leitura &lista = leituras[i];
            if (!lista.catolica && igualmenteBoa(lista) && lista.crescente && lista.trechos.size() >= 3 && catolicas == 0
                && m_notacao == Notacao::Automatica)
                escolhida = i;
        }
    }
    const Leitura &leitura = leituras[escolhida];
    if (leitura.falhou) {
        m_pos = leitura.fim;
        throw leitura.recusa;
    }

    // Say how it was read where another reading names other verses the Bible has too.
    const QString peca = Encurtado(Texto(m_pos, leitura.fim - 1).toString());
    const QString pecaComLivro = Encurtado(Texto(m_inicioReferencia, leitura.fim - 1).toString());
    bool notaSalmo = false;
    for (const Leitura &outra : std::as_const(leituras)) {
        if (&outra == &leitura || !igualmenteBoa(outra) || outra.trechos == leitura.trechos)
            continue;
        // The Catholic numbering of the other books is said below; the psalms' here.
        if (outra.catolica && leitura.catolica && (outra.original != leitura.original || !m_salmo))
            continue;
        if (leitura.catolica && !outra.catolica && outra.crescente && m_notacao == Notacao::Automatica) {
            QString lista = peca;
            lista.replace(u","_s, u"; "_s);
            Anotar(u"«%1» foi lida na notação católica (capítulo,versículo); para uma lista de capítulos, separe-os com "
                   "«;» (como em «%2»)."_s.arg(pecaComLivro, Texto(m_inicioReferencia, m_pos - 1).toString().trimmed() + u' ' + lista));
        } else if (!leitura.catolica && outra.catolica) {
            Anotar(u"«%1» foi lida como uma lista de capítulos; para capítulo e versículo, escreva «%2 %3»."_s.arg(
                pecaComLivro, Texto(m_inicioReferencia, m_pos - 1).toString().trimmed(), VersiculosEscritos(outra.trechos)));
        } else if (leitura.catolica && outra.catolica && leitura.salmos == ModoSalmo::Lecionario && !leitura.trechos.isEmpty()) {
            const qint64 digitado = EhNumero(0) ? F()->numero : 0;
            const qint64 naBiblia = leitura.trechos.first().c1;
            Anotar((digitado == naBiblia
                        ? u"«%1» foi lida como no lecionário, com os versículos contados como no texto hebraico, que conta o "
                          "título do salmo; para os versículos como esta Bíblia os numera, escreva «%4»."_s
                        : u"«%1» foi lida como no lecionário: o salmo %2 da numeração grega, que é o %3 desta Bíblia, com os "
                          "versículos contados como no texto hebraico; para o salmo %2 desta Bíblia, escreva «%4»."_s)
                       .arg(pecaComLivro)
                       .arg(digitado)
                       .arg(naBiblia)
                       .arg(NaNotacaoProtestante(pecaComLivro)));
            notaSalmo = true;
            break;
        } else if (leitura.catolica && outra.catolica && leitura.salmos == ModoSalmo::Hebraico) {
            Anotar(u"«%1» foi lida na numeração desta Bíblia, como as outras referências do texto; para o salmo do lecionário "
                   "(numeração grega), escreva os dois números, como em «Sl 50(51),3-4»."_s.arg(pecaComLivro));
            notaSalmo = true;
            break;
        } else if (leitura.catolica && outra.catolica) {
            Anotar(u"«%1» foi lida com o número hebraico do salmo, como as outras referências do texto; para a numeração "
                   "grega do lecionário, escreva os dois números, como em «Sl 22(23),1»."_s.arg(pecaComLivro));
            notaSalmo = true;
            break;
        }
    }
    // Numbered as the Hebrew and Greek texts number it, where that numbering names other verses.
    if (leitura.original) {
        bool outraLeitura = false;
        for (const Leitura &outra : std::as_const(leituras))
            outraLeitura = outraLeitura
                           || (&outra != &leitura && !outra.original && outra.catolica == leitura.catolica
                               && outra.salmos == leitura.salmos && !outra.falhou && outra.trechos != leitura.trechos);
        if (outraLeitura && !leitura.trechos.isEmpty())
            Anotar(u"«%1» foi lida na numeração das Bíblias católicas, a dos textos hebraico e grego: nesta Bíblia é "
                   "«%2 %3»."_s.arg(pecaComLivro, NomeDoLivro(livros.primeiro), VersiculosEscritos(leitura.trechos)));
    }
    if (!leitura.catolica && leitura.salmos == ModoSalmo::HebraicoMassoretico && !m_salmoDuplo)
        Anotar(u"«%1» foi lida com os versículos contados como no texto hebraico, que conta o título do salmo: nesta "
               "Bíblia o salmo não tem esse versículo."_s.arg(pecaComLivro));
    for (const QString &nota : leitura.notas)
        Anotar(nota);
    if (!notaSalmo)
        Anotar(leitura.notaNumeracao);

    m_pos = leitura.fim;
    m_catolica = leitura.catolica;
    m_marcas = leitura.marcas;
    m_lidaNaPeca = leitura.catolica ? Notacao::Catolica : Notacao::Protestante;
    if (leitura.capituloQueFalta)
        Validar(livros, leitura.trechos);   // says which

    // Verses the Bible lacks: what exists is read, what does not is said.
    QList<Trecho> trechos = leitura.trechos;
    if (!leitura.faltas.isEmpty()) {
        bool capitulo = false;
        QList<Trecho> existentes;
        // A stretch stays when its first verse exists, or when it runs on into a later chapter.
        for (const Trecho &trecho : std::as_const(trechos))
            if (trecho.c2 != trecho.c1
                || VersiculosQueFaltam(livros, {Trecho{trecho.versiculos, trecho.c1, trecho.v1, trecho.c1, trecho.v1}}, capitulo)
                       .isEmpty())
                existentes << trecho;
        if (existentes.isEmpty())
            Recusar(u"%1 (em «%2»)."_s.arg(leitura.faltas.first(), pecaComLivro));
        for (const QString &falta : leitura.faltas)
            Anotar(u"Em «%1»: %2."_s.arg(pecaComLivro, falta));
        trechos = existentes;
    }
    return trechos;
}

void Leitor::Validar(const Livros &livros, const QList<Trecho> &trechos) const
{
    const int capitulos = livros.Um() ? CapitulosNaBiblia(livros.primeiro) : 0;
    for (const Trecho &trecho : trechos) {
        if (trecho.c1 == 0 || trecho.c2 == 0)
            Recusar(u"Não existe o capítulo 0 (em «%1»)."_s.arg(Peca()));
        if (trecho.versiculos && (trecho.v1 == 0 || trecho.v2 == 0))
            Recusar(u"Não existe o versículo 0 (em «%1»)."_s.arg(Peca()));
        for (const qint64 capitulo : {trecho.c1, trecho.c2}) {
            if (capitulos == 0 || capitulo == FIM || capitulo <= capitulos)
                continue;
            const QString nome = NomeDoLivro(livros.primeiro);
            if (capitulos == 1)
                Recusar(u"%1 tem um só capítulo: não existe o capítulo %2 (em «%3»)."_s.arg(nome).arg(capitulo).arg(Peca()));
            Recusar(u"%1 tem %2 capítulos: não existe o capítulo %3 (em «%4»)."_s.arg(nome).arg(capitulos).arg(capitulo).arg(Peca()));
        }
        const bool invertido = trecho.c2 != FIM
            && (trecho.c2 < trecho.c1
                || (trecho.versiculos && trecho.c2 == trecho.c1 && trecho.v2 != FIM && trecho.v2 < trecho.v1));
        if (invertido)
            Recusar(u"O trecho em «%1» vai do número maior para o menor: escreva primeiro o menor."_s.arg(Peca()));
    }
}

// The verses a piece names that the open Bible lacks, one text each («João 3 tem 36
// versículos»); capituloQueFalta: it names a chapter the Bible lacks.
QStringList Leitor::VersiculosQueFaltam(const Livros &livros, const QList<Trecho> &trechos, bool &capituloQueFalta) const
{
    QStringList faltas;
    if (!livros.Um())
        return faltas;
    const int capitulos = CapitulosNaBiblia(livros.primeiro);
    for (const Trecho &trecho : trechos) {
        for (const qint64 capitulo : {trecho.c1, trecho.c2})
            if (capitulos > 0 && capitulo != FIM && capitulo > capitulos)
                capituloQueFalta = true;
        if (!trecho.versiculos)
            continue;
        const auto conferir = [&](qint64 capitulo, qint64 versiculo) {
            const int ultimo = VersiculosNaBiblia(livros.primeiro, capitulo);
            if (ultimo > 0 && versiculo != FIM && versiculo > ultimo) {
                const QString falta = u"%1 %2 tem %3 versículos"_s.arg(NomeDoLivro(livros.primeiro)).arg(capitulo).arg(ultimo);
                if (!faltas.contains(falta))
                    faltas << falta;
            }
        };
        conferir(trecho.c1, trecho.v1);
        conferir(trecho.c2, trecho.v2);
    }
    return faltas;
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

// «Ec 12;13»: Eclesiastes has no chapter 13, and 12 has a verse 13. The «;» was meant for a «:»:
// the chapter written just before gets this verse, and a note says so.
bool Leitor::CorrigirPontoEVirgula(const Livros &livros)
{
    if (!livros.Um() || m_inicioUltimaPeca < 0 || !(m_ultimosLivros.primeiro == livros.primeiro)
        || m_ultimosTrechos.size() != 1 || m_ultimosTrechos.first().versiculos
        || m_ultimosTrechos.first().c1 != m_ultimosTrechos.first().c2 || !EhNumero(0) || !EhSinal(-1, u';'))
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
    const QString digitado = Texto(m_inicioUltimaPecaFicha, m_pos).toString();
    m_passagens.resize(m_inicioUltimaPeca);
    ++m_pos;
    Escrever(livros, {Versiculo(capitulo, versiculo)});
    if (!m_referencias.isEmpty())
        m_referencias.last().Texto = digitado;
    Anotar(u"«%1» foi lida como %2 %3:%4: %2 não tem o capítulo %4."_s.arg(digitado, NomeDoLivro(livros.primeiro))
               .arg(capitulo)
               .arg(versiculo));
    return true;
}

// «O Salmo 23 (ou, pela numeração da Septuaginta, o Salmo 22)»: a psalm named just after the
// Greek numbering is named in it.
bool Leitor::ContextoGrego() const
{
    for (qsizetype k = -1; k >= -15 && F(k); --k) {
        if (F(k)->tipo == TipoFicha::Quebra || EhSinal(k, u';'))
            return false;
        if (EhPalavra(k, {u"SEPTUAGINTA", u"VULGATA", u"LXX", u"GREGA", u"GREGO", u"SETENTA"}))
            return true;
    }
    return false;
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
        // «Evangelho de Lucas (15,11-32)», «Primeira Carta de João, capítulo 4», «Lucas, 2º, 1 ao 7»,
        // «Mateus, 5».
        if (EhSinal(0, u',') && F(1) && F(1)->tipo == TipoFicha::Quebra && EhNumero(2))
            ++m_pos;   // «LUCAS,⏎4º, 14»: a line that wraps after the comma
        if ((EhSinal(0, u'(') && (EhNumero(1) || EhPalavraAntesDeNumero(1, PALAVRAS_CAPITULO)))
            || ((EhSinal(0, u',') || EhSinal(0, u'-')) && EhPalavraAntesDeNumero(1, PALAVRAS_CAPITULO))
            || (EhSinal(0, u',') && F()->colada && EhNumero(1) && !F(1)->colada && !ComecaLivro(1)))
            ++m_pos;
        if (F() && F()->tipo == TipoFicha::Quebra && EhSinal(-1, u',') && EhNumero(1))
            ++m_pos;
        semNumeros = !ComecaElemento(0);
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
    QList<Trecho> trechos = LerCorpoDaPeca(livros, umCapitulo, numerosSemLivro);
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
        const bool numero = EhNumero(0) && !F()->porExtenso;
        const bool colado = F()->colada && F(1) && F(1)->colada && F(1)->tipo != TipoFicha::Quebra;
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
