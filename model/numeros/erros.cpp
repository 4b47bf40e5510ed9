#include "model/numeros/erros.h"

std::string mensagemDeErro(const std::string &mensagem)
{
    if (!mensagem.empty() && static_cast<unsigned char>(mensagem.back()) > '.')
        return mensagem + ".";
    return mensagem;
}
