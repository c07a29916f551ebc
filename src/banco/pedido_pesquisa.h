// A search as values: the passages to look in and the words to find, read and checked before
// they get here. The engine makes its statements from these alone, every value a bound
// parameter, so nothing typed becomes SQL.
#pragma once

#include "referencia/passagem.h"

#include <QStringList>

// The words to find: Jet LIKE patterns over the verse text, each one already known to compile.
struct CriterioPalavras {
    QStringList Padroes;       // none: any text
    bool Delimitado = false;   // compared with the text between two blanks (' ' || Texto || ' ')
    bool Qualquer = false;     // any of the patterns will do; otherwise all of them must match

    bool operator==(const CriterioPalavras &) const = default;
};

struct PedidoPesquisa {
    QList<Passagem> Passagens;   // none: the whole Bible
    CriterioPalavras Palavras;
    // The pieces one after the other as typed (Passagem::Peca), each in Bible order, a verse that an
    // earlier piece gave not repeated; otherwise all of it in Bible order.
    bool OrdemDigitada = false;
    bool IgnorarAcentos = false;   // the patterns compare letters by their plain forms
};
