#pragma once

#include "model/enlace/calculo_enlace.h"
#include "model/orbita/estacao.h"
#include "model/orbita/tempo.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/copia.h"
#include "model/passagens/iluminacao.h"
#include "model/passagens/orcamento_passagem.h"
#include "model/passagens/radio_do_satelite.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Everything a --passes run found, as its reports show it.

// A pass with its verdict, the radio it was judged by, its sunlight and,
// when asked, its track.
struct PassagemPrevista {
    Passagem passagem;
    VereditoDeCopia copia;
    RadioDoSatelite radio; // no downlink: the main radio's, in the request's mode
    IluminacaoDaPassagem luz;
    std::vector<PontoDoOrcamento> percurso; // empty unless asked
};

// One pass of one satellite, or why the satellite has none.
struct PassagemDoSatelite {
    std::string satelite;
    std::optional<long> catalogo;          // none when the set was refused
    std::optional<std::string> designador; // none when refused or left blank
    std::optional<PassagemPrevista> prevista;
    std::array<PontoDoOrcamento, 3> extremos{}; // the budget at AOS, TCA and LOS
    std::optional<std::string> erro;            // the set was refused or did not propagate: no pass
};

// What a --passes run found besides its entries, as its reports show it.
struct RelatorioDasPassagens {
    Estacao estacao;
    std::string locator;
    std::string modo;
    long double limiar = 0;   // dB-Hz
    bool comDescidas = false; // some satellite has a downlink of its own: the mode is for the others
    Instante inicio;
    Instante fim;
    double elevacaoMinima = 0; // degrees
    char separador = '.';
    EscalaS escala = EscalaS::HF;
    bool comPercurso = false;
    std::vector<std::string> avisos; // a line each, for the standard error
    std::optional<std::string> erro; // an arithmetic error of the budget: no entries
    bool sateliteFalhou = false;     // some entry has its error
};

// A report in pieces, so that each entry is written as soon as it is judged
// and the entries are put in order afterwards: antes, then every entry with
// entreEntradas between two, then depois. Its entries are the satellites
// that failed first, then every pass by AOS.
class FormaDoRelatorio {
public:
    virtual ~FormaDoRelatorio() = default;

    // One entry on its own: a pass with its lines, or a satellite with its
    // error. Safe to call from several threads at once.
    virtual std::string entrada(const RelatorioDasPassagens &relatorio, const PassagemDoSatelite &entrada) const = 0;

    virtual std::string antes(const RelatorioDasPassagens &relatorio, bool semEntradas) const = 0;
    virtual std::string entreEntradas() const = 0;
    virtual std::string depois(const RelatorioDasPassagens &relatorio, bool semEntradas) const = 0;
};

// One line per pass (satellite, AOS date and local time with its offset,
// duration, highest elevation, azimuths, copy interval, margin, "em curso"
// for a pass under way at the start), an indented line below it with the
// downlink judged and the sunlight, then the steps when asked for; in
// Portuguese, numbers with `separador`.
// Local time is the system's, as TZ sets it; where its offset changes
// within a pass, the copy interval and the steps of that pass carry theirs
// too. A set's name and message are
// shown as nomeLegivel shows them: U+FFFD for a byte that is no UTF-8 and
// for a control character.
std::unique_ptr<FormaDoRelatorio> formaDeTexto();

// One JSON object: "estacao", the mode and its threshold, the interval and
// "passagens", each with its "transmissor", "copia" and "iluminacao".
// Indented, or on one line when `compacto`.
std::unique_ptr<FormaDoRelatorio> formaDeJson(bool compacto);
