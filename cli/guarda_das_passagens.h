#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Where the text of each entry of a --passes report waits for its turn: the
// entries are written as their sets are judged, and the report takes them
// in its own order at the end. In a temporary file, the memory of a run
// does not grow with its passes.

struct TrechoGuardado {
    std::uint64_t inicio = 0;
    std::uint64_t tamanho = 0;
};

class GuardaDasPassagens {
public:
    virtual ~GuardaDasPassagens() = default;

    // Keeps `texto` and says where; safe from several threads at once.
    virtual TrechoGuardado guarda(std::string_view texto) = 0;

    // The text kept at `trecho`, into `texto` (its room is reused).
    virtual void le(const TrechoGuardado &trecho, std::string &texto) = 0;
};

// In memory, for a report that is held whole anyway (a batch line).
std::unique_ptr<GuardaDasPassagens> guardaNaMemoria();

// In a file of its own in TMPDIR (else /tmp), gone when the run ends or
// stops. Throws ErroDeEntradaOuSaida, naming the folder and the system's
// reason, when the file cannot be made, written or read.
std::unique_ptr<GuardaDasPassagens> guardaEmArquivo();
