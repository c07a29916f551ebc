// Fixture Bibles for tests, written with the program's own Bible writer into a temporary folder,
// and the checks every test that opens a Bible makes.
#pragma once

#include "apoio/dados_teste.h"
#include "importacao/escritor_biblia.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace biblia_teste {

// The usual four verses: Gênesis 1:1, 1:2, 2:1 and João 3:16.
inline QList<VersiculoImportado> QuatroVersiculos()
{
    return {
        {1, 1, 1, QStringLiteral("No princípio criou Deus os céus e a terra."), false},
        {1, 1, 2, QStringLiteral("E a terra era sem forma e vazia."), false},
        {1, 2, 1, QStringLiteral("Assim os céus, a terra e todo o seu exército foram acabados."), false},
        {43, 3, 16, QStringLiteral("Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito."), false},
    };
}

inline QString CriarBiblia(const QString &caminho, const QList<VersiculoImportado> &versiculos)
{
    EscritorBiblia escritor(caminho);
    for (const VersiculoImportado &versiculo : versiculos)
        escritor.Acrescentar(versiculo);
    escritor.Concluir();
    return caminho;
}

// Reads a whole-Bible TSV (book, chapter, verse, text). One that cannot be read stops the test:
// an empty Bible would let a test pass on nothing.
inline QList<VersiculoImportado> LerTsv(const QString &caminho)
{
    QList<VersiculoImportado> versiculos;
    QFile arquivo(dados_teste::Existente(caminho));
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("Arquivo de teste ilegível: %s", qPrintable(caminho));
    while (!arquivo.atEnd()) {
        const QByteArray linha = arquivo.readLine().chopped(1);
        const QList<QByteArray> campos = linha.split('\t');
        if (campos.size() < 4)
            continue;
        versiculos.append({campos[0].toInt(), campos[1].toInt(), campos[2].toInt(), QString::fromUtf8(campos[3]), false});
    }
    return versiculos;
}

inline QByteArray Hash(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&arquivo);
    return hash.result();
}

// The real Bible «Bíblia Livre» (data/biblia-livre.tsv.xz) as a Bible file, made once per test process.
inline QString BibliaLivre(const QString &pasta)
{
    const QString destino = pasta + QStringLiteral("/biblia-livre.BBL");
    if (!QFile::exists(destino))
        CriarBiblia(destino, LerTsv(dados_teste::Texto(QStringLiteral("biblia-livre.tsv"))));
    return destino;
}

} // namespace biblia_teste
