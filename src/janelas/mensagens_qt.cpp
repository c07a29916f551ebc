// Message boxes.
#include "janelas/mensagens_qt.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

void Mostrar(QMessageBox::Icon icone, const QString &texto, const QString &titulo)
{
    // Line breaks come as CR LF, as every text of the program; a box draws them as two.
    QString linhas = texto;
    linhas.replace(u"\r\n"_s, u"\n"_s);
    QMessageBox caixa(icone, titulo, linhas, QMessageBox::Ok, QApplication::activeWindow());
    caixa.exec();
}

} // namespace

void MensagensQt::Aviso(const QString &texto, const QString &titulo)
{
    Mostrar(QMessageBox::Warning, texto, titulo);
}

void MensagensQt::Erro(const QString &texto, const QString &titulo)
{
    Mostrar(QMessageBox::Critical, texto, titulo);
}

void MensagensQt::Informacao(const QString &texto, const QString &titulo)
{
    Mostrar(QMessageBox::Information, texto, titulo);
}
