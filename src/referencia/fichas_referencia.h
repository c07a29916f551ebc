// The tokens of a typed reference: numbers, words (kept folded too), signs as typed in word
// processors and phones (en and em dashes, full-width colons) brought to the one each stands for,
// ordinal marks and line breaks. Blanks of every kind and quotation marks only separate tokens.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

enum class TipoFicha { Numero, Palavra, Sinal, Ordinal, Quebra, Outro };

// Any number above this reads as this, so a run of digits cannot overflow.
inline constexpr qint64 NUMERO_GRANDE_DEMAIS = 100001;

// One token; inicio and fim are positions in the prepared text.
struct Ficha {
    TipoFicha tipo = TipoFicha::Outro;
    qsizetype inicio = 0;
    qsizetype fim = 0;
    bool colada = false;   // nothing between it and the token before
    QChar sinal;
    qint64 numero = 0;
    QString dobrada;       // a word, upper case without accents
    bool porExtenso = false;   // a number written in words («doze»)
};

// Without soft hyphens and zero-width characters, composed (NFC): «e» and a combining accent are
// «é». The positions of the tokens are positions in this text.
QString PrepararReferencia(const QString &texto);

// The tokens of a prepared text, in order.
QList<Ficha> DividirEmFichas(const QString &texto);
