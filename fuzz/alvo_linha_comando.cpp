// The command line's --imprimir route run in-process on any arguments, against a small Bible,
// with a private empty settings folder that it must leave empty: printing never writes a setting.
// Input: a mode byte (bit 0 UTF-16), then the arguments split at 0xFF bytes (U+FFFF in UTF-16).
// The small Bible comes first as --biblia, so an input can still name another file after it.
#include "biblia_fuzz.h"

#include "linha_comando/linha_comando.h"

#include <QCoreApplication>

namespace {

struct Ambiente {
    BibliaFuzz biblia;
    QTemporaryDir configuracao{QDir::tempPath() + QStringLiteral("/quiltora-fuzz-config-XXXXXX")};
    Ambiente()
    {
        Exigir(configuracao.isValid(), "pasta de configuração");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuracao.path()));
    }
    bool ConfiguracaoVazia() const
    {
        return QDir(configuracao.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty();
    }
};

Ambiente *ambiente = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The default Bible is looked up beside the program, which needs the application object.
    static QCoreApplication aplicacao(*argc, *argv);
    static Ambiente unico;
    ambiente = &unico;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    const bool utf16 = entrada.Numero<quint8>() & 1;
    const QStringList argumentos = QStringList{QStringLiteral("--biblia"), ambiente->biblia.Caminho()}
                                   + entrada.Textos(utf16);
    QString saida;
    QString erros;
    QTextStream fluxoSaida(&saida);
    QTextStream fluxoErros(&erros);
    const int status = ExecutarImpressao(argumentos, fluxoSaida, fluxoErros);

    Exigir(status == ImpressaoConcluida || status == ImpressaoNadaEncontrado || status == ImpressaoErroNumerado
               || status == ImpressaoUsoIncorreto,
           "status de saída conhecido");
    Exigir((status != ImpressaoErroNumerado && status != ImpressaoUsoIncorreto) || !erros.isEmpty(),
           "um erro diz o motivo");
    Exigir(ambiente->ConfiguracaoVazia(), "--imprimir não grava configuração");
    ambiente->biblia.ExigirIntacta();
    return 0;
}
