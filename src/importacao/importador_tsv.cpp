// Tab-separated verses: «book<TAB>chapter<TAB>verse<TAB>text», one a line, the book a
// number from 1 to 78 or a USFM code («GEN», «TOB», «LJE» for Baruc 6). CRLF
// line ends and a header line are accepted; a final empty line is not a row.
#include "importacao/coletor.h"
#include "importacao/tabela_texto.h"

using namespace Qt::StringLiterals;

void ImportarTsv(const QString &origem, ColetorVersiculos &coletor)
{
    const QString texto = LerArquivoTexto(origem);
    qsizetype inicio = 0;
    int linha = 0;
    while (inicio < texto.size()) {
        qsizetype fim = texto.indexOf(u'\n', inicio);
        if (fim < 0)
            fim = texto.size();
        QStringView conteudo = QStringView(texto).mid(inicio, fim - inicio);
        inicio = fim + 1;
        ++linha;
        if (conteudo.endsWith(u'\r'))
            conteudo.chop(1);
        if (conteudo.isEmpty() && inicio >= texto.size())
            break;   // the final line end
        QStringList campos;
        for (QStringView campo : conteudo.split(u'\t'))
            campos.append(campo.toString());
        if (linha == 1 && EhCabecalho(campos))
            continue;
        AcrescentarLinha(campos, linha, coletor);
    }
}
