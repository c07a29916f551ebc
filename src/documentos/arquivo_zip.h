// The entries of a ZIP held in memory (an ODT or a DOCX), read piece by piece under the limits
// that keep a zip bomb out (limites.h). libzip stays inside this unit.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct zip;
struct zip_file;

class ArquivoZip {
public:
    // `bytes` must outlive this object; nothing is copied and nothing is ever written.
    explicit ArquivoZip(const QByteArray &bytes);
    ~ArquivoZip();
    ArquivoZip(const ArquivoZip &) = delete;
    ArquivoZip &operator=(const ArquivoZip &) = delete;

    // False for bytes that are not a ZIP libzip can open (a truncated one, say), or one that declares
    // more than limites::ENTRADAS_ZIP entries (EntradasDemais()).
    bool Aberto() const { return m_zip != nullptr; }
    bool EntradasDemais() const { return m_entradasDemais; }
    bool Contem(const char *nome) const;
    // The first `maximo` bytes of a small entry (a «mimetype»); empty when it is missing or
    // cannot be read.
    QByteArray LerInicio(const char *nome, qint64 maximo) const;

private:
    friend class EntradaZip;
    zip *m_zip = nullptr;
    bool m_entradasDemais = false;
};

class EntradaZip {
public:
    enum class Estado { Lendo, Concluida, Ausente, Danificada, Protegida, GrandeDemais, Bomba };

    EntradaZip(const ArquivoZip &arquivo, const char *nome);
    ~EntradaZip();
    EntradaZip(const EntradaZip &) = delete;
    EntradaZip &operator=(const EntradaZip &) = delete;

    // The next piece of the uncompressed bytes; empty once the entry is over or has failed.
    QByteArray Ler();
    Estado Situacao() const { return m_estado; }
    const char *Nome() const { return m_nome; }
    // Why the entry could not be read whole, naming the document at `caminho` (Situacao() is
    // neither Lendo nor Concluida).
    QString Mensagem(const QString &caminho) const;

private:
    const char *m_nome;
    zip_file *m_arquivo = nullptr;
    Estado m_estado = Estado::Lendo;
    qint64 m_comprimidos = 0;   // the entry's compressed size, as the ZIP declares it
    qint64 m_lidos = 0;         // uncompressed bytes handed out so far
};
