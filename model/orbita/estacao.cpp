#include "model/orbita/estacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The four pairs of a locator: how many divisions each has, and the size of
// its square in degrees of longitude (latitude: half that).
struct Par {
    int divisoes;
    char primeiro; // the symbol of division 0, in capitals for the letters
    double graus;
};
const Par Pares[] = {{18, 'A', 20}, {10, '0', 2}, {24, 'A', 2.0 / 24}, {10, '0', 2.0 / 240}};

std::string numeroComoTexto(double valor)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%g", valor);
    return texto;
}

void confereIntervalo(double valor, double minimo, double maximo, const char *nome, const char *unidade)
{
    if (!(valor >= minimo && valor <= maximo))
        throw ErroEstacao(std::string(nome) + " " + numeroComoTexto(valor) + " fora do intervalo de "
                          + numeroComoTexto(minimo) + " a " + numeroComoTexto(maximo) + unidade);
}

std::string_view semBrancos(std::string_view texto)
{
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// The number that fills `campo`, or nothing.
bool leNumero(std::string_view campo, double &valor)
{
    campo = semBrancos(campo);
    if (!campo.empty() && campo[0] == '+')
        campo.remove_prefix(1);
    const auto [fim, erro] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
    return !campo.empty() && erro == std::errc() && fim == campo.data() + campo.size();
}

char maiuscula(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

[[noreturn]] void locatorInvalido(std::string_view locator, const std::string &porque)
{
    throw ErroEstacao("locator \"" + std::string(locator) + "\" inválido: " + porque);
}

// Division of one symbol of pair `par`, or -1.
int divisao(char simbolo, const Par &par)
{
    const int d = maiuscula(simbolo) - par.primeiro;
    return d >= 0 && d < par.divisoes ? d : -1;
}

// Which of `divisoes` squares of `tamanho` degrees holds `resto` (degrees
// from the start of the enclosing square), the far edge in the last one;
// `resto` becomes the degrees from the start of that square.
int indice(double &resto, double tamanho, int divisoes)
{
    const int i = std::min(static_cast<int>(std::floor(resto / tamanho)), divisoes - 1);
    resto -= i * tamanho;
    return i;
}

} // namespace

Estacao estacaoEm(double latitude, double longitude, double altitude)
{
    confereIntervalo(latitude, -90, 90, "latitude", "°");
    confereIntervalo(longitude, -180, 180, "longitude", "°");
    confereIntervalo(altitude, -500, 9000, "altitude", " m");
    return {latitude, longitude, altitude};
}

Estacao leEstacao(std::string_view texto)
{
    std::vector<std::string_view> campos;
    for (std::string_view resto = texto;;) {
        const auto virgula = resto.find(',');
        campos.push_back(resto.substr(0, virgula));
        if (virgula == std::string_view::npos)
            break;
        resto.remove_prefix(virgula + 1);
    }
    double valores[3] = {0, 0, 0};
    bool legivel = campos.size() == 2 || campos.size() == 3;
    for (std::size_t i = 0; legivel && i < campos.size(); ++i)
        legivel = leNumero(campos[i], valores[i]);
    if (!legivel)
        throw ErroEstacao("estação \"" + std::string(texto)
                          + "\" ilegível: use LAT,LON ou LAT,LON,ALTITUDE em graus decimais com ponto (sul e oeste "
                            "negativos) e metros, ou um locator");
    return estacaoEm(valores[0], valores[1], valores[2]);
}

Estacao estacaoDoLocator(std::string_view locator)
{
    const std::size_t pares = locator.size() / 2;
    if (locator.size() % 2 != 0 || pares < 2 || pares > 4)
        locatorInvalido(locator, "são 4, 6 ou 8 caracteres (como GG66, GG66rm ou GG66rm45)");
    double longitude = -180;
    double latitude = -90;
    for (std::size_t p = 0; p < pares; ++p) {
        const Par &par = Pares[p];
        const int dLongitude = divisao(locator[2 * p], par);
        const int dLatitude = divisao(locator[2 * p + 1], par);
        if (dLongitude < 0 || dLatitude < 0)
            locatorInvalido(locator,
                            "o " + std::to_string(p + 1) + "º par vai de " + std::string(1, par.primeiro) + " a "
                                + std::string(1, static_cast<char>(par.primeiro + par.divisoes - 1)));
        longitude += dLongitude * par.graus;
        latitude += dLatitude * par.graus / 2;
    }
    const Par &ultimo = Pares[pares - 1];
    return {latitude + ultimo.graus / 4, longitude + ultimo.graus / 2, 0};
}

std::string locatorDe(double latitude, double longitude, int caracteres)
{
    estacaoEm(latitude, longitude, 0);
    if (caracteres != 4 && caracteres != 6 && caracteres != 8)
        throw ErroEstacao("o locator tem 4, 6 ou 8 caracteres, e não " + std::to_string(caracteres));
    // +180 is -180: the antimeridian starts the first field.
    double restoLongitude = longitude >= 180 ? 0 : longitude + 180;
    double restoLatitude = latitude + 90;
    std::string locator;
    for (int p = 0; p < caracteres / 2; ++p) {
        const Par &par = Pares[p];
        const int minuscula = p == 2 ? 'a' - 'A' : 0;
        locator += static_cast<char>(par.primeiro + minuscula + indice(restoLongitude, par.graus, par.divisoes));
        locator += static_cast<char>(par.primeiro + minuscula + indice(restoLatitude, par.graus / 2, par.divisoes));
    }
    return locator;
}
