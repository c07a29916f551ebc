// Writes the desktop entry, the MIME package of .BBL files and the icons of an installed program
// under a data folder. `cmake --install` runs it, so the installed files are the very ones the
// program writes for a user, less the desktop's caches (the system's own triggers rebuild those).
//   gerar_associacao PROGRAMA PASTA_DE_DADOS
#include "janelas/associacao.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");   // icons are drawn without a display
    QGuiApplication aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 3) {
        QTextStream(stderr) << "Uso: gerar_associacao PROGRAMA PASTA_DE_DADOS\n";
        return 64;
    }
    QDir().mkpath(argumentos[2]);
    RegistrarExtensão(argumentos[1], argumentos[2], false);
    return 0;
}
