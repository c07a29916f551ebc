// Where the tests' data lives: the small fixtures kept in tests/dados/ (QUILTORA_DADOS) and the
// whole Bibles the build unpacks from data/ (QUILTORA_TEXTOS). A file that is not there stops the
// test with the path it looked for: a test run over nothing would pass for the wrong reason.
#pragma once

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace dados_teste {

inline QString Existente(const QString &caminho)
{
    if (!QFileInfo::exists(caminho))
        qFatal("Arquivo de teste ausente: %s", qPrintable(caminho));
    return caminho;
}

// A fixture of tests/dados/, e.g. «jet/versiculos-jet4.mdb», «sword/PorBLivre.zip».
inline QString Fixture(const QString &relativo)
{
    return Existente(QStringLiteral(QUILTORA_DADOS) + u'/' + relativo);
}

// A whole Bible as TSV (book, chapter, verse, text): «biblia-livre.tsv» or «biblia-alm1911.tsv».
inline QString Texto(const QString &nome)
{
    return Existente(QStringLiteral(QUILTORA_TEXTOS) + u'/' + nome);
}

} // namespace dados_teste
