// Choosing the Bible file: the open-file dialog behind a seam (tests put their own chooser in
// its place), and the routine the "..." button calls.
#pragma once

#include <QString>

class QWidget;

// Filters offered, the first one selected when the dialog opens.
inline constexpr char16_t FILTRO_BIBLIA[] = u"Biblia (*.BBL *.bbl);;Banco de Dados (*.MDB *.mdb);;Todos (*)";
inline constexpr char16_t TITULO_ESCOLHA_BIBLIA[] = u"Selecionando Arquivo da Bíblia...";

class DialogoArquivo {
public:
    virtual ~DialogoArquivo() = default;
    // The chosen path with blanks trimmed at both ends, or "" when cancelled. The file must exist.
    virtual QString DialogoAbrirArquivo(QWidget *dono, const QString &filtro, const QString &titulo,
                                        const QString &pastaInicial) = 0;
};

class DialogoArquivoQt : public DialogoArquivo {
public:
    QString DialogoAbrirArquivo(QWidget *dono, const QString &filtro, const QString &titulo,
                                const QString &pastaInicial) override;
};

// The path the user chose in the dialog (opened on the program's folder), or padrao when the
// dialog was cancelled or gave only blanks.
QString SelecionarArquivoBiblia(DialogoArquivo &dialogo, QWidget *dono, const QString &padrao = QString());
