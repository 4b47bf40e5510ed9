#include "model/passagens/orcamento_passagem.h"

#include "model/numeros/extendido.h"

#include <array>
#include <charconv>
#include <cmath>
#include <tuple>

namespace {

constexpr long double VelocidadeDaLuz = 299792.458L; // km/s
constexpr long double HertzPorMegahertz = 1E6L;

} // namespace

long double hertzDoDigitado(float megahertz)
{
    std::array<char, 64> texto{};
    const auto escrito = std::to_chars(texto.data(), texto.data() + texto.size(), megahertz);
    long double lido = 0;
    std::from_chars(texto.data(), escrito.ptr, lido);
    return std::round(lido * HertzPorMegahertz);
}

long double dopplerDaTaxa(long double hertz, double taxaDistancia)
{
    return -hertz * static_cast<long double>(taxaDistancia) / VelocidadeDaLuz;
}

OrcamentoDaPassagem::OrcamentoDaPassagem(const TDadosEnlace &dados, const Receptor &receptor, EscalaS escala,
                                         std::optional<long double> hertz)
    : dados_(dados), escala_(escala),
      ruido_(ruidoNaEntrada(receptor, static_cast<long double>(dados.perdaCabo) + dados.perdaConectores)),
      densidadeDeRuido_(densidadeDeRuido(ruido_.temperaturaSistema)),
      hertz_(hertz.value_or(hertzDoDigitado(dados.frequencia)))
{
}

// Path loss and signal as the main window stores them, at the range rounded
// to single as it stores the range.
float OrcamentoDaPassagem::sinal(double distancia, float &atenuacao) const
{
    atenuacao = extendido::guarda(atenuacaoDoPercurso(dados_.frequencia, static_cast<float>(distancia), false));
    return extendido::guarda(sinalRecebido(dados_, atenuacao));
}

long double OrcamentoDaPassagem::cn0(double distancia) const
{
    float atenuacao = 0;
    return sinal(distancia, atenuacao) - densidadeDeRuido_;
}

// What sinal reads of dados_, and the noise density.
bool OrcamentoDaPassagem::mesmoCn0(const OrcamentoDaPassagem &outro) const
{
    const auto termos = [](const OrcamentoDaPassagem &o) {
        const TDadosEnlace &d = o.dados_;
        return std::tuple(d.frequencia, d.eirp, d.perdaCabo, d.perdaConectores, d.perdaAdicional, d.ganhoAntena,
                          o.densidadeDeRuido_);
    };
    return termos(*this) == termos(outro);
}

PontoDoOrcamento OrcamentoDaPassagem::ponto(Instante instante, const Visada &visada) const
{
    PontoDoOrcamento p;
    p.instante = instante;
    p.visada = visada;
    p.sinal = sinal(visada.distancia, p.atenuacao);
    const float milivolts = extendido::guarda(tensaoEmMilivolts(extendido::guarda(potenciaEmWatts(p.sinal))));
    p.microvolts = milivolts * 1000.0L;
    p.sMeter = leituraS(p.sinal, escala_);
    p.relacaoSinalRuido = p.sinal - ruido_.ruido;
    p.cn0 = p.sinal - densidadeDeRuido_;
    p.doppler = dopplerDaTaxa(hertz_, visada.taxaDistancia);
    p.frequencia = (hertz_ + p.doppler) / HertzPorMegahertz;
    return p;
}

PontoDoOrcamento EnlaceAoLongo::ponto(Instante instante) const
{
    const ResultadoVisada r = observador_.visada(satelite_, instante);
    if (r.erro)
        throw ErroDePropagacao(*r.erro);
    return orcamento_.ponto(instante, r.visada);
}
