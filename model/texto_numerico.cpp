#include "texto_numerico.h"

#include "erros.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

bool ehDigito(char c)
{
    return c >= '0' && c <= '9';
}

// The exponent stops taking digits once it reaches this value; a digit left
// over then makes the text fail.
constexpr int ExpoenteLimite = 500;

// The parts of a text that passed the grammar, ready to be written in the
// C locale's form.
struct NumeroLido {
    bool negativo = false;
    std::string inteiros;
    std::string decimais;
    char sinalExpoente = '+';
    std::string expoente;
};

class Leitor {
public:
    Leitor(const std::string &texto, char separador) : texto_(texto), separador_(separador) {}

    std::optional<NumeroLido> le()
    {
        NumeroLido numero;
        pulaBrancos();
        if (!aceita('+'))
            numero.negativo = aceita('-');
        numero.inteiros = digitos();
        const bool temSeparador = aceita(separador_);
        if (temSeparador)
            numero.decimais = digitos();
        if (numero.inteiros.empty() && !temSeparador)
            return std::nullopt;
        if (aceita('E') || aceita('e')) {
            if (!aceita('+') && aceita('-'))
                numero.sinalExpoente = '-';
            numero.expoente = digitosDeExpoente();
        }
        pulaBrancos();
        if (pos_ != texto_.size())
            return std::nullopt;
        return numero;
    }

private:
    bool aceita(char c)
    {
        if (pos_ < texto_.size() && texto_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void pulaBrancos()
    {
        while (aceita(' ')) {
        }
    }

    std::string digitos()
    {
        const std::size_t inicio = pos_;
        while (pos_ < texto_.size() && ehDigito(texto_[pos_]))
            ++pos_;
        return texto_.substr(inicio, pos_ - inicio);
    }

    std::string digitosDeExpoente()
    {
        const std::size_t inicio = pos_;
        int valor = 0;
        while (valor < ExpoenteLimite && pos_ < texto_.size() && ehDigito(texto_[pos_])) {
            valor = valor * 10 + (texto_[pos_] - '0');
            ++pos_;
        }
        return texto_.substr(inicio, pos_ - inicio);
    }

    const std::string &texto_;
    char separador_;
    std::size_t pos_ = 0;
};

locale_t localeC()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The nearest extended value of the unsigned decimal number, or nothing when
// it lies beyond the extended range.
std::optional<long double> valorDecimal(const NumeroLido &numero)
{
    std::string canonico = (numero.inteiros.empty() ? "0" : numero.inteiros) + "."
                           + (numero.decimais.empty() ? "0" : numero.decimais);
    if (!numero.expoente.empty())
        canonico += std::string("e") + numero.sinalExpoente + numero.expoente;
    errno = 0;
    const long double valor = strtold_l(canonico.c_str(), nullptr, localeC());
    if (std::isinf(valor))
        return std::nullopt;
    return valor;
}

// The first 18 significant digits of |valor| (nonzero, finite), correctly
// rounded, and the exponent X of 0.d1d2... x 10^X.
struct Digitos {
    std::string digitos;
    int expoente = 0;
};

Digitos dezoitoDigitos(long double valor)
{
    char buffer[64];
    // printf writes the locale's decimal point; the digits are read in "C".
    const locale_t anterior = uselocale(localeC());
    std::snprintf(buffer, sizeof buffer, "%.17Le", fabsl(valor));
    uselocale(anterior);
    Digitos resultado;
    resultado.digitos = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
    resultado.expoente = std::atoi(buffer + 20) + 1;
    return resultado;
}

// Keeps `mantidos` significant digits, adding one unit in the last kept
// place when the next digit is 5 or more.
void arredondaDigitos(Digitos &d, int mantidos)
{
    if (mantidos >= static_cast<int>(d.digitos.size()))
        return;
    const bool sobe = d.digitos[static_cast<std::size_t>(mantidos)] >= '5';
    d.digitos.resize(static_cast<std::size_t>(mantidos));
    if (!sobe)
        return;
    for (auto it = d.digitos.rbegin(); it != d.digitos.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    d.digitos = "1";
    ++d.expoente;
}

std::string formaFixa(const Digitos &d, bool negativo, int decimais, char separador)
{
    std::string texto = negativo ? "-" : "";
    const int x = d.expoente;
    if (x <= 0) {
        texto += '0';
    } else {
        std::string inteiros = d.digitos.substr(0, static_cast<std::size_t>(x));
        inteiros.resize(static_cast<std::size_t>(x), '0');
        texto += inteiros;
    }
    if (decimais > 0) {
        std::string fracao(static_cast<std::size_t>(std::max(-x, 0)), '0');
        if (static_cast<int>(d.digitos.size()) > std::max(x, 0))
            fracao += d.digitos.substr(static_cast<std::size_t>(std::max(x, 0)));
        fracao.resize(static_cast<std::size_t>(decimais), '0');
        texto += separador + fracao;
    }
    return texto;
}

std::string formaCientifica(const Digitos &d, bool negativo, char separador)
{
    std::string texto = negativo ? "-" : "";
    texto += d.digitos[0];
    if (d.digitos.size() > 1)
        texto += separador + d.digitos.substr(1);
    return texto + "E" + std::to_string(d.expoente - 1);
}

} // namespace

std::optional<char32_t> filtroTecla(char32_t tecla)
{
    const bool aceita = tecla == 8 || tecla == ',' || tecla == '-' || tecla == '.'
                        || (tecla >= '0' && tecla <= '9');
    if (aceita)
        return tecla;
    return std::nullopt;
}

long double converteTexto(const std::string &texto, char separador)
{
    const std::optional<NumeroLido> numero = Leitor(texto, separador).le();
    if (!numero)
        throw EConvertError(texto);
    const std::optional<long double> valor = valorDecimal(*numero);
    if (!valor)
        throw EConvertError(texto);
    return numero->negativo ? -*valor : *valor;
}

LeituraCampo leCampo(const std::string &texto, char separador)
{
    if (texto.empty())
        return {LeituraCampo::Tipo::Vazio, 0};
    if (texto == "-")
        return {LeituraCampo::Tipo::Menos, 0};
    return {LeituraCampo::Tipo::Numero, converteTexto(texto, separador)};
}

std::string formataFixo(long double valor, int precisao, int decimais, char separador)
{
    if (std::isnan(valor))
        return "NAN";
    if (std::isinf(valor))
        return valor < 0 ? "-INF" : "INF";
    Digitos d;
    if (valor != 0) {
        d = dezoitoDigitos(valor);
        const int significativos = d.expoente + decimais;
        if (significativos < 0) {
            d.digitos.clear();
        } else if (significativos == 0) {
            d.digitos = d.digitos[0] >= '5' ? "1" : "";
            ++d.expoente;
        } else {
            arredondaDigitos(d, std::min(precisao, significativos));
        }
        while (!d.digitos.empty() && d.digitos.back() == '0')
            d.digitos.pop_back();
    }
    if (d.digitos.empty())
        return formaFixa(Digitos{}, false, decimais, separador);
    const bool negativo = valor < 0;
    if (d.expoente > precisao)
        return formaCientifica(d, negativo, separador);
    return formaFixa(d, negativo, decimais, separador);
}

std::string formataInteiro(long long valor)
{
    return std::to_string(valor);
}

char separadorDecimal(const std::string &pontoDecimalDoLocale)
{
    if (pontoDecimalDoLocale.size() == 1 && static_cast<unsigned char>(pontoDecimalDoLocale[0]) < 0x80)
        return pontoDecimalDoLocale[0];
    return '.';
}
