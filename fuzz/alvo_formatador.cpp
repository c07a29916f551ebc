// The verse formatter on any options and any records, in a row as a run hands them over, from any
// remembered group. Input: Referencia, QuebraLinha, Aspas (2 bytes each), LivroAnterior and
// CapituloAnterior (8 bytes each), a mode byte (bit 0 UTF-16, bits 1-3 the number of records),
// per record Livro, Capítulo, Versículo (8 bytes each) and a null-text byte, then the texts.
#include "entrada_fuzz.h"

#include "pesquisa/formatador.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    EntradaFuzz entrada(dados, tamanho);
    EstadoPrograma estado;
    Opcoes &opcoes = estado.OpcoesPesquisa;
    opcoes.Referencia = entrada.Numero<qint16>();
    opcoes.QuebraLinha = entrada.Numero<qint16>();
    opcoes.Aspas = entrada.Numero<qint16>();
    estado.LivroAnterior = entrada.Numero<qint64>();
    estado.CapituloAnterior = entrada.Numero<qint64>();
    const auto modo = entrada.Numero<quint8>();

    std::vector<RegistroVersiculo> registros(std::size_t((modo >> 1) & 7) + 1);
    for (RegistroVersiculo &registro : registros) {
        registro.Livro = entrada.Numero<qint64>();
        registro.Capitulo = entrada.Numero<qint64>();
        registro.Versiculo = entrada.Numero<qint64>();
        registro.TextoNulo = entrada.Numero<quint8>() & 1;
    }
    const QStringList textos = entrada.Textos(modo & 1);
    for (std::size_t i = 0; i < registros.size(); ++i)
        if (!registros[i].TextoNulo)
            registros[i].Texto = textos.value(qsizetype(i));

    for (int posicao = -1; posicao <= 2; ++posicao)
        MarcaAspas(opcoes.Aspas, posicao);
    for (const RegistroVersiculo &registro : registros) {
        const QString texto = FormatarVersiculo(registro, opcoes, estado);
        // Styles 1 to 3 give the verse text untouched, then the line end.
        if (opcoes.Referencia >= 1 && opcoes.Referencia <= 3)
            Exigir(texto.startsWith(registro.Texto), "estilos 1 a 3 começam pelo texto do versículo");
    }
    return 0;
}
