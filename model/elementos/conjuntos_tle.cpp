#include "model/elementos/conjuntos_tle.h"

#include "model/elementos/forma_do_arquivo.h"
#include "model/elementos/registros_omm.h"
#include "model/formatos/linhas_do_texto.h"

#include <map>

namespace {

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

std::vector<ConjuntoLido> conjuntosTle(std::string_view texto)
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

ConjuntoLido conjuntoOmm(const RegistroOmm &registro)
{
    ConjuntoLido lido;
    lido.linha = registro.linha;
    lido.linhas = registro.linhas;
    const auto nome = registro.campos.find("OBJECT_NAME");
    if (nome != registro.campos.end())
        lido.nome = nome->second;
    try {
        lido.orbita = leOmm(registro);
        lido.sgp4.emplace(lido.orbita->sgp4);
    } catch (const ErroOmm &erro) {
        lido.erro = erro.what();
    }
    return lido;
}

std::vector<ConjuntoLido> conjuntosOmm(const std::vector<RegistroOmm> &registros)
{
    std::vector<ConjuntoLido> conjuntos;
    for (const RegistroOmm &registro : registros)
        conjuntos.push_back(conjuntoOmm(registro));
    return conjuntos;
}

constexpr const char *PaginaHtml = "o arquivo é uma página HTML, não elementos orbitais";

// The sets of a file in the form it is written in; a web page is one
// refused set.
std::vector<ConjuntoLido> conjuntosNaForma(std::string_view texto)
{
    switch (formaDoArquivo(texto)) {
    case FormaDoArquivo::Html: {
        ConjuntoLido pagina;
        pagina.erro = PaginaHtml;
        return {pagina};
    }
    case FormaDoArquivo::Xml:
        return conjuntosOmm(registrosXml(texto));
    case FormaDoArquivo::Json:
        return conjuntosOmm(registrosJson(texto));
    case FormaDoArquivo::Kvn:
        return conjuntosOmm(registrosKvn(texto));
    case FormaDoArquivo::Csv:
        return conjuntosOmm(registrosCsv(texto));
    case FormaDoArquivo::Tle:
        break;
    }
    return conjuntosTle(texto);
}

// Within one file a catalogue number is one satellite: a later set with the
// number of an earlier one is refused.
void recusaRepetidos(std::vector<ConjuntoLido> &conjuntos)
{
    std::map<long, int> primeiraLinha;
    for (ConjuntoLido &conjunto : conjuntos) {
        if (!conjunto.orbita)
            continue;
        const auto [anterior, novo] = primeiraLinha.emplace(conjunto.orbita->catalogo, conjunto.linha);
        if (novo)
            continue;
        conjunto.erro = "o número de catálogo " + std::to_string(conjunto.orbita->catalogo)
            + " já veio no conjunto da linha " + std::to_string(anterior->second);
        conjunto.orbita.reset();
        conjunto.sgp4.reset();
    }
}

} // namespace

std::optional<std::string> recusaDoArquivo(std::string_view texto)
{
    if (formaDoArquivo(texto) == FormaDoArquivo::Html)
        return PaginaHtml;
    return std::nullopt;
}

std::vector<ConjuntoLido> leConjuntos(std::string_view texto)
{
    std::vector<ConjuntoLido> conjuntos = conjuntosNaForma(semMarcaDeOrdem(texto));
    recusaRepetidos(conjuntos);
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
