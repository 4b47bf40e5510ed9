#include "model/passagens/validade_do_conjunto.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/elementos/tle.h"
#include "model/passagens/agenda_passagens.h"
#include "tests/model/apoio.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

// How far from its epoch a set still predicts passes: a set 3265 days old
// gave the ISS's passes to the second, with only a mark in the satellites'
// list.

namespace {

using namespace orbitas;

// The epoch of the orbitas.h sets.
const Instante Epoca = leInstante("2024-04-09T12:00:00Z");

Instante diasDepois(double dias)
{
    return Epoca + std::chrono::milliseconds(static_cast<long long>(dias * 86400000));
}

struct CasoDeIdade {
    const char *nome;
    double inicio; // days after the epoch, negative before it
    int horas;
    bool foraDaValidade; // at the start
    std::optional<const char *> recusa;
};

class IdadeDoConjunto : public testing::TestWithParam<CasoDeIdade> {};

TEST_P(IdadeDoConjunto, TresMilDiasDavamPassagensAoSegundo)
{
    const CasoDeIdade &c = GetParam();
    const Sgp4 sgp4(leElementosSgp4(Estacao400.linha1, Estacao400.linha2));
    const Instante inicio = diasDepois(c.inicio);
    EXPECT_EQ(foraDaValidade(diasDaEpoca(sgp4, inicio)), c.foraDaValidade);
    const std::optional<std::string> recusa = recusaPelaIdade(sgp4, inicio, inicio + std::chrono::hours(c.horas));
    EXPECT_EQ(recusa, c.recusa ? std::optional<std::string>(*c.recusa) : std::nullopt);
}

const CasoDeIdade CasosDeIdade[] = {
    {"na_epoca", 0, 24, false, std::nullopt},
    {"com_30_dias", 30, 24, false, std::nullopt},
    {"com_31_dias", 31, 24, true, std::nullopt},
    {"antes_da_epoca", -31, 24, true, std::nullopt},
    {"com_365_dias", 364, 24, true, std::nullopt},
    {"passa_de_um_ano_no_fim", 365, 24, true,
     "conjunto de 366 dias: a mais de um ano (365 dias) da época o SGP4 não prevê passagens; use um conjunto "
     "recente"},
    {"com_3265_dias", 3265, 24, true,
     "conjunto de 3266 dias: a mais de um ano (365 dias) da época o SGP4 não prevê passagens; use um conjunto "
     "recente"},
    {"um_ano_antes_da_epoca", -400, 24, true,
     "conjunto de 400 dias: a mais de um ano (365 dias) da época o SGP4 não prevê passagens; use um conjunto "
     "recente"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, IdadeDoConjunto, testing::ValuesIn(CasosDeIdade),
                         [](const testing::TestParamInfo<CasoDeIdade> &caso) { return std::string(caso.param.nome); });

TEST(IdadeDoConjunto, TextoEmDiasArredondados)
{
    EXPECT_EQ(textoDaIdade(42.4), "conjunto de 42 dias");
    EXPECT_EQ(textoDaIdade(42.6), "conjunto de 43 dias");
}

// In the agenda a set over a year old keeps its number and its message, and
// has no passes; the others go on. A set past its validity has its age at
// each pass.
TEST(IdadeDoConjunto, NaAgendaRecusadoComoUmConjuntoQueNaoPropaga)
{
    const std::vector<ConjuntoLido> lidos = leConjuntos(conjunto(Estacao400, "VELHO"));
    const AgendaDePassagens velho(lidos, SaoPaulo, diasDepois(3265), diasDepois(3266), 0);
    const SateliteDaAgenda &s = velho.satelites().at(0);
    EXPECT_EQ(s.erro, recusaPelaIdade(*lidos[0].sgp4, diasDepois(3265), diasDepois(3266)));
    EXPECT_TRUE(s.passagens.empty());
    EXPECT_EQ(s.catalogo, 99002);

    const AgendaDePassagens antigo(lidos, SaoPaulo, diasDepois(40), diasDepois(41), 0);
    EXPECT_FALSE(antigo.satelites().at(0).erro);
    const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(30), Receptor{}, EscalaS::VHF);
    const std::vector<PassagemDaAgenda> passagens = antigo.avalia(orcamento, 39);
    ASSERT_FALSE(passagens.empty());
    for (const PassagemDaAgenda &p : passagens) {
        const double dias = antigo.diasDaEpoca(p);
        EXPECT_GT(dias, 40);
        EXPECT_LT(dias, 41);
        EXPECT_EQ(dias, diasDaEpoca(*lidos[0].sgp4, antigo.geometria(p).passagem.aos.instante));
    }
}

} // namespace
