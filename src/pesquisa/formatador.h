// One verse of the result set as result text, in the chosen reference, quote and line-break
// style. Styles 0 and 4 group consecutive verses of a chapter under one heading and remember the
// group in EstadoPrograma (LivroAnterior, CapituloAnterior).
#pragma once

#include "nucleo/opcoes.h"
#include "banco/biblioteca.h"
#include "banco/motor.h"

#include <QString>

// Quote mark of a style: posicao 0 opening, 1 closing. "" for style 0, styles outside 1-4 and
// any other position.
QString MarcaAspas(qint16 aspas, int posicao);

// Text for the current record of the result set.
QString FormatarVersiculo(const RegistroVersiculo &registro, const Opcoes &opcoes, EstadoPrograma &estado);

// What closes every result, after its text: a blank line, the Bible's name and, where its licence
// asks for one, the credit line («\r\n\r\nTradução: Bíblia Livre (BLIVRE)\r\nBíblia Livre, (C) …»).
// After a text that already ends with a line break, one break less.
QString FechoDoResultado(const DescricaoBiblia &biblia, bool depoisDeQuebra = false);
// The same for several Bibles shown side by side: one line for each.
QString FechoDoResultado(const std::vector<DescricaoBiblia> &biblias, bool depoisDeQuebra = false);

// «Nenhum versículo foi encontrado em «Bíblia Livre (BLIVRE)»!»: the message of a search that found
// nothing, naming the Bible searched (by its file name when it names itself nowhere).
QString MensagemNadaEncontrado(const DescricaoBiblia &biblia);
// The same for several Bibles: «… em «A» nem em «B»!».
QString MensagemNadaEncontrado(const std::vector<DescricaoBiblia> &biblias);
