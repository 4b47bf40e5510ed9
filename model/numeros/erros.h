#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// The errors a field reading or a calculation can raise. Their messages are
// the ones the user sees in the error report, word for word.

// A text that does not read as a number.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &texto)
        : std::runtime_error("'" + texto + "' is not a valid floating point value")
    {
    }
};

// Base of the three arithmetic errors of the extended-precision unit.
class EMathError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// The message as the error report shows it: a full stop is appended when the
// last character sorts after ".".
std::string mensagemDeErro(const std::string &mensagem);

// Runs `etapa`; an arithmetic error it raises is kept in `primeiroErro`, as
// the error report shows it, unless an earlier one is kept already. Returns
// whether `etapa` completed. Any other exception passes.
template <typename Etapa>
bool tentaGuardandoErro(std::optional<std::string> &primeiroErro, Etapa etapa)
{
    try {
        etapa();
        return true;
    } catch (const EMathError &erro) {
        if (!primeiroErro)
            primeiroErro = mensagemDeErro(erro.what());
        return false;
    }
}
