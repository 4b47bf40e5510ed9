#pragma once

#include "model/elementos/omm.h"

#include <string_view>
#include <vector>

// The messages of a file in each form an OMM is written in, in file order.
// A message the form cannot make out keeps its own refusal (RegistroOmm::erro)
// and the others are still found; a file whose syntax breaks off gives one
// message with the refusal, at the line where it broke.

// CSV: a header naming the columns (in any order, others ignored), then a
// message a line; fields may be quoted, "" standing for a quote.
std::vector<RegistroOmm> registrosCsv(std::string_view texto);

// KVN: "KEY = value" lines, COMMENT lines ignored, a unit in brackets after
// a value ignored; each CCSDS_OMM_VERS line opens another message.
std::vector<RegistroOmm> registrosKvn(std::string_view texto);

// JSON: an array of objects whose members are the fields (a number or a
// string each; null counts as absent), or one such object.
std::vector<RegistroOmm> registrosJson(std::string_view texto);

// XML: every <omm> element, on its own or within an <ndm>; the fields are
// the elements within it that hold only text, by their names.
std::vector<RegistroOmm> registrosXml(std::string_view texto);
