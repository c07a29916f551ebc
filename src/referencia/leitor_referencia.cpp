// Reader of references as typed. The text becomes a list of tokens (fichas_referencia), read by a
// small recursive descent: a piece is a book (with its ordinal, its title, a name of several
// words) and the numbers after it; pieces are joined by «;», «e», «,» before a book, or a line
// break. Each piece is written out in the builder's syntax (trechos_referencia) with the
// catalogue's own name of the book: «Fp 4.13» -> «FILIPENSES 4:13», «Jo 3:36-4:2» -> «JOÃO 3:36-200;JOÃO 4:1-2».
//
// A failure inside the descent is thrown as a Recusa and caught by the entry points; nothing
// leaves this file.
#include "referencia/leitor_referencia.h"

#include "referencia/fichas_referencia.h"
#include "referencia/nomes_usuais.h"
#include "referencia/trechos_referencia.h"
#include "referencia/utilitarios_texto.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {


// What a piece of a reference names.
struct Livros {
    int primeiro = 0;   // 0: nothing yet
    int ultimo = 0;
    // A range with a deuterocanonical book at an end («Ne-Tb»): its books are those between in
    // the order of Catholic Bibles, not by number.
    bool ordemCatolica = false;
    bool Um() const { return primeiro != 0 && primeiro == ultimo; }
};

struct Recusa {
    QString mensagem;
    QString livroForaDaBiblia;   // a book of Catholic Bibles that this one lacks
    // Nothing but signs other than a dash was left unread («Jo 3:», «;;»): what came before is
    // the reference, and a text with nothing before them is the whole Bible.
    bool soSinaisDepois = false;
};

const std::initializer_list<const char16_t *> PALAVRAS_CAPITULO = {u"CAPITULO", u"CAPITULOS", u"CAP", u"CAPS"};
const std::initializer_list<const char16_t *> PALAVRAS_VERSICULO = {
    u"VERSICULO", u"VERSICULOS", u"VERSO", u"VERSOS", u"VERS", u"VS", u"V", u"VV", u"VER", u"VSS", u"VVS"};
const std::initializer_list<const char16_t *> PALAVRAS_INTERVALO = {u"A", u"ATE", u"AO"};
const std::initializer_list<const char16_t *> PALAVRAS_SEGUINTES = {
    u"SS", u"SEG", u"SEGS", u"SEGUINTES", u"SGS", u"SIG", u"SIGS", u"SEGTS"};
// Words that join two pieces: «e», and «ou» between alternative readings (both are given).
const std::initializer_list<const char16_t *> PALAVRAS_E = {u"E", u"OU"};
const std::initializer_list<const char16_t *> PALAVRAS_REMISSAO = {
    u"CF", u"CP", u"VER", u"VEJA", u"VEJAM", u"VIDE", u"CONFIRA", u"COMPARE", u"LEIA", u"LEITURA"};
const std::initializer_list<const char16_t *> PALAVRAS_TITULO = {
    u"EVANGELHO", u"EV", u"CARTA", u"EPISTOLA", u"EP", u"LIVRO", u"PROFETA", u"PROFECIA", u"LIVROS"};
const std::initializer_list<const char16_t *> PALAVRAS_LIGACAO = {
    u"DE", u"DO", u"DA", u"DOS", u"DAS", u"AOS", u"AO", u"A", u"AS", u"SEGUNDO"};
const std::initializer_list<const char16_t *> PALAVRAS_SOLTAS = {
    u"E", u"A", u"AO", u"ATE", u"O", u"S", u"SS", u"DE", u"DA", u"DO", u"EM", u"V", u"VV", u"VS", u"N", u"B", u"T",
    u"CAP", u"CAPS"};
const std::initializer_list<const char16_t *> TRADUCOES = {
    u"NVI", u"NVT", u"ARA", u"ARC", u"ACF", u"AEC", u"NAA", u"NTLH", u"BLH", u"KJA", u"KJV", u"BKJ", u"BJ",
    u"TEB", u"CNBB", u"NBV", u"BV", u"TB", u"RA", u"RC", u"AA", u"VFL", u"JFA", u"ALMEIDA", u"OL", u"BPT"};

// Numbers written out, 1 to 199: «três», «vinte e três», «cento e dezenove». 0 for no number word.
int NumeroPorExtenso(QStringView dobrado)
{
    static const QHash<QString, int> numeros = [] {
        QHash<QString, int> tabela;
        const std::pair<const char16_t *, int> lista[] = {
            {u"UM", 1}, {u"UMA", 1}, {u"DOIS", 2}, {u"DUAS", 2}, {u"TRES", 3}, {u"QUATRO", 4}, {u"CINCO", 5},
            {u"SEIS", 6}, {u"SETE", 7}, {u"OITO", 8}, {u"NOVE", 9}, {u"DEZ", 10}, {u"ONZE", 11}, {u"DOZE", 12},
            {u"TREZE", 13}, {u"CATORZE", 14}, {u"QUATORZE", 14}, {u"QUINZE", 15}, {u"DEZESSEIS", 16},
            {u"DEZASSEIS", 16}, {u"DEZESSETE", 17}, {u"DEZASSETE", 17}, {u"DEZOITO", 18}, {u"DEZENOVE", 19},
            {u"DEZANOVE", 19}, {u"VINTE", 20}, {u"TRINTA", 30}, {u"QUARENTA", 40}, {u"CINQUENTA", 50},
            {u"SESSENTA", 60}, {u"SETENTA", 70}, {u"OITENTA", 80}, {u"NOVENTA", 90}, {u"CEM", 100}, {u"CENTO", 100},
        };
        for (const auto &[nome, valor] : lista)
            tabela.insert(QString::fromUtf16(nome), valor);
        return tabela;
    }();
    return numeros.value(dobrado.toString(), 0);
}

// Runs of number words become one number token: «cento e cinquenta» is 150. The parts must
// come in order (hundreds, tens, units), joined by «e».
QList<Ficha> JuntarNumerosPorExtenso(QList<Ficha> fichas)
{
    QList<Ficha> juntas;
    for (qsizetype i = 0; i < fichas.size(); ++i) {
        const int primeiro = fichas[i].tipo == TipoFicha::Palavra ? NumeroPorExtenso(fichas[i].dobrada) : 0;
        if (primeiro == 0) {
            juntas << fichas[i];
            continue;
        }
        int total = primeiro;
        int ordem = primeiro >= 100 ? 100 : primeiro >= 20 && primeiro % 10 == 0 ? 10 : 1;   // what may follow
        qsizetype fim = i;
        while (ordem > 1 && fim + 2 < fichas.size() && fichas[fim + 1].tipo == TipoFicha::Palavra
               && fichas[fim + 1].dobrada == u"E" && fichas[fim + 2].tipo == TipoFicha::Palavra) {
            const int parte = NumeroPorExtenso(fichas[fim + 2].dobrada);
            if (parte == 0 || parte >= ordem || (ordem == 10 && parte >= 10) || (primeiro == 100 && fichas[i].dobrada == u"CEM"))
                break;
            total += parte;
            fim += 2;
            ordem = parte >= 20 && parte % 10 == 0 ? 10 : 1;
        }
        Ficha numero = fichas[i];
        numero.tipo = TipoFicha::Numero;
        numero.numero = total;
        numero.fim = fichas[fim].fim;
        numero.dobrada.clear();
        juntas << numero;
        i = fim;
    }
    return juntas;
}

// « Você quis dizer «Mateus»?», or nothing when no book is that close.
QString VoceQuisDizer(const QString &livro)
{
    return livro.isEmpty() ? QString() : u" Você quis dizer «%1»?"_s.arg(livro);
}

bool Entre(const QString &palavra, std::initializer_list<const char16_t *> lista)
{
    for (const char16_t *item : lista)
        if (palavra == QStringView(item))
            return true;
    return false;
}

// How many verses a psalm's title takes in Bibles that count titles as verses (SWORD's Catholic2
// versification, like the Hebrew text and Catholic Bibles), against Bibles that leave them out
// (its KJV, like Almeida and the Bíblia Livre): «Tende piedade de mim» is Sl 51:3 in the first
// and 51:1 in the second.
qint64 VersiculosDoTitulo(qint64 salmo)
{
    static const QHash<qint64, qint64> titulos = [] {
        QHash<qint64, qint64> tabela;
        for (const qint64 salmo : {3, 4, 5, 6, 7, 8, 9, 12, 18, 19, 20, 21, 22, 30, 31, 34, 36, 38, 39, 40, 41, 42, 44,
                                   45, 46, 47, 48, 49, 50, 53, 55, 56, 57, 58, 59, 61, 62, 63, 64, 65, 67, 68, 69, 70,
                                   75, 76, 77, 80, 81, 83, 84, 85, 88, 89, 92, 101, 102, 108, 140, 142})
            tabela.insert(salmo, 1);
        for (const qint64 salmo : {51, 52, 54, 60})
            tabela.insert(salmo, 2);
        return tabela;
    }();
    return titulos.value(salmo, 0);
}

// A place in a psalm: its number and a verse, 0 as a verse being the psalm's beginning and FIM
// its end.
struct LugarNoSalmo {
    qint64 salmo;
    qint64 versiculo;
};

// Greek (Vulgate) to Hebrew, psalm and verse, the titles counted as verses (as SWORD's Vulg
// versification and Catholic Bibles have them): 9 is 9 and 10, 113 is 114 and 115, 114 and 115
// are 116, 146 and 147 are 147; 10 to 112 and 116 to 145 are one more.
LugarNoSalmo GregoParaHebraico(LugarNoSalmo lugar)
{
    const qint64 versiculo = lugar.versiculo;
    // The Greek psalm is the Hebrew `primeiro` (of `versiculos` verses) and the one after it.
    const auto dividido = [&](qint64 primeiro, qint64 versiculos) -> LugarNoSalmo {
        if (versiculo == 0)
            return {primeiro, 0};
        if (versiculo == FIM)
            return {primeiro + 1, FIM};
        return versiculo <= versiculos ? LugarNoSalmo{primeiro, versiculo} : LugarNoSalmo{primeiro + 1, versiculo - versiculos};
    };
    // The Greek psalm is verses `primeiro` to `ultimo` of the Hebrew `salmo`.
    const auto parte = [&](qint64 salmo, qint64 primeiro, qint64 ultimo) -> LugarNoSalmo {
        if (versiculo == 0)
            return {salmo, primeiro == 1 ? 0 : primeiro};
        return {salmo, versiculo == FIM ? ultimo : versiculo + primeiro - 1};
    };
    switch (lugar.salmo) {
    case 9: return dividido(9, 21);
    case 113: return dividido(114, 8);
    case 114: return parte(116, 1, 9);
    case 115: return parte(116, 10, 19);
    case 146: return parte(147, 1, 11);
    case 147: return parte(147, 12, 20);
    default: break;
    }
    const qint64 g = lugar.salmo;
    return {(g >= 10 && g <= 112) || (g >= 116 && g <= 145) ? g + 1 : g, versiculo};
}

// The inverse: Hebrew to Greek. titulos: the verses are counted with the titles (the Hebrew 9
// then has 21 verses before the Hebrew 10 begins in the Greek 9, else 20); the other psalms
// that are split or joined have no title.
LugarNoSalmo HebraicoParaGrego(LugarNoSalmo lugar, bool titulos)
{
    const qint64 versiculo = lugar.versiculo;
    const qint64 nove = titulos ? 21 : 20;
    switch (lugar.salmo) {
    case 9: return {9, versiculo == FIM ? nove : versiculo};
    case 10: return {9, versiculo == 0 ? nove + 1 : versiculo == FIM ? FIM : versiculo + nove};
    case 114: return {113, versiculo == FIM ? 8 : versiculo};
    case 115: return {113, versiculo == 0 ? 9 : versiculo == FIM ? FIM : versiculo + 8};
    case 116:
        if (versiculo == 0 || (versiculo != FIM && versiculo <= 9))
            return {114, versiculo};
        return {115, versiculo == FIM ? FIM : versiculo - 9};
    case 147:
        if (versiculo == 0 || (versiculo != FIM && versiculo <= 11))
            return {146, versiculo};
        return {147, versiculo == FIM ? FIM : versiculo - 11};
    default: break;
    }
    const qint64 h = lugar.salmo;
    return {(h >= 11 && h <= 113) || (h >= 117 && h <= 146) ? h - 1 : h, versiculo};
}

// How many verses the title of a psalm takes, in either numbering.
qint64 TitulosDoSalmo(qint64 salmo, bool grega)
{
    return VersiculosDoTitulo(grega ? GregoParaHebraico({salmo, 1}).salmo : salmo);
}

class Leitor {
public:
    Leitor(const QString &referencia, Notacao notacao, qint16 livroPadrao, const CapitulosDaBiblia &capitulos = {},
           NumeracaoSalmos salmos = {})
        : m_texto(PrepararReferencia(referencia)), m_fichas(JuntarNumerosPorExtenso(DividirEmFichas(m_texto))),
          m_capitulosDaBiblia(capitulos), m_salmos(salmos),
          m_notacao(notacao),
          m_catolicaOpcao(notacao == Notacao::Catolica), m_catolica(m_catolicaOpcao), m_livroPadrao(livroPadrao)
    {
    }

    LeituraReferencia Ler()
    {
        LeituraReferencia leitura;
        try {
            if (!m_fichas.isEmpty())
                LerPecas();
        } catch (const Recusa &recusa) {
            if (!recusa.soSinaisDepois) {
                leitura.Resultado = ResultadoLeitura::Recusada;
                leitura.Mensagem = recusa.mensagem;
                leitura.LivroForaDaBiblia = recusa.livroForaDaBiblia;
                return leitura;
            }
        }
        // «.», «()», «;;»: punctuation alone names the whole Bible, as an empty reference does.
        // Other signs alone («[[», «''», «\\») name nothing.
        if (m_passagens.isEmpty()) {
            for (const QChar c : std::as_const(m_texto)) {
                if (!c.isSpace() && !QStringView(u".,;:()").contains(c)) {
                    QString texto = m_texto.trimmed();
                    if (texto.size() > 60)
                        texto = texto.left(57) + u"..."_s;
                    leitura.Resultado = ResultadoLeitura::Recusada;
                    leitura.Mensagem = u"Não entendi «%1»: não há nela nome de livro nem números."_s.arg(texto);
                    return leitura;
                }
            }
            m_passagens << Passagem{};
        }
        leitura.Resultado = ResultadoLeitura::Entendida;
        leitura.Passagens = m_passagens;
        leitura.Nota = m_nota;
        leitura.LivroPadrao = m_livroPadrao;
        return leitura;
    }

    bool ComecaComLivro()
    {
        try {
            PularAbertura();
            Livros livros;
            return LerUmLivro(livros, false, true) && livros.Um();
        } catch (const Recusa &) {
            return false;
        }
    }

private:
    // --- Tokens ---------------------------------------------------------------------------

    const Ficha *F(qsizetype k = 0) const
    {
        const qsizetype i = m_pos + k;
        return i >= 0 && i < m_fichas.size() ? &m_fichas[i] : nullptr;
    }
    bool Fim() const { return m_pos >= m_fichas.size(); }
    bool EhSinal(qsizetype k, QChar c) const { return F(k) && F(k)->tipo == TipoFicha::Sinal && F(k)->sinal == c; }
    bool EhNumero(qsizetype k) const { return F(k) && F(k)->tipo == TipoFicha::Numero; }
    bool EhPalavra(qsizetype k) const { return F(k) && F(k)->tipo == TipoFicha::Palavra; }
    bool EhPalavra(qsizetype k, std::initializer_list<const char16_t *> lista) const
    {
        return EhPalavra(k) && Entre(F(k)->dobrada, lista);
    }
    // What is left closes the reference: «Ap 22:21.», «Sl 23;», «(Jo 3:16).»; a dash set apart
    // after the numbers, as in a list («Sl 139:23-24 -»); a colon after a parenthesis, as in a
    // heading («Mt 5:1-12 (NVI):»). A dash glued to the reference («Gn-», «Jo 3:16-») is a range
    // left unfinished, and «Gn :» or «Gn -» no reference at all.
    bool SoPontuacaoFinal() const
    {
        for (qsizetype k = 0; F(k); ++k) {
            if (EhSinal(k, u'.') || EhSinal(k, u',') || EhSinal(k, u';') || EhSinal(k, u')') || F(k)->tipo == TipoFicha::Quebra)
                continue;
            if (EhSinal(k, u'-') && !F(k)->colada && (EhNumero(k - 1) || EhSinal(k - 1, u')')))
                continue;
            if (EhSinal(k, u':') && EhSinal(k - 1, u')'))
                continue;
            return false;
        }
        return true;
    }

    // A list mark before a reference: «- Lc 16:10», «• Lc 16:10», «* Jo 3:16», set apart from it.
    bool EhMarcaDeLista(qsizetype k) const
    {
        if (!F(k) || !F(k + 1) || F(k + 1)->colada)
            return false;
        if (EhSinal(k, u'-'))
            return true;
        if (F(k)->tipo != TipoFicha::Outro)
            return false;
        const QStringView marca = Texto(m_pos + k, m_pos + k);
        return marca.size() == 1 && QStringView(u"•‣◦▪▫■□●○◆◇►▸➢➤→*>·").contains(marca[0]);
    }

    bool EhSeparadorPecas(qsizetype k) const
    {
        return !F(k) || EhSinal(k, u';') || F(k)->tipo == TipoFicha::Quebra;
    }
    QStringView Texto(qsizetype de, qsizetype ate) const
    {
        if (m_fichas.isEmpty())
            return {};
        de = qBound(qsizetype(0), de, m_fichas.size() - 1);
        ate = qBound(de, ate, m_fichas.size() - 1);
        return QStringView(m_texto).sliced(m_fichas[de].inicio, m_fichas[ate].fim - m_fichas[de].inicio);
    }
    QStringView TextoFicha(qsizetype k = 0) const { return F(k) ? Texto(m_pos + k, m_pos + k) : QStringView(); }
    QString Peca(bool comAnterior = false) const
    {
        QString peca = Texto(comAnterior ? m_inicioTrecho : m_inicioPeca, qMin(m_pos, m_fichas.size() - 1)).toString();
        if (peca.size() > 60)
            peca = peca.left(57) + u"..."_s;
        return peca;
    }

    [[noreturn]] void Recusar(const QString &mensagem) const { throw Recusa{mensagem, {}, false}; }
    // A book of Catholic Bibles that the open Bible lacks: its tokens are de to ate.
    [[noreturn]] void RecusarForaDaBiblia(qsizetype de, qsizetype ate, int livro) const
    {
        QString digitado = Texto(de, ate).toString();
        if (digitado.size() > 1 && digitado.endsWith(u'.'))
            digitado.chop(1);
        const QString nome = NomeDoLivro(livro);
        throw Recusa{u"«%1» (%2) não está nesta Bíblia. %3"_s.arg(digitado, nome, ComoAcrescentarLivrosCatolicos()), nome,
                     false};
    }

    // A deuterocanonical book named from token `de` on, up to the one before the position: refused
    // when the open Bible says it lacks it. Without a Bible to ask, every book is there.
    void ExigirNaBiblia(const Livros &livros, qsizetype de) const
    {
        if (!livros.Um() || !Deuterocanonico(livros.primeiro) || !m_capitulosDaBiblia)
            return;
        if (m_capitulosDaBiblia(livros.primeiro) == 0 && CapituloQueOLivroE(livros.primeiro).livro == 0)
            RecusarForaDaBiblia(de, m_pos - 1, livros.primeiro);
    }

    // The Letter of Jeremiah, Susana and Bel in a Bible that prints them as Catholic Bibles do, as
    // Baruc 6, Daniel 13 and Daniel 14, rather than as books of their own; {0, 0} otherwise.
    struct Capitulo {
        int livro = 0;
        qint64 capitulo = 0;
    };
    Capitulo CapituloQueOLivroE(int livro) const
    {
        const Capitulo lugar = livro == 73 ? Capitulo{72, 6} : livro == 75 ? Capitulo{27, 13} : livro == 76 ? Capitulo{27, 14} : Capitulo{};
        if (lugar.livro == 0 || !m_capitulosDaBiblia || m_capitulosDaBiblia(livro) > 0
            || m_capitulosDaBiblia(lugar.livro) < lugar.capitulo)
            return {};
        return lugar;
    }

    // The numbers read for one of those books (of one chapter), moved to the chapter it is here.
    void LevarAoCapitulo(Livros &livros, QList<Trecho> &trechos) const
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

    // Only signs left unread («Jo 3:», «Gn 1:1;;») are a slip: the reference ends before them.
    // Anything else not understood is refused, so no guess ends in wrong verses; a dash left
    // hanging («Gn-», «Jo 3:16 -4») is a range without its end, refused too.
    [[noreturn]] void NaoEntendi()
    {
        // What a reader leaves after a reference: «.», «,», «;», «:», «)»; before any, also «(».
        const QStringView toleraveis = m_passagens.isEmpty() ? QStringView(u".,;:()") : QStringView(u".,;:)");
        bool soSinais = true;
        for (qsizetype k = m_fimLido - m_pos; F(k); ++k)
            soSinais = soSinais && F(k)->tipo == TipoFicha::Sinal && toleraveis.contains(F(k)->sinal);
        if (Fim() || (F()->tipo == TipoFicha::Sinal && !F(1))) {
            m_pos = m_fichas.size();
            throw Recusa{u"A referência «%1» terminou antes do esperado."_s.arg(Peca(true)), {}, soSinais};
        }
        // A sign is quoted with what follows it: «:a» says more than «:».
        const QString naoEntendido = F()->tipo == TipoFicha::Sinal ? Texto(m_pos, m_pos + 1).toString() : TextoFicha().toString();
        QString dica;
        if (EhNumero(0) && m_pos > 0 && EhNumero(-1))
            dica = m_catolica ? u" Para capítulo e versículo, escreva uma vírgula entre eles (como em «Jo 3,16»)."_s
                              : u" Para capítulo e versículo, escreva dois-pontos entre eles (como em «Jo 3:16»)."_s;
        if (F()->tipo == TipoFicha::Sinal)
            ++m_pos;
        throw Recusa{u"Não entendi «%1» em «%2».%3"_s.arg(naoEntendido, Peca(true), dica), {}, soSinais};
    }

    qint64 ExigirNumero()
    {
        if (!EhNumero(0))
            NaoEntendi();
        const qint64 numero = F()->numero;
        if (numero >= NUMERO_GRANDE_DEMAIS)
            Recusar(u"O número «%1» em «%2» é grande demais para um capítulo ou versículo."_s.arg(TextoFicha().toString(), Peca()));
        ++m_pos;
        return numero;
    }

    void PularPonto()
    {
        if (EhSinal(0, u'.'))
            ++m_pos;
    }

    // --- Pieces -----------------------------------------------------------------------------

    // A label before a piece: a few words and a colon («Leitura:», «Texto base:», «1ª Leitura:»,
    // «Evangelho:»), unless the words are themselves one book («Jo: 3»).
    bool PularRotulo()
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

    // Opening parentheses, list dashes and bullets, labels, «cf.», «ver», «veja» before a piece.
    void PularAbertura()
    {
        while (true) {
            if (EhSinal(0, u'(') || EhMarcaDeLista(0)) {
                ++m_pos;
            } else if (PularRotulo()) {
                continue;
            } else if (EhPalavra(0, PALAVRAS_REMISSAO) && F(1) && !EhNumero(1)) {
                ++m_pos;
                PularPonto();
                if (EhSinal(0, u':'))
                    ++m_pos;
            } else {
                return;
            }
        }
    }

    // A translation at the end of a piece: «NVI», «(ARA)», «- ARC».
    void PularTraducao()
    {
        const qsizetype inicio = m_pos;
        if (EhSinal(0, u'(') || EhSinal(0, u'-') || EhSinal(0, u','))
            ++m_pos;
        if (EhPalavra(0, TRADUCOES)) {
            ++m_pos;
            while (EhSinal(0, u')'))
                ++m_pos;
            if (EhSeparadorPecas(0) || EhSinal(0, u',') || EhPalavra(0, PALAVRAS_E) || SoPontuacaoFinal())
                return;
        }
        m_pos = inicio;
    }

    // A title in parentheses after a reference, «Mt 5:3-12 (As bem-aventuranças)»: words only,
    // none of them a book or a number.
    void PularComentario()
    {
        if (!EhSinal(0, u'(') || !EhPalavra(1) || EhPalavra(1, TRADUCOES))
            return;
        // «(Rm 5:8)», «(Sl 23)» are references; «(O bom pastor)» is not, though «O» is Oséias.
        const qsizetype inicio = m_pos;
        ++m_pos;
        Livros livros;
        bool referencia = false;
        try {
            referencia = LerUmLivro(livros, false, true) && (EhNumero(0) || EhSinal(0, u')'));
        } catch (const Recusa &) {
            referencia = true;
        }
        m_pos = inicio;
        if (referencia)
            return;
        qsizetype k = 1;
        while (EhPalavra(k) || EhSinal(k, u'-') || EhSinal(k, u','))
            ++k;
        if (EhSinal(k, u')'))
            m_pos += k + 1;
    }

    // The automatic notation: a piece with «:» is chapter:verse; «14,7-9», «20,19.21» and
    // «52,13-53,12» only make sense the Catholic way; a lone «5,7» could be either, and is read
    // as chapter and verse, with a note saying so. Anything else reads the same both ways.
    bool CatolicaPelaForma()
    {
        if (TemDoisPontosNaPeca())
            return false;
        bool virgula = false;
        qsizetype inicio = 0;
        for (qsizetype k = 0; F(k) && !EhSeparadorPecas(k); ++k)
            if (EhNumero(k) && EhSinal(k + 1, u'(') && EhNumero(k + 2) && EhSinal(k + 3, u')') && EhSinal(k + 4, u','))
                return true;   // «Sl 23(22),1»: the psalm by both numberings, then its verse
        qsizetype fim = 0;
        while (F(fim) && !EhSeparadorPecas(fim))
            ++fim;
        for (qsizetype k = 0; k + 2 < fim; ++k) {
            if (!EhNumero(k) || !EhSinal(k + 1, u',') || !EhNumero(k + 2))
                continue;
            if ((EhSinal(k + 3, u'-') || EhSinal(k + 3, u'.')) && EhNumero(k + 4))
                return true;
            if (!virgula)
                inicio = k;   // the chapter: what comes before it («2 Cor») is the book
            virgula = true;
        }
        if (!virgula)
            return false;
        const QString peca = Texto(m_pos, m_pos + fim - 1).toString().trimmed();
        const QString numeros = Texto(m_pos + inicio, m_pos + fim - 1).toString().trimmed();
        const QString nota = u"«%1» foi lida na notação católica (capítulo,versículo); para uma lista de capítulos, "
                             "separe-os com «;» (como em «%2»)."_s
                                 .arg(peca, Texto(m_pos, m_pos + inicio - 1).toString().trimmed() + u' '
                                                + QString(numeros).replace(u',', u"; "_s));
        m_nota = m_nota.isEmpty() ? nota : m_nota + u' ' + nota;
        return true;
    }

    bool TemDoisPontosNaPeca() const
    {
        for (qsizetype k = 0; F(k) && !EhSeparadorPecas(k); ++k)
            if (EhSinal(k, u':') && EhNumero(k + 1))
                return true;
        return false;
    }

    // «capítulo 3 de João», «cap. 3 do Gênesis»: how many tokens up to the book, or 0.
    qsizetype CapituloAntesDoLivro()
    {
        if (!EhPalavraAntesDeNumero(0, PALAVRAS_CAPITULO))
            return 0;
        const qsizetype k = EhNumero(1) ? 2 : 3;
        if (!EhPalavra(k, {u"DE", u"DO", u"DA"}) || !ComecaLivro(k + 1))
            return 0;
        return k + 1;
    }

    // A psalm's refrain after the reading, as liturgy leaflets print it: «Sl 22,1-3 (R. 1)»,
    // «(R/. 2a)». Not a reference to Rute.
    void PularRefrao()
    {
        if (!EhSinal(0, u'(') || !EhPalavra(1) || (F(1)->dobrada != u"R" && F(1)->dobrada != u"REFRAO"))
            return;
        qsizetype k = 2;
        while (F(k) && !EhSinal(k, u')') && !EhSeparadorPecas(k) && k < 12)
            ++k;
        if (EhSinal(k, u')'))
            m_pos += k + 1;
    }

    // A range from one book into another: «Gn 50 - Êx 2», «Jó 41 - Sl 1», «1 Sm 30:1 - 2 Sm 1:5».
    // The first book runs from where its numbers begin to its end, the books between come whole,
    // the last one runs from its beginning to its numbers. False when no such range is here.
    bool LerOutroLivroDoTrecho(const Livros &livros, const QList<Trecho> &trechos)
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

    void LerPecas()
    {
        Livros livros;
        bool exigeLivro = false;
        while (true) {
            m_inicioPeca = m_pos;
            if (!exigeLivro)
                m_inicioTrecho = m_pos;   // after «,» or «e» a message quotes the piece before too
            PularAbertura();
            // A piece that shows a «:» is chapter:verse whatever the notation chosen («Gn 1:1-5,7»).
            m_catolica = m_notacao == Notacao::Automatica ? CatolicaPelaForma() : m_catolicaOpcao && !TemDoisPontosNaPeca();
            // After «,», «e» or «(» a short word that is mostly something else («e», «a», «v.»,
            // «de») is not taken for the book it begins: «Jo 3:16, e 5» is no reference to Ester.
            if (exigeLivro && EhPalavra(0, PALAVRAS_SOLTAS))
                NaoEntendi();
            Livros nomeados;
            bool numerosSemLivro = false;
            qsizetype depoisDoLivro = -1;   // «capítulo 3 de João»: the numbers come before the book
            if (const qsizetype k = CapituloAntesDoLivro(); k > 0) {
                const qsizetype corpo = m_pos;
                m_pos += k;
                const qsizetype inicioLivro = m_pos;
                LerLivro(nomeados, true);
                ExigirNaBiblia(nomeados, inicioLivro);
                livros = nomeados;
                depoisDoLivro = m_pos;
                m_pos = corpo;
            } else if (const qsizetype inicioLivro = m_pos; LerLivro(nomeados, true)) {
                ExigirNaBiblia(nomeados, inicioLivro);
                livros = nomeados;
                // «Evangelho de Lucas (15,11-32)», «Primeira Carta de João, capítulo 4».
                if ((EhSinal(0, u'(') && EhNumero(1)) || (EhSinal(0, u',') && EhPalavraAntesDeNumero(1, PALAVRAS_CAPITULO)))
                    ++m_pos;
            } else if (EhNumero(0) && livros.Um() && !exigeLivro) {
                // More numbers of the book named before: «Gn 1:1; 5» is chapter 5 of Gênesis.
            } else if (EhNumero(0) && livros.primeiro != 0 && !exigeLivro) {
                // The builder would take these for the whole Bible, a reader for the books before.
                Recusar(u"Não está claro de que livro são os números em «%1»: escreva o nome do livro antes deles."_s
                            .arg(TextoFicha().toString()));
            } else if (EhNumero(0) && F()->numero <= 9 && (PodeSerNomeDeLivro(1) || (EhSinal(1, u'.') && PodeSerNomeDeLivro(2)))) {
                // «1 Xyz 1:1»: a numbered book this reader does not know.
                const qsizetype nome = EhPalavra(1) ? 1 : 2;
                Recusar(u"Não conheço nenhum livro da Bíblia chamado «%1».%2"_s
                            .arg(Texto(m_pos, m_pos + nome).toString(),
                                 VoceQuisDizer(LivroParecido(int(F()->numero), F(nome)->dobrada))));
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
            m_salmoDuplo = false;
            QList<Trecho> trechos = LerCorpo(umCapitulo);
            if (m_salmo)
                AjustarSalmos(trechos);
            m_salmo = false;
            m_capituloUnico = 1;
            if (depoisDoLivro >= 0)
                m_pos = depoisDoLivro;
            Validar(livros, trechos);
            LevarAoCapitulo(livros, trechos);
            if (!LerOutroLivroDoTrecho(livros, trechos))
                Escrever(livros, trechos);

            while (EhSinal(0, u')'))
                ++m_pos;
            PularRefrao();
            PularComentario();
            PularTraducao();
            while (EhSinal(0, u')'))
                ++m_pos;
            m_fimLido = m_pos;
            if (SoPontuacaoFinal())
                return;
            exigeLivro = false;
            if (EhSeparadorPecas(0)) {
                while (F() && (EhSeparadorPecas(0) || EhSinal(0, u',')))
                    ++m_pos;
                if (Fim())
                    return;
                continue;
            }
            if (EhSinal(0, u',') || EhPalavra(0, PALAVRAS_E) || EhSinal(0, u'(')) {
                // The numbers after «,» and «e» went with the piece; what follows is a new book.
                ++m_pos;
                exigeLivro = true;
                continue;
            }
            NaoEntendi();
        }
    }

    // --- Books ------------------------------------------------------------------------------

    static bool Testamento(const Livros &livros)
    {
        return (livros.primeiro == 1 && (livros.ultimo == 39 || livros.ultimo == 66 || livros.ultimo == ULTIMO_LIVRO))
               || (livros.primeiro == 40 && livros.ultimo == 66);
    }

    // Titles before a name: «Evangelho de», «Carta aos», «Primeira Epístola de São».
    void PularTitulo(bool depoisDeOrdinal)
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
        if (EhPalavra(0, {u"SAO"}) && EhPalavra(1))
            ++m_pos;
        else if (ligacao && EhPalavra(0, {u"S"}) && EhSinal(1, u'.') && EhPalavra(2))
            m_pos += 2;
    }

    // A word that may follow an ordinal as the name of a book: not «e», «a», «ss», «v.», «cap.»
    // or a translation («Jo 3:16 e 1 ss» has no book after its «1»).
    bool PodeSerNomeDeLivro(qsizetype k) const
    {
        return EhPalavra(k) && !EhPalavra(k, {u"E", u"OU", u"A", u"ATE", u"AO", u"S"}) && !EhPalavra(k, PALAVRAS_SEGUINTES)
            && !EhPalavra(k, PALAVRAS_VERSICULO) && !EhPalavra(k, PALAVRAS_CAPITULO) && !EhPalavra(k, TRADUCOES);
    }

    // An ordinal before a book: «1», «1º», «1a», «1.», «2a.», «1.ª», «I», «I.», «Primeira», and «l»
    // typed for «1» («l Co»). 1 to 4 (4 only names a book as «4 Reinos»). 0 when there is none.
    int LerOrdinal()
    {
        if (EhNumero(0) && F()->numero >= 1 && F()->numero <= 4) {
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
    bool LerLivro(Livros &livros, bool exigir)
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
        return true;
    }

    bool LerUmLivro(Livros &livros, bool exigir, bool aceitaTitulo)
    {
        const qsizetype inicio = m_pos;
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
        if (nomeDeVariasPalavras(true))
            return true;

        // A title and the name after it, «Evangelho de João», «Carta aos Romanos».
        if (aceitaTitulo && (EhPalavra(0, PALAVRAS_TITULO) || EhPalavra(0, {u"SAO"}))) {
            PularTitulo(false);
            if (m_pos != inicio) {
                if (LerUmLivro(livros, false, false))
                    return true;
                m_pos = inicio;
            }
        }

        if (nomeDeVariasPalavras(false))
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
                                .arg(digitada, VoceQuisDizer(LivroParecido(0, palavra.dobrada))));
                }
            }
        }
        ++m_pos;
        PularPonto();
        return true;
    }

    bool LerLivroNumerado(Livros &livros, int ordinal, qsizetype inicio, bool exigir)
    {
        PularTitulo(true);
        if (!EhPalavra(0)) {
            m_pos = inicio;
            return false;
        }
        const LivroNumerado numerado = ProcurarLivroNumerado(ordinal, F()->dobrada);
        int livro = numerado.Livro;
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

    // --- Chapters and verses ----------------------------------------------------------------

    // Between chapter and verse: ":" always, "." in the builder's notation, "," in the Catholic
    // one, where "." only counts right after the chapter («Jo 3.16»).
    bool SeparadorCapitulo(bool depoisDoCapitulo) const
    {
        if (!EhNumero(1))
            return false;
        if (EhSinal(0, u':'))
            return true;
        if (EhSinal(0, u'.'))
            return !m_catolica || depoisDoCapitulo;
        return m_catolica && EhSinal(0, u',');
    }

    // «16a», «11ab», «12bcd»: parts of a verse; the whole verse is given.
    void PularParteDoVersiculo()
    {
        if (!EhPalavra(0) || !F()->colada || F()->dobrada.size() > 4)
            return;
        for (const QChar letra : F()->dobrada)
            if (!QStringView(u"ABCDE").contains(letra))
                return;
        ++m_pos;
    }

    // «s» after a number: it and the next; «ss», «seg.»: to the end.
    bool LerSeguintes(qint64 &ate, qint64 numero)
    {
        if (EhPalavra(0, {u"S"})) {
            ++m_pos;
            PularPonto();
            ate = numero + 1;
            return true;
        }
        if (EhPalavra(0, PALAVRAS_SEGUINTES)) {
            ++m_pos;
            PularPonto();
            ate = FIM;
            return true;
        }
        return false;
    }

    // How many of this sign stand here in a row.
    qsizetype Repetidos(QChar sinal) const
    {
        qsizetype k = 0;
        while (EhSinal(k, sinal))
            ++k;
        return k;
    }

    bool ComecaIntervalo() const
    {
        return (EhSinal(0, u'-') && EhNumero(Repetidos(u'-'))) || (EhPalavra(0, PALAVRAS_INTERVALO) && EhNumero(1));
    }

    enum class Modo { Capitulos, Versiculos };

    // One item of a list: a chapter, a chapter and its verses, a verse of the chapter in hand,
    // each perhaps a range, with «s», «ss» or a part letter after it.
    // itemDeLista: it follows a «.» of a Catholic verse list («Jo 20,19.21.22»), so it is a verse.
    void LerElemento(QList<Trecho> &trechos, Modo &modo, qint64 &capitulo, bool umCapitulo, bool itemDeLista = false)
    {
        bool forcaCapitulo = false;
        bool forcaVersiculo = false;
        if (EhPalavraAntesDeNumero(0, PALAVRAS_CAPITULO)) {
            ++m_pos;
            PularPonto();
            forcaCapitulo = true;
        } else if (EhPalavraAntesDeNumero(0, PALAVRAS_VERSICULO)) {
            // «Sl 23, v. 4»: the chapter just read is where the verses are.
            if (modo == Modo::Capitulos && !trechos.isEmpty() && !trechos.last().versiculos
                && trechos.last().c1 == trechos.last().c2 && trechos.last().c2 != FIM) {
                capitulo = trechos.takeLast().c1;
            } else if (umCapitulo) {
                capitulo = m_capituloUnico;
            } else if (modo != Modo::Versiculos) {
                NaoEntendi();
            }
            ++m_pos;
            PularPonto();
            forcaVersiculo = true;
            modo = Modo::Versiculos;
        }
        qint64 numero = ExigirNumero();
        // «Sl 102(103)», «Sl 23(22),1»: a psalm by both numberings, the Greek and Latin one beside the
        // Hebrew one. The Hebrew number, the one this Bible uses, is never the smaller.
        if (m_salmo && !forcaVersiculo && (forcaCapitulo || modo == Modo::Capitulos) && m_notacao != Notacao::Protestante
            && EhSinal(0, u'(') && EhNumero(1) && EhSinal(2, u')') && qAbs(F(1)->numero - numero) <= 2) {
            numero = qMax(numero, F(1)->numero);
            m_pos += 3;
            m_salmoDuplo = true;
        }
        Trecho trecho;
        if (!forcaVersiculo && SeparadorCapitulo(!itemDeLista)) {
            ++m_pos;
            capitulo = numero;
            trecho = Versiculo(numero, ExigirNumero());
            modo = Modo::Versiculos;
        } else if (!forcaVersiculo && (forcaCapitulo || modo == Modo::Capitulos)
                   && (EhPalavraAntesDeNumero(0, PALAVRAS_VERSICULO)
                       || (EhSinal(0, u',') && EhPalavraAntesDeNumero(1, PALAVRAS_VERSICULO)))) {
            // «João capítulo 3 versículo 16», «Sl 23 vv. 1-4», «Salmo 23, versículo 4».
            if (EhSinal(0, u','))
                ++m_pos;
            ++m_pos;
            PularPonto();
            capitulo = numero;
            trecho = Versiculo(numero, ExigirNumero());
            modo = Modo::Versiculos;
        } else if (forcaVersiculo || (modo == Modo::Versiculos && !forcaCapitulo)) {
            trecho = Versiculo(capitulo, numero);
        } else if (umCapitulo && !forcaCapitulo) {
            capitulo = m_capituloUnico;
            modo = Modo::Versiculos;
            trecho = Versiculo(capitulo, numero);
        } else {
            capitulo = numero;
            modo = Modo::Capitulos;
            trecho = Capitulos(numero);
        }

        if (trecho.versiculos)
            PularParteDoVersiculo();
        qint64 &fim = trecho.versiculos ? trecho.v2 : trecho.c2;
        if (LerSeguintes(fim, fim)) {
            trechos.append(trecho);
            return;
        }
        // «1 Sm 30 - 2 Sm 1»: the number after the dash begins a book, not the end of a range.
        if (ComecaIntervalo() && !ComecaLivro(EhSinal(0, u'-') ? Repetidos(u'-') : 1)) {
            m_pos += EhSinal(0, u'-') ? Repetidos(u'-') : 1;
            const qint64 ate = ExigirNumero();
            if (SeparadorCapitulo(false)) {
                // Across chapters: «Jo 3:36-4:2», «Gn 1-2:3».
                ++m_pos;
                if (!trecho.versiculos) {
                    trecho.versiculos = true;
                    trecho.v1 = 1;
                }
                trecho.c2 = ate;
                trecho.v2 = ExigirNumero();
                capitulo = ate;
                modo = Modo::Versiculos;
            } else if (!trecho.versiculos) {
                trecho.c2 = ate;
                capitulo = ate;
            } else {
                trecho.v2 = ate;
            }
            if (trecho.versiculos)
                PularParteDoVersiculo();
        }
        trechos.append(trecho);
    }

    bool EhPalavraAntesDeNumero(qsizetype k, std::initializer_list<const char16_t *> lista) const
    {
        return EhPalavra(k, lista) && (EhNumero(k + 1) || (EhSinal(k + 1, u'.') && EhNumero(k + 2)));
    }

    bool ComecaElemento(qsizetype k) const
    {
        return EhNumero(k) || EhPalavraAntesDeNumero(k, PALAVRAS_CAPITULO) || EhPalavraAntesDeNumero(k, PALAVRAS_VERSICULO);
    }

    // Does a book begin k tokens ahead («e 1 Jo 2»: an ordinal, not a verse)?
    bool ComecaLivro(qsizetype k)
    {
        const qsizetype inicio = m_pos;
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

    // The numbers after a book, up to what ends the piece.
    QList<Trecho> LerCorpo(bool umCapitulo)
    {
        QList<Trecho> trechos;
        if (!ComecaElemento(0))
            return trechos;
        Modo modo = Modo::Capitulos;
        qint64 capitulo = 0;
        LerElemento(trechos, modo, capitulo, umCapitulo);
        while (true) {
            bool itemDeLista = false;
            bool opcional = false;
            const qsizetype virgulas = Repetidos(u',');
            if (m_catolica && EhSinal(0, u'.') && modo == Modo::Versiculos && EhNumero(1)) {
                ++m_pos;   // «Ex 3,1-8.13-15»
                itemDeLista = true;
            } else if (modo == Modo::Versiculos && EhSinal(virgulas, u'(') && EhNumero(virgulas + 1)) {
                m_pos += virgulas + 1;   // verses that may be read too: «Sl 80:1-7, (17-19)», «Is 9:1-4 [5-7]»
                opcional = true;
            } else if (!EhNumero(0) && ComecaElemento(0)) {
                // «Mt 3:4 cap. 6», «Êx 1:1 vv. 3»: the word says what the number is.
            } else if (EhSinal(0, u',') && ComecaElemento(Repetidos(u',')) && !ComecaLivro(Repetidos(u','))) {
                m_pos += Repetidos(u',');   // «Jo 3:16,,17» is a slip for «Jo 3:16,17»
            } else if (EhPalavra(0, {u"E"}) && EhPalavra(1, PALAVRAS_SEGUINTES)) {
                m_pos += 2;
                PularPonto();
                Trecho &ultimo = trechos.last();
                (ultimo.versiculos ? ultimo.v2 : ultimo.c2) = FIM;
                continue;
            } else if (EhPalavra(0, PALAVRAS_E) && ComecaElemento(1) && !ComecaLivro(1)) {
                ++m_pos;   // «Sl 23:1 e 4» is verse 4 of the same psalm; «Sl 23 e 24» two psalms
            } else {
                break;
            }
            LerElemento(trechos, modo, capitulo, umCapitulo, itemDeLista);
            if (opcional) {
                if (!EhSinal(0, u')'))
                    NaoEntendi();
                ++m_pos;
            }
        }
        return trechos;
    }

    // --- Checks and writing -----------------------------------------------------------------

    // The open Bible's count where it gives one, else the most any common numbering has.
    int CapitulosNaBiblia(int livro) const
    {
        if (m_capitulosDaBiblia)
            if (const int daBiblia = m_capitulosDaBiblia(livro); daBiblia > 0)
                return daBiblia;
        return CapitulosDoLivro(livro);
    }

    // The psalms of a piece, from the numbering typed to the open Bible's. A piece read the
    // Catholic way counts a psalm's title as its first verse (or two), and with the Catholic
    // notation chosen a psalm number given alone is the Greek (Vulgate) one, as in Catholic texts;
    // otherwise the number is the Hebrew one (the larger of «Sl 22(23)») and the titles are not
    // counted. The open Bible says its own numbering (m_salmos). Split and joined psalms go
    // across; a verse that is a title in the numbering typed and none in the Bible's is refused as
    // an end, and begins the psalm as a beginning. The note says what was changed.
    void AjustarSalmos(QList<Trecho> &trechos)
    {
        const bool gregaDigitada = m_notacao == Notacao::Catolica && m_catolica && !m_salmoDuplo;
        const bool titulosDigitados = m_catolica;
        const bool grega = m_salmos.Grega;
        const bool titulos = m_salmos.TitulosContados;
        if (gregaDigitada == grega && titulosDigitados == titulos)
            return;
        // Verses counted with the titles or without them, in the numbering `emGrega`.
        const auto contarTitulos = [](LugarNoSalmo lugar, bool emGrega) {
            if (lugar.versiculo != 0 && lugar.versiculo != FIM)
                lugar.versiculo += TitulosDoSalmo(lugar.salmo, emGrega);
            return lugar;
        };
        const auto tirarTitulos = [this](LugarNoSalmo lugar, bool emGrega, bool fim, qint64 digitado) {
            if (lugar.versiculo == 0 || lugar.versiculo == FIM)
                return lugar;
            lugar.versiculo -= TitulosDoSalmo(lugar.salmo, emGrega);
            if (lugar.versiculo < 1 && fim)
                Recusar(u"Em «%1», o versículo %2 é o título do salmo, que esta Bíblia não numera."_s.arg(Peca()).arg(digitado));
            if (lugar.versiculo < 1)
                lugar.versiculo = 0;
            return lugar;
        };
        const auto converter = [&](LugarNoSalmo lugar, bool fim, qint64 digitado) {
            if (gregaDigitada == grega)
                return titulosDigitados ? tirarTitulos(lugar, grega, fim, digitado) : contarTitulos(lugar, grega);
            // Across the numberings by the Hebrew one with the titles counted.
            if (!titulosDigitados)
                lugar = contarTitulos(lugar, gregaDigitada);
            if (gregaDigitada)
                lugar = GregoParaHebraico(lugar);
            if (!titulos)
                lugar = tirarTitulos(lugar, false, fim, digitado);
            if (grega)
                lugar = HebraicoParaGrego(lugar, titulos);
            return lugar;
        };
        QStringList mudados;
        for (Trecho &trecho : trechos) {
            if (trecho.c1 == 0 || trecho.c2 == 0 || (trecho.versiculos && (trecho.v1 == 0 || trecho.v2 == 0)))
                continue;   // refused as it was typed
            const Trecho digitado = trecho;
            const bool ateOFim = !trecho.versiculos && trecho.c2 == FIM;   // «Sl 100ss»: to the last psalm
            const LugarNoSalmo inicio = converter({trecho.c1, trecho.versiculos ? trecho.v1 : 0}, false, trecho.v1);
            const LugarNoSalmo fim = converter({ateOFim ? 150 : trecho.c2, trecho.versiculos ? trecho.v2 : FIM}, true, trecho.v2);
            if (!trecho.versiculos && inicio.versiculo == 0 && fim.versiculo == FIM)
                trecho = {false, inicio.salmo, 0, ateOFim ? FIM : fim.salmo, 0};
            else
                trecho = {true, inicio.salmo, qMax(qint64(1), inicio.versiculo), fim.salmo, fim.versiculo};
            if (gregaDigitada != grega && (trecho.c1 != digitado.c1 || (trecho.versiculos && !digitado.versiculos)))
                mudados << QString::number(digitado.c1);
        }
        if (!mudados.isEmpty()) {
            mudados.removeDuplicates();
            const QString nota = gregaDigitada
                ? u"O salmo %1 foi lido na numeração grega (da Vulgata), como nos textos católicos; para o "
                  "número hebraico, o desta Bíblia, escreva os dois, como em «Sl 22(23)»."_s.arg(mudados.join(u", "_s))
                : u"O salmo %1 foi lido na numeração hebraica; esta Bíblia segue a grega (da Vulgata), em que ele tem "
                  "outro número."_s.arg(mudados.join(u", "_s));
            m_nota = m_nota.isEmpty() ? nota : m_nota + u' ' + nota;
        }
    }

    void Validar(const Livros &livros, const QList<Trecho> &trechos) const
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

    // The passages of a piece. A book named moves on the book «Caps» stands for; a testament, the
    // whole Bible or a range of books without numbers leave it; numbers after a range of books
    // apply to each of them («Mt-Jo 1:1») and move it to the last.
    void Escrever(const Livros &livros, const QList<Trecho> &trechos)
    {
        const qsizetype antes = m_passagens.size();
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

    QString m_texto;
    QList<Ficha> m_fichas;
    CapitulosDaBiblia m_capitulosDaBiblia;
    NumeracaoSalmos m_salmos;   // the open Bible's
    Notacao m_notacao;
    QString m_nota;
    bool m_catolicaOpcao;   // the notation chosen is the Catholic one
    bool m_catolica;        // the notation of the piece in hand
    qint16 m_livroPadrao;
    qint64 m_capituloUnico = 1;   // the chapter of a bare verse number in a book of one chapter
    qsizetype m_pos = 0;
    qsizetype m_inicioPeca = 0;
    qsizetype m_inicioTrecho = 0;
    qsizetype m_fimLido = 0;   // where the last piece read ended
    bool m_salmo = false;      // the numbers being read are of the Psalms
    bool m_salmoDuplo = false; // the piece gave a psalm by both numberings
    Passagens m_passagens;
};

} // namespace

QString ComoAcrescentarLivrosCatolicos()
{
    return u"Para pesquisar nele, importe uma Bíblia católica: quiltora --importar ARQUIVO DESTINO.BBL"_s;
}

Notacao NotacaoDaOpcao(qint16 catolica)
{
    return catolica == 1 ? Notacao::Catolica : catolica == 2 ? Notacao::Automatica : Notacao::Protestante;
}

LeituraReferencia LerReferencia(const QString &referencia, Notacao notacao, qint16 livroPadrao,
                                const CapitulosDaBiblia &capitulosDaBiblia, NumeracaoSalmos salmos)
{
    return Leitor(referencia, notacao, livroPadrao, capitulosDaBiblia, salmos).Ler();
}

bool ComecaComLivro(const QString &texto, qint16 livroPadrao)
{
    return Leitor(texto, Notacao::Protestante, livroPadrao).ComecaComLivro();
}
