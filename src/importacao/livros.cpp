// The OSIS names of the 66 books, as OSIS 2.1 and the SWORD library spell them.
#include "importacao/livros.h"

#include <QHash>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, int> &TabelaOsis()
{
    static const QHash<QString, int> tabela = [] {
        const char *nomes[] = {
            "Gen", "Exod", "Lev", "Num", "Deut", "Josh", "Judg", "Ruth", "1Sam", "2Sam", "1Kgs", "2Kgs",
            "1Chr", "2Chr", "Ezra", "Neh", "Esth", "Job", "Ps", "Prov", "Eccl", "Song", "Isa", "Jer",
            "Lam", "Ezek", "Dan", "Hos", "Joel", "Amos", "Obad", "Jonah", "Mic", "Nah", "Hab", "Zeph",
            "Hag", "Zech", "Mal",
            "Matt", "Mark", "Luke", "John", "Acts", "Rom", "1Cor", "2Cor", "Gal", "Eph", "Phil", "Col",
            "1Thess", "2Thess", "1Tim", "2Tim", "Titus", "Phlm", "Heb", "Jas", "1Pet", "2Pet", "1John",
            "2John", "3John", "Jude", "Rev"};
        QHash<QString, int> t;
        for (int i = 0; i < 66; ++i)
            t.insert(QString::fromLatin1(nomes[i]), i + 1);
        return t;
    }();
    return tabela;
}

} // namespace

int LivroPorNomeOsis(QStringView nome)
{
    return TabelaOsis().value(nome.toString(), 0);
}
