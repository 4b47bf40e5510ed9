#pragma once

#include "model/acompanhamento/sintonia.h"
#include "model/passagens/radio_do_satelite.h"
#include "radio/acompanhador.h"

#include <string>

// What a satellite's pass is followed with, taken from the radio the passes
// judge it by: the band and uplink to tune and how the radio listens. The
// window and the command choose alike.
struct RadioDoAcompanhamento {
    SintoniaDoAcompanhamento sintonia;
    EscutaDoRadio escuta;
};

// The chosen downlink of `radio`, its passband and a linear transponder's
// uplink, heard in its mode's bandwidth (larguraDeBandaDa); with no
// downlink known, `megahertzSemDescida` heard in the mode of the copy mode
// named `modoDaCopia` ("SSB (voz)"). `larguraDoReceptor` is the receiver's
// bandwidth in Hz, `escala` the S-meter scale the radio's readings are
// taken on.
RadioDoAcompanhamento radioDoAcompanhamento(const RadioDoSatelite &radio, float megahertzSemDescida,
                                            const std::string &modoDaCopia, long double larguraDoReceptor,
                                            EscalaS escala);
