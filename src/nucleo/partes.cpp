// Parts loaded on demand. The dynamic loader finds the program's libraries through the RUNPATH
// (the build tree's folder, or «$ORIGIN/../lib/…/quiltora» once installed); a part is opened by
// its full path in that same folder, so neither LD_LIBRARY_PATH nor the loader's cache decide
// which file answers.
#include "nucleo/partes.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

QString PastaDasPartes()
{
    Dl_info informacao{};
    if (dladdr(reinterpret_cast<const void *>(&PastaDasPartes), &informacao) == 0 || !informacao.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(informacao.dli_fname)).canonicalPath();
}

QString ArquivoDaParte(const QString &parte)
{
    return QDir(PastaDasPartes()).filePath(u"libquiltora_"_s + parte + u".so"_s);
}

void *CarregarEntradaDaParte(const QString &parte, const char *funcao, QString &erro)
{
    const QString arquivo = ArquivoDaParte(parte);
    void *biblioteca = dlopen(QFile::encodeName(arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        const char *motivo = dlerror();
        if (!QFileInfo::exists(arquivo))
            erro = u"falta a parte «%1» do programa: %2 não existe. Instale o programa de novo."_s.arg(parte, arquivo);
        else
            erro = u"não foi possível carregar a parte «%1» do programa (%2): %3"_s
                       .arg(parte, arquivo, motivo ? QString::fromLocal8Bit(motivo) : QString());
        return nullptr;
    }
    void *entrada = dlsym(biblioteca, funcao);
    if (!entrada) {
        erro = u"a parte «%1» do programa (%2) não tem a função %3: é de outra versão do programa."_s
                   .arg(parte, arquivo, QString::fromLatin1(funcao));
        return nullptr;
    }
    return entrada;
}
