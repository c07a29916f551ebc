// The reader of references as Portuguese readers write them («Fp 4.13», «1 Sm 16:7», «Jo 3:36-4:2»,
// «Salmo 23, versículo 4», «Rm 3:23,6:23», «cf. Jo 3:16 (ARA)», and with the Catholic notation
// «Jo 3,16»). What was typed becomes passages, values the query runs as they are; what it cannot
// read it says in Portuguese, naming the piece.
#pragma once

#include "referencia/numeracao_salmos.h"
#include "referencia/passagem.h"

#include <QString>
#include <QtGlobal>

#include <functional>

enum class ResultadoLeitura {
    Entendida,   // Passagens holds what the reference names
    Recusada,    // Mensagem says what was not understood and why; nothing is to be looked up
};

struct LeituraReferencia {
    ResultadoLeitura Resultado = ResultadoLeitura::Recusada;
    QList<Passagem> Passagens;
    QString Mensagem;
    QString Nota;   // how a reference that could be read two ways was read ("" when it could not)
    qint16 LivroPadrao = 0;   // the book «Caps» stands for after this reference
    QString LivroForaDaBiblia;   // refused for naming a book of Catholic Bibles the open one lacks («Eclesiástico»)
};

// What a refusal of a book of Catholic Bibles adds: how to get a Bible that has it.
QString ComoAcrescentarLivrosCatolicos();

// How "," and "." are read between numbers: the Protestant way (a list of chapters, «Mt 5,7»), the
// Catholic way (chapter,verse and a verse list), or by what each piece shows. The option CATOLICA: 0, 1, 2.
enum class Notacao { Protestante, Catolica, Automatica };
Notacao NotacaoDaOpcao(qint16 catolica);

// Reads a non-empty reference. In the Catholic notation "," separates chapter and verse and "."
// the items of a verse list («Ex 3,1-8.13-15»), except in a piece that shows a «:» («Gn
// 1:1-5,7»); in the Protestant one "," lists chapters or verses and "." is ":". The automatic one reads a
// piece the Catholic way when it shows a Catholic shape («Rm 14,7-9», «Jo 20,19.21.22»), and
// «Mt 5,7» too, saying so in Nota. livroPadrao is the book «Caps» stands for (the last one named
// before); a piece naming a book moves it on for the pieces after it. An empty text, or one of
// punctuation alone, is the whole Bible.
// capitulosDaBiblia: how many chapters the open Bible has of a book (0: it does not say); the
// chapters are checked against it, and a refusal quotes it. Without it, the most any common
// numbering gives. A deuterocanonical book (67 to 78) of which it gives 0 is refused, with
// LivroForaDaBiblia set. The Old Testament and the whole Bible hold books 67 to 78 too.
// salmos: how the open Bible numbers the psalms (its file's Informações). What was typed is
// Hebrew (the Protestant notation, and «Sl 22(23)», whose larger number is the Hebrew one) or Greek
// (a psalm number alone in the Catholic notation), its verses counting the titles or not (the
// Catholic notation counts them), and becomes that numbering: «Sl 23» is Sl 22 in a Bible of
// Greek numbering, «Sl 50(51),3» Sl 51:1 in Almeida and Sl 50:3 in a Vulgate-numbered Bible.
using CapitulosDaBiblia = std::function<int(int livro)>;
LeituraReferencia LerReferencia(const QString &referencia, Notacao notacao, qint16 livroPadrao,
                                const CapitulosDaBiblia &capitulosDaBiblia = {}, NumeracaoSalmos salmos = {});
inline LeituraReferencia LerReferencia(const QString &referencia, bool catolica, qint16 livroPadrao)
{
    return LerReferencia(referencia, catolica ? Notacao::Catolica : Notacao::Protestante, livroPadrao);
}

// Does the text begin with the name of a book in any form the reader knows («Fp», «1 Sm», «Jo3:16»,
// «Primeira Coríntios», «(Jo», «cf. Rm»)? The names of testaments, of groups of books and of the
// whole Bible do not count. The clipboard monitor's test of the first word.
bool ComecaComLivro(const QString &texto, qint16 livroPadrao);
