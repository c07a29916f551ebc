// The .BBL file association, the freedesktop way: a MIME type for *.BBL and *.bbl, a desktop
// entry that opens such a file with this program, and the program's icon, all under the user's
// data folder ($XDG_DATA_HOME). Written again at every start of the main window; a file that
// already says the same is left alone, and the desktop's caches are refreshed only when
// something changed. Every failure is ignored: the program works without the association.
#pragma once

#include <QString>

inline constexpr char16_t TIPO_MIME_BIBLIA[] = u"application/x-quiltora-biblia";

// shared-mime-info package with the type, its comment and the two globs.
QString TextoPacoteMime();
// quiltora.desktop for the given executable.
QString TextoEntradaDesktop(const QString &programa);
// One argument of an Exec line: quoted when it holds a reserved character, with the escapes of
// the Desktop Entry format ("%" doubled, backslashes doubled again for the string value).
QString CitarArgumentoExec(const QString &argumento);

// Writes the association for `programa` under `pastaDados`. Without `atualizarCaches` the
// desktop's caches are left alone: an installation into a staging folder (a package) must not
// carry caches of its own, the system's triggers rebuild them.
void RegistrarExtensão(const QString &programa, const QString &pastaDados, bool atualizarCaches = true);
// The running executable, under $XDG_DATA_HOME (~/.local/share when unset).
void RegistrarExtensão();
