// Numbered errors: a failure the user can meet carries the number the program has always used,
// named once here. Every throw and every case uses the name, never the bare number.
#pragma once

#include <QList>
#include <QString>

namespace Erros {
inline constexpr int ArgumentoInvalido = 5;      // ends a search silently
inline constexpr int Estouro = 6;                // a stored number out of range
inline constexpr int MemoriaInsuficiente = 7;
inline constexpr int TiposIncompativeis = 13;    // a stored value that is not a number
inline constexpr int AcessoArquivo = 75;         // the settings file cannot be read or written
inline constexpr int NenhumaBibliaAberta = 91;
inline constexpr int ValorInvalido = 380;
inline constexpr int NenhumRegistro = 3021;      // the query found no verse
inline constexpr int ArquivoNaoEncontrado = 3024;
inline constexpr int MecanismoIndisponivel = 3028;
inline constexpr int ContaInvalida = 3029;
inline constexpr int ErroDeDisco = 3043;
inline constexpr int ArquivoCorrompido = 3049;
inline constexpr int AcessoNegado = 3051;
inline constexpr int Cancelada = 3059;           // the user stopped the query while it ran
inline constexpr int ConsultaInvalida = 3075;    // the query was refused (reference or words)
inline constexpr int SemTabelaVersiculos = 3078;
inline constexpr int ItemNaoEncontrado = 3265;
inline constexpr int FormatoNaoReconhecido = 3343;
} // namespace Erros

struct ErroNumerado {
    int Numero;
    QString Detalhe = {};   // what went wrong in the user's own terms, in place of the description
};

// Standard Portuguese description of an error number ("" for an unknown one).
QString DescricaoErro(int numero);

// Every number the table describes, in ascending order.
QList<int> NumerosDeErro();

// The general message of the search routines: "Erro Durante a Pesquisa: N." CRLF description.
QString MensagemErroGeral(int numero);
// The same message for a failure that says itself what went wrong: its Detalhe, when it has one,
// stands in place of the standard description («Não conheço nenhum livro da Bíblia chamado «Xyz».»).
QString MensagemErroGeral(const ErroNumerado &erro);
