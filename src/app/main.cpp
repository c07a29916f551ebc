// Entry point: chooses the route from the command line.
#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"quiltora"_s);
    QCoreApplication::setApplicationVersion(u"3.0"_s);
    const QStringList argumentos = QCoreApplication::arguments().mid(1);
    QTextStream saida(stdout);
    if (argumentos.value(0) == u"--version"_s) {
        saida << "quiltora 3.0\n";
        return 0;
    }
    saida << "Uso: quiltora [--help] [--version]\n";
    return 0;
}
