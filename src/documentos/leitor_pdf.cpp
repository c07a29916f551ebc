// Each page's text in poppler's physical layout (columns side by side, as printed), pages
// separated by a new line. poppler repairs what it can of a damaged file; what it cannot open is
// reported, as is a PDF locked by a password or one whose pages are only pictures. poppler's own
// complaints about the file go nowhere: the message here is what the user gets.
#include "documentos/leitor_pdf.h"

#include "documentos/limites.h"
#include "documentos/mensagens_documento.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <algorithm>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

void SilenciarPoppler()
{
    static std::once_flag silenciado;
    std::call_once(silenciado, [] { poppler::set_debug_error_function([](const std::string &, void *) {}, nullptr); });
}

QString TextoDaPagina(const poppler::document &documento, int indice)
{
    const std::unique_ptr<poppler::page> pagina(documento.create_page(indice));
    if (!pagina)
        return {};
    const poppler::byte_array utf8 = pagina->text(poppler::rectf(), poppler::page::physical_layout).to_utf8();
    QString texto = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return texto.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

} // namespace

TextoDocumento LerPdf(const QByteArray &bytes, const QString &caminho)
{
    SilenciarPoppler();
    const std::unique_ptr<poppler::document> documento(
        poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
    if (documento && documento->is_locked())
        return {{}, u"%1 é um PDF protegido por senha."_s.arg(caminho)};
    const int paginas = documento ? documento->pages() : 0;
    if (paginas <= 0)   // what poppler made of a file with no page in it is not a PDF either
        return {{}, u"%1 é um PDF danificado, que não pôde ser aberto."_s.arg(caminho)};

    TextoDocumento lido;
    // Each page's text ends with a new line, which parts it from the next.
    for (int indice = 0; indice < std::min(paginas, limites::PAGINAS_PDF); ++indice) {
        QString pagina = TextoDaPagina(*documento, indice);
        if (!pagina.isEmpty() && !pagina.endsWith(u'\n'))
            pagina += u'\n';
        const qsizetype cabe = limites::CARACTERES - lido.Texto.size();
        if (pagina.size() > cabe) {
            lido.Texto += QStringView(pagina).first(cabe);
            lido.Erro = MensagemTextoDemais(caminho);
            return lido;
        }
        lido.Texto += pagina;
    }
    if (lido.Texto.trimmed().isEmpty())
        return {{}, u"%1 não tem texto (talvez seja uma imagem digitalizada)."_s.arg(caminho)};
    if (paginas > limites::PAGINAS_PDF)
        lido.Erro = u"%1 tem %2 páginas: só o texto das primeiras %3 foi lido."_s.arg(caminho).arg(paginas).arg(
            limites::PAGINAS_PDF);
    return lido;
}
