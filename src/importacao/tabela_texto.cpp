// Shared parts of the TSV and CSV readers.
#include "importacao/tabela_texto.h"

#include "importacao/livros.h"
#include "referencia/nomes_usuais.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// Decomposes the text to NFD so that an accented letter becomes its base letter followed by a
// combining mark, then drops those marks and lowercases what remains. For example, «Capítulo»
// becomes "capitulo" and «VERSÍCULO» becomes "versiculo".
QString SemAcentos(const QString &texto)
{
    QString resultado;
    for (QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            resultado.append(c.toLower());
    return resultado;
}

// Decimal digits only: no sign, no blank; 1 to 999999.
bool LerNumero(const QString &texto, int &numero)
{
    // An empty field fails. A field of more than six characters also fails, which keeps the value
    // within 999999 so the int cannot overflow.
    if (texto.isEmpty() || texto.size() > 6)
        return false;
    numero = 0;
    for (QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
        // The value is built digit by digit. For "42": 0*10+4 = 4, then 4*10+2 = 42. Any
        // non-digit, including a blank or a sign, rejects the whole field.
        numero = numero * 10 + (c.unicode() - u'0');
    }
    return true;
}

// Three letters or digits with a letter among them, as USFM codes are («1ES», «MAN», «PS2»).
bool EhCodigoUsfm(const QString &texto)
{
    if (texto.size() != 3)
        return false;
    bool letra = false;
    for (const QChar c : texto) {
        // Accepts ASCII letters in either case and digits. After this check, isLetter below can
        // only be true for A–Z, so "123" passes this loop but returns false.
        if (!(c >= u'0' && c <= u'9') && !(c.toUpper() >= u'A' && c.toUpper() <= u'Z'))
            return false;
        letra = letra || c.isLetter();
    }
    return letra;
}

} // namespace

QString LerArquivoTexto(const QString &origem)
{
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroImportacao{u"Não foi possível ler %1: %2"_s.arg(origem, arquivo.errorString())};
    QByteArray bytes = arquivo.readAll();
    // A fault during readAll is caught here too, not only a failure to open.
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroImportacao{u"Não foi possível ler %1: %2"_s.arg(origem, arquivo.errorString())};
    if (bytes.contains('\0'))
        throw ErroImportacao{u"%1 não é um arquivo de texto: não contém uma Bíblia."_s.arg(origem)};
    // The BOM is removed before decoding. Otherwise it would become U+FEFF at the start of the
    // first field, and trimmed() does not remove that, so a header such as «livro;…» would not be
    // recognised.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // If the bytes are not valid UTF-8, the whole file is read again as Latin-1. That conversion
    // cannot fail, because every byte maps to one character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = QString::fromLatin1(bytes);
    return texto;
}

bool EhCabecalho(const QStringList &campos)
{
    // One list of accepted names per column, in column order. A header must match all four
    // columns, so a header with a missing or extra column is read as data.
    static const QStringList nomes[4] = {
        {u"livro"_s, u"book"_s, u"liv"_s, u"b"_s},
        {u"capitulo"_s, u"chapter"_s, u"cap"_s, u"c"_s},
        {u"versiculo"_s, u"verse"_s, u"vers"_s, u"v"_s},
        {u"texto"_s, u"text"_s, u"t"_s},
    };
    if (campos.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!nomes[i].contains(SemAcentos(campos[i].trimmed())))
            return false;
    return true;
}

void AcrescentarLinha(const QStringList &campos, int linha, ColetorVersiculos &coletor)
{
    // Builds the place text only when it is needed: in an error message, or when the collector
    // asks for it.
    const auto lugar = [linha] { return u"linha %1"_s.arg(linha); };
    if (campos.size() != 4)
        throw ErroImportacao{u"%1: esperados 4 campos (livro, capítulo, versículo, texto), encontrados %2."_s
                                 .arg(lugar()).arg(campos.size())};
    VersiculoImportado versiculo;
    LivroDaFonte livro;
    // A numeric book must be one LivroConhecido accepts. An unknown number is set to 0, which
    // falls through to the throw below. A non-numeric book is looked up as a USFM code.
    if (LerNumero(campos[0], livro.Livro)) {
        if (!LivroConhecido(livro.Livro))
            livro.Livro = 0;
    } else {
        livro = LivroPorCodigoUsfm(campos[0].trimmed());
        // A well-formed three-character code that is not in the table is skipped rather than
        // treated as an error. It is reported in upper case, so "1es" and "1ES" count as one book.
        if (livro.Livro == 0 && EhCodigoUsfm(campos[0].trimmed())) {
            coletor.IgnorarLivro(campos[0].trimmed().toUpper());   // «1ES», «MAN»: a book of other canons
            return;
        }
    }
    if (livro.Livro == 0)
        throw ErroImportacao{u"%1: livro inválido «%2» (esperado um número de 1 a 78 ou um código USFM, como GEN ou TOB)."_s
                                 .arg(lugar(), campos[0])};
    versiculo.Livro = livro.Livro;
    if (!LerNumero(campos[1], versiculo.Capitulo) || versiculo.Capitulo < 1)
        throw ErroImportacao{u"%1: capítulo inválido «%2»."_s.arg(lugar(), campos[1])};
    // For a book mapped to a fixed chapter (the Letter of Jeremiah as Baruc 6), every source
    // chapter becomes that chapter. The source chapter has still been checked to be at least 1.
    versiculo.Capitulo = livro.CapituloDe(versiculo.Capitulo);
    if (!LerNumero(campos[2], versiculo.Versiculo) || versiculo.Versiculo < 1)
        throw ErroImportacao{u"%1: versículo inválido «%2»."_s.arg(lugar(), campos[2])};
    // Only the exact field "\N" counts as null. It is not trimmed, so "\N " stays as verse text.
    versiculo.TextoNulo = campos[3] == u"\\N";
    if (!versiculo.TextoNulo)
        versiculo.Texto = campos[3];
    coletor.Acrescentar(versiculo, lugar);
}
