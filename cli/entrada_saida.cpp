#include "cli/entrada_saida.h"

#include <cerrno>
#include <cstring>

namespace {

// The system's reason, in the user's words for the usual ones.
std::string causa(int erro)
{
    switch (erro) {
    case EISDIR:
        return "é um diretório";
    case ENOSPC:
        return "não há espaço no dispositivo";
    case EIO:
        return "erro de entrada e saída";
    case EACCES:
        return "permissão negada";
    case EBADF:
        return "o canal não está aberto";
    default:
        return "erro do sistema " + std::to_string(erro) + " (" + std::strerror(erro) + ")";
    }
}

[[noreturn]] void falhaDeLeitura(const std::string &nome)
{
    throw ErroDeEntradaOuSaida("não foi possível ler " + nome + ": " + causa(errno));
}

[[noreturn]] void falhaDeEscrita()
{
    throw ErroDeEntradaOuSaida("não foi possível escrever a saída: " + causa(errno));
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
    if (conteudo.size() > limite)
        throw ErroDeEntradaOuSaida(nome + " passa de " + std::to_string(limite / (1024 * 1024))
                                   + " MB, mais do que um TLE pode ter");
    return conteudo;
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
