// The text of «Info Sistema...».
#include "janelas/info_sistema.h"

#include "banco/motor.h"

#include <QFileInfo>
#include <QSysInfo>
#include <QtGlobal>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

QString VersaoPrograma()
{
    // QUILTORA_VERSAO must be a string literal from the build, since QStringLiteral accepts
    // nothing else.
    return QStringLiteral(QUILTORA_VERSAO);
}

QString VersaoLibmdb()
{
#ifdef QUILTORA_VERSAO_LIBMDB
    // Without the macro the result is empty, and TextoInfoSistema then leaves out the libmdb line.
    return QStringLiteral(QUILTORA_VERSAO_LIBMDB);
#else
    return QString();
#endif
}

QString TextoInfoSistema(const BancoBiblia &banco, const QString &arquivoConfiguracao)
{
    QStringList linhas;
    linhas << u"Quiltora %1"_s.arg(VersaoPrograma());
    // The Qt the program runs on may be newer than the one it was built with.
    linhas << u"Qt %1 (compilado com %2)"_s.arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
    linhas << u"SQLite %1"_s.arg(QString::fromLatin1(sqlite3_libversion()));
    if (!VersaoLibmdb().isEmpty())
        linhas << u"libmdb %1"_s.arg(VersaoLibmdb());
    linhas << u"Sistema: %1 (%2)"_s.arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
    if (banco.Aberto()) {
        linhas << u"Bíblia em uso: %1"_s.arg(QFileInfo(banco.Caminho()).absoluteFilePath());
        // Entries with blank values are skipped. simplified() folds inner line breaks and runs of
        // spaces, so each entry stays on a single line.
        for (const auto &[chave, valor] : banco.Informacoes())
            if (!valor.trimmed().isEmpty())
                linhas << u"    %1: %2"_s.arg(chave, valor.simplified());
    } else {
        linhas << u"Bíblia em uso: nenhuma (nenhum arquivo da Bíblia está aberto)"_s;
    }
    linhas << u"Configurações: %1"_s.arg(arquivoConfiguracao);
    // The final newline makes pasted text end with a complete line.
    return linhas.join(u'\n') + u'\n';
}
