// Finding the searched words in the result text the way the query found them: in exact search
// whole words only, a word ending where the query's delimiters end it (or at a line break the
// formatter put there); with accents ignored, «coracao» found in «Coração», the match reported in
// the text's own characters («fé» in decomposed form is three of them). Used by the marking and
// the counting; the query side is in consulta_biblia.
#pragma once

#include "nucleo/opcoes.h"

#include <QString>

#include <vector>

// How the words are compared: the two options that shape the query.
struct ModoLocalizacao {
    bool PalavraInteira = false;   // exact search
    bool IgnorarAcentos = false;
    bool operator==(const ModoLocalizacao &) const = default;
};

// Exact search (Minuciosa 0) takes whole words; IgnorarAcentos as set.
ModoLocalizacao ModoDasOpcoes(const Opcoes &opcoes);

// The characters a word ends at in exact search, beside the start and the end of the verse:
// blanks, the punctuation «,.;:?!-», quotation marks and brackets. The query builds its class
// from this list (where "]" cannot stand, so "\" and "^" come with it, see DelimitadorPalavra).
inline constexpr char16_t DELIMITADORES_PALAVRA[] = u" ,.;:?!-“”‘’«»\"'()[]{}\\^";

// One of DELIMITADORES_PALAVRA, or a carriage return or line feed (which separate verses in the
// result text as a blank does).
bool DelimitaPalavra(QChar c);

class LocalizadorPalavras {
public:
    struct Ocorrencia {
        qsizetype Inicio = -1;   // in the text; -1 when there is none
        qsizetype Tamanho = 0;   // characters of the text it covers
    };

    LocalizadorPalavras(const QString &texto, ModoLocalizacao modo);

    // The first occurrence of the expression that starts at or after `inicio`, letter case
    // ignored. An empty expression (or one of marks alone, with accents ignored) is never found.
    Ocorrencia Localizar(const QString &expressao, qsizetype inicio) const;
    // Occurrences that do not overlap, from the start.
    qint64 Contar(const QString &expressao) const;

private:
    QString Dobrar(QStringView texto) const;
    const QString &ExpressaoDobrada(const QString &expressao) const;
    qsizetype PosicaoDobrada(qsizetype posicao) const;
    qsizetype PosicaoOriginal(qsizetype posicaoDobrada) const;

    QString m_texto;
    ModoLocalizacao m_modo;
    QString m_dobrado;
    // The text's position of each folded character and of the end; empty while the two are the
    // same (no mark was dropped).
    std::vector<qsizetype> m_original;
    // The last expression asked for and its folded form: the marking asks for one expression
    // once per occurrence.
    mutable QString m_expressao;
    mutable QString m_expressaoDobrada;
};
