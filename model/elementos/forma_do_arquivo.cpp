#include "model/elementos/forma_do_arquivo.h"

#include "model/elementos/tle.h"
#include "model/formatos/linhas_do_texto.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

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

} // namespace

std::string_view semMarcaDeOrdem(std::string_view texto)
{
    constexpr std::string_view MarcaDeOrdem = "\xEF\xBB\xBF";
    return texto.substr(0, MarcaDeOrdem.size()) == MarcaDeOrdem ? texto.substr(MarcaDeOrdem.size()) : texto;
}

FormaDoArquivo formaDoArquivo(std::string_view texto)
{
    texto = semMarcaDeOrdem(texto);
    const std::string_view inicio = doPrimeiroCaractere(texto);
    if (inicio.empty() || comecaComNomeELinhas(texto))
        return FormaDoArquivo::Tle;
    if (ePaginaHtml(inicio))
        return FormaDoArquivo::Html;
    if (inicio[0] == '<')
        return FormaDoArquivo::Xml;
    if (inicio[0] == '[' || inicio[0] == '{')
        return FormaDoArquivo::Json;
    const std::string_view primeiraLinha = inicio.substr(0, inicio.find('\n'));
    if (primeiraLinha.substr(0, 7) == "COMMENT" || eLinhaKvn(primeiraLinha))
        return FormaDoArquivo::Kvn;
    if (eCabecalhoCsv(primeiraLinha))
        return FormaDoArquivo::Csv;
    return FormaDoArquivo::Tle;
}
