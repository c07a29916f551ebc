// Starting the program with windows: the profile entry, the options, the Bible file, and the
// three routes by the command line: none (the main window on the remembered or the default
// Bible), "REFERÊNCIA@PALAVRAS" (one quick search shown in a modal result window, then the
// program ends) and anything else (a Bible file to open, then the main window).
#pragma once

#include "janelas/janela_principal.h"
#include "janelas/servicos.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

enum class Rota {
    Janela,          // no argument
    PesquisaUnica,   // the argument holds "@", or names no file: a reference
    Arquivo,         // an existing file: the Bible to open
};

inline constexpr char16_t MENSAGEM_INICIO[] =
    u"Antes de realizar uma pesquisa, não esqueça de definir o caminho correto para o Banco de Dados que contém o texto bíblico!";

// The arguments joined with one blank, so «quiltora Jo 3:16@amor» is «quiltora "Jo 3:16@amor"».
QString JuntarArgumentos(const QStringList &argumentos);
Rota EscolherRota(const QString &argumento);

// Where the program lives, in the settings (section "Quiltora", key "Programa"), saved at once;
// a failure is passed over. No separate profile file is written.
void GravarPerfil(Configuracao &configuracao, const QString &programa);

// The one-shot search: reference before the first "@", words up to the next; the result window
// is shown modally and the options are written back (saved) when it closes.
void ExecutarPesquisaUnica(ServicosJanelas &servicos, const QString &argumento);

// Routes A (argumento empty) and C (argumento is the Bible file): options, the file, the startup
// message of route A when something failed, and the main window loaded and shown.
std::unique_ptr<QLTR> AbrirJanelaPrincipal(ServicosJanelas &servicos, const QString &argumento,
                                           std::function<void()> encerrar);

// The whole windowed program; returns the exit status.
int ExecutarComJanelas(int &argc, char **argv);

// The same with C linkage: the entry point the program looks up when it loads this part
// (nucleo/partes.h).
extern "C" int QuiltoraExecutarComJanelas(int *argc, char **argv);
