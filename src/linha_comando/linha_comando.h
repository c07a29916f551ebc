// The headless command line: --imprimir (one search printed on standard output), --importar and
// --help. None of them needs a display or creates a window. The program loads this part only for
// them; --version it answers by itself.
#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

// Exit statuses of --imprimir.
enum StatusImpressao {
    ImpressaoConcluida = 0,
    ImpressaoNadaEncontrado = 1,
    ImpressaoErroNumerado = 2,
    ImpressaoUsoIncorreto = 64,
};

// Runs a headless route: --imprimir, --importar, or else the help. Returns the exit status.
int ExecutarSemJanela(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);

// The same for a whole process, with its arguments, QCoreApplication and the standard streams:
// the entry point the program looks up when it loads this part (nucleo/partes.h).
extern "C" int QuiltoraExecutarSemJanela(int *argc, char **argv);

// `quiltora --imprimir 'REFERÊNCIA@PALAVRAS' [options]`; `argumentos` come after --imprimir. With
// «-» for the text, the whole of standard input is read as references.
int ExecutarImpressao(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
// The same with a whole text as references (textoDado), or with the text among the arguments.
int ExecutarImpressaoDoTexto(const QStringList &argumentos, const std::optional<QString> &textoDado, QTextStream &saida,
                             QTextStream &erros);
// `quiltora --extrair ARQUIVO [options]`: the verses of every reference a document (text, ODT, DOCX
// or PDF) cites, in the order cited, each verse once.
int ExecutarExtracao(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);

// The Portuguese help of the command line.
QString TextoAjudaLinhaComando();
