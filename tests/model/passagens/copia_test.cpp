#include "model/passagens/copia.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/elementos/tle.h"
#include "model/passagens/agenda_passagens.h"
#include "tests/model/apoio.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

// When the station copies: the copy interval of a pass at a C/N0 threshold.

namespace {

using namespace orbitas;
using apoio::enlaceComEirp;
using std::chrono::milliseconds;

const Instante Inicio = leInstante("2024-04-09T12:00:00Z");

// A day of the 400 km orbit over São Paulo, and the same satellite to
// propagate between the samples.
struct Satelite400 {
    AgendaDePassagens agenda{leConjuntos(conjunto(Estacao400, "SAT-400")), SaoPaulo, Inicio,
                             Inicio + std::chrono::hours(24), 0};
    Sgp4 satelite{leElementosSgp4(Estacao400.linha1, Estacao400.linha2)};
    Observador observador{SaoPaulo};
};

// The threshold `abaixoDoMelhor` dB below each pass's best C/N0: where the
// interval starts and ends, the elevation 0.1 degree further out is below
// the threshold. For the 400 km orbit, on samples every 10 s; for the
// Molniya one, on samples spaced by the look angles.
struct CasoDeCruzamento {
    const char *nome;
    Satelite satelite;
    Estacao estacao;
    int horas;
    long double abaixoDoMelhor;
    milliseconds passo; // of the walk out to 0.1 degree lower: a few hundredths of a degree of elevation
};

class CopiaCruzaOLimiar : public testing::TestWithParam<CasoDeCruzamento> {};

// The first point 0.1 degree lower than `de`, walking away from it by
// `sentido`.
PontoDoOrcamento maisBaixo(const EnlaceAoLongo &enlace, const InstanteDeCopia &de, milliseconds sentido)
{
    PontoDoOrcamento p = enlace.ponto(de.instante);
    while (p.visada.elevacao > de.elevacao - 0.1)
        p = enlace.ponto(p.instante + sentido);
    return p;
}

TEST_P(CopiaCruzaOLimiar, ElevacaoNoCruzamentoA01Grau)
{
    const CasoDeCruzamento &c = GetParam();
    const AgendaDePassagens agenda(leConjuntos(conjunto(c.satelite, "SAT")), c.estacao, Inicio,
                                   Inicio + std::chrono::hours(c.horas), 0);
    const Sgp4 satelite(leElementosSgp4(c.satelite.linha1, c.satelite.linha2));
    const OrcamentoDaPassagem orcamento(enlaceComEirp(36), Receptor{}, EscalaS::VHF);
    const Observador observador(c.estacao);
    const EnlaceAoLongo enlace(satelite, observador, orcamento);
    const std::vector<PassagemDaAgenda> melhores = agenda.avalia(orcamento, 0);
    ASSERT_FALSE(melhores.empty());
    int cruzamentos = 0;
    for (const PassagemDaAgenda &p : melhores) {
        const GeometriaDaPassagem &g = agenda.geometria(p);
        const long double limiar = p.copia.margemMaxima - c.abaixoDoMelhor;
        const VereditoDeCopia v = CriterioDeCopia(orcamento, limiar).veredito(g);
        ASSERT_TRUE(v.intervalo);
        const std::string quando = escreveInstante(g.passagem.tca.instante);
        EXPECT_NEAR(static_cast<double>(v.margemMaxima), static_cast<double>(c.abaixoDoMelhor), 1e-9);
        EXPECT_GE(enlace.ponto(v.intervalo->de.instante).cn0, limiar) << quando;
        EXPECT_GE(enlace.ponto(v.intervalo->ate.instante).cn0, limiar) << quando;
        EXPECT_EQ(v.intervalo->duracao, v.intervalo->ate.instante - v.intervalo->de.instante);
        // Copy from AOS or to LOS has no crossing to look at.
        if (v.intervalo->de.instante != g.passagem.aos.instante) {
            EXPECT_LT(maisBaixo(enlace, v.intervalo->de, -c.passo).cn0, limiar) << quando;
            ++cruzamentos;
        }
        if (v.intervalo->ate.instante != g.passagem.los.instante) {
            EXPECT_LT(maisBaixo(enlace, v.intervalo->ate, c.passo).cn0, limiar) << quando;
            ++cruzamentos;
        }
    }
    EXPECT_GT(cruzamentos, 0);
}

const CasoDeCruzamento CasosDeCruzamento[] = {
    {"1_dB", Estacao400, SaoPaulo, 24, 1, milliseconds(50)},
    {"6_dB", Estacao400, SaoPaulo, 24, 6, milliseconds(50)},
    {"12_dB", Estacao400, SaoPaulo, 24, 12, milliseconds(50)},
    {"molniya_sao_paulo_1_dB", Molniya, SaoPaulo, 48, 1, milliseconds(1000)},
    {"molniya_sao_paulo_6_dB", Molniya, SaoPaulo, 48, 6, milliseconds(1000)},
    {"molniya_toquio_1_dB", Molniya, {35.68, 139.69, 40}, 48, 1, milliseconds(1000)},
};
INSTANTIATE_TEST_SUITE_P(Tabela, CopiaCruzaOLimiar, testing::ValuesIn(CasosDeCruzamento),
                         [](const testing::TestParamInfo<CasoDeCruzamento> &caso) { return caso.param.nome; });

TEST(Copia, AbaixoDoLimiarNaoCopiavelEAcimaDeAosALos)
{
    const Satelite400 s;
    const OrcamentoDaPassagem orcamento(enlaceComEirp(36), Receptor{}, EscalaS::VHF);
    for (const PassagemDaAgenda &p : s.agenda.avalia(orcamento, 500)) {
        EXPECT_FALSE(p.copia.intervalo);
        EXPECT_LT(p.copia.margemMaxima, 0);
    }
    for (const PassagemDaAgenda &p : s.agenda.avalia(orcamento, -500)) {
        ASSERT_TRUE(p.copia.intervalo);
        EXPECT_EQ(p.copia.intervalo->de.instante, s.agenda.geometria(p).passagem.aos.instante);
        EXPECT_EQ(p.copia.intervalo->ate.instante, s.agenda.geometria(p).passagem.los.instante);
    }
}

// The longest range that copies is the last double that does, for budgets
// and thresholds whose crossing lies anywhere from metres to the Moon; and
// none, or every range, when no range or all copy.
TEST(Copia, AlcanceEOUltimoDoubleQueCopia)
{
    const float eirps[] = {-40, -10, 0, 20, 27.3f, 36, 60};
    const long double limiares[] = {13, 19.4L, 40.4L, 52, 53.2L, 60};
    int cruzamentos = 0;
    for (const float eirp : eirps) {
        const OrcamentoDaPassagem orcamento(enlaceComEirp(eirp), Receptor{}, EscalaS::VHF);
        for (const long double limiar : limiares) {
            const double alcance = CriterioDeCopia(orcamento, limiar).alcance();
            const std::string caso = "EIRP " + std::to_string(eirp) + ", limiar " + std::to_string(limiar);
            if (alcance == 0 || std::isinf(alcance))
                continue;
            ++cruzamentos;
            EXPECT_GE(orcamento.cn0(alcance), limiar) << caso;
            EXPECT_LT(orcamento.cn0(std::nextafter(alcance, 2 * alcance)), limiar) << caso;
        }
    }
    EXPECT_GT(cruzamentos, 30);
    const OrcamentoDaPassagem orcamento(enlaceComEirp(36), Receptor{}, EscalaS::VHF);
    EXPECT_EQ(CriterioDeCopia(orcamento, 500).alcance(), 0);
    EXPECT_TRUE(std::isinf(CriterioDeCopia(orcamento, -500).alcance()));
}

// The track reads as the verdict, though worked out apart: its steps within
// the copy interval reach the threshold, and those a second or more outside
// it fall short. At 60 dB-Hz the day has passes copiable in part and not at
// all.
TEST(Copia, OPercursoConcordaComOVeredito)
{
    const Satelite400 s;
    const OrcamentoDaPassagem orcamento(enlaceComEirp(30), Receptor{}, EscalaS::VHF);
    const long double limiar = 60;
    int dentro = 0;
    int fora = 0;
    for (const PassagemDaAgenda &p : s.agenda.avalia(orcamento, limiar)) {
        for (const PontoDoOrcamento &ponto : s.agenda.percurso(p, orcamento)) {
            const std::string quando = escreveInstante(ponto.instante);
            const auto &intervalo = p.copia.intervalo;
            if (intervalo && ponto.instante >= intervalo->de.instante && ponto.instante <= intervalo->ate.instante) {
                EXPECT_GE(ponto.cn0, limiar) << quando;
                ++dentro;
            } else if (!intervalo || ponto.instante < intervalo->de.instante - std::chrono::seconds(1)
                       || ponto.instante > intervalo->ate.instante + std::chrono::seconds(1)) {
                EXPECT_LT(ponto.cn0, limiar) << quando;
                ++fora;
            }
        }
    }
    EXPECT_GT(dentro, 0);
    EXPECT_GT(fora, 0);
}

// A stronger satellite is copied from no later, and to no earlier, in every
// pass of the day.
TEST(Copia, EirpMaiorNuncaAtrasaOInicio)
{
    const Satelite400 s;
    const float eirps[] = {20, 24, 27, 30, 30.5f, 33, 36, 40, 45, 50};
    std::vector<std::vector<PassagemDaAgenda>> previsoes;
    for (const float eirp : eirps)
        previsoes.push_back(s.agenda.avalia(OrcamentoDaPassagem(enlaceComEirp(eirp), Receptor{}, EscalaS::VHF), 39));
    int copiaveis = 0;
    for (std::size_t i = 1; i < previsoes.size(); ++i) {
        ASSERT_EQ(previsoes[i].size(), previsoes[0].size());
        for (std::size_t n = 0; n < previsoes[i].size(); ++n) {
            const auto &fraco = previsoes[i - 1][n].copia.intervalo;
            const auto &forte = previsoes[i][n].copia.intervalo;
            if (!fraco)
                continue;
            ++copiaveis;
            ASSERT_TRUE(forte) << "EIRP " << eirps[i] << ", passagem " << n;
            EXPECT_LE(forte->de.instante, fraco->de.instante) << "EIRP " << eirps[i] << ", passagem " << n;
            EXPECT_GE(forte->ate.instante, fraco->ate.instante) << "EIRP " << eirps[i] << ", passagem " << n;
        }
    }
    EXPECT_GT(copiaveis, 0);
}

// A pass under way at the start was judged for what was left of it, as it
// was cut there; listed whole, it still is: its copy interval from the
// start, none when it ended before, and the margin the best from there,
// at TCA until it has gone by and at the start after it.
TEST(Copia, PassagemEmCursoJulgadaSoPeloQueFalta)
{
    const Satelite400 s;
    const OrcamentoDaPassagem orcamento(enlaceComEirp(36), Receptor{}, EscalaS::VHF);
    const EnlaceAoLongo enlace(s.satelite, s.observador, orcamento);
    int semCopia = 0;
    int cortadas = 0;
    for (const PassagemDaAgenda &p : s.agenda.avalia(orcamento, 0)) {
        const GeometriaDaPassagem &g = s.agenda.geometria(p);
        const long double limiar = p.copia.margemMaxima - 6;
        const CriterioDeCopia criterio(orcamento, limiar);
        const VereditoDeCopia inteiro = criterio.veredito(g);
        ASSERT_TRUE(inteiro.intervalo);
        for (Instante desde = g.passagem.aos.instante - std::chrono::seconds(30); desde < g.passagem.los.instante;
             desde += std::chrono::seconds(30)) {
            const VereditoDeCopia resta = criterio.veredito(g, desde);
            const std::string quando = escreveInstante(desde);
            if (desde <= g.passagem.tca.instante)
                EXPECT_EQ(resta.margemMaxima, inteiro.margemMaxima) << quando;
            else
                EXPECT_NEAR(static_cast<double>(resta.margemMaxima),
                            static_cast<double>(enlace.ponto(desde).cn0 - limiar), 1e-3)
                    << quando;
            if (inteiro.intervalo->ate.instante < desde) {
                EXPECT_FALSE(resta.intervalo) << quando;
                EXPECT_LT(resta.margemMaxima, 0) << quando;
                ++semCopia;
                continue;
            }
            ASSERT_TRUE(resta.intervalo) << quando;
            EXPECT_GE(resta.margemMaxima, 0) << quando;
            EXPECT_EQ(resta.intervalo->de.instante, std::max(inteiro.intervalo->de.instante, desde)) << quando;
            EXPECT_EQ(resta.intervalo->ate.instante, inteiro.intervalo->ate.instante) << quando;
            EXPECT_EQ(resta.intervalo->duracao, resta.intervalo->ate.instante - resta.intervalo->de.instante);
            cortadas += resta.intervalo->de.instante == desde;
        }
    }
    EXPECT_GT(semCopia, 0);
    EXPECT_GT(cortadas, 0);
}

struct CasoDeModo {
    const char *chave;
    long double limiar;
};

class Modos : public testing::TestWithParam<CasoDeModo> {};

TEST_P(Modos, LimiarPublicado)
{
    const std::optional<ModoDeOperacao> modo = modoDeOperacao(GetParam().chave);
    ASSERT_TRUE(modo);
    EXPECT_EQ(modo->limiar, GetParam().limiar);
}

const CasoDeModo CasosDeModo[] = {
    {"cw", 19.4L}, {"ssb", 45}, {"fm", 52}, {"afsk1200", 52.8L}, {"bpsk1200", 40.4L}, {"fsk9600", 53.2L}, {"ft8", 13},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Modos, testing::ValuesIn(CasosDeModo),
                         [](const testing::TestParamInfo<CasoDeModo> &caso) { return std::string(caso.param.chave); });

TEST(Modos, ChaveDesconhecidaNaoEModo)
{
    EXPECT_FALSE(modoDeOperacao("SSB"));
    EXPECT_FALSE(modoDeOperacao("psk31"));
    EXPECT_FALSE(modoDeOperacao(""));
}

} // namespace
