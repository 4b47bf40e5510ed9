/*
 * Computes a satellite pass as rows by elevation, one set for the curve and one for the table. The
 * receiver noise comes first, because the Passagem that makes the rows takes it. Noise and rows
 * are each attempted on their own, so an error in one does not stop the others.
 */
#include "calculo_passagem.h"

#include "erros.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees. The curves bend gently: 46 points draw them as smooth as 91, at
// half the work on every change of the main window.
constexpr long double PassoDaCurva = 2;
constexpr long double PassoDaTabela = 10; // degrees

void linhasQueCalculam(PassagemCalculada &p, const Passagem &passagem, const std::vector<long double> &elevacoes,
                       std::vector<LinhaDoPerfil> &linhas)
{
    // A failing elevation adds no row, so a row's position in `linhas` does not tell its
    // elevation.
    for (const long double elevacao : elevacoes)
        tentaGuardandoErro(p.falha, [&] { linhas.push_back(passagem.linha(elevacao)); });
}

} // namespace

std::vector<long double> elevacoesDaTabela(long double elevacaoMinima)
{
    std::vector<long double> elevacoes{elevacaoMinima};
    // Starts at the first multiple strictly above the mask: 5 gives 10, and 10 gives 20, so the
    // mask is not repeated. At 90 the start is 100 and the mask stands alone.
    for (long double e = std::floor(elevacaoMinima / PassoDaTabela + 1) * PassoDaTabela; e <= 90; e += PassoDaTabela)
        elevacoes.push_back(e);
    return elevacoes;
}

PassagemCalculada calculaPassagem(const TDadosEnlace &dados, int indiceLista, const ReceptorDaPassagem &receptor,
                                  char separador)
{
    PassagemCalculada p;
    tentaGuardandoErro(p.falha, [&] {
        p.ruido = ruidoNaEntrada(receptor.receptor, static_cast<long double>(dados.perdaCabo) + dados.perdaConectores);
    });
    const Passagem passagem(dados, indiceLista, p.ruido ? p.ruido->ruido : 0, receptor.escala, separador);
    linhasQueCalculam(p, passagem, elevacoesDoPerfil(PassoDaCurva), p.curva);
    linhasQueCalculam(p, passagem, elevacoesDaTabela(receptor.elevacaoMinima), p.tabela);
    return p;
}

std::optional<long double> dopplerMaximo(const std::vector<LinhaDoPerfil> &linhas,
                                         CondicaoNaElevacao LinhaDoPerfil::*altura)
{
    std::optional<long double> maximo;
    for (const LinhaDoPerfil &linha : linhas) {
        if (const auto &doppler = (linha.*altura).doppler)
            maximo = std::max(maximo.value_or(*doppler), *doppler);
    }
    return maximo;
}
