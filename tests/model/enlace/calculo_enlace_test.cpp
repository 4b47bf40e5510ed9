#include "model/enlace/calculo_enlace.h"
#include "model/numeros/erros.h"
#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

using apoio::nomeDoCaso;

std::size_t posicao(Resultado resultado)
{
    return static_cast<std::size_t>(resultado);
}

// ------------------------------------------------------ the satellite list

// Every text and both bars of the main window after picking an entry, from
// the start-up ground data (gain 0, losses 0, 0 and 3).
struct CasoSatelite {
    const char *nome;
    int preset;
    int indiceLista;
    std::array<const char *, NumeroDeResultados> textos; // in the order of Resultado
    std::int64_t barraPior;
    std::int64_t barraMelhor;
};

class CalculaSatelite : public testing::TestWithParam<CasoSatelite> {};

TEST_P(CalculaSatelite, MostraOsDozeTextosEAsBarras)
{
    const CasoSatelite &c = GetParam();
    TDadosEnlace dados = apoio::estadoInicial();
    aplicaSatelite(dados, c.preset);
    TTextosResultado resultado;
    calcula(dados, c.indiceLista, ',', resultado);
    for (std::size_t i = 0; i < c.textos.size(); ++i)
        EXPECT_EQ(resultado.textos[i], std::optional<std::string>(c.textos[i])) << "result " << i;
    EXPECT_EQ(resultado.barras[0], std::optional<std::int64_t>(c.barraPior));
    EXPECT_EQ(resultado.barras[1], std::optional<std::int64_t>(c.barraMelhor));
}

const CasoSatelite CasosDeSatelite[] = {
    {"VO-52 Hamsat",
     0,
     0,
     {"2762,82 km", "2950,17 km", "145,20 dB", "-121,20 dBm", "0,195 microvolts", "S 1", "2662,44 km", "600,00 km",
      "131,30 dB", "-107,30 dBm", "0,960 microvolts", "S 3"},
     -121,
     -107},
    {"AO-7 modo B (U/V)",
     1,
     1,
     {"3953,13 km", "4553,24 km", "149,00 dB", "-119,00 dBm", "0,252 microvolts", "S 1", "3930,26 km", "1440,00 km",
      "139,00 dB", "-109,00 dBm", "0,798 microvolts", "S 3"},
     -119,
     -109},
    {"FO-29",
     2,
     2,
     {"3787,88 km", "4308,04 km", "158,00 dB", "-134,00 dBm", "0,045 microvolts", "S 0  ou menos !", "3037,83 km",
      "800,00 km", "143,30 dB", "-119,30 dBm", "0,241 microvolts", "S 1"},
     -134,
     -119},
    {"AO-51",
     3,
     3,
     {"3068,56 km", "3330,23 km", "155,70 dB", "-126,70 dBm", "0,103 microvolts", "S 0  ou menos !", "2851,04 km",
      "696,00 km", "142,10 dB", "-113,10 dBm", "0,493 microvolts", "S 2"},
     -127,
     -113},
    {"SO-50",
     4,
     4,
     {"2867,87 km", "3078,75 km", "155,10 dB", "-134,10 dBm", "0,044 microvolts", "S 0  ou menos !", "2682,91 km",
      "610,00 km", "141,00 dB", "-120,00 dBm", "0,223 microvolts", "S 1"},
     -134,
     -120},
    {"ARISS",
     5,
     5,
     {"2092,92 km", "2171,64 km", "142,50 dB", "-109,50 dBm", "0,748 microvolts", "S 3", "2036,50 km", "340,00 km",
      "126,40 dB", "-93,40 dBm", "4,778 microvolts", "S 6"},
     -110,
     -93},
    {"OUTRO...",
     6,
     6,
     {"9021,23 km", "40876,64 km", "168,00 dB", "-135,00 dBm", "0,040 microvolts", "S 0  ou menos !", "5244,21 km",
      "3000,00 km", "145,30 dB", "-112,30 dBm", "0,541 microvolts", "S 2"},
     -135,
     -112},
    // The Moon entries share the geometry; only EME takes the moon-bounce
    // loss, and the worst condition's bottom rung has two blanks.
    {"Na LUA !",
     7,
     7,
     {"9907,74 km", "413020,90 km", "188,10 dB", "-131,10 dBm", "0,062 microvolts", "S 0  ou menos !", "9894,11 km",
      "356400,00 km", "186,80 dB", "-129,80 dBm", "0,072 microvolts", "S 0 ou menos !"},
     -131,
     -130},
    {"EME",
     8,
     8,
     {"9907,74 km", "413020,90 km", "253,40 dB", "-196,40 dBm", "0,034 nanovolts", "S 0  ou menos !", "9894,11 km",
      "356400,00 km", "250,80 dB", "-193,80 dBm", "0,046 nanovolts", "S 0 ou menos !"},
     -196,
     -194},
    // With no entry selected the free-space loss applies whatever the data.
    {"EME sem selecao",
     8,
     -1,
     {"9907,74 km", "413020,90 km", "188,10 dB", "-131,10 dBm", "0,062 microvolts", "S 0  ou menos !", "9894,11 km",
      "356400,00 km", "186,80 dB", "-129,80 dBm", "0,072 microvolts", "S 0 ou menos !"},
     -131,
     -130},
};
INSTANTIATE_TEST_SUITE_P(Tabela, CalculaSatelite, testing::ValuesIn(CasosDeSatelite),
                         [](const testing::TestParamInfo<CasoSatelite> &caso) { return nomeDoCaso(caso.param.nome); });

TEST(CalculaSeparador, TextosComOSeparadorDado)
{
    TDadosEnlace dados = apoio::estadoInicial();
    TTextosResultado resultado;
    calcula(dados, 0, '.', resultado);
    EXPECT_EQ(resultado.textos[posicao(Resultado::RaioCoberturaPior)], "2762.82 km");
    EXPECT_EQ(resultado.textos[posicao(Resultado::SinalMelhor)], "-107.30 dBm");
    EXPECT_EQ(resultado.textos[posicao(Resultado::TensaoMelhor)], "0.960 microvolts");
}

// ------------------------------------------- one received power, worst condition

// The worst-condition texts for a given received power. The ground antenna
// gain is set to cancel the path loss exactly, so the power is the one wanted
// to the last bit.
struct CasoSinal {
    const char *potencia; // dBm
    const char *tensao;
    const char *sMeter;
    std::int64_t barra;
};

class SinalPior : public testing::TestWithParam<CasoSinal> {};

TEST_P(SinalPior, TensaoSMeterEBarra)
{
    const CasoSinal &c = GetParam();
    const float potencia = std::strtof(c.potencia, nullptr);
    TDadosEnlace dados = apoio::estadoInicial();
    TTextosResultado primeiro;
    calcula(dados, 0, ',', primeiro);
    dados.eirp = 0;
    dados.perdaAdicional = 0;
    dados.ganhoAntena = potencia + dados.atenuacaoPior;
    ASSERT_EQ(static_cast<long double>(dados.ganhoAntena) - dados.atenuacaoPior, potencia);

    TTextosResultado resultado;
    calcula(dados, 0, ',', resultado);
    ASSERT_EQ(dados.sinalPior, potencia);
    EXPECT_EQ(resultado.textos[posicao(Resultado::TensaoPior)], c.tensao);
    EXPECT_EQ(resultado.textos[posicao(Resultado::SMeterPior)], c.sMeter);
    EXPECT_EQ(resultado.barras[0], std::optional<std::int64_t>(c.barra));
}

const CasoSinal CasosDeSinal[] = {
    // 50 uV across 50 ohms; the 4.34295 divisor makes it 50.060, not 50.059.
    {"-73", "50,060 microvolts", "S 9", -73},
    {"-72.9", "50,640 microvolts", "S 9 + 0,10 dB", -73},
    {"-58", "281,508 microvolts", "S 9 + 15,00 dB", -58},
    {"-40", "2,236 milivolts", "S 9 + 33,00 dB", -40},
    // Below one microvolt but above one nanovolt: a fraction of a microvolt.
    {"-150", "0,007 microvolts", "S 0  ou menos !", -150},
    {"-170", "0,707 nanovolts", "S 0  ou menos !", -170},
    {"-124", "0,141 microvolts", "S 0  ou menos !", -124},
    // The bars round ties to even.
    {"-72.5", "53,026 microvolts", "S 9 + 0,50 dB", -72},
    {"-73.5", "47,260 microvolts", "S 9", -74},
};
INSTANTIATE_TEST_SUITE_P(Tabela, SinalPior, testing::ValuesIn(CasosDeSinal),
                         [](const testing::TestParamInfo<CasoSinal> &caso) { return nomeDoCaso(caso.param.potencia); });

// ----------------------------------------------------------------- classificaS

struct CasoS {
    const char *potencia;
    const char *texto;
    EscalaS escala = EscalaS::HF;
};

class ClassificaS : public testing::TestWithParam<CasoS> {};

TEST_P(ClassificaS, DegrauDaPotencia)
{
    const float potencia = std::strtof(GetParam().potencia, nullptr);
    EXPECT_EQ(classificaS(potencia, "ultimo", ',', GetParam().escala), GetParam().texto);
}

// A power on a boundary falls to the rung below.
const CasoS CasosDeS[] = {
    {"27", "S 9 + 100,00 dB"},
    {"927", "S 9 + 1E3 dB"},
    {"-72.9", "S 9 + 0,10 dB"},
    {"-73", "S 9"},
    {"-75.9", "S 9"},
    {"-76", "S 8"},
    {"-82", "S 7"},
    {"-88", "S 6"},
    {"-94", "S 5"},
    {"-100", "S 4"},
    {"-106", "S 3"},
    {"-112", "S 2"},
    {"-118", "S 1"},
    {"-123.9", "S 1"},
    {"-124", "ultimo"},
    {"-300", "ultimo"},
    {"nan", "ultimo"},
    // The IARU VHF/UHF scale: the same rungs 20 dB lower.
    {"-72.9", "S 9 + 20,10 dB", EscalaS::VHF},
    {"-92.9", "S 9 + 0,10 dB", EscalaS::VHF},
    {"-93", "S 9", EscalaS::VHF},
    {"-96", "S 8", EscalaS::VHF},
    {"-138", "S 1", EscalaS::VHF},
    {"-143.9", "S 1", EscalaS::VHF},
    {"-144", "ultimo", EscalaS::VHF},
};
INSTANTIATE_TEST_SUITE_P(Tabela, ClassificaS, testing::ValuesIn(CasosDeS),
                         [](const testing::TestParamInfo<CasoS> &caso) {
                             return nomeDoCaso(caso.param.potencia) + (caso.param.escala == EscalaS::VHF ? "_VHF" : "");
                         });

// Each mark of a scale sits where a meter on that scale reads it: S 1 to S 9,
// then the marks above S 9.
TEST(MarcasDaEscalaS, CadaMarcaLeSeuTexto)
{
    for (const EscalaS escala : {EscalaS::HF, EscalaS::VHF}) {
        const std::vector<MarcaS> marcas = marcasDaEscalaS(escala);
        ASSERT_EQ(marcas.size(), 13u);
        EXPECT_EQ(marcas[8].nivel, nivelS9(escala));
        for (const MarcaS &m : marcas) {
            const std::string esperado =
                m.acimaDeS9 ? "S 9 + " + std::to_string(m.acimaDeS9) + ",00 dB" : "S " + std::to_string(m.unidade);
            EXPECT_EQ(classificaS(m.nivel, "abaixo", ',', escala), esperado);
        }
    }
    EXPECT_EQ(textoDoNivelS9(EscalaS::HF), "S 9 = -73 dBm");
    EXPECT_EQ(textoDoNivelS9(EscalaS::VHF), "S 9 = -93 dBm");
}

// ----------------------------------------------------------------- textoTensao

struct CasoTensao {
    const char *milivolts;
    const char *texto;
};

class TextoTensao : public testing::TestWithParam<CasoTensao> {};

TEST_P(TextoTensao, UnidadeDaTensao)
{
    EXPECT_EQ(textoTensao(std::strtold(GetParam().milivolts, nullptr), ','), GetParam().texto);
}

const CasoTensao CasosDeTensao[] = {
    {"1234.5678", "1234,570 milivolts"},
    {"1", "1,000 milivolts"},
    {"0.5", "500,000 microvolts"},
    // One nanovolt is the threshold, held in extended precision.
    {"0.000001", "0,001 microvolts"},
    {"0.00000099", "0,990 nanovolts"},
    {"0", "0,000 nanovolts"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, TextoTensao, testing::ValuesIn(CasosDeTensao),
                         [](const testing::TestParamInfo<CasoTensao> &caso) {
                             return nomeDoCaso(caso.param.milivolts);
                         });

TEST(TextoTensaoLimite, UmNanovoltGuardadoEmSingleFicaAbaixo)
{
    // 1E-6 as a single is 9.99999997E-7, below the extended threshold.
    EXPECT_EQ(textoTensao(1e-6f, ','), "1,000 nanovolts");
}

// ------------------------------------------------------------ arithmetic errors

// The texts in the order calcula delivers them, and the fields in the order
// it stores them.
const Resultado OrdemDeEntrega[] = {
    Resultado::RaioCoberturaPior, Resultado::DistanciaMax,    Resultado::RaioCoberturaMelhor, Resultado::DistanciaMin,
    Resultado::AtenuacaoPior,     Resultado::AtenuacaoMelhor, Resultado::SinalPior,           Resultado::SinalMelhor,
    Resultado::SMeterPior,        Resultado::SMeterMelhor,    Resultado::TensaoPior,          Resultado::TensaoMelhor,
};

struct CampoGuardado {
    const char *nome;
    float TDadosEnlace::*membro;
};

const CampoGuardado OrdemDeGuarda[] = {
    {"raioCoberturaPior", &TDadosEnlace::raioCoberturaPior},
    {"distanciaMax", &TDadosEnlace::distanciaMax},
    {"raioCoberturaMelhor", &TDadosEnlace::raioCoberturaMelhor},
    {"distanciaMin", &TDadosEnlace::distanciaMin},
    {"atenuacaoPior", &TDadosEnlace::atenuacaoPior},
    {"atenuacaoMelhor", &TDadosEnlace::atenuacaoMelhor},
    {"sinalPior", &TDadosEnlace::sinalPior},
    {"sinalMelhor", &TDadosEnlace::sinalMelhor},
    {"potenciaPiorW", &TDadosEnlace::potenciaPiorW},
    {"tensaoPior", &TDadosEnlace::tensaoPior},
    {"potenciaMelhorW", &TDadosEnlace::potenciaMelhorW},
    {"tensaoMelhor", &TDadosEnlace::tensaoMelhor},
};

// A result value calcula never produces, so that a field it did not reach shows.
constexpr float Anterior = -4321.5f;

struct CasoErro {
    const char *nome;
    int preset; // loaded over the start-up state, and the list index
    void (*altera)(TDadosEnlace &);
    int textosEntregues;
    int camposGuardados;
    int barrasEntregues;
};

std::string nomeDoErro(const testing::TestParamInfo<CasoErro> &info)
{
    return info.param.nome;
}

// Runs calcula, expects `Erro` with `mensagem`, and checks that exactly the
// texts and fields before the failing operation were delivered and stored.
template <typename Erro>
void esperaErro(const CasoErro &c, const char *mensagem)
{
    TDadosEnlace dados = apoio::estadoInicial();
    aplicaSatelite(dados, c.preset);
    c.altera(dados);
    for (const CampoGuardado &campo : OrdemDeGuarda)
        dados.*campo.membro = Anterior;

    TTextosResultado resultado;
    try {
        calcula(dados, c.preset, ',', resultado);
        ADD_FAILURE() << "calcula raised nothing";
    } catch (const Erro &erro) {
        EXPECT_STREQ(erro.what(), mensagem);
    }

    for (int i = 0; i < NumeroDeResultados; ++i)
        EXPECT_EQ(resultado.textos[posicao(OrdemDeEntrega[i])].has_value(), i < c.textosEntregues)
            << "text " << i + 1 << " in delivery order";
    for (int i = 0; i < static_cast<int>(std::size(OrdemDeGuarda)); ++i)
        EXPECT_EQ(dados.*OrdemDeGuarda[i].membro != Anterior, i < c.camposGuardados) << OrdemDeGuarda[i].nome;
    EXPECT_EQ(resultado.barras[0].has_value(), c.barrasEntregues >= 1);
    EXPECT_EQ(resultado.barras[1].has_value(), c.barrasEntregues >= 2);
}

// Logarithm of zero, or an Earth radius divided by a zero height sum.
class CalculaDivisaoPorZero : public testing::TestWithParam<CasoErro> {};

TEST_P(CalculaDivisaoPorZero, ParaNaGrandezaQueFalha)
{
    esperaErro<EZeroDivide>(GetParam(), "Floating point division by zero");
}

const CasoErro CasosDeDivisaoPorZero[] = {
    {"frequencia_0", 0, [](TDadosEnlace &d) { d.frequencia = 0; }, 4, 4, 0},
    {"frequencia_0_EME", 8, [](TDadosEnlace &d) { d.frequencia = 0; }, 4, 4, 0},
    {"apogeu_0", 0, [](TDadosEnlace &d) { d.apogeu = 0; }, 4, 4, 0},
    {"perigeu_0", 0, [](TDadosEnlace &d) { d.perigeu = 0; }, 5, 5, 0},
    {"perigeu_0_EME", 8, [](TDadosEnlace &d) { d.perigeu = 0; }, 5, 5, 0},
    {"apogeu_menos6370", 0, [](TDadosEnlace &d) { d.apogeu = -6370; }, 0, 0, 0},
    {"perigeu_menos6370", 0, [](TDadosEnlace &d) { d.perigeu = -6370; }, 2, 2, 0},
};
INSTANTIATE_TEST_SUITE_P(Tabela, CalculaDivisaoPorZero, testing::ValuesIn(CasosDeDivisaoPorZero), nomeDoErro);

// Arc cosine outside -1..1 (a height between -6370 km and 0), logarithm of a
// negative, or a bar position beyond 64 bits.
class CalculaOperacaoInvalida : public testing::TestWithParam<CasoErro> {};

TEST_P(CalculaOperacaoInvalida, ParaNaGrandezaQueFalha)
{
    esperaErro<EInvalidOp>(GetParam(), "Invalid floating point operation");
}

const CasoErro CasosDeOperacaoInvalida[] = {
    {"apogeu_menos100", 0, [](TDadosEnlace &d) { d.apogeu = -100; }, 0, 0, 0},
    {"apogeu_menos10000", 0, [](TDadosEnlace &d) { d.apogeu = -10000; }, 0, 0, 0},
    {"perigeu_menos100", 0, [](TDadosEnlace &d) { d.perigeu = -100; }, 2, 2, 0},
    {"frequencia_menos1", 0, [](TDadosEnlace &d) { d.frequencia = -1; }, 4, 4, 0},
    {"frequencia_menos1_EME", 8, [](TDadosEnlace &d) { d.frequencia = -1; }, 4, 4, 0},
    // A huge negative power underflows to 0 W silently; only the bar fails.
    {"ganho_menos1e20", 0, [](TDadosEnlace &d) { d.ganhoAntena = -1e20f; }, 12, 12, 0},
    {"eirp_menos1e19", 0, [](TDadosEnlace &d) { d.eirp = -1e19f; }, 12, 12, 0},
};
INSTANTIATE_TEST_SUITE_P(Tabela, CalculaOperacaoInvalida, testing::ValuesIn(CasosDeOperacaoInvalida), nomeDoErro);

// A result beyond the single range when stored, or an exponential beyond the
// extended range.
class CalculaOverflow : public testing::TestWithParam<CasoErro> {};

TEST_P(CalculaOverflow, ParaNaGrandezaQueFalha)
{
    esperaErro<EOverflow>(GetParam(), "Floating point overflow");
}

const CasoErro CasosDeOverflow[] = {
    {"eirp_e_ganho_3e38", 0, [](TDadosEnlace &d) { d.eirp = d.ganhoAntena = 3e38f; }, 6, 6, 0},
    // A huge positive power fails at the voltage, before its bar: the watts
    // do not fit a single (600 dBm) or the exponential overflows (1e30).
    {"eirp_600", 0, [](TDadosEnlace &d) { d.eirp = 600; }, 10, 8, 0},
    {"eirp_1e30", 0, [](TDadosEnlace &d) { d.eirp = 1e30f; }, 10, 8, 0},
    // Only the best condition's watts overflow; the worst voltage is shown.
    {"eirp_560", 0, [](TDadosEnlace &d) { d.eirp = 560; }, 11, 10, 0},
};
INSTANTIATE_TEST_SUITE_P(Tabela, CalculaOverflow, testing::ValuesIn(CasosDeOverflow), nomeDoErro);

} // namespace
