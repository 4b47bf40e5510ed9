/*
 * Turns the options already split by name into the request of a --follow run. pedeAcompanhamento
 * decides whether the follower is wanted and refuses its options when it is not.
 * montaPedidoDeAcompanhamento then checks the combinations, reads the follower's values through
 * small helpers and hands the same options to montaPedidoDasPassagens for the file, the station
 * and the radio. No state is kept between calls: a bad combination leaves as ErroDeUso, a bad
 * value as ErroDeValor naming its option.
 */
#include "cli/pedido_acompanhamento.h"

#include "model/acompanhamento/acompanhamento.h"
#include "model/numeros/leitura_campo.h"

#include <charconv>

namespace {

// The options that mean nothing without --follow.
const char *const OpcoesSoDoAcompanhamento[] = {
    OpcaoRig, OpcaoRotor, OpcaoSatelite, OpcaoCiclo, OpcaoPassoDoRotor, OpcaoAlemDoZenite, OpcaoVelocidade,
};

// The refusal in velocidadePedida spells out 1000 as text, so the two must change together.
constexpr int VelocidadeMaxima = 1000;

[[noreturn]] void recusa(const char *opcao, const std::string &mensagem)
{
    throw ErroDeValor(std::string("--") + opcao + ": " + mensagem);
}

// Null when the option was not given; otherwise it points into `opcoes` and lasts only as long as
// that map's entry.
const std::string *valorDe(const OpcoesDadas &opcoes, const char *nome)
{
    const auto opcao = opcoes.find(nome);
    return opcao == opcoes.end() ? nullptr : &opcao->second;
}

std::optional<EnderecoDoDaemon> enderecoPedido(const OpcoesDadas &opcoes, const char *nome, int portaPadrao)
{
    const std::string *texto = valorDe(opcoes, nome);
    if (!texto)
        return std::nullopt;
    auto lido = leEnderecoDoDaemon(*texto, portaPadrao);
    if (const std::string *erro = std::get_if<std::string>(&lido))
        recusa(nome, *erro);
    return std::get<EnderecoDoDaemon>(lido);
}

// A number with "." or "," as its decimal mark, or none.
std::optional<long double> numeroDe(const std::string &texto)
{
    // A comma anywhere makes it the decimal mark, so "1,5" is read with ',' and "1.5" with '.'. A
    // failed reading becomes an empty result, which leaves the wording of the refusal to the
    // caller.
    try {
        return leNumero(texto, texto.find(',') != std::string::npos ? ',' : '.', Destino::Estendido);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::chrono::milliseconds cicloPedido(const OpcoesDadas &opcoes)
{
    const std::string *texto = valorDe(opcoes, OpcaoCiclo);
    if (!texto)
        return CicloPadrao;
    // Unreadable text goes in as -1, so it is turned down only as long as leCiclo refuses -1.
    const CicloLido lido = leCiclo(numeroDe(*texto).value_or(-1));
    if (!lido.ciclo)
        recusa(OpcaoCiclo, lido.erro);
    return *lido.ciclo;
}

OpcoesDoRotor opcoesDoRotorPedidas(const OpcoesDadas &opcoes)
{
    OpcoesDoRotor rotor;
    rotor.alemDoZenite = opcoes.count(OpcaoAlemDoZenite) != 0;
    if (const std::string *texto = valorDe(opcoes, OpcaoPassoDoRotor)) {
        const long double graus = numeroDe(*texto).value_or(-1);
        if (const std::optional<std::string> erro = recusaDoLimiarDoRotor(graus))
            recusa(OpcaoPassoDoRotor, *erro);
        rotor.limiar = static_cast<double>(graus);
    }
    return rotor;
}

int velocidadePedida(const OpcoesDadas &opcoes)
{
    const std::string *texto = valorDe(opcoes, OpcaoVelocidade);
    if (!texto)
        return 1;
    if (!opcoes.count(OpcaoInicio))
        throw ErroDeUso("--speed só vale com --start: um ensaio do acompanhamento");
    int velocidade = 0;
    const auto [fim, erro] = std::from_chars(texto->data(), texto->data() + texto->size(), velocidade);
    // from_chars stops at the first character that does not fit, so the end is compared too: "10x"
    // reads as 10 but stops before the x and is refused, as is "2.5".
    if (erro != std::errc() || fim != texto->data() + texto->size() || velocidade < 1 || velocidade > VelocidadeMaxima)
        recusa(OpcaoVelocidade, "a velocidade deve ser um número inteiro de 1 a 1000");
    return velocidade;
}

} // namespace

bool pedeAcompanhamento(const OpcoesDadas &opcoes)
{
    if (opcoes.count(OpcaoAcompanhar))
        return true;
    for (const char *opcao : OpcoesSoDoAcompanhamento)
        if (opcoes.count(opcao))
            throw ErroDeUso(std::string("--") + opcao + " só vale com --follow");
    return false;
}

PedidoDeAcompanhamento montaPedidoDeAcompanhamento(const OpcoesDadas &opcoes, char separadorDoLocale, Instante agora)
{
    if (opcoes.count(OpcaoPassagens))
        throw ErroDeUso("--follow e --passes não vão juntos: --follow acompanha uma passagem só");
    // Past this check valorDe cannot return null for the satellite, which is dereferenced below
    // without a test.
    if (!opcoes.count(OpcaoSatelite))
        throw ErroDeUso("--follow pede --satellite com o nome ou o número de catálogo do satélite");
    if (!opcoes.count(OpcaoRig) && !opcoes.count(OpcaoRotor))
        throw ErroDeUso("--follow pede --rig, --rotator ou os dois");
    PedidoDeAcompanhamento pedido;
    pedido.rig = enderecoPedido(opcoes, OpcaoRig, PortaDoRigctld);
    pedido.rotor = enderecoPedido(opcoes, OpcaoRotor, PortaDoRotctld);
    pedido.satelite = *valorDe(opcoes, OpcaoSatelite);
    pedido.ciclo = cicloPedido(opcoes);
    pedido.opcoesDoRotor = opcoesDoRotorPedidas(opcoes);
    pedido.ensaio = opcoes.count(OpcaoInicio) != 0;
    pedido.velocidade = velocidadePedida(opcoes);
    // Comes last, so a fault in the follower's own options is reported before the element sets are
    // read.
    pedido.passagens = montaPedidoDasPassagens(opcoes, separadorDoLocale, agora);
    return pedido;
}
