// Entry point: the headless routes run without a display; everything else opens the windows.
#include "app/linha_comando.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);

    if (RotaSemJanela(argumentos)) {
        QCoreApplication aplicacao(argc, argv);
        QTextStream saida(stdout);
        QTextStream erros(stderr);
        return ExecutarSemJanela(argumentos, saida, erros);
    }

    QTextStream erros(stderr);
    erros << "quiltora: a janela do programa ainda não está disponível nesta versão; use --imprimir.\n";
    return 1;
}
