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
    const long double frequencia = hertzDoDigitado(enlaceAriss().frequencia) / 1e6L;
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

// The frequency to tune is f·(1 − ṙ/c) from the frequency as typed, to the
// Hz, not from its single: 10489.55 MHz in a single is 195 Hz low.
TEST(OrcamentoDaPassagem, SintoniaExataAoHertzDoDigitado)
{
    const Pass pass;
    for (const auto &[megahertz, hertz] : {std::pair{10489.55f, 10'489'550'000.0L}, std::pair{436.795f, 436'795'000.0L},
                                           std::pair{145.9f, 145'900'000.0L}, std::pair{0.1375f, 137'500.0L}}) {
        EXPECT_EQ(hertzDoDigitado(megahertz), hertz) << megahertz;
        TDadosEnlace dados = enlaceAriss();
        dados.frequencia = megahertz;
        const OrcamentoDaPassagem orcamento(dados, pass.receptor, EscalaS::HF);
        for (const PontoDoOrcamento &p : pass.agenda.percurso(pass.primeira(), orcamento, seconds(60))) {
            const long double esperada = hertz * (1 - static_cast<long double>(p.visada.taxaDistancia) / 299792.458L);
            EXPECT_NEAR(static_cast<double>(p.frequencia * 1e6L), static_cast<double>(esperada), 0.5) << megahertz;
        }
    }
    // A transmitter's own frequency in Hz goes through as it is.
    const OrcamentoDaPassagem doTransmissor(enlaceAriss(), pass.receptor, EscalaS::HF, 145'800'123.0L);
    const PontoDoOrcamento p = pass.agenda.percurso(pass.primeira(), doTransmissor).front();
    EXPECT_NEAR(static_cast<double>(p.frequencia * 1e6L), 145'800'123.0 * (1 - p.visada.taxaDistancia / 299792.458),
                0.5);
}

// Two budgets give the same C/N0 at every range exactly when they agree on
// every term of it; the S-meter scale, the bandwidth and the tuning do not
// count, the noise figure does.
TEST(OrcamentoDaPassagem, MesmoCn0SoComOsMesmosTermos)
{
    const OrcamentoDaPassagem ariss(enlaceAriss(), Receptor{}, EscalaS::HF);
    struct Caso {
        const char *nome;
        void (*muda)(TDadosEnlace &, Receptor &);
        bool mesmo;
    };
    const Caso casos[] = {
        {"nada", [](TDadosEnlace &, Receptor &) {}, true},
        {"frequencia", [](TDadosEnlace &d, Receptor &) { d.frequencia += 0.001f; }, false},
        {"eirp", [](TDadosEnlace &d, Receptor &) { d.eirp += 0.1f; }, false},
        {"perdaCabo", [](TDadosEnlace &d, Receptor &) { d.perdaCabo += 0.1f; }, false},
        {"perdaConectores", [](TDadosEnlace &d, Receptor &) { d.perdaConectores += 0.1f; }, false},
        {"perdaAdicional", [](TDadosEnlace &d, Receptor &) { d.perdaAdicional += 0.1f; }, false},
        {"ganhoAntena", [](TDadosEnlace &d, Receptor &) { d.ganhoAntena += 0.1f; }, false},
        {"figuraRuido", [](TDadosEnlace &, Receptor &r) { r.figuraRuido += 0.1L; }, false},
        {"larguraBanda", [](TDadosEnlace &, Receptor &r) { r.larguraBanda *= 2; }, true},
    };
    for (const Caso &caso : casos) {
        TDadosEnlace dados = enlaceAriss();
        Receptor receptor;
        caso.muda(dados, receptor);
        const OrcamentoDaPassagem outro(dados, receptor, EscalaS::VHF, 145.8e6L + 1);
        EXPECT_EQ(ariss.mesmoCn0(outro), caso.mesmo) << caso.nome;
        EXPECT_EQ(ariss.cn0(2000) == outro.cn0(2000), caso.mesmo) << caso.nome;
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
