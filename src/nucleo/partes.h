// The parts of the program that are loaded only when a route needs them: the windows (with Qt
// Widgets and Gui) and the SWORD reader (with libsword). Each is a shared library in the folder of
// the program's own libraries, so the command line starts without their dependencies.
#pragma once

#include <QString>

// Exit status when a part is missing or cannot be loaded.
inline constexpr int STATUS_PARTE_AUSENTE = 69;

// The folder of the program's own libraries: the one this library was loaded from.
QString PastaDasPartes();

// The file of a part, as PastaDasPartes() holds it: «janelas» is libquiltora_janelas.so.
QString ArquivoDaParte(const QString &parte);

// Loads a part (once; later calls find it loaded) and returns its C entry point `funcao`. On
// failure returns nullptr and puts a message for the user in `erro`.
void *CarregarEntradaDaParte(const QString &parte, const char *funcao, QString &erro);

// The same, as the caller's function type: CarregarParte<int (*)(int *, char **)>(u"janelas"_s, ...).
template <typename Funcao>
Funcao CarregarParte(const QString &parte, const char *funcao, QString &erro)
{
    return reinterpret_cast<Funcao>(CarregarEntradaDaParte(parte, funcao, erro));
}
