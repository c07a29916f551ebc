// Replays a fuzz target's inputs without libFuzzer: each file named on the command line, and each
// file inside each folder named, goes once through LLVMFuzzerTestOneInput, in name order. A
// finding aborts the process as it would under libFuzzer; no input at all is a failure too, so an
// emptied corpus folder cannot pass unnoticed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

bool Reproduzir(const std::filesystem::path &arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) {
        std::fprintf(stderr, "não foi possível ler %s\n", arquivo.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
    // A copy of exactly the input's size, so reading past its end is an error the sanitizers see.
    std::vector<std::uint8_t> dados(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(dados.empty() ? nullptr : dados.data(), dados.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path caminho(argv[i]);
        if (std::filesystem::is_directory(caminho)) {
            for (const auto &item : std::filesystem::directory_iterator(caminho))
                if (item.is_regular_file())
                    arquivos.push_back(item.path());
        } else {
            arquivos.push_back(caminho);
        }
    }
    std::sort(arquivos.begin(), arquivos.end());
    for (const auto &arquivo : arquivos)
        if (!Reproduzir(arquivo))
            return 1;
    std::printf("%zu entradas reproduzidas\n", arquivos.size());
    return arquivos.empty() ? 1 : 0;
}
