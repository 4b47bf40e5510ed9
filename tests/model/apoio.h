#pragma once

#include "model/enlace/dados_enlace.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Shared by the model's test tables.
namespace apoio {

// A test name from the input a row tries, so that a failing row names its
// case; characters a test name cannot hold are spelt out.
inline std::string nomeDoCaso(const std::string &entrada)
{
    if (entrada.empty())
        return "vazio";
    std::string nome;
    for (const char c : entrada) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            nome += c;
        else if (c == ' ')
            nome += "_";
        else if (c == '-')
            nome += "menos";
        else if (c == '+')
            nome += "mais";
        else if (c == ',')
            nome += "virgula";
        else if (c == '.')
            nome += "ponto";
        else if (c == '\t')
            nome += "tab";
        else if (c == '!')
            nome += "exclamacao";
        else if (c == ')')
            nome += "parentese";
        else if (c == '\'')
            nome += "aspa";
        else if (c == '/')
            nome += "barra";
        else
            nome += "x";
    }
    return nome;
}

// The record as the main window leaves it after start-up, before its first
// calculation: the ground-station values and the first preset.
inline TDadosEnlace estadoInicial()
{
    TDadosEnlace dados;
    valoresIniciais(dados);
    aplicaSatelite(dados, 0);
    return dados;
}

// ARISS on 145.8 MHz (preset 5) from the start-up station, sending
// `eirp` dBW: the link of the copy and calendar tables.
inline TDadosEnlace enlaceComEirp(float eirp)
{
    TDadosEnlace dados;
    valoresIniciais(dados);
    aplicaSatelite(dados, 5);
    dados.eirp = eirp;
    return dados;
}

// The system's time zone set to `tz` while it lives, as TZ sets it for the
// local clock, and given back after.
class FusoHorario {
public:
    explicit FusoHorario(const char *tz)
    {
        if (const char *atual = std::getenv("TZ"))
            anterior_ = atual;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~FusoHorario()
    {
        if (anterior_)
            setenv("TZ", anterior_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FusoHorario(const FusoHorario &) = delete;
    FusoHorario &operator=(const FusoHorario &) = delete;

private:
    std::optional<std::string> anterior_;
};

} // namespace apoio
