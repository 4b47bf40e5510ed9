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

std::string_view semBrancosNoFim(std::string_view linha)
{
    return linha.substr(0, linha.find_last_not_of(" \t\r") + 1);
}

// A set whose lines are in place: its name, from the name line if it has
// one, and, unless a line is missing, its orbit or leTle's message.
void leLinhas(ConjuntoLido &lido, bool temNome)
{
    if (temNome)
        lido.nome = std::string(semBrancosNaPonta(lido.linhas.front()));
    if (lido.erro)
        return;
    const std::size_t linha1 = temNome ? 1 : 0;
    try {
        lido.orbita = leTle(LinhasDoTle{temNome ? std::optional<std::string_view>(lido.linhas.front()) : std::nullopt,
                                        lido.linhas[linha1], lido.linhas[linha1 + 1]});
        lido.nome = lido.orbita->nome;
        lido.sgp4.emplace(lido.orbita->sgp4);
    } catch (const ErroTle &erro) {
        lido.erro = erro.what();
    }
}

ConjuntoLido conjunto(const std::vector<LinhaDoArquivo> &linhas, const LinhasDoConjunto &c)
{
    ConjuntoLido lido;
    lido.linha = linhas[c.primeira].numero;
    for (std::size_t i = c.primeira; i < c.fim; ++i)
        lido.linhas.emplace_back(semBrancosNoFim(linhas[i].texto));
    if (!c.temLinha1 || !c.temLinha2)
        lido.erro = c.temLinha1 ? "TLE: falta a linha 2" : "TLE: falta a linha 1";
    leLinhas(lido, c.temNome);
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

ConjuntoLido leConjunto(std::string_view texto)
{
    ConjuntoLido lido;
    try {
        const LinhasDoTle linhas = linhasDoTle(texto);
        if (linhas.nome)
            lido.linhas.emplace_back(*linhas.nome);
        lido.linhas.emplace_back(linhas.linha1);
        lido.linhas.emplace_back(linhas.linha2);
    } catch (const ErroTle &erro) {
        lido.erro = erro.what();
        return lido;
    }
    leLinhas(lido, lido.linhas.size() == 3);
    return lido;
}

std::string ConjuntoLido::texto() const
{
    std::string texto;
    for (const std::string &linhaDoConjunto : linhas)
        texto.append(linhaDoConjunto).append("\n");
    return texto;
}

std::string nomeDoConjunto(const ConjuntoLido &conjunto)
{
    if (!conjunto.nome.empty())
        return conjunto.nome;
    if (conjunto.orbita)
        return conjunto.orbita->nome;
    return "conjunto da linha " + std::to_string(conjunto.linha);
}
