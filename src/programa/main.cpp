// Entry point: the headless routes run first and need no display; everything else opens the
// windows.
#include "linha_comando/linha_comando.h"
#include "janelas/inicio.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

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
    return ExecutarComJanelas(argc, argv);
}
