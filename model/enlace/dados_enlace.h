#pragma once

#include <array>
#include <cstdint>

// The Earth radius used by every formula, km.
constexpr float RaioTerra = 6370.0f;

// The one record of every quantity of the program: inputs, intermediate
// values and results, each a single in a fixed unit. Fields in their
// declared order; all zero before the start-up values are set.
struct TDadosEnlace {
    float apogeu = 0;              // km above the surface
    float perigeu = 0;             // km above the surface
    float ganhoAntenaSat = 0;      // dBi, satellite antenna
    float frequencia = 0;          // MHz, mean downlink frequency
    float potenciaPA = 0;          // W, satellite PA output
    float eirp = 0;                // dBm, used by the link budget
    float distanciaMax = 0;        // km, apogee on the horizon
    float distanciaMin = 0;        // km, perigee at the zenith
    float atenuacaoPior = 0;       // dB
    float atenuacaoMelhor = 0;     // dB
    float raioCoberturaMelhor = 0; // km over the curved surface
    float raioCoberturaPior = 0;   // km over the curved surface
    float sinalPior = 0;           // dBm at the receiver
    float sinalMelhor = 0;         // dBm at the receiver
    float ganhoAntena = 0;         // dBi, ground station antenna
    float perdaCabo = 0;           // dB
    float perdaConectores = 0;     // dB
    float perdaAdicional = 0;      // dB (polarisation, pointing and others)
    float potenciaMelhorW = 0;     // W at the receiver
    float potenciaPiorW = 0;       // W at the receiver
    float tensaoMelhor = 0;        // mV across 50 ohms
    float tensaoPior = 0;          // mV across 50 ohms
    float perdaAcoplamento = 0;    // dB between the satellite PA and antenna
    float novaEirp = 0;            // dBm, recomputed by the EIRP dialog
    std::uint8_t alternaPior = 0;  // flicker phase of the worst-condition meter
    std::uint8_t alternaMelhor = 0;
    std::uint8_t orbitaVisivel = 0; // the orbit window is shown and not closed since
};

// Each single-precision field of the state with its name, in declared order,
// for whoever lists the whole state.
struct CampoDoEstado {
    const char *nome;
    float TDadosEnlace::*campo;
};
extern const std::array<CampoDoEstado, 24> CamposDoEstado;

// One entry of the satellite list.
struct SatelitePreset {
    const char *nome;
    float apogeu;
    float perigeu;
    float frequencia;
    float potenciaPA;
    float eirp;
};

constexpr int NumeroDeSatelites = 9;
// The list entry whose path loss is the moon bounce, and the only preset that
// also sets the satellite antenna gain.
constexpr int IndiceEME = 8;
constexpr float GanhoAntenaSatEME = 30.0f;

extern const std::array<SatelitePreset, NumeroDeSatelites> Satelites;

// Loads preset `indice` (0 to 8) into the record; any other index, such as -1
// for a list with no selected entry, changes nothing. Recomputes nothing.
void aplicaSatelite(TDadosEnlace &dados, std::int32_t indice);

// The ground-station values set once at start-up, before the first preset.
void valoresIniciais(TDadosEnlace &dados);
