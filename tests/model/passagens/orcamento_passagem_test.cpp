#include "model/passagens/orcamento_passagem.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/elementos/tle.h"
#include "model/enlace/calculo_enlace.h"
#include "model/passagens/agenda_passagens.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

// The budget along a dated pass against the main window: at each step's
// range, the main window's best condition (the satellite straight overhead
// at that height) must read the same path loss, signal, voltage and S.

namespace {

using namespace orbitas;
using std::chrono::milliseconds;
using std::chrono::seconds;

const Instante Inicio = leInstante("2024-04-09T12:00:00Z");

// ARISS on 145.8 MHz with the start-up station.
TDadosEnlace enlaceAriss()
{
    TDadosEnlace d;
    valoresIniciais(d);
    aplicaSatelite(d, 5);
    d.ganhoAntena = 12;
    d.perdaCabo = 1.5f;
    d.perdaConectores = 0.5f;
    return d;
}

// The first pass of a day of the 400 km orbit over São Paulo.
struct Pass {
    Sgp4 satelite{leElementosSgp4(Estacao400.linha1, Estacao400.linha2)};
    Observador observador{SaoPaulo};
    Receptor receptor{};
    OrcamentoDaPassagem orcamento{enlaceAriss(), receptor, EscalaS::HF};
    EnlaceAoLongo enlace{satelite, observador, orcamento};
    AgendaDePassagens agenda{leConjuntos(conjunto(Estacao400, "SAT-400")), SaoPaulo, Inicio,
                             Inicio + std::chrono::hours(24), 0};

    PassagemDaAgenda primeira() const { return agenda.avalia(orcamento, 0).at(0); }

    std::vector<PontoDoOrcamento> percurso(milliseconds passo) const
    {
        return agenda.percurso(primeira(), orcamento, passo);
    }
};

TEST(OrcamentoDaPassagem, CadaPassoLeComoAJanelaPrincipalNaMesmaDistancia)
{
    const Pass pass;
    for (const PontoDoOrcamento &p : pass.percurso(seconds(30))) {
        TDadosEnlace janela = enlaceAriss();
        janela.perigeu = static_cast<float>(p.visada.distancia);
        TTextosResultado textos;
        calcula(janela, -1, ',', textos);
        const std::string quando = escreveInstante(p.instante);
        EXPECT_EQ(p.atenuacao, janela.atenuacaoMelhor) << quando;
        EXPECT_EQ(p.sinal, janela.sinalMelhor) << quando;
        EXPECT_EQ(p.microvolts, janela.tensaoMelhor * 1000.0L) << quando;
        EXPECT_EQ(textoDaLeituraS(p.sMeter, AbaixoDeS1Melhor, ','), *textos[Resultado::SMeterMelhor]) << quando;
    }
}

// C/N0 and S/N differ by the bandwidth alone; the Doppler shift follows the
// range as it changes, positive while the satellite comes nearer.
TEST(OrcamentoDaPassagem, RuidoEDopplerAcompanhamADistancia)
{
    const Pass pass;
    const long double frequencia = enlaceAriss().frequencia;
    for (const PontoDoOrcamento &p : pass.percurso(seconds(60))) {
        const std::string quando = escreveInstante(p.instante);
        EXPECT_NEAR(static_cast<double>(p.cn0 - p.relacaoSinalRuido),
                    10 * std::log10(static_cast<double>(pass.receptor.larguraBanda)), 1e-9)
            << quando;
        const double antes = pass.enlace.ponto(p.instante - seconds(1)).visada.distancia;
        const double depois = pass.enlace.ponto(p.instante + seconds(1)).visada.distancia;
        const double esperado = -static_cast<double>(frequencia) * 1e6 * (depois - antes) / 2 / 299792.458;
        EXPECT_NEAR(static_cast<double>(p.doppler), esperado, 1.0) << quando;
        EXPECT_NEAR(static_cast<double>(p.frequencia), static_cast<double>(frequencia) + esperado / 1e6, 1e-6)
            << quando;
    }
}

// At the samples' step and at others, propagated again.
TEST(OrcamentoDaPassagem, PercursoPassaPorAosTcaELosEmOrdem)
{
    const Pass pass;
    const Passagem passagem = pass.agenda.geometria(pass.primeira()).passagem;
    for (const milliseconds passo : {PassoDaGeometria, milliseconds(7000), milliseconds(30000)}) {
        const std::vector<PontoDoOrcamento> percurso = pass.percurso(passo);
        ASSERT_GE(percurso.size(), 3u);
        EXPECT_EQ(percurso.front().instante, passagem.aos.instante);
        EXPECT_EQ(percurso.back().instante, passagem.los.instante);
        int noTca = 0;
        for (std::size_t i = 1; i < percurso.size(); ++i) {
            EXPECT_LT(percurso[i - 1].instante, percurso[i].instante);
            EXPECT_LE(percurso[i].instante - percurso[i - 1].instante, passo);
            noTca += percurso[i].instante == passagem.tca.instante;
        }
        EXPECT_EQ(noTca, 1) << passo.count() << " ms";
    }
}

} // namespace
