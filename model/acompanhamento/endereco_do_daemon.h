#pragma once

#include <string>
#include <string_view>
#include <variant>

// Where a Hamlib daemon listens: "host:porta", a host alone (the daemon's
// usual port), or an IPv6 address in brackets ("[::1]:4532").

struct EnderecoDoDaemon {
    std::string host;
    int porta = 0;
};

// The ports rigctld and rotctld listen on unless told otherwise.
inline constexpr int PortaDoRigctld = 4532;
inline constexpr int PortaDoRotctld = 4533;

// `texto` read as an address, the port `portaPadrao` when it names none;
// else the Portuguese message that refuses it.
std::variant<EnderecoDoDaemon, std::string> leEnderecoDoDaemon(std::string_view texto, int portaPadrao);

// "localhost:4532", "[::1]:4532": as leEnderecoDoDaemon reads it back.
std::string textoDoEndereco(const EnderecoDoDaemon &endereco);
