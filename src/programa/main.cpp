// Entry point: the headless routes run first and need no display; everything else opens the
// windows, a part loaded only now, so that the command line never loads Qt Widgets and Gui.
#include "linha_comando/linha_comando.h"
#include "nucleo/partes.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int ExecutarJanelas(int &argc, char **argv)
{
    QString erro;
    const auto executar = CarregarParte<int (*)(int *, char **)>(u"janelas"_s, "QuiltoraExecutarComJanelas", erro);
    if (!executar) {
        QTextStream(stderr) << "quiltora: " << erro << '\n';
        return STATUS_PARTE_AUSENTE;
    }
    return executar(&argc, argv);
}

} // namespace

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
    return ExecutarJanelas(argc, argv);
}
