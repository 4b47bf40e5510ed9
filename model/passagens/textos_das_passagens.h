#pragma once

#include "model/numeros/precisoes.h"
#include "model/orbita/tempo.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/copia.h"
#include "model/passagens/orcamento_passagem.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The texts of a dated pass, wherever they are shown: the passes window's
// list, step table, countdown, plots and saved image, the calendar, and the
// command's report. Times on the system's local clock (horaLocal), to the
// second, as a radio amateur sets a clock by it; numbers with the precisions
// of precisoes.h and `separador`, rounded to the nearest. Where the window
// and the command write a quantity differently, each form is named for where
// it is read; both round it the same way.

// "21:04:10".
std::string textoDaHora(Instante instante);

// How the times of one pass read. The night a clock is put back a pass may
// go from 03:59:28 to 03:00:28, and one put forward skips a stretch: where
// the offset from UTC changes within the pass, each of its times is followed
// by its offset ("03:59:28 +03:00", "03:00:28 +02:00"); elsewhere they read
// as textoDaHora writes them.
struct RelogioDaPassagem {
    bool comDeslocamento = false;

    std::string hora(Instante instante) const;
};

// The clock of `passagem`, from its AOS to its LOS.
RelogioDaPassagem relogioDaPassagem(const Passagem &passagem);

// The clock of the pass `percurso` follows, from its first step to its last
// (its AOS and LOS).
RelogioDaPassagem relogioDoPercurso(const std::vector<PontoDoOrcamento> &percurso);

// "16/12/2026".
std::string textoDaData(Instante instante);

// "16/12/2026 21:04": when a saved image was made.
std::string textoDaDataEMinuto(Instante instante);

// "2026-12-16 21:04:10 -03:00": the command's AOS, with the offset from UTC.
std::string dataEHoraDoRelatorio(Instante instante);

// The window's, in hours, minutes and seconds whatever its length:
// "0:12:34", "2:36:02", so that a spreadsheet never takes minutes and
// seconds for hours and minutes.
std::string duracaoDaJanela(std::chrono::milliseconds duracao);

// The command's: "12 min 34 s", the minutes never carried into hours.
std::string duracaoDoRelatorio(std::chrono::milliseconds duracao);

// "00:12:34": hours, minutes and seconds to go, whole seconds rounded up so
// that it reads "00:00:00" only when the time has come.
std::string textoDaContagem(std::chrono::milliseconds falta);

// Whole degrees: "54°", a pass's highest elevation.
std::string textoDosGraus(double graus);

// An azimuth of `graus` to write with the digits of `grandeza`: 0 for one
// that would read 360 with them, as north has one name.
long double azimuteNoCirculo(Grandeza grandeza, long double graus);

// An azimuth of a pass in whole degrees, "0°" to "359°": in the list, the
// command's report and the calendar.
std::string textoDoAzimute(double graus);

// The window's copy interval: "de 21:04:10 a 21:09:55", or "não copiável",
// "na sombra" for a satellite that transmits only when lit, "sem critério"
// for a downlink with no threshold; its times on `relogio`.
std::string copiaDaJanela(const VereditoDeCopia &veredito, const RelogioDaPassagem &relogio);

// The command's: "cópia de 21:04:10 a 21:09:55", or "não copiável",
// "não copiável (na sombra)", "sem critério".
std::string copiaDoRelatorio(const VereditoDeCopia &veredito, const RelogioDaPassagem &relogio);

// The window's best margin with its sign: "+6,2 dB", "−3,1 dB" (a minus sign,
// U+2212); "—" when not judged. The command and the calendar write it as
// precisoes.h does, textoComUnidade(Grandeza::Margem, …): "6,2 dB", "-3,1 dB".
std::string margemDaJanela(const VereditoDeCopia &veredito, char separador);

// The columns of the window's step table, in this order: time, azimuth,
// elevation, range, signal, S/N, C/N0, Doppler and the frequency to tune.
constexpr std::size_t NumeroDeColunasDosPassos = 9;
using TextosDoPasso = std::array<std::string, NumeroDeColunasDosPassos>;

// The column titles, units in brackets: "Azimute (°)".
TextosDoPasso cabecalhoDosPassos();

// One step's cells, bare numbers under the titles' units, its time on
// `relogio`.
TextosDoPasso celulasDoPasso(const PontoDoOrcamento &ponto, char separador, const RelogioDaPassagem &relogio);

// The pass in a sentence for screen readers: when it rises and sets, where,
// how high it climbs and when it is copiable, its times on its clock. Empty
// for no pass.
std::string descricaoDaPassagem(const std::vector<PontoDoOrcamento> &percurso,
                                const std::optional<IntervaloDeCopia> &copia);
