#include "model/acompanhamento/passagem_acompanhada.h"

#include <algorithm>

const GeometriaDaPassagem *passagemAAcompanhar(const std::vector<GeometriaDaPassagem> &passagens, Instante agora)
{
    const auto passagem = std::find_if(passagens.begin(), passagens.end(), [agora](const GeometriaDaPassagem &g) {
        return g.passagem.los.instante > agora;
    });
    return passagem == passagens.end() ? nullptr : &*passagem;
}

Instante inicioDoAcompanhamento(const Passagem &passagem)
{
    return passagem.aos.instante - AntecedenciaDoAcompanhamento;
}
