// Several Bibles side by side: the verses of each lined up by (book, chapter, verse), a row per
// verse and a cell per Bible, a verse one Bible lacks leaving its cell empty. The rows are values
// a window can put in columns; the text form is one line per Bible under each reference.
#pragma once

#include "banco/biblioteca.h"
#include "banco/motor.h"
#include "nucleo/opcoes.h"
#include "pesquisa/localizador.h"

#include <QString>

#include <atomic>
#include <optional>
#include <vector>

// A found word in one cell: where it is in the cell's text and its marking colour (CorDeMarcacao).
struct MarcaCelula {
    std::size_t Coluna = 0;
    qsizetype Inicio = 0;
    qsizetype Tamanho = 0;
    int Cor = 0;

    bool operator==(const MarcaCelula &) const = default;
};

struct LinhaParalela {
    qint64 Livro = 0;
    qint64 Capitulo = 0;
    qint64 Versiculo = 0;
    // One per Bible, in their order, without the blanks around it; nullopt: the Bible lacks the verse.
    std::vector<std::optional<QString>> Textos;
    // The found words of the row's cells, in the order they were marked (a later one over an earlier).
    std::vector<MarcaCelula> Marcas;

    bool operator==(const LinhaParalela &) const = default;
};

struct ResultadoParalelo {
    std::vector<DescricaoBiblia> Biblias;
    std::vector<LinhaParalela> Linhas;
};

// Lines up the verses each Bible gave (one list per Bible, each in the order of its result).
// The rows follow the first Bible; with soDaPrimeira (a word search, which only the first Bible
// answers) no other rows are added, otherwise a verse only a later Bible has comes in after the
// verse it follows there.
std::vector<LinhaParalela> AlinharVersiculos(const std::vector<std::vector<RegistroVersiculo>> &versiculos,
                                             bool soDaPrimeira);

// Runs a search over open Bibles (the first one answers the words; the others show the same
// verses) and lines the results up. The reference is read once for each Bible, so each checks it
// against the chapters it has. Throws ErroNumerado as the search does: ConsultaInvalida with what
// was not understood, NenhumRegistro when no Bible has any verse asked for.
ResultadoParalelo PesquisarEmParalelo(const std::vector<BancoBiblia *> &bancos, const Opcoes &opcoes,
                                      EstadoPrograma &estado, const QString &referencia, const QString &palavras);

// Marks the words of the search in every cell where they occur, as the plain result marks them:
// each expression (split at «;») in its own colour, a single one in colour 2, compared the way the
// query compared them (modo). With `cancelar` set while it runs, throws ErroNumerado Cancelada.
void MarcarParalelo(ResultadoParalelo &resultado, const QString &palavras, ModoLocalizacao modo,
                    const std::atomic<bool> *cancelar = nullptr);

// The text form: the reference once per row, then a line per Bible with its short name in front
// (padded to the longest); an empty cell says the Bible lacks the verse. Rows are separated by a
// blank line, lines end in CRLF, and the closing names every Bible (FechoDoResultado).
QString FormatarParalelo(const ResultadoParalelo &resultado);

// The reference a row stands for: «Romanos 8:28».
QString ReferenciaDaLinha(const LinhaParalela &linha);

// The text of an empty cell.
QString TextoCelulaVazia();
