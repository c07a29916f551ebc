// The reader's inside: a small recursive descent over the tokens of a text (fichas_referencia).
// A piece is a book (with its ordinal, its title, a name of several words) and the numbers after
// it; pieces are joined into a citation by «;», «e», «,» before a book, or a line break. The
// descent is split by what it reads: books (leitor_livros.cpp), chapters and verses
// (leitor_numeros.cpp), the readings a piece allows and the one taken (leitor_leituras.cpp),
// pieces and citations (leitor_pecas.cpp), finding citations in a text and the notes about what
// lies between them (leitor_varredura.cpp); the entry points in leitor_referencia.cpp.
//
// A failure inside the descent is thrown as a Recusa and caught by the entry points; nothing
// leaves these files.
#pragma once

#include "referencia/fichas_referencia.h"
#include "referencia/leitor_referencia.h"
#include "referencia/salmos_referencia.h"
#include "referencia/trechos_referencia.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace leitor {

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

// Word lists: views, whose lengths are known at compile time, so a comparison that fails fails at once.
using Lista = std::initializer_list<QStringView>;

inline const Lista PALAVRAS_CAPITULO = {u"CAPITULO", u"CAPITULOS", u"CAP", u"CAPS"};
inline const Lista PALAVRAS_VERSICULO = {u"VERSICULO", u"VERSICULOS", u"VERSO", u"VERSOS", u"VERS", u"VS", u"V",
                                         u"VV",        u"VER",        u"VSS",  u"VVS"};
inline const Lista PALAVRAS_INTERVALO = {u"A", u"ATE", u"AO"};
inline const Lista PALAVRAS_SEGUINTES = {u"SS", u"SEG", u"SEGS", u"SEGUINTES", u"SGS", u"SIG", u"SIGS", u"SEGTS"};
// Words that join two pieces: «e», and «ou» between alternative readings (both are given).
inline const Lista PALAVRAS_E = {u"E", u"OU"};
inline const Lista PALAVRAS_REMISSAO = {u"CF",      u"CFR",     u"CP",   u"VER",  u"VEJA",   u"VEJAM",
                                        u"VIDE",    u"CONFIRA", u"COMPARE", u"LEIA", u"LEITURA", u"LEITURAS",
                                        u"CONFORME"};
inline const Lista PALAVRAS_TITULO = {u"EVANGELHO", u"EV",      u"CARTA", u"EPISTOLA", u"EP",
                                      u"LIVRO",     u"PROFETA", u"PROFECIA", u"LIVROS"};
inline const Lista PALAVRAS_LIGACAO = {u"DE", u"DO", u"DA", u"DOS", u"DAS", u"AOS", u"AO", u"A", u"AS", u"SEGUNDO"};
inline const Lista PALAVRAS_SOLTAS = {u"E", u"A", u"AO", u"ATE", u"O", u"S", u"SS", u"DE", u"DA", u"DO", u"EM",
                                      u"V", u"VV", u"VS", u"N", u"B", u"T", u"CAP", u"CAPS"};
inline const Lista TRADUCOES = {u"NVI", u"NVT", u"ARA", u"ARC", u"ACF", u"AEC", u"NAA",  u"NTLH", u"BLH", u"KJA",
                                u"KJV", u"BKJ", u"BJ",  u"TEB", u"CNBB", u"NBV", u"BV",  u"TB",   u"RA",  u"RC",
                                u"AA",  u"VFL", u"JFA", u"ALMEIDA", u"OL", u"BPT", u"TNM", u"NM", u"BPC", u"BNP",
                                u"NTV", u"BEP", u"BAM", u"BMS", u"NAB", u"TLH", u"BLT", u"BLP", u"OLPT", u"NVI-PT"};
// Words after a reference that say it is whole: «Sl 119 inteiro», «Rm 8 (todo o capítulo)».
inline const Lista PALAVRAS_INTEIRO = {u"INTEIRO", u"INTEIRA", u"TODO", u"TODA", u"COMPLETO", u"COMPLETA"};
// Words that only join references where they stand in a text: never worth a note when left
// aside.
inline const Lista PALAVRAS_DE_LIGACAO = {
    u"E",         u"OU",       u"CF",        u"CFR",      u"CP",         u"VER",      u"VEJA",      u"VEJAM",
    u"VIDE",      u"CONFIRA",  u"COMPARE",   u"COMPARADO", u"COMPARADA", u"COM",      u"LEIA",      u"LEITURA",
    u"LEITURAS",  u"TAMBEM",   u"CONFORME",  u"EVANGELHO", u"EV",        u"SALMO",    u"SALMOS",    u"RESPONSORIAL",
    u"ACLAMACAO", u"AO",       u"PRIMEIRA",  u"SEGUNDA",  u"TERCEIRA",   u"I",        u"II",        u"III",
    u"TEXTO",     u"TEXTOS",   u"BASE",      u"BIBLICO",  u"BIBLICA",    u"BIBLICOS", u"BIBLICAS",  u"REF",
    u"REFS",      u"REFERENCIA", u"REFERENCIAS", u"VERSICULO", u"VERSICULOS", u"ETC",  u"IN",        u"APUD",
    u"NOTA",      u"NOTAS",    u"ANTIGO",    u"NOVO",     u"TESTAMENTO", u"E/OU",     u"MAIS",      u"OU",
};

bool Entre(QStringView palavra, Lista lista);

// Numbers written out, 1 to 199: «três», «vinte e três», «cento e dezenove». 0 for no number word.
int NumeroPorExtenso(QStringView dobrado);
// A chapter in Roman numerals («V», «XV», «XXIII»), 1 to 199; 0 for none.
int NumeroRomano(QStringView digitado);

// What the text shows of its notation, counted once over all of it: references only the
// Catholic notation reads («Rm 14,7-9», «Sl 22(23)», a refrain «(R. 1)», a liturgy label), those
// only the Protestant one reads («Gn 12.1-3», «Jo 3:16»), and how it gives a psalm by both
// numberings (the Greek number first, as the Brazilian lectionary does, or the Hebrew one).
// Each is where it stands (its chapter's token), so a reference is read by the others' evidence.
struct Evidencias {
    QList<qsizetype> catolicas;
    QList<qsizetype> protestantes;
    QList<qsizetype> salmosGregoPrimeiro;
    QList<qsizetype> salmosHebraicoPrimeiro;
    bool vulgata = false;   // «3 Reis», «4 Reis»: the Vulgate's names, in which I and II Reis are Samuel

    // How many stand elsewhere than at token `aqui`.
    static qsizetype Fora(const QList<qsizetype> &lista, qsizetype aqui) { return lista.size() - lista.count(aqui); }
};

class Leitor {
public:
    Leitor(const QString &texto, Notacao notacao, qint16 livroPadrao, const BibliaAberta &biblia);

    // The whole text as references, every form the reader knows; refused at the first thing
    // that is none.
    LeituraReferencia LerTudo();
    // The references where they stand in the text; the rest left aside.
    LeituraReferencia Varrer();
    // Back to the state before a reading, the tokens kept: LerTudo and then Varrer on one text.
    void Reiniciar();
    bool ComecaComLivro();

private:
    // --- Tokens (leitor_referencia.cpp) -------------------------------------------------------
    const Ficha *F(qsizetype k = 0) const
    {
        const qsizetype i = m_pos + k;
        return i >= 0 && i < m_fichas.size() ? &m_fichas[i] : nullptr;
    }
    bool Fim() const { return m_pos >= m_fichas.size(); }
    bool EhSinal(qsizetype k, QChar c) const { return F(k) && F(k)->tipo == TipoFicha::Sinal && F(k)->sinal == c; }
    bool EhSinalNa(qsizetype i, QChar c) const { return EhSinal(i - m_pos, c); }
    bool EhNumero(qsizetype k) const { return F(k) && F(k)->tipo == TipoFicha::Numero; }
    bool EhPalavra(qsizetype k) const { return F(k) && F(k)->tipo == TipoFicha::Palavra; }
    bool EhPalavra(qsizetype k, Lista lista) const { return EhPalavra(k) && Entre(F(k)->dobrada, lista); }
    bool SoPontuacaoFinal() const;
    bool EhMarcaDeLista(qsizetype k) const;
    bool EhSeparadorPecas(qsizetype k) const { return !F(k) || EhSinal(k, u';') || F(k)->tipo == TipoFicha::Quebra; }
    QStringView Texto(qsizetype de, qsizetype ate) const;
    QStringView TextoFicha(qsizetype k = 0) const { return F(k) ? Texto(m_pos + k, m_pos + k) : QStringView(); }
    QString Peca(bool comAnterior = false) const;
    qsizetype Repetidos(QChar sinal) const;
    static QString Encurtado(QString texto, qsizetype maximo = 60);

    // --- Failures (leitor_referencia.cpp) -----------------------------------------------------
    [[noreturn]] void Recusar(const QString &mensagem) const { throw Recusa{mensagem, {}, false}; }
    [[noreturn]] void RecusarForaDaBiblia(qsizetype de, qsizetype ate, int livro) const;
    [[noreturn]] void NaoEntendi();
    qint64 ExigirNumero();
    void PularPonto()
    {
        if (EhSinal(0, u'.'))
            ++m_pos;
    }
    void Anotar(const QString &nota);
    // Takes back the notes after the first `quantas` (a reading given up).
    void VoltarNotas(qsizetype quantas)
    {
        while (m_notas.size() > quantas)
            m_notasDadas.remove(m_notas.takeLast());
    }

    // --- Evidence (leitor_referencia.cpp) and finding citations (leitor_varredura.cpp) ---------
    // What the text shows of its notation, counted the first time a reading asks.
    const Evidencias &Evidencia();
    bool LivroAntesDe(qsizetype k) const;
    bool ComecaCitacao();
    void FecharDeixado(qsizetype de, qsizetype ate, TrechoDeixado::Lugar onde);
    LeituraReferencia Resultado();

    // --- Books (leitor_livros.cpp) -------------------------------------------------------------
    static bool Testamento(const Livros &livros);
    void PularTitulo(bool depoisDeOrdinal);
    bool PodeSerNomeDeLivro(qsizetype k) const;
    int LerOrdinal();
    bool LerLivro(Livros &livros, bool exigir);
    bool LerUmLivro(Livros &livros, bool exigir, bool aceitaTitulo);
    bool LerLivroNumerado(Livros &livros, int ordinal, qsizetype inicio, bool exigir);
    bool ComecaLivro(qsizetype k);
    void ExigirNaBiblia(const Livros &livros, qsizetype de) const;
    struct Capitulo {
        int livro = 0;
        qint64 capitulo = 0;
    };
    Capitulo CapituloQueOLivroE(int livro) const;
    void LevarAoCapitulo(Livros &livros, QList<Trecho> &trechos) const;
    // Is the book read from token `inicio` to the position one that a text cites, as it stands
    // there? (Not «os» in «os 12 apóstolos», nor «Lucas» in «Lucas, 12 anos».)
    bool LivroCitado(qsizetype inicio, const Livros &livros, bool emLista);
    bool NomeadoComoLivro(qsizetype inicio, int livro);
    bool NotaDeRodape(qsizetype k) const;
    bool OnzeLidoComoII() const;
    int LivroComOrdinalColado(qsizetype k = 0) const;
    bool NomeClaro(qsizetype inicio, bool capituloEVersiculo) const;
    int CapitulosNaBiblia(int livro) const;
    int VersiculosNaBiblia(int livro, qint64 capitulo) const;

    // --- Chapters and verses (leitor_numeros.cpp) -----------------------------------------------
    enum class Modo { Capitulos, Versiculos };
    bool SeparadorCapitulo(bool depoisDoCapitulo) const;
    void PularParteDoVersiculo();
    bool LerSeguintes(qint64 &ate, qint64 numero);
    bool ComecaIntervalo() const;
    bool EhPalavraAntesDeNumero(qsizetype k, Lista lista) const;
    bool ComecaElemento(qsizetype k) const;
    bool NumerosAteOFim() const;
    // «16a» at token k: a part letter glued to a verse.
    bool PularParteLetra(qsizetype k) const
    {
        return EhPalavra(k) && F(k)->colada && F(k)->dobrada.size() <= 4
               && std::all_of(F(k)->dobrada.cbegin(), F(k)->dobrada.cend(), [](QChar c) { return QStringView(u"ABCDE").contains(c); });
    }
    bool ContextoGrego() const;
    void LerElemento(QList<Trecho> &trechos, Modo &modo, qint64 &capitulo, bool umCapitulo, bool itemDeLista = false);
    QList<Trecho> LerCorpo(bool umCapitulo);
    // The Catholic notation's chapter mark is its comma, also where a «.» or «:» stands for it.
    void MarcarSeparador(QChar sinal) { m_marcas += m_pontoCatolico ? QChar(u',') : sinal; }

    // --- Pieces (leitor_pecas.cpp) and their readings (leitor_leituras.cpp) ---------------------
    bool PularRotulo();
    bool TracoAntesDoCapitulo() const;
    bool DoisPontosDeTitulo() const;
    void LerJoSemAcento(Livros &livros, qsizetype inicioLivro);
    bool NaoContinuaOLivro(qsizetype inicioPeca);
    bool NumeroPorExtensoNoTexto(qsizetype k) const;
    bool EhData(qsizetype k) const;
    bool EhDataNa(qsizetype i) const;
    bool NumeroDeLinha(qsizetype i, qsizetype ate) const;
    bool SalmoComBarra(qsizetype k, qint64 numero) const;
    void PularAbertura();
    void PularTraducao();
    void PularComentario();
    void PularRefrao();
    void PularInteiro();
    void PularNotaDeRodape();
    void PularFecho();
    qsizetype CapituloAntesDoLivro(bool *versiculos = nullptr);
    void RegistrarReferencia(qsizetype de, qsizetype ate);
    void RegistrarRecusada(qsizetype de, qsizetype ate, const Recusa &recusa);
    bool LerOutroLivroDoTrecho(const Livros &livros, const QList<Trecho> &trechos);
    QChar MarcaDoCapitulo() const;
    // One way of reading the numbers of a piece.
    struct Leitura {
        bool catolica = false;
        ModoSalmo salmos = ModoSalmo::Hebraico;
        bool original = false;           // numbered as the Hebrew and Greek texts number it
        QList<Trecho> trechos;
        qsizetype fim = 0;
        bool falhou = false;
        Recusa recusa;
        bool capituloQueFalta = false;   // names a chapter the Bible lacks
        QStringList faltas;              // verses it names that the Bible lacks
        QStringList notas;
        QString notaNumeracao;           // the psalm read by another number than typed
        QString marcas;
        int numeros = 0;                 // numbers read
        bool crescente = true;           // each item after the one before
        bool paraAntes = false;          // stops before a glued «.» and number, «Jo 20.19|.21»
    };
    Leitura LerNumeros(const Livros &livros, bool umCapitulo, bool catolica, ModoSalmo salmos, bool original, bool ponto);
    struct Situacao {
        QChar marca;
        bool duplo = false;
        qsizetype catolicas = 0;
        qsizetype protestantes = 0;
        bool soCatolicas = false;
        QList<ModoSalmo> modosCatolicos = {ModoSalmo::Lecionario, ModoSalmo::HebraicoMassoretico, ModoSalmo::Hebraico};
        bool outraVersificacao = false;
    };
    struct Candidata {
        bool catolica;
        ModoSalmo salmos;
        bool original = false;
        bool reserva = false;
        bool ponto = false;   // Catholic, with a «.» or «:» after the chapter: «Sl 89.12-13.14-15»
    };
    Situacao SituacaoDaPeca(const Livros &livros);
    QList<Candidata> Candidatas(const Situacao &situacao);
    static std::tuple<bool, bool, qsizetype, bool, bool> ChaveDaLeitura(const Leitura &leitura);
    static bool IgualmenteBoas(const Leitura &a, const Leitura &b);
    qsizetype EscolherLeitura(const QList<Leitura> &leituras, const Situacao &situacao) const;
    void AnotarLeitura(const Leitura &leitura, const QList<Leitura> &leituras, const Livros &livros);
    QList<Trecho> TrechosQueExistem(const Leitura &leitura, const Livros &livros);
    QList<Trecho> LerCorpoDaPeca(const Livros &livros, bool umCapitulo);
    void Validar(const Livros &livros, const QList<Trecho> &trechos) const;
    QStringList VersiculosQueFaltam(const Livros &livros, const QList<Trecho> &trechos, bool &capituloQueFalta) const;
    void Escrever(const Livros &livros, const QList<Trecho> &trechos);
    bool LerPeca(Livros &livros, bool exigeLivro, bool primeira);
    bool LerJuncao(bool &exigeLivro);
    void LerCitacao();
    bool CorrigirPontoEVirgula(const Livros &livros);

    // --- The state -----------------------------------------------------------------------------
    // Read only once made: copies of the reader share them, and no access copies them.
    const QString m_texto;
    const QList<Ficha> m_fichas;
    BibliaAberta m_biblia;
    Notacao m_notacao;
    QStringList m_notas;
    QSet<QString> m_notasDadas;   // each note once
    Evidencias m_evidencias;
    bool m_evidenciasContadas = false;
    QList<std::pair<qsizetype, int>> m_livrosComNumeros;   // where a book is named with numbers after it
    bool m_livrosComNumerosContados = false;
    bool m_catolica;        // the notation of the piece in hand
    bool m_pontoCatolico = false;   // and in it a «.» or «:» after the chapter, as a comma
    qint16 m_livroPadrao;
    const qint16 m_livroPadraoDado;
    qint64 m_capituloUnico = 1;   // the chapter of a bare verse number in a book of one chapter
    qsizetype m_pos = 0;
    qsizetype m_inicioPeca = 0;
    qsizetype m_inicioTrecho = 0;
    qsizetype m_fimLido = 0;   // where the last piece read ended
    bool m_salmo = false;      // the numbers being read are of the Psalms
    bool m_salmoDuplo = false; // the piece gave a psalm by both numberings
    bool m_varrendo = false;   // finding citations in a text, not reading a text that is one
    QString m_marcas;          // the chapter-verse marks of the piece in hand
    Notacao m_lidaNaPeca = Notacao::Protestante;
    Passagens m_passagens;
    QList<ReferenciaLida> m_referencias;
    QList<TrechoDeixado> m_deixados;
    QString m_livroForaDaBiblia;
    qsizetype m_inicioCitacao = 0;
    qsizetype m_inicioReferencia = 0;   // where the piece in hand begins, after its label
    qint64 m_capituloDado = 0;      // «versículo 8 de Marcos 16»: the chapter read after the book
    // The last piece written, which «Ec 12;13» may turn out to have been the chapter of.
    qsizetype m_inicioUltimaPeca = -1;
    qsizetype m_inicioUltimaPecaFicha = 0;
    Livros m_ultimosLivros;
    QList<Trecho> m_ultimosTrechos;
};

} // namespace leitor
