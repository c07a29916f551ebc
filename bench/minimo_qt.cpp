// The baseline of the start-up measure in bench/linha_comando.sh: the least a QtCore program does
// to print one line, as `quiltora --version` does.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    QTextStream(stdout) << "quiltora 3.0\n";
    return 0;
}
