#pragma once

#include "cli/pedido.h"
#include "model/orbita/tempo.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// --passes as the rest of the command sees it: its options, and a run from
// the options to the written report, so that the rest of the command needs
// none of the passes' model headers.

inline constexpr const char *OpcaoPassagens = "passes";
inline constexpr const char *OpcaoEstacao = "station";
inline constexpr const char *OpcaoLocator = "locator";
inline constexpr const char *OpcaoInicio = "start";
inline constexpr const char *OpcaoHoras = "hours";
inline constexpr const char *OpcaoPassoDoPercurso = "step";
inline constexpr const char *OpcaoModo = "mode";
inline constexpr const char *OpcaoCn0 = "cn0";
inline constexpr const char *OpcaoPercurso = "track";
inline constexpr const char *OpcaoTransmissores = "transmitters";
inline constexpr const char *OpcaoEirpPresumida = "assumed-eirp";
inline constexpr const char *OpcaoLinear = "linear";
inline constexpr const char *OpcaoRadios = "radios";
inline constexpr const char *OpcaoBandas = "bands";
inline constexpr const char *OpcaoLinhas = "threads";

// The options that name a file, "-" for the standard input.
inline constexpr const char *OpcoesDeArquivo[] = {OpcaoTle, OpcaoTransmissores, OpcaoRadios, OpcaoBandas};

// Whether the options ask for --passes. Throws ErroDeUso for an option of
// the passes given without it.
bool pedePassagens(const OpcoesDadas &opcoes);

struct SaidaDasPassagens {
    std::string relatorio;           // text or JSON, UTF-8
    std::vector<std::string> avisos; // a line each, for the standard error
    std::optional<std::string> erro; // an arithmetic error, for the standard error
    bool falhou = false;             // an arithmetic error, or a satellite with its error
};

// Reads the request (as montaPedidoDasPassagens, starting now), runs it and
// writes its report: as --json asks, or compact JSON for a batch line.
// Throws as montaPedidoDasPassagens.
SaidaDasPassagens passagensPedidas(const OpcoesDadas &opcoes, char separadorDoLocale, bool doLote);

// The same for the command's own run: each entry waits in a temporary file
// from when it is judged, not in memory; then the warnings go to `erros`,
// the report to `saida` and an arithmetic error to `erros` after it.
// Returns whether it failed (SaidaDasPassagens::falhou). Throws as
// passagensPedidas, and ErroDeEntradaOuSaida when the temporary file or
// `saida` cannot be written.
bool escrevePassagensPedidas(const OpcoesDadas &opcoes, char separadorDoLocale, std::FILE *saida, std::FILE *erros);
