#include "model/acompanhamento/endereco_do_daemon.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

const char *const FormaDoEndereco = "o endereço deve ser HOST ou HOST:PORTA, a porta de 1 a 65535";

bool hostAceitavel(std::string_view host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '_';
    });
}

} // namespace

std::variant<EnderecoDoDaemon, std::string> leEnderecoDoDaemon(std::string_view texto, int portaPadrao)
{
    std::string_view host = texto;
    std::string_view porta;
    if (!texto.empty() && texto.front() == '[') {
        const std::size_t fecha = texto.find(']');
        if (fecha == std::string_view::npos)
            return std::string(FormaDoEndereco);
        host = texto.substr(1, fecha - 1);
        const std::string_view resto = texto.substr(fecha + 1);
        if (!resto.empty() && resto.front() != ':')
            return std::string(FormaDoEndereco);
        if (!resto.empty())
            porta = resto.substr(1);
    } else if (const std::size_t doisPontos = texto.rfind(':');
               doisPontos != std::string_view::npos && texto.find(':') == doisPontos) {
        host = texto.substr(0, doisPontos);
        porta = texto.substr(doisPontos + 1);
    }
    if (!hostAceitavel(host))
        return std::string(FormaDoEndereco);
    EnderecoDoDaemon endereco{std::string(host), portaPadrao};
    if (porta.data() != nullptr) {
        const auto [fim, erro] = std::from_chars(porta.data(), porta.data() + porta.size(), endereco.porta);
        if (porta.empty() || erro != std::errc() || fim != porta.data() + porta.size() || endereco.porta < 1
            || endereco.porta > 65535)
            return std::string(FormaDoEndereco);
    }
    return endereco;
}

std::string textoDoEndereco(const EnderecoDoDaemon &endereco)
{
    const bool ipv6 = endereco.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + endereco.host + "]" : endereco.host) + ":" + std::to_string(endereco.porta);
}
