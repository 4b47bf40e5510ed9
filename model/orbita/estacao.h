#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The ground station: where passes are seen from.
struct Estacao {
    double latitude = 0;  // degrees, geodetic WGS-84, south negative
    double longitude = 0; // degrees, west negative
    double altitude = 0;  // m above the ellipsoid
};

// A station that does not read or lies out of range; the message, in
// Portuguese, says which and what is accepted.
class ErroEstacao : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The station at `latitude` (-90 to 90), `longitude` (-180 to 180) and
// `altitude` (-500 to 9000 m). Throws ErroEstacao outside those ranges.
Estacao estacaoEm(double latitude, double longitude, double altitude);

// Reads "LAT,LON" or "LAT,LON,ALTITUDE": decimal degrees with a point,
// altitude in metres (0 if left out); blanks around the numbers allowed.
// Throws ErroEstacao on anything else, or as estacaoEm does.
Estacao leEstacao(std::string_view texto);

// The centre of a Maidenhead locator's square, of 4, 6 or 8 characters
// (letters in either case): "GG66", "GG66rm", "GG66rm45"; altitude 0.
// Throws ErroEstacao on anything else.
Estacao estacaoDoLocator(std::string_view locator);

// The locator of `caracteres` (4, 6 or 8) characters of the square holding
// the position; fields in capitals, subsquares in small letters ("GG66rm45").
// The north pole and the antimeridian at +180 fall in the last and the
// first squares. Throws ErroEstacao for a position out of range or another
// length.
std::string locatorDe(double latitude, double longitude, int caracteres = 6);
