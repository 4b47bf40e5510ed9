#include "model/enlace/dados_enlace.h"

const std::array<CampoDoEstado, 24> CamposDoEstado = {{
    {"apogeu", &TDadosEnlace::apogeu},
    {"perigeu", &TDadosEnlace::perigeu},
    {"ganhoAntenaSat", &TDadosEnlace::ganhoAntenaSat},
    {"frequencia", &TDadosEnlace::frequencia},
    {"potenciaPA", &TDadosEnlace::potenciaPA},
    {"eirp", &TDadosEnlace::eirp},
    {"distanciaMax", &TDadosEnlace::distanciaMax},
    {"distanciaMin", &TDadosEnlace::distanciaMin},
    {"atenuacaoPior", &TDadosEnlace::atenuacaoPior},
    {"atenuacaoMelhor", &TDadosEnlace::atenuacaoMelhor},
    {"raioCoberturaMelhor", &TDadosEnlace::raioCoberturaMelhor},
    {"raioCoberturaPior", &TDadosEnlace::raioCoberturaPior},
    {"sinalPior", &TDadosEnlace::sinalPior},
    {"sinalMelhor", &TDadosEnlace::sinalMelhor},
    {"ganhoAntena", &TDadosEnlace::ganhoAntena},
    {"perdaCabo", &TDadosEnlace::perdaCabo},
    {"perdaConectores", &TDadosEnlace::perdaConectores},
    {"perdaAdicional", &TDadosEnlace::perdaAdicional},
    {"potenciaMelhorW", &TDadosEnlace::potenciaMelhorW},
    {"potenciaPiorW", &TDadosEnlace::potenciaPiorW},
    {"tensaoMelhor", &TDadosEnlace::tensaoMelhor},
    {"tensaoPior", &TDadosEnlace::tensaoPior},
    {"perdaAcoplamento", &TDadosEnlace::perdaAcoplamento},
    {"novaEirp", &TDadosEnlace::novaEirp},
}};

const std::array<SatelitePreset, NumeroDeSatelites> Satelites = {{
    {"VO-52 Hamsat", 650, 600, 145.9f, 1, 27},
    {"AO-7 modo B (U/V)", 1460, 1440, 145.95f, 2, 33},
    {"FO-29", 1320, 800, 435.85f, 1, 27},
    {"AO-51", 818, 696, 435.3f, 1, 32},
    {"SO-50", 705, 610, 436.795f, 0.25f, 24},
    {"ARISS", 360, 340, 145.8f, 1, 36},
    {"OUTRO...", 35000, 3000, 145.9f, 1, 36},
    {"Na LUA !", 406700, 356400, 146, 1000, 60},
    {"EME", 406700, 356400, 146, 1000, 60},
}};

void aplicaSatelite(TDadosEnlace &dados, std::int32_t indice)
{
    if (indice < 0 || indice >= NumeroDeSatelites)
        return;
    const SatelitePreset &preset = Satelites[static_cast<std::size_t>(indice)];
    dados.apogeu = preset.apogeu;
    dados.perigeu = preset.perigeu;
    dados.frequencia = preset.frequencia;
    dados.potenciaPA = preset.potenciaPA;
    dados.eirp = preset.eirp;
    if (indice == IndiceEME)
        dados.ganhoAntenaSat = GanhoAntenaSatEME;
}

void valoresIniciais(TDadosEnlace &dados)
{
    dados.perdaCabo = 0;
    dados.perdaConectores = 0;
    dados.perdaAdicional = 3;
    dados.ganhoAntena = 0;
}
