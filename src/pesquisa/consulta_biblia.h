// Query assembly: the words to find become LIKE criteria on the verse text, joined with the
// reference criteria into the one query the engine runs.
#pragma once

#include "pesquisa/contexto.h"

#include <QString>

// "" when minuciosa is on (anywhere, also inside longer words); when off, the class of the
// characters a word ends at (DELIMITADORES_PALAVRA): blanks, «,.;:?!-», quotation marks,
// parentheses, brackets and braces.
QString DelimitadorPalavra(qint16 minuciosa);

// Criteria on the verse text for a words text of terms split at ";" (a term with blanks inside
// searched as one phrase; in exact search the blanks around a term dropped, in thorough search
// kept). "" for an empty words text. Accents are the engine's matter: the text is the same.
// Throws ErroNumerado 3075, saying which term, for a malformed pattern («[», «[z-a]»).
QString CriterioTexto(const QString &palavras, qint16 minuciosa, qint16 multipla);

// The reference criteria for a reference as typed: read as Portuguese readers write it («Fp 4.13»,
// «Jo 3,16» with the Catholic notation), then built by CriterioReferencia, which moves
// estado.LivroPadrao. A reference that cannot be read raises ConsultaInvalida with what was not
// understood in its Detalhe. "" for an empty reference. With an open Bible, the chapters are
// checked against the ones it has.
// With pecas, a reference of several pieces (up to 500) also gives each piece's criteria, in the
// order typed.
class BancoBiblia;
QString CriterioDaReferenciaDigitada(const QString &referencia, const Opcoes &opcoes, EstadoPrograma &estado,
                                     BancoBiblia *banco = nullptr, QStringList *pecas = nullptr);

// Opens ConsultaAtual for a reference and words and clears RefazerConsulta; the words compared
// with or without accents as IgnorarAcentos says. Failures are told
// to the user here; a refused query sets ErroNaConsulta, and the caller looks at it.
void AbrirConsulta(ContextoPesquisa &contexto, Opcoes &opcoes, QString referencia, QString palavras);
