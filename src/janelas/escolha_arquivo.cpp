// Bible file choice.
#include "janelas/escolha_arquivo.h"

#include "referencia/utilitarios_texto.h"

#include <QCoreApplication>
#include <QFileDialog>

QString DialogoArquivoQt::DialogoAbrirArquivo(QWidget *dono, const QString &filtro, const QString &titulo,
                                              const QString &pastaInicial)
{
    // getOpenFileName only accepts a file that exists, and the first filter comes selected.
    return Aparar(QFileDialog::getOpenFileName(dono, titulo, pastaInicial, filtro));
}

QString SelecionarArquivoBiblia(DialogoArquivo &dialogo, QWidget *dono, const QString &padrao)
{
    const QString escolhido = dialogo.DialogoAbrirArquivo(dono, QString::fromUtf16(FILTRO_BIBLIA),
                                                          QString::fromUtf16(TITULO_ESCOLHA_BIBLIA),
                                                          QCoreApplication::applicationDirPath());
    // The test trims again, so a chooser that returns only blanks also falls back to padrao. A
    // non-blank choice is returned exactly as the chooser gave it.
    return Aparar(escolhido).isEmpty() ? padrao : escolhido;
}
