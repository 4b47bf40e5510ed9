#include "model/acompanhamento/sintonia.h"

#include "model/passagens/orcamento_passagem.h"

#include <algorithm>
#include <cmath>

FaixaDeSintonia faixaDe(const Transmissor &descida, long double larguraDeBanda)
{
    if (!descida.temFaixaDeDescida())
        return faixaEm(static_cast<long double>(descida.descidaBaixa), larguraDeBanda);
    return {static_cast<long double>(descida.descidaBaixa), static_cast<long double>(*descida.descidaAlta),
            descida.centroDaDescida()};
}

FaixaDeSintonia faixaEm(long double hertz, long double larguraDeBanda)
{
    return {hertz - larguraDeBanda / 2, hertz + larguraDeBanda / 2, hertz};
}

std::optional<SubidaDoTransponder> subidaDe(const Transmissor &descida)
{
    if (descida.tipo != TipoDeTransmissor::Transponder || !descida.temFaixaDeDescida() || !descida.subidaBaixa
        || !descida.subidaAlta)
        return std::nullopt;
    return SubidaDoTransponder{static_cast<long double>(*descida.subidaBaixa),
                               static_cast<long double>(*descida.subidaAlta), descida.invertido};
}

long double naEstacao(long double hertz, double taxaDistancia)
{
    return hertz + dopplerDaTaxa(hertz, taxaDistancia);
}

namespace {

// The satellite frequency heard at `radio` Hz: naEstacao undone.
long double noSatelite(long double radio, double taxaDistancia)
{
    return radio / naEstacao(1, taxaDistancia);
}

std::int64_t emHertzInteiros(long double hertz)
{
    return static_cast<std::int64_t>(std::llround(hertz));
}

} // namespace

SintoniaDoAcompanhamento::SintoniaDoAcompanhamento(FaixaDeSintonia faixa, std::optional<SubidaDoTransponder> subida)
    : faixa_(faixa), subida_(subida), descida_(faixa.centro)
{
}

void SintoniaDoAcompanhamento::leDial(std::int64_t lidoNoRadio)
{
    if (!ultimaDescida_ || std::llabs(lidoNoRadio - *ultimaDescida_) <= ToleranciaDoDial)
        return;
    descida_ = std::clamp(noSatelite(static_cast<long double>(lidoNoRadio), taxaDaUltima_), faixa_.baixa, faixa_.alta);
}

std::optional<long double> SintoniaDoAcompanhamento::subidaNoSatelite() const
{
    if (!subida_)
        return std::nullopt;
    const long double acima = descida_ - faixa_.baixa;
    return subida_->invertida ? subida_->alta - acima : subida_->baixa + acima;
}

FrequenciasDoRadio SintoniaDoAcompanhamento::frequencias(double taxaDistancia)
{
    FrequenciasDoRadio f;
    f.descida = emHertzInteiros(naEstacao(descida_, taxaDistancia));
    // The satellite hears the uplink shifted as the station hears the
    // downlink: sent lower while it approaches.
    if (const std::optional<long double> subida = subidaNoSatelite())
        f.subida = emHertzInteiros(noSatelite(*subida, taxaDistancia));
    ultimaDescida_ = f.descida;
    taxaDaUltima_ = taxaDistancia;
    return f;
}
