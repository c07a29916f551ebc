// The reader of references as Portuguese readers write them («Fp 4.13», «1 Sm 16:7», «Jo 3:36-4:2»,
// «Salmo 23, versículo 4», «Rm 3:23,6:23», «cf. Jo 3:16 (ARA)», and in the Catholic notation
// «Jo 3,16»), wherever they stand in a text: «Como Paulo diz em Romanos 12:2, …» reads Romanos
// 12:2 and says what it left aside. What was typed becomes passages, values the query runs as they
// are; what it cannot read it says in Portuguese, naming the piece.
#pragma once

#include "referencia/numeracao_salmos.h"
#include "referencia/passagem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

enum class ResultadoLeitura {
    Entendida,   // Passagens holds what the text cites
    Recusada,    // Mensagem says what was not understood and why; nothing is to be looked up
};

// How "," and "." are read between numbers: the Protestant way (a list of chapters, «Mt 5,7»), the
// Catholic way (chapter,verse and a verse list), or by what each reference shows. The option CATOLICA: 0, 1, 2.
enum class Notacao { Protestante, Catolica, Automatica };
Notacao NotacaoDaOpcao(qint16 catolica);

// What the reader asks of the open Bible: how many chapters a book has, how many verses a
// chapter has (0 when it does not say: the most any common numbering has is taken, or nothing is
// checked), how it numbers the psalms, and whether it holds the books of Catholic Bibles.
using CapitulosDaBiblia = std::function<int(int livro)>;
using VersiculosDaBiblia = std::function<int(int livro, int capitulo)>;
struct BibliaAberta {
    CapitulosDaBiblia Capitulos;
    VersiculosDaBiblia Versiculos;
    NumeracaoSalmos Salmos;
    bool Catolica = false;
};

// Text between the references read, left aside: «Como Paulo diz em», «(veja o contexto -». Words
// that only join references («e», «cf.», «Leitura:», «com») and punctuation are never noted.
struct TrechoDeixado {
    enum class Lugar { Antes, Entre, Depois };
    Lugar Onde = Lugar::Antes;
    QString Texto;
    int Palavras = 0;          // words and numbers in it
    bool SoLigacao = false;    // nothing worth a note
};

// A reference the text cites, read or not.
struct ReferenciaLida {
    QString Texto;             // as it stands
    Notacao Lida = Notacao::Protestante;   // how "," and "." were read in it
    bool Recusada = false;     // not read: Motivo says why
    QString Motivo;
    // The marks read between a chapter and its verse, in order: ':' and '.' the Protestant way,
    // ',' the Catholic one. One reference never reads them both ways.
    QString Marcas;
};

struct LeituraReferencia {
    ResultadoLeitura Resultado = ResultadoLeitura::Recusada;
    QList<Passagem> Passagens;
    QString Mensagem;
    // How references that could be read more than one way were read, slips read as meant, what
    // was left aside and what could not be read: one note each, in the order of the text.
    QStringList Notas;
    QString Nota;              // the notes, joined by a blank ("" when there are none)
    qint16 LivroPadrao = 0;    // the book «Caps» stands for after this reference
    QString LivroForaDaBiblia; // refused for naming a book of Catholic Bibles the open one lacks («Eclesiástico»)
    // True when the whole text is references (and words that join them): nothing was left aside.
    bool SoReferencias = false;
    QList<ReferenciaLida> Referencias;
    QList<TrechoDeixado> Deixados;
};

// What a refusal of a book of Catholic Bibles adds: how to get a Bible that has it.
QString ComoAcrescentarLivrosCatolicos();

// Reads a text. When the whole text is references, they are read as typed, every form the reader
// knows; otherwise the references are found where they stand and the rest is left aside, with a
// note. An empty text, or one of punctuation alone, is the whole Bible.
// In the Catholic notation "," separates chapter and verse and "." the items of a verse list («Ex
// 3,1-8.13-15»); in the Protestant one "," lists chapters or verses and "." is ":". In the
// automatic one the mark after a reference's chapter decides («Jo 3.16-17, 21» is chapter:verse,
// «Rm 14,7-9» Catholic), and where both readings stay possible («Mt 5,7», «Êx 20, 21, 22») the one
// that names what the open Bible has, then the evidence of the whole text, decides, and a note
// says so. livroPadrao is the book «Caps» stands for (the last one named before).
// The open Bible: chapters and verses are checked against it (without it, against the most any
// common numbering gives); a deuterocanonical book (67 to 78) of which it gives no chapter is
// refused, with LivroForaDaBiblia set. The Old Testament and the whole Bible hold books 67 to 78.
// The psalms become its numbering: «Sl 23» is Sl 22 in a Bible of Greek numbering; a psalm in a
// Catholic reference («Sl 50,3-4») is the lectionary's, Greek number and Hebrew verses.
LeituraReferencia LerReferencia(const QString &texto, Notacao notacao, qint16 livroPadrao, const BibliaAberta &biblia);
LeituraReferencia LerReferencia(const QString &texto, Notacao notacao, qint16 livroPadrao,
                                const CapitulosDaBiblia &capitulosDaBiblia = {}, NumeracaoSalmos salmos = {});
inline LeituraReferencia LerReferencia(const QString &texto, bool catolica, qint16 livroPadrao)
{
    return LerReferencia(texto, catolica ? Notacao::Catolica : Notacao::Protestante, livroPadrao);
}

// Does the text begin with the name of a book in any form the reader knows («Fp», «1 Sm», «Jo3:16»,
// «Primeira Coríntios», «(Jo», «cf. Rm»)? The names of testaments, of groups of books and of the
// whole Bible do not count.
bool ComecaComLivro(const QString &texto, qint16 livroPadrao);

// Is the text a reference someone copied: references, with at most a few words before them (a
// label) and nothing after them but punctuation? A paragraph that cites a verse is not. The
// clipboard monitor answers only such a text.
bool EhReferenciaCopiada(const LeituraReferencia &leitura);
