// File association.
#include "janelas/associacao.h"

#include "janelas/icones.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// True when the file now holds `conteudo` and did not before.
bool GravarSeDiferente(const QString &caminho, const QByteArray &conteudo)
{
    QFile atual(caminho);
    // A file that cannot be opened counts as different; an equal one returns false before anything
    // is written.
    if (atual.open(QIODevice::ReadOnly) && atual.readAll() == conteudo)
        return false;
    atual.close();
    // Parent folders are created first; if that fails nothing is written and the result is false.
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place and commit's result is returned.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    arquivo.write(conteudo);
    return arquivo.commit();
}

QByteArray ImagemPng(int lado)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The program icon is rendered at lado by lado and encoded as PNG into memory, so it can be
    // compared with the file already on disk.
    IconePrograma().pixmap(lado, lado).save(&buffer, "PNG");
    return bytes;
}

void AtualizarCache(const QString &ferramenta, const QString &pasta)
{
    // The tool is looked up on PATH; when it is not installed nothing runs. startDetached does not
    // wait for it to finish.
    const QString programa = QStandardPaths::findExecutable(ferramenta);
    if (!programa.isEmpty())
        QProcess::startDetached(programa, {pasta});
}

} // namespace

QString TextoPacoteMime()
{
    // Both globs are case-sensitive, so each spelling of the extension is listed; %1 becomes
    // TIPO_MIME_BIBLIA.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="%1">
    <comment>Banco de Dados da Bíblia</comment>
    <icon name="quiltora"/>
    <glob pattern="*.BBL" case-sensitive="true"/>
    <glob pattern="*.bbl" case-sensitive="true"/>
  </mime-type>
</mime-info>
)"_s.arg(QString::fromUtf16(TIPO_MIME_BIBLIA));
}

QString CitarArgumentoExec(const QString &argumento)
{
    static const QString reservados = u" \t\n\"'\\><~|&;$*?#()`"_s;
    QString citado = argumento;
    // Percent signs are doubled first, so a literal % in the path is not read as a field code such
    // as %f.
    citado.replace(u'%', u"%%"_s);
    bool precisaAspas = false;
    for (const QChar c : citado)
        if (reservados.contains(c))
            precisaAspas = true;
    if (precisaAspas) {
        QString dentro;
        for (const QChar c : citado) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                dentro += u'\\';
            dentro += c;
        }
        citado = u'"' + dentro + u'"';
    }
    // The string escapes of the file come on top of the quoting.
    QString valor;
    for (const QChar c : citado) {
        if (c == u'\\')
            valor += u"\\\\"_s;
        else if (c == u'\n')
            valor += u"\\n"_s;
        else if (c == u'\t')
            valor += u"\\t"_s;
        else if (c == u'\r')
            valor += u"\\r"_s;
        else
            valor += c;
    }
    return valor;
}

QString TextoEntradaDesktop(const QString &programa)
{
    // %f is the field code the desktop replaces with the opened file.
    return u"[Desktop Entry]\n"
           u"Type=Application\n"
           u"Name=Quiltora\n"
           u"GenericName=Consulta da Bíblia\n"
           u"Comment=Consulta e pesquisa do texto da Bíblia em português\n"
           u"Exec=%1 %f\n"
           u"Icon=quiltora\n"
           u"Terminal=false\n"
           u"MimeType=%2;\n"
           u"Categories=Education;Spirituality;\n"
           u"Keywords=Bíblia;versículo;pesquisa;\n"_s.arg(CitarArgumentoExec(programa),
                                                      QString::fromUtf16(TIPO_MIME_BIBLIA));
}

void RegistrarExtensão(const QString &programa, const QString &pastaDados, bool atualizarCaches)
{
    // An empty data folder (no writable location) writes nothing.
    if (pastaDados.isEmpty())
        return;
    const QDir dados(pastaDados);
    const bool mimeMudou = GravarSeDiferente(dados.filePath(u"mime/packages/quiltora.xml"_s), TextoPacoteMime().toUtf8());
    const bool entradaMudou = GravarSeDiferente(dados.filePath(u"applications/quiltora.desktop"_s),
                                                TextoEntradaDesktop(programa).toUtf8());
    QFile svg(u":/icones/quiltora.svg"_s);
    // The SVG comes from the program's resources and is skipped if it cannot be read; the icon
    // writes never trigger a cache refresh.
    if (svg.open(QIODevice::ReadOnly))
        GravarSeDiferente(dados.filePath(u"icons/hicolor/scalable/apps/quiltora.svg"_s), svg.readAll());
    GravarSeDiferente(dados.filePath(u"icons/hicolor/48x48/apps/quiltora.png"_s), ImagemPng(48));
    // Each cache is refreshed only when its own file changed in this call.
    if (mimeMudou && atualizarCaches)
        AtualizarCache(u"update-mime-database"_s, dados.filePath(u"mime"_s));
    if (entradaMudou && atualizarCaches)
        AtualizarCache(u"update-desktop-database"_s, dados.filePath(u"applications"_s));
}

void RegistrarExtensão()
{
    // GenericDataLocation is the user's data folder, the root under which mime, applications and
    // icons are written.
    RegistrarExtensão(QCoreApplication::applicationFilePath(),
                      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}
