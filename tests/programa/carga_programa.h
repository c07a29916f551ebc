// Runs the real program with the dynamic loader writing its account of every library it opens
// (LD_DEBUG), with a private settings folder, no display and no core file, and hands back the
// exit, the error output and that account for the test to read.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

struct CargaPrograma {
    QProcess::ExitStatus saida = QProcess::CrashExit;
    int status = -1;
    QString erros;
    QString registroDoCarregador;   // every ld.* file the loader wrote, one after the other
};

// categoria: the LD_DEBUG category ("libs", "files"). ambienteExtra: "NOME=valor" entries set last.
inline CargaPrograma RodarComCarregador(const QString &programa, const QStringList &argumentos,
                                        const QString &pastaConfiguracao, const QString &categoria,
                                        const QStringList &ambienteExtra = {})
{
    QTemporaryDir registro;
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), pastaConfiguracao);
    ambiente.insert(QStringLiteral("LD_DEBUG"), categoria);
    ambiente.insert(QStringLiteral("LD_DEBUG_OUTPUT"), registro.filePath(QStringLiteral("ld")));
    ambiente.remove(QStringLiteral("DISPLAY"));
    ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
    ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString &variavel : ambienteExtra)
        ambiente.insert(variavel.section(u'=', 0, 0), variavel.section(u'=', 1));
    processo.setProcessEnvironment(ambiente);
    processo.setWorkingDirectory(registro.path());
    // A route that aborts leaves no core file behind.
    processo.setChildProcessModifier([] {
        const rlimit semCore{0, 0};
        setrlimit(RLIMIT_CORE, &semCore);
    });
    processo.start(programa, argumentos);
    processo.closeWriteChannel();   // a route that reads standard input reads it empty
    CargaPrograma carga;
    if (!processo.waitForFinished(120000))
        return carga;
    carga.saida = processo.exitStatus();
    carga.status = processo.exitCode();
    carga.erros = QString::fromUtf8(processo.readAllStandardError());
    for (const QString &nome : QDir(registro.path()).entryList({QStringLiteral("ld.*")}, QDir::Files)) {
        QFile log(registro.filePath(nome));
        if (log.open(QIODevice::ReadOnly))
            carga.registroDoCarregador += QString::fromLocal8Bit(log.readAll());
    }
    return carga;
}
