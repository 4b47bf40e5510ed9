// Runs a fuzz target over the files and folders given, once each, so the
// committed corpus is checked by any compiler, without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho);

namespace fs = std::filesystem;

int main(int argc, char *argv[])
{
    std::vector<fs::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        const fs::path caminho = argv[i];
        if (fs::is_directory(caminho)) {
            for (const auto &entrada : fs::directory_iterator(caminho))
                if (entrada.is_regular_file())
                    arquivos.push_back(entrada.path());
        } else {
            arquivos.push_back(caminho);
        }
    }
    // An empty or misplaced corpus would otherwise pass without checking anything.
    if (arquivos.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::sort(arquivos.begin(), arquivos.end());
    for (const fs::path &arquivo : arquivos) {
        std::ifstream entrada(arquivo, std::ios::binary);
        if (!entrada) {
            std::fprintf(stderr, "cannot read %s\n", arquivo.c_str());
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", arquivos.size());
    return 0;
}
