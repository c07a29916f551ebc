// Query assembly: the reference becomes passages and the words to find patterns, checked as
// they are read; together they make the request the engine runs.
#pragma once

#include "pesquisa/contexto.h"
#include "referencia/leitor_referencia.h"

#include <QString>

// "" when minuciosa is on (anywhere, also inside longer words); when off, the class of the
// characters a word ends at (DELIMITADORES_PALAVRA): blanks, «,.;:?!-», quotation marks,
// parentheses, brackets and braces.
QString DelimitadorPalavra(qint16 minuciosa);

// The words to find as patterns on the verse text: a words text of terms split at ";" (a term
// with blanks inside searched as one phrase; in exact search the blanks around a term dropped,
// in thorough search kept), all of them or, with multipla, any. No patterns for an empty words
// text. Accents are the engine's matter: the patterns are the same. Throws ErroNumerado 3075,
// saying which term, for a malformed pattern («[», «[z-a]»).
CriterioPalavras CriterioTexto(const QString &palavras, qint16 minuciosa, qint16 multipla);

// The passages of a reference as typed, read as Portuguese readers write it («Fp 4.13», «Jo 3,16»
// in the Catholic notation): none for an empty reference (the whole Bible). Moves
// estado.LivroPadrao to the last book named and puts in estado.NotaDaLeitura how a reference
// that could be read two ways was read. A reference that cannot be read raises ConsultaInvalida
// with what was not understood in its Detalhe. With an open Bible, the chapters are checked
// against the ones it has, and the psalms are found by its numbering (its Informações).
class BancoBiblia;
// What the reference reader asks of an open Bible: its chapters and verses, how it numbers the
// psalms, whether it holds the books of Catholic Bibles. Empty (nothing checked against a Bible)
// without one.
BibliaAberta BibliaAbertaDoBanco(BancoBiblia *banco);

Passagens CriterioReferencia(const QString &referencia, const Opcoes &opcoes, EstadoPrograma &estado,
                             BancoBiblia *banco = nullptr);

// Opens ConsultaAtual for a reference and words and clears RefazerConsulta; the words compared
// with or without accents as IgnorarAcentos says, the pieces in the order typed when
// OrdemDigitada says so. Failures are told to the user here; a refused query sets ErroNaConsulta,
// and the caller looks at it.
void AbrirConsulta(ContextoPesquisa &contexto, Opcoes &opcoes, QString referencia, QString palavras);
