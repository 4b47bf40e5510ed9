#include "model/perfil/perfil.h"

#include "model/numeros/extendido.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr long double R = RaioTerra;
constexpr long double Mu = 398600.4418L;             // km^3/s^2, the Earth's
constexpr long double VelocidadeDaLuz = 299792.458L; // km/s
constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr int IndiceLua = 7;

long double radianos(long double graus)
{
    return graus * (Pi / 180);
}

// Orbital speed in km/s at `altura` on the ellipse of the two heights.
long double velocidadeOrbital(long double altura, long double apogeu, long double perigeu)
{
    const long double semiEixoMaior = R + (apogeu + perigeu) / 2;
    return extendido::sqrt(Mu * (extendido::divide(2, R + altura) - extendido::divide(1, semiEixoMaior)));
}

} // namespace

// The library reduces an argument above pi/4 the long way, 650 to 1,400
// instructions a call against about 200 below it; above 45 degrees the sine
// is the cosine of the complement, which is exact in degrees. The cosine is
// the sine of the complement, so the pass ends at exactly 0 Hz overhead and
// at exactly the horizon's distance.
long double senoEmGraus(long double graus)
{
    return graus <= 45 ? sinl(radianos(graus)) : cosl(radianos(90 - graus));
}

long double cossenoEmGraus(long double graus)
{
    return senoEmGraus(90 - graus);
}

long double distanciaInclinada(long double altura, long double elevacao)
{
    // (R+h)^2 - (R cos e)^2 expanded: no cancellation, and at 0 the very
    // sum the main window takes the horizon distance from.
    const long double projecao = R * senoEmGraus(elevacao);
    return extendido::sqrt(altura * altura + 2 * R * altura + projecao * projecao) - projecao;
}

long double desvioDoppler(long double frequencia, long double altura, long double elevacao, long double apogeu,
                          long double perigeu)
{
    const long double velocidade = velocidadeOrbital(altura, apogeu, perigeu);
    const long double taxaDeDistancia = extendido::divide(velocidade * R * cossenoEmGraus(elevacao), R + altura);
    return std::fabs(frequencia * 1E6L * taxaDeDistancia / VelocidadeDaLuz);
}

bool semDoppler(int indiceLista)
{
    return indiceLista == IndiceLua || indiceLista == IndiceEME;
}

std::vector<long double> elevacoesDoPerfil(long double passo)
{
    // Beyond 1 to 90 (or not a number) a step would give no table or no end.
    if (!(passo >= 1 && passo <= 90))
        throw std::invalid_argument("passo de elevação fora de 1 a 90");
    std::vector<long double> elevacoes;
    for (int i = 0; i * passo < 90; ++i)
        elevacoes.push_back(i * passo);
    elevacoes.push_back(90);
    return elevacoes;
}

PerfilPorElevacao::PerfilPorElevacao(const TDadosEnlace &dados, int indiceLista, std::optional<long double> ruido)
    : dados_(dados), indiceLista_(indiceLista), ruido_(ruido)
{
}

CondicaoNaElevacao PerfilPorElevacao::condicao(long double altura, long double elevacao) const
{
    CondicaoNaElevacao c;
    c.distancia = extendido::guarda(distanciaInclinada(altura, elevacao));
    c.atenuacao =
        extendido::guarda(atenuacaoDoPercurso(dados_.frequencia, c.distancia, usaReflexaoLunar(indiceLista_)));
    c.sinal = extendido::guarda(sinalRecebido(dados_, c.atenuacao));
    const float milivolts = extendido::guarda(tensaoEmMilivolts(extendido::guarda(potenciaEmWatts(c.sinal))));
    c.microvolts = milivolts * 1000.0L;
    if (ruido_)
        c.relacaoSinalRuido = c.sinal - *ruido_;
    if (!semDoppler(indiceLista_))
        c.doppler = desvioDoppler(dados_.frequencia, altura, elevacao, dados_.apogeu, dados_.perigeu);
    return c;
}

LinhaDoPerfil PerfilPorElevacao::linha(long double elevacao) const
{
    return {elevacao, condicao(dados_.apogeu, elevacao), condicao(dados_.perigeu, elevacao)};
}
