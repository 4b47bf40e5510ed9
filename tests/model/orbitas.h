#pragma once

#include "model/orbita/estacao.h"

#include <string>

// Element sets and stations shared by the look-angle and pass tables.
namespace orbitas {

struct Satelite {
    const char *linha1;
    const char *linha2;
};

// A station-like orbit at 400 km, a sun-synchronous one at 800 km, one from
// 800 to 1320 km (e = 0.035), a 12-hour Molniya orbit (e = 0.7, the
// deep-space branch), a geostationary one, a 10.7-hour transfer orbit
// (e = 0.73) and one at 260 km that decays (below 160 km in four days, gone
// in six), all with their epoch at 2024-04-09T12:00:00Z.
inline const Satelite Estacao400 = {"1 99002U 24001B   24100.50000000  .00010000  00000-0  18000-3 0  9992",
                                    "2 99002  51.6400 200.0000 0005000  90.0000 270.0000 15.50000000 10005"};
inline const Satelite Sincrono800 = {"1 99003U 24001C   24100.50000000  .00000100  00000-0  50000-4 0  9990",
                                     "2 99003  98.6000 120.0000 0010000  80.0000 280.0000 14.28000000 10004"};
inline const Satelite Molniya = {"1 40296U 14086A   24100.50000000  .00000100  00000-0  10000-3 0  9997",
                                 "2 40296  62.8000 100.0000 7000000 270.0000  10.0000  2.00600000 70002"};
inline const Satelite Eliptica1300 = {"1 99004U 24001D   24100.50000000  .00000100  00000-0  30000-4 0  9999",
                                      "2 99004  97.1500 250.0000 0350000 150.0000 210.0000 13.53000000 10003"};
inline const Satelite Transferencia = {"1 99005U 24001E   24100.50000000  .00000100  00000-0  10000-4 0  9990",
                                       "2 99005  27.0000  60.0000 7300000 180.0000   0.0000  2.25000000 10000"};
inline const Satelite Decaindo = {"1 99006U 24001F   24100.50000000  .00100000  00000-0  30000-2 0  9999",
                                  "2 99006  51.6000 200.0000 0008000  90.0000 270.0000 16.05000000 10009"};
inline const Satelite Geoestacionario = {"1 99001U 24001A   24100.50000000 -.00000200  00000-0  00000-0 0  9991",
                                         "2 99001   0.0300 270.0000 0002000  90.0000 328.2000  1.00270000 10000"};

// A real set: the ISS's of 2008-09-20.
inline const Satelite Iss = {"1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927",
                             "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537"};

// `satelite` as a file of element sets holds it, under the name line `nome`.
inline std::string conjunto(const Satelite &satelite, const char *nome)
{
    return std::string(nome) + "\n" + satelite.linha1 + "\n" + satelite.linha2 + "\n";
}

inline const Estacao SaoPaulo = {-23.55, -46.63, 760};
inline const Estacao Helsinque = {60.17, 24.94, 20};

} // namespace orbitas
