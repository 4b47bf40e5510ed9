/*
 * Works out a pass profile in stages that share one error slot: receiver noise, Doppler at the
 * mask, then the rows of each list. A stage that fails leaves its own result empty and the next
 * still runs. The noise goes first because both the S/N pair and the rows are taken against it.
 */
#include "model/perfil/calculo_perfil.h"

#include "model/numeros/erros.h"

#include <cmath>

namespace {

constexpr long double PassoDaTabela = 10; // degrees

std::vector<LinhaDoPerfil> linhasQueCalculam(const PerfilPorElevacao &perfil, const std::vector<long double> &elevacoes,
                                             std::optional<std::string> &falha)
{
    std::vector<LinhaDoPerfil> linhas;
    linhas.reserve(elevacoes.size());
    // The row is added only once linha has returned, so a failing elevation leaves no half-made
    // row. The result can be shorter than `elevacoes`: match rows by their own elevation, not by
    // index.
    for (const long double elevacao : elevacoes)
        tentaGuardandoErro(falha, [&] { linhas.push_back(perfil.linha(elevacao)); });
    return linhas;
}

// The shift falls from the horizon to the zenith: its largest from the mask
// up is the mask's.
DopplerMaximo dopplerNaMascara(const TDadosEnlace &d, int indiceLista, long double elevacaoMinima)
{
    if (semDoppler(indiceLista))
        return {};
    return {desvioDoppler(d.frequencia, d.apogeu, elevacaoMinima, d.apogeu, d.perigeu),
            desvioDoppler(d.frequencia, d.perigeu, elevacaoMinima, d.apogeu, d.perigeu)};
}

} // namespace

std::vector<long double> elevacoesDaTabela(long double elevacaoMinima)
{
    std::vector<long double> elevacoes{elevacaoMinima};
    // Adding 1 before the floor starts strictly above the mask, so a mask on a multiple of 10 is
    // not repeated: 5 gives 5, 10, 20 up to 90, and 10 gives 10, 20 up to 90.
    for (long double e = std::floor(elevacaoMinima / PassoDaTabela + 1) * PassoDaTabela; e <= 90; e += PassoDaTabela)
        elevacoes.push_back(e);
    return elevacoes;
}

PerfilCalculado calculaPerfil(const TDadosEnlace &dados, int indiceLista, const EstacaoReceptora &receptor,
                              const std::vector<std::vector<long double>> &elevacoes)
{
    PerfilCalculado p;
    tentaGuardandoErro(p.falha, [&] {
        p.ruido = ruidoNaEntrada(receptor.receptor, static_cast<long double>(dados.perdaCabo) + dados.perdaConectores);
    });
    std::optional<long double> ruido;
    if (p.ruido) {
        ruido = p.ruido->ruido;
        p.relacaoSinalRuido = {dados.sinalPior - *ruido, dados.sinalMelhor - *ruido};
    }
    tentaGuardandoErro(p.falha,
                       [&] { p.dopplerMaximo = dopplerNaMascara(dados, indiceLista, receptor.elevacaoMinima); });
    // An empty `ruido` still gives rows, only without their S/N.
    const PerfilPorElevacao perfil(dados, indiceLista, ruido);
    for (const std::vector<long double> &lista : elevacoes)
        p.perfis.push_back(linhasQueCalculam(perfil, lista, p.falha));
    return p;
}
