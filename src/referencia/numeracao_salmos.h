// How a Bible numbers the psalms, as its file says in its optional «Informações» table. Two facts:
// the chapters (the Hebrew numbering of Almeida and the Bíblia Livre, «Sl 23» the Shepherd psalm;
// or the Greek one of the Septuagint and the Vulgate, kept by many Catholic Bibles, where it is
// «Sl 22») and the verses (a psalm's title counted as its verse 1, or 1 and 2, as the Hebrew text
// and Catholic Bibles count; or left out, as Almeida does). The importer writes them; the query
// hands them to the reference reader, which turns what was typed into this numbering. A file
// that says nothing has the Hebrew chapters and does not count the titles.
#pragma once

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

struct NumeracaoSalmos {
    bool Grega = false;             // chapters by the Greek (Vulgate) numbering
    bool TitulosContados = false;   // a psalm's title is its first verse (or two)

    bool operator==(const NumeracaoSalmos &) const = default;
};

// The keys and their values, as stored (and documented in the README and the man page).
inline const QString CHAVE_NUMERACAO_SALMOS = QStringLiteral("Numeração dos Salmos");
inline const QString SALMOS_HEBRAICA = QStringLiteral("Hebraica");
inline const QString SALMOS_GREGA = QStringLiteral("Grega");
inline const QString CHAVE_TITULOS_SALMOS = QStringLiteral("Títulos dos Salmos");
inline const QString TITULOS_CONTADOS = QStringLiteral("Contados");
inline const QString TITULOS_NAO_CONTADOS = QStringLiteral("Não contados");

// The numbering a file's Informações give; a key missing, or with a value other than those
// above, keeps its default (Hebrew chapters, titles not counted).
inline NumeracaoSalmos NumeracaoDasInformacoes(const std::vector<std::pair<QString, QString>> &informacoes)
{
    NumeracaoSalmos numeracao;
    for (const auto &[chave, valor] : informacoes) {
        const QString limpo = valor.trimmed();
        if (chave.trimmed().compare(CHAVE_NUMERACAO_SALMOS, Qt::CaseInsensitive) == 0)
            numeracao.Grega = limpo.compare(SALMOS_GREGA, Qt::CaseInsensitive) == 0;
        else if (chave.trimmed().compare(CHAVE_TITULOS_SALMOS, Qt::CaseInsensitive) == 0)
            numeracao.TitulosContados = limpo.compare(TITULOS_CONTADOS, Qt::CaseInsensitive) == 0;
    }
    return numeracao;
}

// The two entries that say a numbering, in the order the importer writes them.
inline std::vector<std::pair<QString, QString>> InformacoesDaNumeracao(const NumeracaoSalmos &numeracao)
{
    return {{CHAVE_NUMERACAO_SALMOS, numeracao.Grega ? SALMOS_GREGA : SALMOS_HEBRAICA},
            {CHAVE_TITULOS_SALMOS, numeracao.TitulosContados ? TITULOS_CONTADOS : TITULOS_NAO_CONTADOS}};
}
