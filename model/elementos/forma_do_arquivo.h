#pragma once

#include <string_view>

// Which form a file of element sets is written in, told by its first lines,
// not by its name.

enum class FormaDoArquivo { Tle, Csv, Kvn, Json, Xml, Html };

// `texto` without UTF-8's byte order mark at its start.
std::string_view semMarcaDeOrdem(std::string_view texto);

// The form of `texto` (a byte order mark skipped): a name line then lines 1
// and 2 TLE, whatever the name; else a web page's start ("<!DOCTYPE html",
// "<html") Html, another "<" Xml, "[" or "{" Json, a "KEY = value" or
// COMMENT line Kvn, a header naming OMM fields (NORAD_CAT_ID, OBJECT_NAME or
// EPOCH among its columns) Csv, anything else Tle.
FormaDoArquivo formaDoArquivo(std::string_view texto);
