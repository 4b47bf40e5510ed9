#include "cli/execucao.h"

#include "model/enlace/recalculo_eirp.h"
#include "model/numeros/erros.h"
#include "model/perfil/calculo_perfil.h"

#include <utility>
#include <vector>

Relatorio executa(const Pedido &pedido)
{
    Relatorio r;
    r.indice = pedido.indice;
    r.separador = pedido.separador;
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
    r.comPerfil = pedido.passoDoPerfil.has_value();
    std::vector<std::vector<long double>> elevacoes;
    if (r.comPerfil)
        elevacoes.push_back(elevacoesDoPerfil(*pedido.passoDoPerfil));
    PerfilCalculado passagem =
        calculaPerfil(r.dados, pedido.indice, {pedido.receptor, pedido.elevacaoMinima}, elevacoes);
    if (!r.erro)
        r.erro = passagem.falha;
    r.ruido = passagem.ruido;
    if (calculou)
        r.relacaoSinalRuido = passagem.relacaoSinalRuido;
    r.dopplerMaximo = passagem.dopplerMaximo;
    if (r.comPerfil && !passagem.perfis.front().empty())
        r.perfil = std::move(passagem.perfis.front());
    return r;
}
