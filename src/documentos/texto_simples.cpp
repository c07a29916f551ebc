// Plain text, decoded piece by piece so that a large file stops at limites::CARACTERES before the
// whole of it is turned into UTF-16. Without a byte order mark the bytes are tried as UTF-8 first:
// valid UTF-8 is almost never what a Windows-1252 text with accents happens to be, and at the first
// invalid sequence the decoding starts over as Windows-1252.
#include "documentos/texto_simples.h"

#include "documentos/limites.h"
#include "documentos/mensagens_documento.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype PEDACO = 1024 * 1024;

struct Decodificado {
    QString Texto;
    bool TextoDemais = false;
};

// Whether the bytes end inside a UTF-8 sequence («caf\xc3»), which a decoder fed piece by piece
// keeps waiting for instead of calling it an error.
bool TerminaNoMeioDeUmCaractere(QByteArrayView bytes)
{
    for (qsizetype recuo = 1; recuo <= std::min<qsizetype>(4, bytes.size()); ++recuo) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - recuo]);
        if ((byte & 0xC0) == 0x80)
            continue;   // a continuation byte: the sequence starts further back
        const qsizetype tamanho = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return tamanho > recuo;
    }
    return false;
}

// nullopt when `exigirValido` and the bytes are not valid in that encoding.
std::optional<Decodificado> Decodificar(QByteArrayView bytes, QStringDecoder decodificador, bool exigirValido)
{
    Decodificado resultado;
    for (qsizetype inicio = 0; inicio < bytes.size(); inicio += PEDACO) {
        resultado.Texto += decodificador.decode(bytes.sliced(inicio, std::min(PEDACO, bytes.size() - inicio)));
        if (exigirValido && decodificador.hasError())
            return std::nullopt;
        if (resultado.Texto.size() > limites::CARACTERES) {
            resultado.Texto.truncate(limites::CARACTERES);
            resultado.TextoDemais = true;
            return resultado;
        }
    }
    if (exigirValido && TerminaNoMeioDeUmCaractere(bytes))
        return std::nullopt;
    return resultado;
}

QStringDecoder DecodificadorWindows1252()
{
    // Qt reaches Windows-1252 through ICU; a Qt built without it has only Latin-1, which differs
    // only in the curly quotes, dashes and the euro sign (0x80 to 0x9F).
    QStringDecoder decodificador("windows-1252");
    return decodificador.isValid() ? std::move(decodificador) : QStringDecoder(QStringConverter::Latin1);
}

} // namespace

TextoDocumento LerTextoSimples(const QByteArray &bytes, const QString &caminho)
{
    std::optional<Decodificado> decodificado;
    if (const std::optional<QStringConverter::Encoding> marcada = QStringConverter::encodingForData(bytes)) {
        decodificado = Decodificar(bytes, QStringDecoder(*marcada), false);   // the mark itself is skipped
    } else if (bytes.contains('\0')) {
        return {{}, MensagemNaoEDocumento(caminho)};
    } else {
        decodificado = Decodificar(bytes, QStringDecoder(QStringConverter::Utf8), true);
        if (!decodificado)
            decodificado = Decodificar(bytes, DecodificadorWindows1252(), false);
    }
    QString texto = std::move(decodificado->Texto);
    texto.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return {texto, decodificado->TextoDemais ? MensagemTextoDemais(caminho) : QString()};
}
