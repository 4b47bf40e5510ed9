#include "model/passagens/previsao_passagens.h"

#include "model/passagens/geometria_passagem.h"

PrevisaoDoSatelite prevePassagens(const Sgp4 &satelite, const Observador &observador,
                                  const OrcamentoDaPassagem &orcamento, const PedidoDePassagens &pedido)
{
    PrevisaoDoSatelite previsao;
    const GeometriaDoSatelite geometria =
        geometriaDoSatelite(satelite, observador, pedido.inicio, pedido.fim, pedido.elevacaoMinima);
    previsao.erro = geometria.erro;
    if (geometria.passagens.empty())
        return previsao;
    const CriterioDeCopia criterio(orcamento, pedido.limiar);
    const EnlaceAoLongo enlace(satelite, observador, orcamento);
    try {
        for (const GeometriaDaPassagem &g : geometria.passagens) {
            previsao.passagens.push_back(
                {g.passagem, criterio.veredito(g),
                 pedido.comPercurso ? enlace.percurso(g.passagem, pedido.passo) : std::vector<PontoDoOrcamento>()});
        }
    } catch (const ErroDePropagacao &erro) {
        previsao.passagens.clear();
        previsao.erro = erro.erro();
    }
    return previsao;
}
