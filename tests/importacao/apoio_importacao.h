// Shared by the import tests: running the command in-process, and reading back what it wrote.
#pragma once

#include "apoio/dados_teste.h"
#include "importacao/importacao.h"
#include "banco/motor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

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

// The verses of a Bible file as «livro\tcapítulo\tversículo\ttexto», «\N» for a null text.
inline QStringList Versiculos(const QString &caminho)
{
    BancoBiblia banco;
    banco.Abrir(caminho);
    banco.Pesquisar({});
    QStringList linhas;
    Consulta &consulta = *banco.ConsultaAtual();
    for (qint64 i = 0; i < consulta.ContagemRegistros(); ++i, consulta.MoverParaProximo()) {
        const RegistroVersiculo &r = consulta.Atual();
        linhas << u"%1\t%2\t%3\t%4"_s.arg(r.Livro).arg(r.Capitulo).arg(r.Versiculo).arg(r.TextoNulo ? u"\\N"_s : r.Texto);
    }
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

} // namespace apoio_importacao
