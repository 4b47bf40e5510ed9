#include "model/orbita/conjuntos_tle.h"

namespace {

struct LinhaDoArquivo {
    int numero; // from 1
    std::string_view texto;
};

// The lines that are not blank, with their numbers.
std::vector<LinhaDoArquivo> linhasComTexto(std::string_view texto)
{
    std::vector<LinhaDoArquivo> linhas;
    for (int numero = 1; !texto.empty(); ++numero) {
        const auto fim = texto.find('\n');
        const std::string_view linha = texto.substr(0, fim);
        if (linha.find_first_not_of(" \t\r") != std::string_view::npos)
            linhas.push_back({numero, linha});
        if (fim == std::string_view::npos)
            break;
        texto.remove_prefix(fim + 1);
    }
    return linhas;
}

bool comeca(const std::vector<LinhaDoArquivo> &linhas, std::size_t i, std::string_view inicio)
{
    return i < linhas.size() && linhas[i].texto.substr(0, inicio.size()) == inicio;
}

// The lines of one set: its name line, if any, and its lines 1 and 2 if
// they are there.
struct LinhasDoConjunto {
    std::size_t primeira;
    std::size_t fim; // one past the last
    bool temNome;
    bool temLinha1;
    bool temLinha2;
};

LinhasDoConjunto linhasDoConjunto(const std::vector<LinhaDoArquivo> &linhas, std::size_t primeira)
{
    LinhasDoConjunto c{primeira, primeira, !comeca(linhas, primeira, "1 "), false, false};
    if (c.temNome)
        ++c.fim;
    c.temLinha1 = comeca(linhas, c.fim, "1 ");
    if (c.temLinha1)
        ++c.fim;
    c.temLinha2 = comeca(linhas, c.fim, "2 ");
    if (c.temLinha2)
        ++c.fim;
    return c;
}

ConjuntoLido conjunto(const std::vector<LinhaDoArquivo> &linhas, const LinhasDoConjunto &c)
{
    ConjuntoLido lido{
        linhas[c.primeira].numero, c.temNome ? std::string(semBrancosNaPonta(linhas[c.primeira].texto)) : "", {}, {}};
    if (!c.temLinha1 || !c.temLinha2) {
        lido.erro = c.temLinha1 ? "TLE: falta a linha 2" : "TLE: falta a linha 1";
        return lido;
    }
    std::string texto;
    for (std::size_t i = c.primeira; i < c.fim; ++i)
        texto.append(linhas[i].texto).append("\n");
    try {
        lido.orbita = leTle(texto);
        lido.nome = lido.orbita->nome;
    } catch (const ErroTle &erro) {
        lido.erro = erro.what();
    }
    return lido;
}

} // namespace

std::vector<ConjuntoLido> leConjuntos(std::string_view texto)
{
    const std::vector<LinhaDoArquivo> linhas = linhasComTexto(texto);
    std::vector<ConjuntoLido> conjuntos;
    for (std::size_t i = 0; i < linhas.size();) {
        const LinhasDoConjunto c = linhasDoConjunto(linhas, i);
        conjuntos.push_back(conjunto(linhas, c));
        i = c.fim;
    }
    return conjuntos;
}

std::string nomeDoConjunto(const ConjuntoLido &conjunto)
{
    if (!conjunto.nome.empty())
        return conjunto.nome;
    if (conjunto.orbita)
        return conjunto.orbita->nome;
    return "conjunto da linha " + std::to_string(conjunto.linha);
}
