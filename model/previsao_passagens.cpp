#include "previsao_passagens.h"

PrevisaoDoSatelite prevePassagens(const Sgp4 &satelite, const Observador &observador,
                                  const OrcamentoDaPassagem &orcamento, const PedidoDePassagens &pedido)
{
    PrevisaoDoSatelite previsao;
    const ResultadoPassagens encontradas =
        passagens(satelite, observador, pedido.inicio, pedido.fim, pedido.elevacaoMinima);
    previsao.erro = encontradas.erro;
    const EnlaceAoLongo enlace(satelite, observador, orcamento);
    try {
        for (const Passagem &p : encontradas.passagens) {
            previsao.passagens.push_back(
                {p, vereditoDeCopia(enlace, p, pedido.limiar),
                 pedido.comPercurso ? enlace.percurso(p, pedido.passo) : std::vector<PontoDoOrcamento>()});
        }
    } catch (const ErroDePropagacao &erro) {
        previsao.passagens.clear();
        previsao.erro = erro.erro();
    }
    return previsao;
}
