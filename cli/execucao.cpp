#include "execucao.h"

#include "erros.h"
#include "passagem.h"
#include "recalculo_eirp.h"

namespace {

// Runs `etapa`; an arithmetic error is kept in the report when it is the
// first. Returns whether the step completed.
template <typename Etapa>
bool tenta(Relatorio &r, Etapa etapa)
{
    try {
        etapa();
        return true;
    } catch (const EMathError &erro) {
        if (!r.erro)
            r.erro = mensagemDeErro(erro.what());
        return false;
    }
}

Relatorio::Doppler dopplerMaximo(const Pedido &pedido, const TDadosEnlace &d)
{
    if (semDoppler(pedido.indice))
        return {};
    return {desvioDoppler(d.frequencia, d.apogeu, 0, d.apogeu, d.perigeu),
            desvioDoppler(d.frequencia, d.perigeu, 0, d.apogeu, d.perigeu)};
}

} // namespace

Relatorio executa(const Pedido &pedido)
{
    Relatorio r;
    r.indice = pedido.indice;
    r.dados = pedido.dados;
    r.receptor = pedido.receptor;
    r.escala = pedido.escala;
    r.tle = pedido.tle;
    tenta(r, [&] { r.novaEirp = calc(r.dados, pedido.separador); });
    const bool calculou = tenta(r, [&] { calcula(r.dados, pedido.indice, pedido.separador, r.textos); });
    tenta(r, [&] {
        TGeometriaOrbita orbita;
        elipseDeAlturas(orbita, r.dados);
        r.orbita = orbita;
    });
    tenta(r, [&] { r.ruido = ruidoNaEntrada(r.receptor, static_cast<long double>(r.dados.perdaCabo)
                                                             + r.dados.perdaConectores); });
    if (calculou && r.ruido)
        r.relacaoSinalRuido = {r.dados.sinalPior - r.ruido->ruido, r.dados.sinalMelhor - r.ruido->ruido};
    tenta(r, [&] { r.dopplerMaximo = dopplerMaximo(pedido, r.dados); });
    r.comPerfil = pedido.passoDoPerfil.has_value();
    if (r.comPerfil && r.ruido)
        tenta(r, [&] {
            r.perfil = Passagem(r.dados, pedido.indice, r.ruido->ruido, pedido.escala, pedido.separador)
                           .perfil(*pedido.passoDoPerfil);
        });
    return r;
}
