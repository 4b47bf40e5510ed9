#include "model/acompanhamento/apontamento.h"

#include <algorithm>
#include <cmath>

double diferencaDeAzimute(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

ApontamentoDoRotor::ApontamentoDoRotor(const Passagem &passagem, OpcoesDoRotor opcoes)
    : passagem_(passagem), opcoes_(opcoes),
      virado_(opcoes.alemDoZenite && !passagem.sempreVisivel && passagem.tca.elevacao >= ElevacaoDaVirada)
{
}

PosicaoDoRotor ApontamentoDoRotor::doLadoCerto(double azimute, double elevacao) const
{
    const double acimaDoHorizonte = std::max(0.0, elevacao);
    // Turned over as a whole the pass would swing just as much: only the
    // half past the zenith, where the satellite's azimuth is more than a
    // quarter turn from AOS's, is reached from the far side.
    if (!virado_ || diferencaDeAzimute(azimute, passagem_.aos.azimute) <= 90)
        return {azimute, acimaDoHorizonte};
    return {std::fmod(azimute + 180, 360.0), 180 - acimaDoHorizonte};
}

PosicaoDoRotor ApontamentoDoRotor::alvo(Instante instante, const Visada &visada) const
{
    if (instante < passagem_.aos.instante)
        return doLadoCerto(passagem_.aos.azimute, 0);
    if (instante > passagem_.los.instante)
        return doLadoCerto(passagem_.los.azimute, 0);
    return doLadoCerto(visada.azimute, visada.elevacao);
}

std::optional<PosicaoDoRotor> ApontamentoDoRotor::aEnviar(Instante instante, const Visada &visada)
{
    const PosicaoDoRotor a = alvo(instante, visada);
    if (ultima_ && diferencaDeAzimute(a.azimute, ultima_->azimute) <= opcoes_.limiar
        && std::fabs(a.elevacao - ultima_->elevacao) <= opcoes_.limiar)
        return std::nullopt;
    ultima_ = a;
    return a;
}
