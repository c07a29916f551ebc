// Writes a Bible file: the verses table (and an optional "Informações" table with the
// translation's name, source and licence) into a temporary file beside the destination, renamed
// over it only when complete. Until then the destination is untouched; an abandoned writer
// leaves nothing behind.
#pragma once

#include <QString>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// A failure of an import, with a message for the user (Portuguese).
struct ErroImportacao {
    QString Mensagem;
};

struct VersiculoImportado {
    int Livro = 0;
    int Capitulo = 0;
    int Versiculo = 0;
    QString Texto;
    bool TextoNulo = false;
};

class EscritorBiblia {
public:
    explicit EscritorBiblia(const QString &destino);   // throws ErroImportacao
    ~EscritorBiblia();
    EscritorBiblia(const EscritorBiblia &) = delete;
    EscritorBiblia &operator=(const EscritorBiblia &) = delete;

    // Throws ErroImportacao for a verse already written.
    void Acrescentar(const VersiculoImportado &versiculo);
    void DefinirInformacao(const QString &chave, const QString &valor);
    // Commits and renames the file over the destination.
    void Concluir();

private:
    void Descartar();

    QString m_destino;
    QString m_temporario;
    sqlite3 *m_banco = nullptr;
    sqlite3_stmt *m_inserir = nullptr;
    bool m_concluido = false;
};
