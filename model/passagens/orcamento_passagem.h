#pragma once

#include "model/enlace/calculo_enlace.h"
#include "model/enlace/dados_enlace.h"
#include "model/enlace/ruido.h"
#include "model/orbita/referenciais.h"
#include "model/orbita/sgp4.h"
#include "model/orbita/tempo.h"

#include <optional>
#include <stdexcept>

// The link budget along a dated pass: at each instant, where the station
// sees the satellite and what reaches its receiver. Path loss, signal and
// voltage are rounded to single step by step, as the main window stores
// them, so that a step reads like its best condition at the same range.

// One step of a pass.
struct PontoDoOrcamento {
    Instante instante;
    Visada visada;                 // azimuth, elevation, range, range rate
    float atenuacao;               // dB, free space at the downlink frequency
    float sinal;                   // dBm at the receiver
    long double microvolts;        // across 50 ohms, from the stored millivolts
    LeituraS sMeter;               // on the chosen scale
    long double relacaoSinalRuido; // dB, in the receiver bandwidth
    long double cn0;               // dB-Hz
    long double doppler;           // Hz, positive while the satellite approaches
    long double frequencia;        // MHz to tune: the downlink moved by the Doppler shift, exact to the Hz
};

// The frequency in Hz that a single-precision MHz was typed as: the shortest
// decimal that reads back as the same single. 10489.55 MHz tunes from
// 10 489 550 000 Hz, not from the single's 10 489 549 804.6875.
long double hertzDoDigitado(float megahertz);

// The Doppler shift in Hz of `hertz` sent from a satellite whose range
// grows at `taxaDistancia` km/s: positive while it approaches.
long double dopplerDaTaxa(long double hertz, double taxaDistancia);

// The radio side of the pass: downlink frequency, EIRP, station gain and
// losses, receiver and S-meter scale.
class OrcamentoDaPassagem {
public:
    // Keeps what it reads of `dados` and works out the receiver noise behind
    // the station's cable and connectors once. The Doppler shift and the
    // frequency to tune start from `hertz`, the downlink as a transmitter or
    // a user gives it, by default hertzDoDigitado(dados.frequencia); path
    // loss from the single of `dados`, as the main window works it out.
    // Throws the arithmetic errors of ruidoNaEntrada.
    OrcamentoDaPassagem(const TDadosEnlace &dados, const Receptor &receptor, EscalaS escala,
                        std::optional<long double> hertz = std::nullopt);

    // The budget for the satellite seen along `visada` at `instante`. Throws
    // the arithmetic errors of extendido.h (a zero frequency or range).
    PontoDoOrcamento ponto(Instante instante, const Visada &visada) const;

    // Only the C/N0 in dB-Hz at `distancia` km, as ponto gives it. Throws as
    // ponto.
    long double cn0(double distancia) const;

    // Whether cn0 gives the same at every range as it does for `outro`:
    // satellites on the same radio can share what is worked out of it.
    bool mesmoCn0(const OrcamentoDaPassagem &outro) const;

    const RuidoNaEntrada &ruido() const { return ruido_; }

private:
    float sinal(double distancia, float &atenuacao) const;

    TDadosEnlace dados_;
    EscalaS escala_;
    RuidoNaEntrada ruido_;
    long double densidadeDeRuido_; // dBm/Hz
    long double hertz_;            // the downlink, exact
};

// A satellite that could not be propagated to an instant asked; the message,
// in Portuguese, says why.
class ErroDePropagacao : public std::runtime_error {
public:
    explicit ErroDePropagacao(ErroSgp4 erro) : std::runtime_error(mensagemDoErro(erro)), erro_(erro) {}
    ErroSgp4 erro() const { return erro_; }

private:
    ErroSgp4 erro_;
};

// One satellite over one station with its link. Holds references: the three
// must outlive it.
class EnlaceAoLongo {
public:
    EnlaceAoLongo(const Sgp4 &satelite, const Observador &observador, const OrcamentoDaPassagem &orcamento)
        : satelite_(satelite), observador_(observador), orcamento_(orcamento)
    {
    }

    // The budget for the satellite as the station sees it at `instante`.
    // Throws ErroDePropagacao, or as OrcamentoDaPassagem::ponto.
    PontoDoOrcamento ponto(Instante instante) const;

private:
    const Sgp4 &satelite_;
    const Observador &observador_;
    const OrcamentoDaPassagem &orcamento_;
};
