// Bible file writer used by the import command and by the tests' fixture Bibles.
#include "importacao/escritor_biblia.h"

#include "banco/esquema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A new file is written in one transaction and without a journal: a failure leaves nothing the
// caller keeps.
const QByteArray ESQUEMA = QByteArrayLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ")
                           + ESQUEMA_VERSICULOS + "; " + ESQUEMA_INFORMACOES + "; BEGIN;";

QString MensagemSqlite(sqlite3 *banco)
{
    return QString::fromUtf8(sqlite3_errmsg(banco));
}

} // namespace

EscritorBiblia::EscritorBiblia(const QString &destino) : m_destino(destino)
{
    const QFileInfo info(destino);
    const QDir pasta = info.absoluteDir();
    if (!pasta.exists())
        throw ErroImportacao{u"A pasta de destino não existe: %1"_s.arg(pasta.path())};
    QTemporaryFile temporario(pasta.filePath(u".%1.XXXXXX"_s.arg(info.fileName())));
    temporario.setAutoRemove(false);
    if (!temporario.open())
        throw ErroImportacao{u"Não foi possível criar um arquivo em %1: %2"_s.arg(pasta.path(), temporario.errorString())};
    m_temporario = temporario.fileName();
    temporario.close();

    if (sqlite3_open_v2(QFile::encodeName(m_temporario).constData(), &m_banco,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_banco, ESQUEMA.constData(), nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(m_banco, INSERCAO_VERSICULO, -1, &m_inserir, nullptr)
               != SQLITE_OK) {
        const QString motivo = m_banco ? MensagemSqlite(m_banco) : QString();
        Descartar();
        throw ErroImportacao{u"Não foi possível criar o arquivo da Bíblia: %1"_s.arg(motivo)};
    }
}

EscritorBiblia::~EscritorBiblia()
{
    if (!m_concluido)
        Descartar();
}

void EscritorBiblia::Acrescentar(const VersiculoImportado &versiculo)
{
    sqlite3_bind_int(m_inserir, 1, versiculo.Livro);
    sqlite3_bind_int(m_inserir, 2, versiculo.Capitulo);
    sqlite3_bind_int(m_inserir, 3, versiculo.Versiculo);
    if (versiculo.TextoNulo) {
        sqlite3_bind_null(m_inserir, 4);
    } else {
        const QByteArray texto = versiculo.Texto.toUtf8();
        sqlite3_bind_text(m_inserir, 4, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
    }
    const int passo = sqlite3_step(m_inserir);
    sqlite3_reset(m_inserir);
    if (passo == SQLITE_CONSTRAINT)
        throw ErroImportacao{u"versículo repetido: livro %1, capítulo %2, versículo %3"_s
                                 .arg(versiculo.Livro).arg(versiculo.Capitulo).arg(versiculo.Versiculo)};
    if (passo != SQLITE_DONE)
        throw ErroImportacao{u"Erro ao gravar o arquivo da Bíblia: %1"_s.arg(MensagemSqlite(m_banco))};
}

void EscritorBiblia::DefinirInformacao(const QString &chave, const QString &valor)
{
    sqlite3_stmt *instrucao = nullptr;
    sqlite3_prepare_v2(m_banco, "INSERT OR REPLACE INTO \"Informações\" VALUES (?, ?)", -1, &instrucao, nullptr);
    const QByteArray c = chave.toUtf8();
    const QByteArray v = valor.toUtf8();
    sqlite3_bind_text(instrucao, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(instrucao, 2, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    const int passo = sqlite3_step(instrucao);
    sqlite3_finalize(instrucao);
    if (passo != SQLITE_DONE)
        throw ErroImportacao{u"Erro ao gravar o arquivo da Bíblia: %1"_s.arg(MensagemSqlite(m_banco))};
}

void EscritorBiblia::Concluir()
{
    sqlite3_finalize(m_inserir);
    m_inserir = nullptr;
    if (sqlite3_exec(m_banco, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString motivo = MensagemSqlite(m_banco);
        Descartar();
        throw ErroImportacao{u"Erro ao gravar o arquivo da Bíblia: %1"_s.arg(motivo)};
    }
    sqlite3_close_v2(m_banco);
    m_banco = nullptr;
    QFile::setPermissions(m_temporario, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(m_temporario).constData(), QFile::encodeName(m_destino).constData()) != 0) {
        Descartar();
        throw ErroImportacao{u"Não foi possível gravar %1."_s.arg(m_destino)};
    }
    m_concluido = true;
}

void EscritorBiblia::Descartar()
{
    sqlite3_finalize(m_inserir);
    m_inserir = nullptr;
    sqlite3_close_v2(m_banco);
    m_banco = nullptr;
    if (!m_temporario.isEmpty())
        QFile::remove(m_temporario);
}
