// Turns a fuzzer's bytes into what a target hands the code under test: fixed-size numbers from the
// front, then texts. The texts are UTF-8 (invalid bytes reach Qt's decoder and become U+FFFD) or,
// when the target's mode byte asks for it, raw UTF-16 code units, so lone surrogates and NULs get
// through too. Texts are split at a byte 0xFF (never part of UTF-8) or at the unit U+FFFF.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

class EntradaFuzz {
public:
    EntradaFuzz(const std::uint8_t *dados, std::size_t tamanho) : m_dados(dados), m_tamanho(tamanho) {}

    // Little-endian; bytes past the end read as 0, so a short input still makes a whole number.
    template <typename T>
    T Numero()
    {
        static_assert(std::is_integral_v<T>);
        std::make_unsigned_t<T> valor = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            const std::uint8_t byte = m_posicao < m_tamanho ? m_dados[m_posicao++] : 0;
            valor |= std::make_unsigned_t<T>(byte) << (8 * i);
        }
        return static_cast<T>(valor);
    }

    // Everything left, as texts. With utf16, pairs of bytes are code units (an odd last byte is
    // dropped); otherwise UTF-8. Always at least one text, possibly "".
    QStringList Textos(bool utf16)
    {
        const char *resto = reinterpret_cast<const char *>(m_dados + m_posicao);
        const std::size_t bytes = m_tamanho - m_posicao;
        m_posicao = m_tamanho;
        if (!utf16) {
            QStringList textos;
            std::size_t inicio = 0;
            for (std::size_t i = 0; i <= bytes; ++i) {
                if (i == bytes || static_cast<unsigned char>(resto[i]) == 0xFF) {
                    textos << QString::fromUtf8(resto + inicio, qsizetype(i - inicio));
                    inicio = i + 1;
                }
            }
            return textos;
        }
        QString unidades(qsizetype(bytes / 2), Qt::Uninitialized);
        for (std::size_t i = 0; i < bytes / 2; ++i)
            unidades[qsizetype(i)] = QChar(char16_t(static_cast<unsigned char>(resto[2 * i])
                                                    | static_cast<unsigned char>(resto[2 * i + 1]) << 8));
        return unidades.split(QChar(0xFFFF));
    }

private:
    const std::uint8_t *m_dados;
    std::size_t m_tamanho;
    std::size_t m_posicao = 0;
};

// A broken promise of the code under test: told on standard error, then a crash, which is what
// libFuzzer and the replay driver both treat as a finding.
inline void Exigir(bool condicao, const char *promessa)
{
    if (condicao)
        return;
    std::fprintf(stderr, "promessa quebrada: %s\n", promessa);
    std::abort();
}
