#pragma once

#include "model/orbita/referenciais.h"
#include "model/orbita/tempo.h"
#include "model/passagens/busca_de_passagens.h"

#include <optional>

// Where the antenna rotator is sent while a pass is followed: waiting at
// the AOS azimuth on the horizon before AOS, on the satellite during the
// pass, staying at LOS after it; a new position only once the satellite
// moved far enough from the last one sent, so the rotator is not worn by
// small steps. A pass through the zenith can be followed over it: once past
// the zenith from the far side, elevation past 90 degrees, so the azimuth
// stays about the AOS one instead of swinging about 180 degrees at TCA.

struct PosicaoDoRotor {
    double azimute = 0;  // degrees from north, clockwise, 0 to 360
    double elevacao = 0; // degrees; past 90 on the far side
};

struct OpcoesDoRotor {
    double limiar = 5;         // degrees the satellite moves before a new position is sent
    bool alemDoZenite = false; // the rotator takes elevations up to 180 degrees
};

// A pass this high sweeps the azimuth through nearly 180 degrees about TCA
// faster than a rotator turns: turned over, the rotator keeps within a
// quarter turn of the AOS azimuth. A lower one is followed as it is: its
// azimuth turns slowly enough, and turned over it would ask for a half turn
// at TCA, where it is a quarter turn from AOS's.
inline constexpr double ElevacaoDaVirada = 85; // degrees

// The limits the options accept.
inline constexpr double LimiarMinimoDoRotor = 0.5;
inline constexpr double LimiarMaximoDoRotor = 45;

class ApontamentoDoRotor {
public:
    ApontamentoDoRotor(const Passagem &passagem, OpcoesDoRotor opcoes);

    // Whether this pass is followed over the zenith, its second half from
    // the far side.
    bool virado() const { return virado_; }

    // Where the rotator should point at `instante`, the satellite being seen
    // along `visada`.
    PosicaoDoRotor alvo(Instante instante, const Visada &visada) const;

    // The position to send at `instante`: the first one, and then only one
    // more than the threshold away from the last one sent, kept as sent.
    std::optional<PosicaoDoRotor> aEnviar(Instante instante, const Visada &visada);

    // The last position did not reach the rotator: the next one is sent
    // whatever its distance.
    void esquece() { ultima_.reset(); }

private:
    PosicaoDoRotor doLadoCerto(double azimute, double elevacao) const;

    Passagem passagem_;
    OpcoesDoRotor opcoes_;
    bool virado_;
    std::optional<PosicaoDoRotor> ultima_;
};

// The angle between two azimuths, 0 to 180 degrees.
double diferencaDeAzimute(double a, double b);
