#pragma once

#include "model/elementos/tle.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// An orbit mean-elements message (OMM): the same fields whichever form
// wrote it (CSV, KVN, JSON or XML), read into the orbit a TLE gives.

// One message as its form found it.
struct RegistroOmm {
    int ordem = 1;                             // its place among the file's messages, from 1
    int linha = 1;                             // where it starts in the file, from 1
    std::vector<std::string> linhas;           // its own text, read again as the same message
    std::map<std::string, std::string> campos; // by key (OBJECT_NAME, EPOCH, ...), values trimmed
    std::optional<std::string> erro;           // the form's own refusal of it
};

// A message that fails a check; the message, in Portuguese, names the
// message and the field.
class ErroOmm : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The orbit of a message of SGP4 mean elements (MEAN_ELEMENT_THEORY SGP4 or
// absent, EPHEMERIS_TYPE 0 or absent): its name (OBJECT_NAME, else the
// catalogue number), NORAD_CAT_ID, OBJECT_ID (may be absent), EPOCH to the
// microsecond, the mean elements and BSTAR at the precision written, and the
// same checks as a TLE's. Throws ErroOmm at the first failed check.
ElementosOrbitais leOmm(const RegistroOmm &registro);
