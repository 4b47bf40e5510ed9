#pragma once

#include <QString>

// The name of every value kept between runs, one per meaning (how they are
// kept: configuracoes.h). The users' settings files hold these names, so a
// name, once written, never changes.
namespace Chaves {

// The main window's station, kept only while the user asks for it.
constexpr QLatin1StringView LembrarEstacao("estacao/lembrar");             // whether the four below are kept
constexpr QLatin1StringView GanhoDaAntena("estacao/ganhoAntena");          // the antenna gain, as typed
constexpr QLatin1StringView PerdaNoCabo("estacao/perdaCabo");              // the cable loss, as typed
constexpr QLatin1StringView PerdaNosConectores("estacao/perdaConectores"); // the connectors' loss, as typed
constexpr QLatin1StringView PerdaAdicional("estacao/perdaAdicional");      // the other losses, as typed

// The shared receiver, as numbers.
constexpr QLatin1StringView ModoDeRecepcao("receptor/modo");                     // the bandwidth preset, by index
constexpr QLatin1StringView EscalaDoMedidor("receptor/escalaS");                 // the S-meter scale, by index
constexpr QLatin1StringView LarguraDeBanda("receptor/larguraDeBanda");           // Hz, the one typed for "Outra"
constexpr QLatin1StringView FiguraDeRuido("receptor/figuraDeRuido");             // dB
constexpr QLatin1StringView TemperaturaDaAntena("receptor/temperaturaDaAntena"); // K
constexpr QLatin1StringView ElevacaoMinima("receptor/elevacaoMinima");           // degrees, the passes' mask

// Whether the passes window was open when the program ended.
constexpr QLatin1StringView PassagensAbertas("passagens/aberta");

// The passes window's station.
constexpr QLatin1StringView Locator("passagens/locator");     // the locator shown with the position
constexpr QLatin1StringView Latitude("passagens/latitude");   // degrees, north positive
constexpr QLatin1StringView Longitude("passagens/longitude"); // degrees, east positive
constexpr QLatin1StringView Altitude("passagens/altitude");   // metres

// The passes window's element sets.
constexpr QLatin1StringView ArquivoDeElementos("passagens/arquivo"); // the path of the file last opened
constexpr QLatin1StringView ConjuntoColado("passagens/colado");      // the pasted set's lines
constexpr QLatin1StringView SatelitesExcluidos(
    "passagens/excluidos"); // the catalogue numbers of the satellites left out (names, from older runs)
constexpr QLatin1StringView SatelitesMarcados("passagens/marcados"); // the catalogue numbers of those ticked
constexpr QLatin1StringView FontesDeElementos("passagens/fontes"); // the URLs fetched, in order; CelesTrak's without it
constexpr QLatin1StringView AtualizarAoAbrir("passagens/atualizarAoAbrir"); // fetched at opening when a day old

// The passes window's radios: what the user chose per satellite, kept in
// a group per catalogue number ("passagens/radios/25544/descida"), the EIRP
// assumed where none is known, how linear transponders are heard, and the
// station's rows per band ("passagens/bandas/70cm/ganhoAntena").
constexpr QLatin1StringView RadiosDosSatelites("passagens/radios");   // the group of the satellites' choices
constexpr QLatin1StringView DescidaEscolhida("descida");              // in a satellite's group: the downlink's uuid
constexpr QLatin1StringView EirpDigitada("eirp");                     // in a satellite's group: dBm typed
constexpr QLatin1StringView EirpPresumida("passagens/eirpPresumida"); // dBm, as typed
constexpr QLatin1StringView EscutaLinear("passagens/escutaLinear");   // "ssb" or "cw"
constexpr QLatin1StringView BandasDaEstacao("passagens/bandas");      // the group of the rows per band
constexpr QLatin1StringView ArquivoDeTransmissores("passagens/transmissores"); // the transmitters file last opened

// The passes window's copy mode and span.
constexpr QLatin1StringView ModoDeOperacao("passagens/modo"); // the copy mode's key ("ssb"; "outro": C/N0 typed)
constexpr QLatin1StringView Cn0DoModoOutro("passagens/cn0");  // dB-Hz, the C/N0 typed for "Outro"
constexpr QLatin1StringView HorasDaLista("passagens/horas");  // the hours ahead the list covers

// How the passes window follows a pass: where rigctld and rotctld listen
// and whether each is used, the cycle, the rotator's step and whether it
// takes elevations past 90 degrees.
constexpr QLatin1StringView EnderecoDoRigctld("passagens/rigctld");           // "host:porta"
constexpr QLatin1StringView UsarRigctld("passagens/usarRigctld");             // whether the radio is tuned
constexpr QLatin1StringView EnderecoDoRotctld("passagens/rotctld");           // "host:porta"
constexpr QLatin1StringView UsarRotctld("passagens/usarRotctld");             // whether the rotator is aimed
constexpr QLatin1StringView CicloDoAcompanhamento("passagens/ciclo");         // seconds
constexpr QLatin1StringView PassoDoRotor("passagens/passoDoRotor");           // degrees
constexpr QLatin1StringView RotorAlemDoZenite("passagens/rotorAlemDoZenite"); // elevations up to 180 degrees

} // namespace Chaves
