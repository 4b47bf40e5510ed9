#include "model/numeros/texto_numerico.h"

#include "model/numeros/erros.h"
#include "model/numeros/texto_numerico_digitos.h"

#include <cmath>
#include <cstdlib>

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

std::optional<long double> valorDecimal(const NumeroLido &numero)
{
    std::string canonico =
        (numero.inteiros.empty() ? "0" : numero.inteiros) + "." + (numero.decimais.empty() ? "0" : numero.decimais);
    if (!numero.expoente.empty())
        canonico += std::string("e") + numero.sinalExpoente + numero.expoente;
    const long double valor = strtold_l(canonico.c_str(), nullptr, digitos::localeC());
    if (std::isinf(valor))
        return std::nullopt;
    return valor;
}

} // namespace

std::optional<char32_t> filtroTecla(char32_t tecla)
{
    const bool aceita = tecla == 8 || tecla == ',' || tecla == '-' || tecla == '.' || (tecla >= '0' && tecla <= '9');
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

char separadorDecimal(const std::string &pontoDecimalDoLocale)
{
    if (pontoDecimalDoLocale.size() == 1 && static_cast<unsigned char>(pontoDecimalDoLocale[0]) < 0x80)
        return pontoDecimalDoLocale[0];
    return '.';
}
