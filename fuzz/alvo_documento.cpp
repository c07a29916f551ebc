// The document reader on any bytes, handed to it as a file: plain text in any encoding, and ZIPs
// that are or nearly are ODT and DOCX (libzip and our XML walk). Seeded from small documents of
// each kind and from the reader's test documents (tests/dados/documentos).
// Inputs that the reader would hand to poppler (TipoDoConteudo says PDF) are skipped: poppler is a
// third-party library built without our instrumentation, and a fault found inside it is not ours
// to fix here nor a reason to fail our runs; its text extraction is covered by the tests.
// Promises: the reader ends with a text or a message naming the file, never more text than its
// limit, plain text with '\n' line ends only; the file is only read and nothing appears beside it.
#include "entrada_fuzz.h"

#include "documentos/leitura_documento.h"
#include "documentos/limites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    const TipoDocumento tipo = TipoDoConteudo(bytes);
    if (tipo == TipoDocumento::Pdf)
        return 0;

    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/quiltora-fuzz-documento-XXXXXX"));
    Exigir(pasta.isValid(), "pasta temporária");
    static const QString caminho = pasta.filePath(QStringLiteral("documento"));
    {
        QFile arquivo(caminho);
        Exigir(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate), "documento gravado");
        Exigir(arquivo.write(bytes) == bytes.size(), "documento gravado por inteiro");
    }

    const TextoDocumento lido = LerDocumento(caminho);
    Exigir(lido.Erro.isEmpty() || lido.Erro.contains(caminho), "a mensagem nomeia o arquivo");
    Exigir(lido.Texto.size() <= limites::CARACTERES, "no máximo o limite de caracteres");
    if (tipo == TipoDocumento::Texto)
        Exigir(!lido.Texto.contains(u'\r'), "fins de linha como \\n");
    if (bytes.isEmpty())
        Exigir(lido.Texto.isEmpty() && lido.Erro.isEmpty(), "arquivo vazio, texto vazio");

    QFile documento(caminho);
    Exigir(documento.open(QIODevice::ReadOnly) && documento.readAll() == bytes, "documento só lido");
    Exigir(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               == QStringList{QStringLiteral("documento")},
           "nada deixado na pasta além do documento");
    return 0;
}
