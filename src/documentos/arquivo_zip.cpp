// libzip over a buffer: opened read-only from memory, entries streamed with their uncompressed
// size counted as it comes out. A bomb is told apart from a large document by how far the entry
// has grown over its compressed size, not by the size its header declares.
#include "documentos/arquivo_zip.h"

#include "documentos/limites.h"
#include "documentos/mensagens_documento.h"

#include <zip.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 PEDACO = 64 * 1024;

quint64 Numero(QByteArrayView bytes, qsizetype posicao, int tamanho)
{
    quint64 valor = 0;
    for (int i = tamanho - 1; i >= 0; --i)
        valor = valor << 8 | static_cast<unsigned char>(bytes[posicao + i]);
    return valor;
}

// How many entries a ZIP's end of central directory record at `fim` declares, ZIP64's included.
quint64 EntradasDoRegistro(QByteArrayView bytes, qsizetype fim)
{
    const quint64 entradas = Numero(bytes, fim + 10, 2);
    if (entradas != 0xFFFF || fim < 20 || bytes.sliced(fim - 20, 4) != QByteArrayView("PK\x06\x07"))
        return entradas;
    // ZIP64: the locator just before the record points to the ZIP64 record, which holds the count.
    // (A record at fim >= 20 leaves a file of 42 bytes at least: the subtraction cannot wrap.)
    const quint64 registro = Numero(bytes, fim - 20 + 8, 8);
    if (registro > quint64(bytes.size()) - 40 || bytes.sliced(qsizetype(registro), 4) != QByteArrayView("PK\x06\x06"))
        return 0;   // no ZIP64 record there: libzip refuses the file itself
    return Numero(bytes, qsizetype(registro) + 32, 8);
}

// Whether the ZIP declares more entries than limites::ENTRADAS_ZIP, asked before libzip is given
// the bytes. The record is in the last 64 KiB + 22 bytes (its comment can take up to 65535 bytes);
// every place there that looks like one is asked, since libzip may choose any of them.
bool DeclaraEntradasDemais(QByteArrayView bytes)
{
    const qsizetype inicioBusca = std::max<qsizetype>(0, bytes.size() - 22 - 65535);
    for (qsizetype posicao = bytes.size() - 22; posicao >= inicioBusca; --posicao)
        if (bytes.sliced(posicao, 4) == QByteArrayView("PK\x05\x06")
            && EntradasDoRegistro(bytes, posicao) > quint64(limites::ENTRADAS_ZIP))
            return true;
    return false;
}

} // namespace

ArquivoZip::ArquivoZip(const QByteArray &bytes)
{
    if (DeclaraEntradasDemais(bytes)) {
        m_entradasDemais = true;
        return;
    }
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t *fonte = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &erro);
    if (fonte) {
        m_zip = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
        if (!m_zip)
            zip_source_free(fonte);   // on success the archive owns it
    }
    zip_error_fini(&erro);
}

ArquivoZip::~ArquivoZip()
{
    if (m_zip)
        zip_discard(m_zip);
}

bool ArquivoZip::Contem(const char *nome) const
{
    return m_zip && zip_name_locate(m_zip, nome, 0) >= 0;
}

QByteArray ArquivoZip::LerInicio(const char *nome, qint64 maximo) const
{
    EntradaZip entrada(*this, nome);
    QByteArray bytes;
    while (bytes.size() < maximo) {
        const QByteArray pedaco = entrada.Ler();
        if (pedaco.isEmpty())
            break;
        bytes += pedaco;
    }
    if (entrada.Situacao() != EntradaZip::Estado::Lendo && entrada.Situacao() != EntradaZip::Estado::Concluida)
        return {};
    return bytes.left(maximo);
}

EntradaZip::EntradaZip(const ArquivoZip &arquivo, const char *nome) : m_nome(nome)
{
    const zip_int64_t indice = arquivo.m_zip ? zip_name_locate(arquivo.m_zip, nome, 0) : -1;
    if (indice < 0) {
        m_estado = Estado::Ausente;
        return;
    }
    zip_stat_t estatistica;
    zip_stat_init(&estatistica);
    if (zip_stat_index(arquivo.m_zip, zip_uint64_t(indice), 0, &estatistica) != 0) {
        m_estado = Estado::Danificada;
        return;
    }
    if ((estatistica.valid & ZIP_STAT_ENCRYPTION_METHOD) && estatistica.encryption_method != ZIP_EM_NONE) {
        m_estado = Estado::Protegida;
        return;
    }
    if (estatistica.valid & ZIP_STAT_COMP_SIZE)
        m_comprimidos = qint64(std::min<zip_uint64_t>(estatistica.comp_size, zip_uint64_t(limites::ENTRADA_ZIP)));
    m_arquivo = zip_fopen_index(arquivo.m_zip, zip_uint64_t(indice), 0);
    if (!m_arquivo)
        m_estado = Estado::Danificada;   // also a compression method libzip does not know
}

EntradaZip::~EntradaZip()
{
    if (m_arquivo)
        zip_fclose(m_arquivo);
}

QByteArray EntradaZip::Ler()
{
    if (m_estado != Estado::Lendo)
        return {};
    QByteArray pedaco(PEDACO, Qt::Uninitialized);
    const zip_int64_t lidos = zip_fread(m_arquivo, pedaco.data(), zip_uint64_t(pedaco.size()));
    if (lidos < 0) {
        m_estado = Estado::Danificada;   // bad deflate data, a wrong checksum, a truncated entry
        return {};
    }
    if (lidos == 0) {
        m_estado = Estado::Concluida;
        return {};
    }
    m_lidos += lidos;
    if (m_lidos > limites::ENTRADA_ZIP) {
        m_estado = Estado::GrandeDemais;
        return {};
    }
    if (m_lidos > limites::ENTRADA_ZIP_SEM_RAZAO && m_lidos > limites::RAZAO_COMPRESSAO * std::max<qint64>(m_comprimidos, 1)) {
        m_estado = Estado::Bomba;
        return {};
    }
    pedaco.truncate(qsizetype(lidos));
    return pedaco;
}

QString EntradaZip::Mensagem(const QString &caminho) const
{
    const QString nome = QString::fromUtf8(m_nome);
    switch (m_estado) {
    case Estado::Lendo:
    case Estado::Concluida:
        break;
    case Estado::Ausente:
        return u"%1 está danificado: falta a parte «%2» do documento."_s.arg(caminho, nome);
    case Estado::Danificada:
        return u"%1 está danificado: não foi possível descompactar a parte «%2» do documento."_s.arg(caminho, nome);
    case Estado::Protegida:
        return MensagemProtegidoPorSenha(caminho);
    case Estado::GrandeDemais:
        return u"%1 não foi lido por inteiro: a parte «%2» do documento passa de %3 MB descompactada."_s.arg(
            caminho, nome, QString::number(limites::ENTRADA_ZIP / (1024 * 1024)));
    case Estado::Bomba:
        return u"%1 não foi lido por inteiro: a parte «%2» do documento cresce mais de %3 vezes ao ser "
               "descompactada, o que nenhum documento de verdade faz."_s.arg(
                   caminho, nome, QString::number(limites::RAZAO_COMPRESSAO));
    }
    return {};
}
