// Numbered errors: a failure the user can meet carries the number the program has always used
// (3021 nothing found, 3075 query rejected, 91 no Bible open, 5 invalid argument ...).
#pragma once

#include <QString>

struct ErroNumerado {
    int Numero;
};

// Standard Portuguese description of an error number ("" for an unknown one).
QString DescricaoErro(int numero);

// The general message of the search routines: "Erro Durante a Quiltora: N." CRLF description.
QString MensagemErroGeral(int numero);
