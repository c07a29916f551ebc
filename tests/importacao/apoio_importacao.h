// Shared by the import tests: running the command in-process, and reading back what it wrote.
#pragma once

#include "apoio/dados_teste.h"
#include "importacao/importacao.h"
#include "banco/motor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace apoio_importacao {

using dados_teste::Fixture;
using dados_teste::Texto;
inline const QString FIXTURES = QStringLiteral(QUILTORA_FONTES_TESTES "/dados");

struct Resultado {
    int Status = -1;
    QString Saida;
    QString Erros;
};

inline Resultado Importar(const QStringList &argumentos)
{
    Resultado resultado;
    QTextStream saida(&resultado.Saida);
    QTextStream erros(&resultado.Erros);
    resultado.Status = ExecutarImportacao(argumentos, saida, erros);
    return resultado;
}

inline QByteArray Hash(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&arquivo);
    return hash.result().toHex();
}

inline void Gravar(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(arquivo.write(conteudo), conteudo.size());
}

// Every entry of a folder, hidden ones included (a temporary file left behind shows here).
inline QStringList Conteudo(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The verses of a Bible file as «livro\tcapítulo\tversículo\ttexto», «\N» for a null text, by
// book number (the engine shows a Bible with deuterocanonical books in the Catholic order).
inline QStringList Versiculos(const QString &caminho)
{
    BancoBiblia banco;
    banco.Abrir(caminho);
    banco.Pesquisar({});
    std::vector<std::pair<std::tuple<qint64, qint64, qint64>, QString>> versiculos;
    Consulta &consulta = *banco.ConsultaAtual();
    for (qint64 i = 0; i < consulta.ContagemRegistros(); ++i, consulta.MoverParaProximo()) {
        const RegistroVersiculo &r = consulta.Atual();
        versiculos.push_back({{r.Livro, r.Capitulo, r.Versiculo},
                              u"%1\t%2\t%3\t%4"_s.arg(r.Livro).arg(r.Capitulo).arg(r.Versiculo).arg(r.TextoNulo ? u"\\N"_s : r.Texto)});
    }
    std::stable_sort(versiculos.begin(), versiculos.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList linhas;
    for (const auto &versiculo : versiculos)
        linhas << versiculo.second;
    return linhas;
}

inline QStringList Informacoes(const QString &caminho)
{
    BancoBiblia banco;
    banco.Abrir(caminho);
    QStringList informacoes;
    for (const auto &[chave, valor] : banco.Informacoes())
        informacoes << chave + u'=' + valor;
    return informacoes;
}

// The lines of a TSV file, its header (if any) left out.
inline QStringList LinhasTsv(const QString &caminho, bool cabecalho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (cabecalho)
        linhas.removeFirst();
    return linhas;
}


// The OSIS names of books 1 to 78 ("" for the Letter of Jeremiah, which Catholic Bibles print as
// Baruc 6).
inline const char *const NOMES_OSIS[] = {
    "Gen", "Exod", "Lev", "Num", "Deut", "Josh", "Judg", "Ruth", "1Sam", "2Sam", "1Kgs", "2Kgs", "1Chr", "2Chr",
    "Ezra", "Neh", "Esth", "Job", "Ps", "Prov", "Eccl", "Song", "Isa", "Jer", "Lam", "Ezek", "Dan", "Hos", "Joel",
    "Amos", "Obad", "Jonah", "Mic", "Nah", "Hab", "Zeph", "Hag", "Zech", "Mal", "Matt", "Mark", "Luke", "John",
    "Acts", "Rom", "1Cor", "2Cor", "Gal", "Eph", "Phil", "Col", "1Thess", "2Thess", "1Tim", "2Tim", "Titus", "Phlm",
    "Heb", "Jas", "1Pet", "2Pet", "1John", "2John", "3John", "Jude", "Rev", "Tob", "Jdt", "EsthGr", "Wis", "Sir",
    "Bar", "", "PrAzar", "Sus", "Bel", "1Macc", "2Macc"};

// A verse of a TSV line.
struct VersiculoTsv {
    int livro, capitulo, versiculo;
    QString texto;
};

inline QList<VersiculoTsv> LerVersiculos(const QStringList &linhas)
{
    QList<VersiculoTsv> versiculos;
    for (const QString &linha : linhas) {
        const QStringList campos = linha.split(u'\t');
        versiculos.append({campos[0].toInt(), campos[1].toInt(), campos[2].toInt(), campos[3]});
    }
    return versiculos;
}

// A hash over verse lines.
inline QByteArray HashDosVersiculos(const QStringList &versiculos)
{
    return QCryptographicHash::hash(versiculos.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex();
}


} // namespace apoio_importacao
