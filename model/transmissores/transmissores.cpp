#include "model/transmissores/transmissores.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/elementos/forma_do_arquivo.h"
#include "model/formatos/json.h"
#include "model/formatos/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

// Why one record is refused, caught where its position is known.
struct RegistroRuim {
    std::string motivo;
};

std::string entreAspas(std::string_view chave)
{
    return "\"" + std::string(chave) + "\"";
}

// More digits than any frequency in Hz or catalogue number has, and few
// enough that the value fits in 64 bits.
constexpr std::size_t AlgarismosDeUmInteiro = 18;

// A JSON number without its sign as its significant digits times a power of
// ten: "4.3680e8" is 4368 and 5.
struct Decimal {
    std::string algarismos; // no zero at either end; empty for zero
    long long expoente;
};

// None for an exponent beyond ±2147483647, which no integer of 18 digits has.
std::optional<Decimal> decimal(std::string_view numero)
{
    const std::size_t fimDaMantissa = std::min(numero.find_first_of("eE"), numero.size());
    const std::string_view mantissa = numero.substr(0, fimDaMantissa);
    const std::size_t ponto = std::min(mantissa.find('.'), mantissa.size());
    Decimal lido{std::string(mantissa.substr(0, ponto)), 0};
    if (ponto < mantissa.size()) {
        lido.algarismos += mantissa.substr(ponto + 1);
        lido.expoente = -static_cast<long long>(mantissa.size() - ponto - 1);
    }
    if (fimDaMantissa < numero.size()) {
        std::string_view potencia = numero.substr(fimDaMantissa + 1);
        if (potencia.front() == '+')
            potencia.remove_prefix(1);
        int expoente = 0;
        if (std::from_chars(potencia.data(), potencia.data() + potencia.size(), expoente).ec != std::errc())
            return std::nullopt;
        lido.expoente += expoente;
    }
    lido.algarismos.erase(0, std::min(lido.algarismos.find_first_not_of('0'), lido.algarismos.size()));
    for (; !lido.algarismos.empty() && lido.algarismos.back() == '0'; ++lido.expoente)
        lido.algarismos.pop_back();
    return lido;
}

// The whole number a JSON number is, however it is written ("145900000",
// "1.459e8"), exactly; none for a fraction or more than 18 digits.
std::optional<std::int64_t> inteiroExato(std::string_view numero)
{
    const bool negativo = numero.front() == '-';
    const std::optional<Decimal> lido = decimal(negativo ? numero.substr(1) : numero);
    if (lido && lido->algarismos.empty())
        return 0;
    if (!lido || lido->expoente < 0
        || lido->algarismos.size() + static_cast<std::size_t>(lido->expoente) > AlgarismosDeUmInteiro)
        return std::nullopt;
    std::int64_t valor = 0;
    for (const char algarismo : lido->algarismos)
        valor = valor * 10 + (algarismo - '0');
    for (long long i = 0; i < lido->expoente; ++i)
        valor *= 10;
    return negativo ? -valor : valor;
}

// How a text of SatNOGS is read into one of our values.
template <typename Valor>
struct NomeDe {
    std::string_view escrito;
    Valor valor;
};

constexpr NomeDe<TipoDeTransmissor> NomesDosTipos[] = {
    {"Transmitter", TipoDeTransmissor::Transmissor},
    {"Transceiver", TipoDeTransmissor::Transceptor},
    {"Transponder", TipoDeTransmissor::Transponder},
};

constexpr NomeDe<SituacaoDoTransmissor> NomesDasSituacoes[] = {
    {"active", SituacaoDoTransmissor::Ativo},
    {"inactive", SituacaoDoTransmissor::Inativo},
    {"invalid", SituacaoDoTransmissor::Invalido},
};

// The largest catalogue number an OMM's NORAD_CAT_ID can hold (9 digits).
constexpr std::int64_t MaiorCatalogo = 999999999;

// The keys of one record, read in the order SatNOGS writes them so that the
// first broken one is the one named.
class LeitorDoRegistro {
public:
    explicit LeitorDoRegistro(const ValorJson &registro) : registro_(registro) {}

    // The transmitter, or none without a downlink or a catalogue number.
    // Throws RegistroRuim.
    std::optional<Transmissor> transmissor() const
    {
        if (registro_.tipo != ValorJson::Tipo::Objeto)
            throw RegistroRuim{"não é um objeto"};
        Transmissor lido;
        lido.uuid = texto("uuid");
        lido.descricao = texto("description");
        lido.vivo = logico("alive");
        lido.tipo = umDos("type", NomesDosTipos);
        std::tie(lido.subidaBaixa, lido.subidaAlta) = faixa("uplink_low", "uplink_high");
        const auto [descidaBaixa, descidaAlta] = faixa("downlink_low", "downlink_high");
        lido.modo = textoOuNulo("mode");
        lido.invertido = logico("invert");
        lido.baud = baud();
        const std::optional<long> catalogo = this->catalogo();
        lido.situacao = umDos("status", NomesDasSituacoes);
        lido.servico = texto("service");
        if (!descidaBaixa || !catalogo)
            return std::nullopt;
        lido.descidaBaixa = *descidaBaixa;
        lido.descidaAlta = descidaAlta;
        lido.catalogo = *catalogo;
        return lido;
    }

private:
    using Faixa = std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>;

    [[noreturn]] static void falha(std::string_view chave, const std::string &problema)
    {
        throw RegistroRuim{entreAspas(chave) + " " + problema};
    }

    const ValorJson &valor(std::string_view chave) const
    {
        for (const auto &[nome, valor] : registro_.membros) {
            if (nome == chave)
                return valor;
        }
        throw RegistroRuim{"falta " + entreAspas(chave)};
    }

    bool nulo(std::string_view chave) const { return valor(chave).tipo == ValorJson::Tipo::Nulo; }

    std::string texto(std::string_view chave) const
    {
        const ValorJson &lido = valor(chave);
        if (lido.tipo != ValorJson::Tipo::Texto)
            falha(chave, "não é um texto");
        return lido.texto;
    }

    std::string textoOuNulo(std::string_view chave) const { return nulo(chave) ? std::string() : texto(chave); }

    bool logico(std::string_view chave) const
    {
        const ValorJson &lido = valor(chave);
        if (lido.tipo != ValorJson::Tipo::Logico)
            falha(chave, "não é verdadeiro nem falso");
        return lido.texto == "true";
    }

    template <typename Valor, std::size_t N>
    Valor umDos(std::string_view chave, const NomeDe<Valor> (&nomes)[N]) const
    {
        const std::string escrito = texto(chave);
        std::string aceitos;
        for (std::size_t i = 0; i < N; ++i) {
            if (nomes[i].escrito == escrito)
                return nomes[i].valor;
            aceitos += (i == 0 ? "" : i + 1 == N ? " ou " : ", ") + std::string(nomes[i].escrito);
        }
        falha(chave, "é " + entreAspas(escrito) + "; só " + aceitos + " servem");
    }

    // A whole number written as a JSON number, or none for null.
    std::optional<std::int64_t> inteiro(std::string_view chave, const std::string &problema) const
    {
        const ValorJson &lido = valor(chave);
        if (lido.tipo == ValorJson::Tipo::Nulo)
            return std::nullopt;
        const std::optional<std::int64_t> inteiro =
            lido.tipo == ValorJson::Tipo::Numero ? inteiroExato(lido.texto) : std::nullopt;
        if (!inteiro)
            falha(chave, problema);
        return inteiro;
    }

    std::optional<std::int64_t> hertz(std::string_view chave) const
    {
        const std::optional<std::int64_t> lido = inteiro(chave, "não é um número inteiro de Hz");
        if (lido && *lido <= 0)
            falha(chave, "não é maior que zero");
        return lido;
    }

    // A frequency or a passband: its high end only above its low end.
    Faixa faixa(std::string_view baixa, std::string_view alta) const
    {
        const std::optional<std::int64_t> inicio = hertz(baixa);
        std::optional<std::int64_t> fim = hertz(alta);
        if (fim && !inicio)
            falha(alta, "vem sem " + entreAspas(baixa));
        if (fim && *fim < *inicio)
            falha(alta, "fica abaixo de " + entreAspas(baixa));
        if (fim == inicio)
            fim.reset();
        return {inicio, fim};
    }

    std::optional<double> baud() const
    {
        const ValorJson &lido = valor("baud");
        if (lido.tipo == ValorJson::Tipo::Nulo)
            return std::nullopt;
        double taxa = -1;
        if (lido.tipo == ValorJson::Tipo::Numero)
            std::from_chars(lido.texto.data(), lido.texto.data() + lido.texto.size(), taxa);
        if (!std::isfinite(taxa) || taxa < 0)
            falha("baud", "não é um número maior ou igual a zero");
        return taxa > 0 ? std::optional<double>(taxa) : std::nullopt;
    }

    std::optional<long> catalogo() const
    {
        const std::string problema = "não é um número de catálogo de 1 a " + std::to_string(MaiorCatalogo);
        const std::optional<std::int64_t> lido = inteiro("norad_cat_id", problema);
        if (lido && (*lido < 1 || *lido > MaiorCatalogo))
            falha("norad_cat_id", problema);
        return lido ? std::optional<long>(static_cast<long>(*lido)) : std::nullopt;
    }

    const ValorJson &registro_;
};

void leRegistro(const ValorJson &registro, std::size_t posicao, TransmissoresLidos &lidos)
{
    try {
        if (std::optional<Transmissor> transmissor = LeitorDoRegistro(registro).transmissor())
            lidos.transmissores.push_back(std::move(*transmissor));
        else
            ++lidos.ignorados;
    } catch (const RegistroRuim &ruim) {
        lidos.recusas.push_back("registro " + std::to_string(posicao) + ": " + ruim.motivo);
    }
}

// The array of records `texto` holds. Throws ErroTransmissores.
ValorJson registrosDoArquivo(std::string_view texto)
{
    if (texto.size() > TamanhoMaximoDosConjuntos)
        throw ErroTransmissores("o arquivo passa de " + std::to_string(TamanhoMaximoDosConjuntos / (1024 * 1024))
                                + " MB, mais do que um arquivo de transmissores pode ter");
    if (formaDoArquivo(texto) == FormaDoArquivo::Html)
        throw ErroTransmissores("o arquivo é uma página HTML, não uma lista de transmissores");
    ValorJson documento;
    try {
        documento = leJson(semMarcaDeOrdem(texto));
    } catch (const ErroJson &erro) {
        throw ErroTransmissores(erro.what());
    }
    if (documento.tipo != ValorJson::Tipo::Lista)
        throw ErroTransmissores("o arquivo não é uma lista JSON de transmissores");
    if (documento.itens.empty())
        throw ErroTransmissores("o arquivo não traz nenhum transmissor");
    return documento;
}

} // namespace

long double Transmissor::centroDaDescida() const
{
    const auto baixa = static_cast<long double>(descidaBaixa);
    return descidaAlta ? (baixa + static_cast<long double>(*descidaAlta)) / 2 : baixa;
}

TransmissoresLidos leTransmissores(std::string_view texto)
{
    const ValorJson registros = registrosDoArquivo(texto);
    TransmissoresLidos lidos;
    for (std::size_t i = 0; i < registros.itens.size(); ++i)
        leRegistro(registros.itens[i], i + 1, lidos);
    if (lidos.transmissores.empty() && lidos.recusas.empty())
        throw ErroTransmissores("o arquivo não traz nenhum transmissor com descida e número de catálogo");
    return lidos;
}

std::vector<Transmissor> transmissoresDo(const std::vector<Transmissor> &transmissores, long catalogo)
{
    std::vector<Transmissor> doSatelite;
    std::copy_if(transmissores.begin(), transmissores.end(), std::back_inserter(doSatelite),
                 [catalogo](const Transmissor &transmissor) { return transmissor.catalogo == catalogo; });
    std::stable_partition(doSatelite.begin(), doSatelite.end(),
                          [](const Transmissor &transmissor) { return transmissor.ativo(); });
    return doSatelite;
}

bool ehListaDeTransmissores(std::string_view texto)
{
    texto = semMarcaDeOrdem(texto);
    const std::size_t abre = texto.find_first_not_of(" \t\r\n");
    if (abre == std::string_view::npos || texto[abre] != '[')
        return false;
    const std::size_t registro = texto.find_first_not_of(" \t\r\n", abre + 1);
    if (registro == std::string_view::npos || texto[registro] != '{')
        return false;
    // A transmitter's record holds no object within it: its first "}" ends it.
    const std::string_view primeiro = texto.substr(registro, texto.find('}', registro) - registro);
    return primeiro.find("\"uuid\"") != std::string_view::npos
        && primeiro.find("\"downlink_low\"") != std::string_view::npos;
}

std::optional<std::string> recusaDosTransmissores(const TransmissoresLidos &lidos)
{
    if (!lidos.transmissores.empty())
        return std::nullopt;
    if (lidos.recusas.empty())
        return "o arquivo não traz nenhum transmissor";
    return "nenhum transmissor do arquivo se lê (" + lidos.recusas.front() + ")";
}
