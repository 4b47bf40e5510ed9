#include "cli/entrada_saida.h"

#include "model/textos/motivo_do_sistema.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void falhaDeLeitura(const std::string &nome)
{
    throw ErroDeEntradaOuSaida("não foi possível ler " + nome + ": " + motivoDoSistema(errno, Acesso::Leitura));
}

[[noreturn]] void falhaDeEscrita()
{
    throw ErroDeEntradaOuSaida("não foi possível escrever a saída: " + motivoDoSistema(errno, Acesso::Escrita));
}

} // namespace

std::string leTudo(std::FILE *arquivo, const std::string &nome, std::size_t limite)
{
    std::string conteudo;
    char pedaco[65536];
    while (conteudo.size() <= limite) {
        const std::size_t lidos = std::fread(pedaco, 1, sizeof pedaco, arquivo);
        conteudo.append(pedaco, lidos);
        if (lidos < sizeof pedaco)
            break;
    }
    if (std::ferror(arquivo))
        falhaDeLeitura(nome);
    confereTamanho(conteudo, nome, limite);
    return conteudo;
}

void confereTamanho(const std::string &texto, const std::string &nome, std::size_t limite)
{
    if (texto.size() > limite)
        throw ErroDeEntradaOuSaida(nome + " passa de " + std::to_string(limite / (1024 * 1024))
                                   + " MB, mais do que um TLE pode ter");
}

bool leLinha(std::FILE *arquivo, std::string &linha)
{
    linha.clear();
    int c;
    while ((c = getc_unlocked(arquivo)) != EOF && c != '\n')
        linha.push_back(static_cast<char>(c));
    if (std::ferror(arquivo))
        falhaDeLeitura("a entrada padrão");
    return c == '\n' || !linha.empty();
}

void escreveLinha(std::FILE *saida, const std::string &texto)
{
    std::fwrite(texto.data(), 1, texto.size(), saida);
    std::fputc('\n', saida);
    confereEscrita(saida);
}

void confereEscrita(std::FILE *saida)
{
    if (std::fflush(saida) != 0 || std::ferror(saida))
        falhaDeEscrita();
}

void seguraOsCanaisFechados()
{
    // Reading from a write-only descriptor, or writing to a read-only one,
    // fails as a closed one does.
    const int aoContrario[] = {O_WRONLY, O_RDONLY, O_RDONLY};
    for (int canal = 0; canal < 3; ++canal) {
        if (fcntl(canal, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int nulo = open("/dev/null", aoContrario[canal]);
        if (nulo >= 0 && nulo != canal) {
            dup2(nulo, canal);
            close(nulo);
        }
    }
}
