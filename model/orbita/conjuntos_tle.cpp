#include "model/orbita/conjuntos_tle.h"

#include "model/orbita/linhas_do_texto.h"
#include "model/orbita/registros_omm.h"

#include <algorithm>
#include <cctype>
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

constexpr std::string_view MarcaDeOrdem = "\xEF\xBB\xBF"; // UTF-8's byte order mark

std::string_view semMarcaDeOrdem(std::string_view texto)
{
    return texto.substr(0, MarcaDeOrdem.size()) == MarcaDeOrdem ? texto.substr(MarcaDeOrdem.size()) : texto;
}

std::string emMinusculas(std::string_view texto)
{
    std::string minusculas(texto);
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return minusculas;
}

// The text from its first character that is not blank.
std::string_view doPrimeiroCaractere(std::string_view texto)
{
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    return inicio == std::string_view::npos ? std::string_view() : texto.substr(inicio);
}

bool ePaginaHtml(std::string_view texto)
{
    const std::string inicio = emMinusculas(doPrimeiroCaractere(texto).substr(0, 1024));
    return inicio.substr(0, 14) == "<!doctype html" || inicio.substr(0, 5) == "<html"
        || (inicio.substr(0, 1) == "<" && inicio.find("<html") != std::string::npos);
}

// "KEY = value" with a key of capitals, digits and underscores.
bool eLinhaKvn(std::string_view linha)
{
    const auto igual = linha.find('=');
    const std::string_view chave = semBrancosNaPonta(linha.substr(0, igual));
    return igual != std::string_view::npos && chave.size() >= 2 && std::isupper(static_cast<unsigned char>(chave[0]))
        && chave.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string_view::npos;
}

// A CSV header names the fields of an OMM, one of them among its columns.
bool eCabecalhoCsv(std::string_view linha)
{
    if (linha.find(',') == std::string_view::npos)
        return false;
    for (std::size_t inicio = 0; inicio <= linha.size();) {
        const auto virgula = std::min(linha.find(',', inicio), linha.size());
        std::string_view coluna = semBrancosNaPonta(linha.substr(inicio, virgula - inicio));
        if (coluna.size() >= 2 && coluna.front() == '"' && coluna.back() == '"')
            coluna = coluna.substr(1, coluna.size() - 2);
        if (coluna == "NORAD_CAT_ID" || coluna == "OBJECT_NAME" || coluna == "EPOCH")
            return true;
        inicio = virgula + 1;
    }
    return false;
}

// A name line followed by lines 1 and 2 is a TLE file, whatever the name.
bool comecaComNomeELinhas(std::string_view texto)
{
    const std::vector<LinhaDoArquivo> linhas = linhasComTexto(texto.substr(0, 3 * 1024));
    return linhas.size() >= 3 && linhas[1].texto.substr(0, 2) == "1 " && linhas[2].texto.substr(0, 2) == "2 ";
}

// The form a file is written in, by its first characters.
std::vector<ConjuntoLido> conjuntosNaForma(std::string_view texto)
{
    const std::string_view inicio = doPrimeiroCaractere(texto);
    if (inicio.empty())
        return {};
    if (comecaComNomeELinhas(texto))
        return conjuntosTle(texto);
    if (inicio[0] == '<')
        return conjuntosOmm(registrosXml(texto));
    if (inicio[0] == '[' || inicio[0] == '{')
        return conjuntosOmm(registrosJson(texto));
    const std::string_view primeiraLinha = inicio.substr(0, inicio.find('\n'));
    if (primeiraLinha.substr(0, 7) == "COMMENT" || eLinhaKvn(primeiraLinha))
        return conjuntosOmm(registrosKvn(texto));
    if (eCabecalhoCsv(primeiraLinha))
        return conjuntosOmm(registrosCsv(texto));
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
    const std::string_view semMarca = semMarcaDeOrdem(texto);
    if (ePaginaHtml(semMarca) && !comecaComNomeELinhas(semMarca))
        return "o arquivo é uma página HTML, não elementos orbitais";
    return std::nullopt;
}

std::vector<ConjuntoLido> leConjuntos(std::string_view texto)
{
    if (const std::optional<std::string> recusa = recusaDoArquivo(texto)) {
        ConjuntoLido lido;
        lido.erro = *recusa;
        return {lido};
    }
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
