#include "model/passagens/textos_das_passagens.h"

#include "model/numeros/precisoes.h"
#include "tests/model/apoio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// The texts of a dated pass as the passes window and the command write
// them: the local clock of the time zone, durations, angles, the copy and
// the margin, and the step table.

namespace {

using std::chrono::milliseconds;

struct CasoDaHora {
    const char *nome;
    const char *tz;
    const char *instante;
    const char *hora;
    const char *data;
    const char *dataEMinuto;
    const char *doRelatorio;
};

class TextoDaHoraLocal : public testing::TestWithParam<CasoDaHora> {};

TEST_P(TextoDaHoraLocal, NoFusoComODeslocamento)
{
    const CasoDaHora &c = GetParam();
    const apoio::FusoHorario fuso(c.tz);
    const Instante instante = leInstante(c.instante);
    EXPECT_EQ(textoDaHora(instante), c.hora);
    EXPECT_EQ(textoDaData(instante), c.data);
    EXPECT_EQ(textoDaDataEMinuto(instante), c.dataEMinuto);
    EXPECT_EQ(dataEHoraDoRelatorio(instante), c.doRelatorio);
}

const CasoDaHora CasosDaHora[] = {
    {"utc", "UTC", "2026-12-16T21:04:10.999Z", "21:04:10", "16/12/2026", "16/12/2026 21:04",
     "2026-12-16 21:04:10 +00:00"},
    {"tres_horas_a_oeste", "<-03>3", "2026-12-16T21:04:10Z", "18:04:10", "16/12/2026", "16/12/2026 18:04",
     "2026-12-16 18:04:10 -03:00"},
    {"meia_hora_a_leste", "IST-5:30", "2024-04-09T20:00:00Z", "01:30:00", "10/04/2024", "10/04/2024 01:30",
     "2024-04-10 01:30:00 +05:30"},
    {"meia_hora_a_oeste", "NST3:30NDT,M3.2.0,M11.1.0", "2024-04-09T12:00:00Z", "09:30:00", "09/04/2024",
     "09/04/2024 09:30", "2024-04-09 09:30:00 -02:30"},
    {"tres_horas_e_meia_a_oeste_no_inverno", "NST3:30NDT,M3.2.0,M11.1.0", "2024-01-01T02:00:00Z", "22:30:00",
     "31/12/2023", "31/12/2023 22:30", "2023-12-31 22:30:00 -03:30"},
    {"quarenta_e_cinco_minutos", "<+1245>-12:45", "2024-04-09T12:00:00Z", "00:45:00", "10/04/2024", "10/04/2024 00:45",
     "2024-04-10 00:45:00 +12:45"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, TextoDaHoraLocal, testing::ValuesIn(CasosDaHora),
                         [](const testing::TestParamInfo<CasoDaHora> &caso) { return caso.param.nome; });

struct CasoDaDuracao {
    const char *nome;
    long long ms;
    const char *daJanela;    // to the nearest second, half to even
    const char *doRelatorio; // rounded as the window's
    const char *contagem;    // whole seconds rounded up
};

// The list wrote "40:30" under an hour and "2:36:02" from one on, and a
// spreadsheet took "06:51" for 6 h 51 min; the command cut the seconds
// where the window rounded them. The list now always writes the hours, and
// the command rounds as the window does.
class DuracaoSemHoras : public testing::TestWithParam<CasoDaDuracao> {};

TEST_P(DuracaoSemHoras, PlanilhaLiaMinutosComoHorasEOComandoTruncava)
{
    const CasoDaDuracao &c = GetParam();
    EXPECT_EQ(duracaoDaJanela(milliseconds(c.ms)), c.daJanela);
    EXPECT_EQ(duracaoDoRelatorio(milliseconds(c.ms)), c.doRelatorio);
    EXPECT_EQ(textoDaContagem(milliseconds(c.ms)), c.contagem);
}

const CasoDaDuracao CasosDaDuracao[] = {
    {"zero", 0, "0:00:00", "0 min 00 s", "00:00:00"},
    {"um_milissegundo", 1, "0:00:00", "0 min 00 s", "00:00:01"},
    {"quase_um_segundo", 999, "0:00:01", "0 min 01 s", "00:00:01"},
    {"cinco_segundos", 5000, "0:00:05", "0 min 05 s", "00:00:05"},
    {"minutos", 754000, "0:12:34", "12 min 34 s", "00:12:34"},
    {"quarenta_minutos", 2430000, "0:40:30", "40 min 30 s", "00:40:30"},
    {"abaixo_do_meio_segundo", 754499, "0:12:34", "12 min 34 s", "00:12:35"},
    {"meio_segundo_para_o_par_abaixo", 754500, "0:12:34", "12 min 34 s", "00:12:35"},
    {"meio_segundo_para_o_par_acima", 755500, "0:12:36", "12 min 36 s", "00:12:36"},
    {"acima_do_meio_segundo", 755501, "0:12:36", "12 min 36 s", "00:12:36"},
    {"meio_segundo_antes_da_hora", 3599500, "1:00:00", "60 min 00 s", "01:00:00"},
    {"passada_a_hora", 3723000, "1:02:03", "62 min 03 s", "01:02:03"},
    {"duas_horas", 9362000, "2:36:02", "156 min 02 s", "02:36:02"},
    {"dez_horas", 36000000, "10:00:00", "600 min 00 s", "10:00:00"},
    {"cem_horas", 360000000, "100:00:00", "6000 min 00 s", "100:00:00"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, DuracaoSemHoras, testing::ValuesIn(CasosDaDuracao),
                         [](const testing::TestParamInfo<CasoDaDuracao> &caso) { return caso.param.nome; });

TEST(TextoDaContagem, PassadaAHoraLeZero)
{
    EXPECT_EQ(textoDaContagem(milliseconds(-1)), "00:00:00");
    EXPECT_EQ(textoDaContagem(milliseconds(-3600000)), "00:00:00");
}

struct CasoDosGraus {
    double graus;
    const char *inteiros;   // a highest elevation
    const char *doAzimute;  // a pass's azimuth, 0° to 359°
    const char *doPasso;    // a step's azimuth, tenths, 0,0° to 359,9°
    const char *daElevacao; // a step's, tenths
};

// An azimuth of 359,6° read "0°" in the list and "360°" in the command's
// report and the calendar, and one of 359,96° "360,0°" in the steps: north
// now reads 0 wherever an azimuth is written, to the nearest at its digits.
class AzimuteDe360 : public testing::TestWithParam<CasoDosGraus> {};

TEST_P(AzimuteDe360, LiaZeroNaJanelaE360NoComando)
{
    const CasoDosGraus &c = GetParam();
    EXPECT_EQ(textoDosGraus(c.graus), c.inteiros);
    EXPECT_EQ(textoDoAzimute(c.graus), c.doAzimute);
    EXPECT_EQ(textoComUnidade(Grandeza::Azimute, azimuteNoCirculo(Grandeza::Azimute, c.graus), ','), c.doPasso);
    EXPECT_EQ(textoComUnidade(Grandeza::Elevacao, c.graus, ','), c.daElevacao);
}

const CasoDosGraus CasosDosGraus[] = {
    {0, "0°", "0°", "0,0°", "0,0°"},
    {0.4, "0°", "0°", "0,4°", "0,4°"},
    {0.5, "1°", "1°", "0,5°", "0,5°"},
    {54.44, "54°", "54°", "54,4°", "54,4°"},
    {54.5, "55°", "55°", "54,5°", "54,5°"},
    {123.25, "123°", "123°", "123,3°", "123,3°"},
    {359.4, "359°", "359°", "359,4°", "359,4°"},
    {359.6, "360°", "0°", "359,6°", "359,6°"},
    {359.94, "360°", "0°", "359,9°", "359,9°"},
    {359.96, "360°", "0°", "0,0°", "360,0°"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, AzimuteDe360, testing::ValuesIn(CasosDosGraus),
                         [](const testing::TestParamInfo<CasoDosGraus> &caso) {
                             return apoio::nomeDoCaso(std::to_string(caso.param.graus));
                         });

struct CasoDaMargem {
    const char *nome;
    long double margem;
    char separador;
    const char *daJanela;    // signed, with a minus sign
    const char *doRelatorio; // as precisoes.h writes it
};

class TextoDaMargem : public testing::TestWithParam<CasoDaMargem> {};

TEST_P(TextoDaMargem, ComSinalNaJanela)
{
    const CasoDaMargem &c = GetParam();
    EXPECT_EQ(margemDaJanela({{}, c.margem}, c.separador), c.daJanela);
    EXPECT_EQ(textoComUnidade(Grandeza::Margem, c.margem, c.separador), c.doRelatorio);
}

const CasoDaMargem CasosDaMargem[] = {
    {"positiva", 6.24L, ',', "+6,2 dB", "6,2 dB"},
    {"positiva_com_ponto", 6.25L, '.', "+6.3 dB", "6.3 dB"},
    {"zero", 0, ',', "+0,0 dB", "0,0 dB"},
    {"negativa_que_arredonda_a_zero", -0.04L, ',', "−0,0 dB", "0,0 dB"},
    {"negativa", -3.14L, ',', "−3,1 dB", "-3,1 dB"},
    {"negativa_com_ponto", -12.96L, '.', "−13.0 dB", "-13.0 dB"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, TextoDaMargem, testing::ValuesIn(CasosDaMargem),
                         [](const testing::TestParamInfo<CasoDaMargem> &caso) { return caso.param.nome; });

// A pass of 21:03:00 to 21:13:00 UTC, copiable from 21:04:10 to 21:12:00.
struct PassagemEmUtc {
    apoio::FusoHorario fuso{"UTC"};
    IntervaloDeCopia intervalo{
        {leInstante("2026-12-16T21:04:10.400Z"), 10}, {leInstante("2026-12-16T21:12:00Z"), 3}, milliseconds(469600)};
    std::vector<PontoDoOrcamento> percurso{ponto("2026-12-16T21:03:00Z", 123.2, 0),
                                           ponto("2026-12-16T21:07:59.990Z", 212, 54.4),
                                           ponto("2026-12-16T21:13:00Z", 359.6, 0)};

    static PontoDoOrcamento ponto(const char *instante, double azimute, double elevacao)
    {
        PontoDoOrcamento p{};
        p.instante = leInstante(instante);
        p.visada = {azimute, elevacao, 2000, 0};
        return p;
    }
};

TEST(TextoDaCopia, DaJanelaEDoRelatorio)
{
    const PassagemEmUtc p;
    const RelogioDaPassagem relogio;
    const VereditoDeCopia copiavel{p.intervalo, 6};
    EXPECT_EQ(copiaDaJanela(copiavel, relogio), "de 21:04:10 a 21:12:00");
    EXPECT_EQ(copiaDoRelatorio(copiavel, relogio), "cópia de 21:04:10 a 21:12:00");
    EXPECT_EQ(copiaDaJanela({std::nullopt, -2}, relogio), "não copiável");
    EXPECT_EQ(copiaDoRelatorio({std::nullopt, -2}, relogio), "não copiável");
    const VereditoDeCopia semCriterio{std::nullopt, 0, true};
    EXPECT_EQ(copiaDaJanela(semCriterio, relogio), "sem critério");
    EXPECT_EQ(copiaDoRelatorio(semCriterio, relogio), "sem critério");
    EXPECT_EQ(margemDaJanela(semCriterio, ','), "—");
    const VereditoDeCopia naSombra{std::nullopt, 6, false, true};
    EXPECT_EQ(copiaDaJanela(naSombra, relogio), "na sombra");
    EXPECT_EQ(copiaDoRelatorio(naSombra, relogio), "não copiável (na sombra)");
}

struct CasoDaTrocaDeHora {
    const char *nome;
    const char *tz;
    const char *aos;
    const char *los;
    const char *horaDoAos; // as every text of the pass writes it
    const char *horaDoLos;
};

// The night a clock is put back, a pass copiable from AOS to LOS read
// "de 03:55:09 a 03:05:56", its steps going from 03:59:09 to 03:00:09:
// where the offset changes within a pass, each of its times in the list,
// the copy interval, the steps and the sentence carries its offset; a pass
// the change does not cross reads as before.
class TrocaDeHoraNaPassagem : public testing::TestWithParam<CasoDaTrocaDeHora> {};

TEST_P(TrocaDeHoraNaPassagem, CopiaDeTrasParaDianteSemDeslocamento)
{
    const CasoDaTrocaDeHora &c = GetParam();
    const apoio::FusoHorario fuso(c.tz);
    const PontoDaPassagem aos{leInstante(c.aos), 240, 0};
    const PontoDaPassagem los{leInstante(c.los), 60, 0};
    const Passagem passagem{aos, aos, los};
    std::vector<PontoDoOrcamento> percurso(2);
    percurso[0].instante = aos.instante;
    percurso[1].instante = los.instante;
    const RelogioDaPassagem relogio = relogioDaPassagem(passagem);
    EXPECT_EQ(relogioDoPercurso(percurso).comDeslocamento, relogio.comDeslocamento);
    const VereditoDeCopia copiavel{IntervaloDeCopia{{aos.instante, 0}, {los.instante, 0}, los.instante - aos.instante},
                                   6};
    const std::string deAte = std::string("de ") + c.horaDoAos + " a " + c.horaDoLos;
    EXPECT_EQ(copiaDaJanela(copiavel, relogio), deAte);
    EXPECT_EQ(copiaDoRelatorio(copiavel, relogio), "cópia " + deAte);
    EXPECT_EQ(celulasDoPasso(percurso[0], ',', relogio)[0], c.horaDoAos);
    EXPECT_EQ(celulasDoPasso(percurso[1], ',', relogio)[0], c.horaDoLos);
    EXPECT_EQ(descricaoDaPassagem(percurso, copiavel.intervalo)
                  .rfind(std::string("Passagem das ") + c.horaDoAos + " às " + c.horaDoLos + ",", 0),
              0u);
}

const CasoDaTrocaDeHora CasosDaTrocaDeHora[] = {
    {"helsinque_recua", "Europe/Helsinki", "2026-10-25T00:55:09Z", "2026-10-25T01:05:56Z", "03:55:09 +03:00",
     "03:05:56 +02:00"},
    {"helsinque_avanca", "Europe/Helsinki", "2026-03-29T00:55:00Z", "2026-03-29T01:05:00Z", "02:55:00 +02:00",
     "04:05:00 +03:00"},
    {"helsinque_sem_troca", "Europe/Helsinki", "2026-10-25T02:00:00Z", "2026-10-25T02:10:00Z", "04:00:00", "04:10:00"},
    {"lord_howe_recua_meia_hora", "Australia/Lord_Howe", "2026-04-04T14:56:37Z", "2026-04-04T15:07:37Z",
     "01:56:37 +11:00", "01:37:37 +10:30"},
    {"lord_howe_avanca_meia_hora", "Australia/Lord_Howe", "2026-10-03T15:25:00Z", "2026-10-03T15:35:00Z",
     "01:55:00 +10:30", "02:35:00 +11:00"},
    {"lord_howe_sem_troca", "Australia/Lord_Howe", "2026-04-05T14:56:37Z", "2026-04-05T15:07:37Z", "01:26:37",
     "01:37:37"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, TrocaDeHoraNaPassagem, testing::ValuesIn(CasosDaTrocaDeHora),
                         [](const testing::TestParamInfo<CasoDaTrocaDeHora> &caso) { return caso.param.nome; });

TEST(DescricaoDaPassagem, SubidaDescidaAlturaECopia)
{
    const PassagemEmUtc p;
    EXPECT_EQ(descricaoDaPassagem(p.percurso, p.intervalo),
              "Passagem das 21:03:00 às 21:13:00, do azimute 123° ao 0°, elevação máxima 54°; copiável das 21:04:10 às "
              "21:12:00.");
    EXPECT_EQ(descricaoDaPassagem(p.percurso, std::nullopt),
              "Passagem das 21:03:00 às 21:13:00, do azimute 123° ao 0°, elevação máxima 54°; não copiável.");
    EXPECT_EQ(descricaoDaPassagem({}, p.intervalo), "");
}

TEST(TabelaDosPassos, TitulosComUnidadesECelulasSem)
{
    const apoio::FusoHorario fuso("<-03>3");
    const TextosDoPasso titulos{"Hora",     "Azimute (°)",  "Elevação (°)", "Distância (km)", "Sinal (dBm)",
                                "S/N (dB)", "C/N0 (dB-Hz)", "Doppler (Hz)", "Sintonia (MHz)"};
    EXPECT_EQ(cabecalhoDosPassos(), titulos);
    PontoDoOrcamento ponto{};
    ponto.instante = leInstante("2024-04-09T12:00:07.600Z");
    ponto.visada = {355.84, 14.66, 3212.444, 1.2};
    ponto.sinal = -121.9f;
    ponto.relacaoSinalRuido = 16.2649L;
    ponto.cn0 = 50.14L;
    ponto.doppler = -2722.4L;
    ponto.frequencia = 145.89727249L;
    const TextosDoPasso celulas{"09:00:07", "355,8", "14,7",  "3212,44",   "-121,90",
                                "16,26",    "50,1",  "-2722", "145,897272"};
    EXPECT_EQ(celulasDoPasso(ponto, ',', RelogioDaPassagem{}), celulas);
}

} // namespace
