#pragma once

#include "model/transmissores/transmissores.h"

#include <cstdint>
#include <optional>

// The radio's frequencies while a pass is followed: the downlink the user
// listens to, moved by the Doppler shift of the instant, and for a linear
// transponder the uplink that lands on the same spot of its passband. The
// user's dial is respected: a read-back away from what was set is the user
// moving within the passband, and is followed from then on.

// Where the radio may listen at the satellite, in Hz: a transponder's
// passband, or a single downlink and half the receiver's bandwidth about it.
struct FaixaDeSintonia {
    long double baixa = 0;
    long double alta = 0;
    long double centro = 0;
};

// A linear transponder's uplink passband at the satellite, in Hz, matching
// the downlink's: an inverting one takes the top of the uplink to the bottom
// of the downlink.
struct SubidaDoTransponder {
    long double baixa = 0;
    long double alta = 0;
    bool invertida = false;
};

// What the radio is set to, in whole Hz.
struct FrequenciasDoRadio {
    std::int64_t descida = 0;
    std::optional<std::int64_t> subida; // the other VFO (split); none without a transponder
};

// A read-back this close to the frequency set is the radio's own rounding
// to its tuning step, not the user's dial.
inline constexpr std::int64_t ToleranciaDoDial = 10; // Hz

// The band about `descida` the radio may be set in: `descida`'s passband, or
// its single frequency and `larguraDeBanda` Hz about it.
FaixaDeSintonia faixaDe(const Transmissor &descida, long double larguraDeBanda);

// A single downlink at `hertz` heard in `larguraDeBanda` Hz.
FaixaDeSintonia faixaEm(long double hertz, long double larguraDeBanda);

// The uplink of `descida` when it is a linear transponder with an uplink
// passband; none otherwise.
std::optional<SubidaDoTransponder> subidaDe(const Transmissor &descida);

// The radio frequency at which a satellite frequency of `hertz` is heard
// while the range grows at `taxaDistancia` km/s; the Doppler shift as the
// passes' budget works it out.
long double naEstacao(long double hertz, double taxaDistancia);

class SintoniaDoAcompanhamento {
public:
    SintoniaDoAcompanhamento(FaixaDeSintonia faixa, std::optional<SubidaDoTransponder> subida);

    // What the radio reads now: away from the last frequency set by more
    // than the tolerance, it is the user's dial, and the satellite frequency
    // it stands for (kept within the band) is followed from now on. It is
    // read at the range rate that frequency was set for, which the radio
    // has kept since: the Doppler drift of the cycle is not the user's.
    void leDial(std::int64_t lidoNoRadio);

    // The frequencies to set at range rate `taxaDistancia`, kept as the last
    // ones set.
    FrequenciasDoRadio frequencias(double taxaDistancia);

    // The last frequencies did not reach the radio: the next read-back says
    // nothing of the dial.
    void esquece() { ultimaDescida_.reset(); }

    // Hz at the satellite: the downlink followed, within the band.
    long double descidaNoSatelite() const { return descida_; }
    // Hz at the satellite: the uplink that lands on it; none without one.
    std::optional<long double> subidaNoSatelite() const;

    const FaixaDeSintonia &faixa() const { return faixa_; }

private:
    FaixaDeSintonia faixa_;
    std::optional<SubidaDoTransponder> subida_;
    long double descida_;
    std::optional<std::int64_t> ultimaDescida_;
    double taxaDaUltima_ = 0; // km/s, of ultimaDescida_
};
