#pragma once

#include "model/orbita/tle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file of many element sets as the tracking services publish them: a name
// line and lines 1 and 2, repeated (the name lines may be left out).

// One set of the file: its orbit, or why it was refused.
struct ConjuntoLido {
    int linha;                               // where the set starts in the file, from 1
    std::string nome;                        // the name line, trimmed; empty without one
    std::optional<ElementosOrbitais> orbita; // read and checked by leTle
    std::optional<std::string> erro;         // leTle's message when refused
};

// What a set is called: its name line, else the name leTle gave its orbit,
// else where it starts ("conjunto da linha 7").
std::string nomeDoConjunto(const ConjuntoLido &conjunto);

// Every set of `texto`, in file order. A line starting with "1 " opens a set
// without a name, any other line not blank opens a set with it as its name;
// the set takes the "1 " and "2 " lines that follow in that order. A set
// missing either line, or that fails a check of leTle, keeps its message and
// the others are still read.
// Throws nothing of its own.
std::vector<ConjuntoLido> leConjuntos(std::string_view texto);
