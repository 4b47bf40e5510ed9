#pragma once

#include <QByteArray>

#include <cstdio>
#include <string>

// The batch: one JSON object a line in, whose keys are the long option names
// without their dashes ({"preset": 3, "cable-loss": 1.5, "profile": true}),
// and one compact JSON line out per line in, shaped as --json's object.

// The exit status of a batch: 0 when every line computed, 1 when any hit an
// arithmetic error, 2 when any was unreadable.
constexpr int LoteCompleto = 0;
constexpr int LoteComErroAritmetico = 1;
constexpr int LoteComLinhaIlegivel = 2;

struct SaidaDaLinha {
    std::string json; // one line, without its line end
    int status;       // LoteCompleto, LoteComErroAritmetico or LoteComLinhaIlegivel
};

// The output of the batch line number `numero` (from 1). A line that is not
// a JSON object, names an unknown option, gives a value of the wrong type or
// one its option refuses becomes {"linha": N, "erro": "..."}. The texts use
// `separadorDoLocale` unless the line gives "separator".
SaidaDaLinha executaLinhaDoLote(const QByteArray &linha, long long numero, char separadorDoLocale);

// Reads `entrada` to its end a line at a time, whatever bytes a line holds,
// writing each output line to `saida` and sending it on as soon as it is
// made: memory stays flat however long the input, and a program that writes
// a line and waits for its answer gets it. Returns the batch's exit status,
// the highest of its lines; throws ErroDeEntradaOuSaida when the input
// cannot be read or the output written, the lines before kept.
int executaLote(std::FILE *entrada, std::FILE *saida, char separadorDoLocale);
