// What helps a bug report, as the «Info Sistema...» window shows it and its «Copiar» button puts on
// the clipboard: the program and its version, the versions of Qt (the one running), SQLite and
// libmdb (when the build knew it), the system, the Bible file in use with what it says about
// itself, and the settings file. Plain text, one item a line; gathered without any widget, so a
// test without a screen can read it.
#pragma once

#include <QString>

class BancoBiblia;

// The program's version, as the build set it (project(VERSION)).
QString VersaoPrograma();
// libmdb's version as pkg-config gave it to the build; "" when it did not.
QString VersaoLibmdb();

QString TextoInfoSistema(const BancoBiblia &banco, const QString &arquivoConfiguracao);
