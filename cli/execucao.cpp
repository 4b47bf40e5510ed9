#include "execucao.h"

#include "erros.h"
#include "passagem.h"
#include "recalculo_eirp.h"

namespace {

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
    tentaGuardandoErro(r.erro, [&] { r.novaEirp = calc(r.dados, pedido.separador); });
    const bool calculou =
        tentaGuardandoErro(r.erro, [&] { calcula(r.dados, pedido.indice, pedido.separador, r.textos); });
    tentaGuardandoErro(r.erro, [&] {
        TGeometriaOrbita orbita;
        elipseDeAlturas(orbita, r.dados);
        r.orbita = orbita;
    });
    tentaGuardandoErro(r.erro, [&] {
        r.ruido = ruidoNaEntrada(r.receptor, static_cast<long double>(r.dados.perdaCabo) + r.dados.perdaConectores);
    });
    if (calculou && r.ruido)
        r.relacaoSinalRuido = {r.dados.sinalPior - r.ruido->ruido, r.dados.sinalMelhor - r.ruido->ruido};
    tentaGuardandoErro(r.erro, [&] { r.dopplerMaximo = dopplerMaximo(pedido, r.dados); });
    r.comPerfil = pedido.passoDoPerfil.has_value();
    if (r.comPerfil && r.ruido)
        tentaGuardandoErro(r.erro, [&] {
            r.perfil = Passagem(r.dados, pedido.indice, r.ruido->ruido, pedido.escala, pedido.separador)
                           .perfil(*pedido.passoDoPerfil);
        });
    return r;
}
