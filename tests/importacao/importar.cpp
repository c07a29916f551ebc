// A stand-alone `--importar` for the benchmark and for trying the import by hand before the
// program's command line routes to it: `importar ORIGEM DESTINO.BBL [--substituir]`.
#include "importacao/importacao.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    return ExecutarImportacao(QCoreApplication::arguments().mid(1), saida, erros);
}
