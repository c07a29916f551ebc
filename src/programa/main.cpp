// Entry point. The program itself links no more than QtCore and the ground layer: it answers
// --version alone, and loads the part a route needs, the command line (--imprimir, --extrair, --importar,
// --listar-biblias, --help) or the windows (everything else), so that neither pays for the other's libraries.
#include "nucleo/partes.h"

#include <QString>
#include <QTextStream>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

bool RotaSemJanela(const char *primeiro)
{
    for (const char *opcao : {"--imprimir", "--extrair", "--importar", "--listar-biblias", "--help", "-h"})
        if (std::strcmp(primeiro, opcao) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *primeiro = argc > 1 ? argv[1] : "";
    if (std::strcmp(primeiro, "--version") == 0) {
        std::fputs("quiltora " QUILTORA_VERSAO "\n", stdout);
        return 0;
    }

    const bool semJanela = RotaSemJanela(primeiro);
    const QString parte = semJanela ? u"linha_comando"_s : u"janelas"_s;
    QString erro;
    const auto executar = CarregarParte<int (*)(int *, char **)>(
        parte, semJanela ? "QuiltoraExecutarSemJanela" : "QuiltoraExecutarComJanelas", erro);
    if (!executar) {
        QTextStream(stderr) << "quiltora: " << erro << '\n';
        return STATUS_PARTE_AUSENTE;
    }
    return executar(&argc, argv);
}
