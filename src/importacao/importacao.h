// The import command: `quiltora --importar ORIGEM DESTINO.BBL [--substituir]` turns a Bible in
// another format (TSV, CSV, OSIS, Zefania, Access, a Bible file, an installed SWORD module) into a
// Bible file of this program.
#pragma once

#include "nucleo/partes.h"

#include <QStringList>
#include <QTextStream>

// Exit statuses of the import command.
enum StatusImportacao {
    ImportacaoConcluida = 0,
    ImportacaoOrigemInvalida = 2,     // unreadable, malformed or not a Bible; unknown SWORD module
    ImportacaoUsoIncorreto = 64,      // missing argument, unknown option
    ImportacaoParteAusente = STATUS_PARTE_AUSENTE,   // the part that reads SWORD modules is missing
    ImportacaoDestinoRecusado = 73,   // DESTINO exists without --substituir, or cannot be written
};

// `argumentos` are the command-line arguments after `--importar`. Progress and the closing
// summary go to `saida` (progress only when it is a terminal); messages to `erros`.
int ExecutarImportacao(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
