// The model per call: calcula with all its texts against its floor (the
// same formulas in long double, no texts, no checks), calc, formataFixo and
// the conversion. Prints the ratio of calcula to its floor at the end.
#include "bench/minimos.h"
#include "model/elementos/tle.h"
#include "model/enlace/recalculo_eirp.h"
#include "model/numeros/texto_numerico.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/passagens/geometria_passagem.h"
#include "model/passagens/iluminacao.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Each benchmark runs in nine repetitions and reports their median and their
// minimum; the ratio below uses the minima, which other work on the machine
// can only raise.
void repetido(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kNanosecond)->Repetitions(9)->MinTime(0.2);
    comMinimo(b);
}

void BM_calcula(benchmark::State &state)
{
    calculaCadaPreset(state);
}
BENCHMARK(BM_calcula)->Apply(repetido);

// The floor: what calcula computes and stores, with nothing shown and
// nothing checked.
void piso(TDadosEnlace &d, int indiceLista, std::int64_t &barraPior, std::int64_t &barraMelhor)
{
    constexpr long double R = RaioTerra;
    d.raioCoberturaPior = static_cast<float>(acosl(R / (d.apogeu + R)) * R);
    const long double apogeu = d.apogeu;
    d.distanciaMax = static_cast<float>(sqrtl(apogeu * apogeu + 12740 * apogeu));
    d.raioCoberturaMelhor = static_cast<float>(acosl(R / (d.perigeu + R)) * R);
    d.distanciaMin = d.perigeu;
    auto atenuacao = [&](float distancia) {
        if (indiceLista >= IndiceEME)
            return static_cast<float>((20 * log10l(d.frequencia) + -14.56L) + 40 * log10l(distancia));
        return static_cast<float>(20 * log10l(static_cast<long double>(d.frequencia) * distancia) + 32.5L);
    };
    d.atenuacaoPior = atenuacao(d.distanciaMax);
    d.atenuacaoMelhor = atenuacao(d.distanciaMin);
    auto sinal = [&](float perda) {
        return static_cast<float>(static_cast<long double>(d.eirp) - perda - d.perdaCabo - d.perdaConectores
                                  - d.perdaAdicional + d.ganhoAntena);
    };
    d.sinalPior = sinal(d.atenuacaoPior);
    d.sinalMelhor = sinal(d.atenuacaoMelhor);
    d.potenciaPiorW = static_cast<float>(expl((static_cast<long double>(d.sinalPior) - 30) / 4.34295L));
    d.tensaoPior = static_cast<float>(sqrtl(static_cast<long double>(d.potenciaPiorW) * 50) * 1000);
    d.potenciaMelhorW = static_cast<float>(expl((static_cast<long double>(d.sinalMelhor) - 30) / 4.34295L));
    d.tensaoMelhor = static_cast<float>(sqrtl(static_cast<long double>(d.potenciaMelhorW) * 50) * 1000);
    barraPior = llrintl(d.sinalPior);
    barraMelhor = llrintl(d.sinalMelhor);
}

void BM_piso(benchmark::State &state)
{
    auto todos = enlacesDosPresets();
    std::size_t i = 0;
    for (auto _ : state) {
        std::int64_t barras[2];
        piso(todos[i], static_cast<int>(i), barras[0], barras[1]);
        benchmark::DoNotOptimize(barras);
        benchmark::DoNotOptimize(todos[i]);
        i = i + 1 == todos.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_piso)->Apply(repetido);

void BM_calc(benchmark::State &state)
{
    std::array<TDadosEnlace, 4> dialogos{};
    const float potencias[] = {1, 2, 0.25f, 1000};
    for (std::size_t i = 0; i < dialogos.size(); ++i) {
        dialogos[i].potenciaPA = potencias[i];
        dialogos[i].ganhoAntenaSat = 6;
        dialogos[i].perdaAcoplamento = 3;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc(dialogos[i], ','));
        i = (i + 1) % dialogos.size();
    }
}
BENCHMARK(BM_calc)->Apply(repetido);

// Values and precisions as calcula and the fields show them.
struct Exibicao {
    float valor;
    int precisao;
    int decimais;
};
constexpr Exibicao Exibicoes[] = {
    {2762.82f, 7, 2}, {2950.17f, 7, 2}, {145.2f, 4, 2}, {-121.2f, 4, 2}, {0.195f, 6, 3},  {281.508f, 6, 3},
    {145.9f, 8, 3},   {27, 3, 2},       {650, 8, 0},    {0.0036f, 5, 4}, {1234567, 6, 0}, {413020.9f, 7, 2},
};

void BM_formataFixo(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Exibicao &e = Exibicoes[i];
        benchmark::DoNotOptimize(formataFixo(e.valor, e.precisao, e.decimais, ','));
        i = i + 1 == std::size(Exibicoes) ? 0 : i + 1;
    }
}
BENCHMARK(BM_formataFixo)->Apply(repetido);

const std::string Textos[] = {"145,9", "650", "-3", "1,5E-2", " 27 ", "0,0036", "436,795", "35000"};

void BM_converteTexto(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(converteTexto(Textos[i], ','));
        i = i + 1 == std::size(Textos) ? 0 : i + 1;
    }
}
BENCHMARK(BM_converteTexto)->Apply(repetido);

// A station-like orbit at 400 km, a sun-synchronous one at 800 km, one from
// 800 to 1320 km (e = 0.035), a 12-hour Molniya orbit and a geostationary one
// above São Paulo. The last two are resonant: SDP4 integrates their
// resonance in 720-minute steps, from the epoch or from the nearest step the
// propagator kept.
const char *const Leo[] = {"1 99002U 24001B   24100.50000000  .00010000  00000-0  18000-3 0  9992",
                           "2 99002  51.6400 200.0000 0005000  90.0000 270.0000 15.50000000 10005"};
const char *const Sincrona[] = {"1 99003U 24001C   24100.50000000  .00000100  00000-0  50000-4 0  9990",
                                "2 99003  98.6000 120.0000 0010000  80.0000 280.0000 14.28000000 10004"};
const char *const Eliptica[] = {"1 99004U 24001D   24100.50000000  .00000100  00000-0  30000-4 0  9999",
                                "2 99004  97.1500 250.0000 0350000 150.0000 210.0000 13.53000000 10003"};
const char *const Molniya[] = {"1 40296U 14086A   24100.50000000  .00000100  00000-0  10000-3 0  9997",
                               "2 40296  62.8000 100.0000 7000000 270.0000  10.0000  2.00600000 70002"};
const char *const Geoestacionario[] = {"1 99003U 24001C   24100.50000000 -.00000100  00000-0  00000-0 0  9992",
                                       "2 99003   0.0500  90.0000 0002000 270.0000 330.0000  1.00270000 10005"};

// One state, a day after the epoch, a minute further at each call.
void propaga(benchmark::State &state, const char *const linhas[2])
{
    const Sgp4 sgp4(leElementosSgp4(linhas[0], linhas[1]));
    double minutos = 1440;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sgp4.propaga(minutos));
        minutos = minutos >= 2880 ? 1440 : minutos + 1;
    }
}
void BM_sgp4(benchmark::State &state)
{
    propaga(state, Leo);
}
BENCHMARK(BM_sgp4)->Apply(repetido);
void BM_sdp4(benchmark::State &state)
{
    propaga(state, Molniya);
}
BENCHMARK(BM_sdp4)->Apply(repetido);

enum class Ordem { Sequencia, Aleatoria };

// One state, a minute apart over the day that starts seven days after the
// epoch (14 to 16 steps of the resonance from it), in order or in a shuffled
// order fixed by its seed; one propagator for the whole run, as a pass search
// keeps one.
void BM_sdp4SeteDias(benchmark::State &state, const char *const linhas[2], Ordem ordem)
{
    const Sgp4 sgp4(leElementosSgp4(linhas[0], linhas[1]));
    std::vector<double> minutos(1440);
    for (std::size_t i = 0; i < minutos.size(); ++i)
        minutos[i] = 7 * 1440 + static_cast<double>(i);
    if (ordem == Ordem::Aleatoria)
        std::shuffle(minutos.begin(), minutos.end(), std::mt19937(27));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sgp4.propaga(minutos[i]));
        i = i + 1 == minutos.size() ? 0 : i + 1;
    }
}
BENCHMARK_CAPTURE(BM_sdp4SeteDias, molniya_em_sequencia, Molniya, Ordem::Sequencia)->Apply(repetido);
BENCHMARK_CAPTURE(BM_sdp4SeteDias, molniya_aleatorio, Molniya, Ordem::Aleatoria)->Apply(repetido);
BENCHMARK_CAPTURE(BM_sdp4SeteDias, geo_em_sequencia, Geoestacionario, Ordem::Sequencia)->Apply(repetido);
BENCHMARK_CAPTURE(BM_sdp4SeteDias, geo_aleatorio, Geoestacionario, Ordem::Aleatoria)->Apply(repetido);

const Estacao SaoPaulo{-23.55, -46.63, 760};
const Estacao Helsinque{60.17, 24.94, 20};

// Every pass of one orbit over the seven days from its epoch, from a station
// at São Paulo or Helsinki, with the propagations the search took per day.
void BM_passagens7Dias(benchmark::State &state, const char *const linhas[2], Estacao estacao)
{
    const Sgp4 sgp4(leElementosSgp4(linhas[0], linhas[1]));
    const Observador observador(estacao);
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    std::size_t propagacoes = 0;
    for (auto _ : state) {
        const ResultadoPassagens r = passagens(sgp4, observador, inicio, inicio + std::chrono::hours(24 * 7));
        propagacoes = r.propagacoes;
        benchmark::DoNotOptimize(r);
    }
    state.counters["propagacoes_dia"] = static_cast<double>(propagacoes) / 7;
}
void seteDias(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(9)->MinTime(0.2)->Apply(comMinimo);
}
BENCHMARK_CAPTURE(BM_passagens7Dias, leo, Leo, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, molniya, Molniya, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, geo, Geoestacionario, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, sincrona, Sincrona, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, eliptica, Eliptica, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, leo_helsinque, Leo, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, sincrona_helsinque, Sincrona, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, eliptica_helsinque, Eliptica, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, molniya_helsinque, Molniya, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_passagens7Dias, geo_helsinque, Geoestacionario, Helsinque)->Apply(seteDias);

// The same passes with the geometry kept for each (the search and the
// samples), with the samples kept per day.
void BM_geometria7Dias(benchmark::State &state, const char *const linhas[2], Estacao estacao)
{
    const Sgp4 sgp4(leElementosSgp4(linhas[0], linhas[1]));
    const Observador observador(estacao);
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    std::size_t amostras = 0;
    for (auto _ : state) {
        const GeometriaDoSatelite g =
            geometriaDoSatelite(sgp4, observador, inicio, inicio + std::chrono::hours(24 * 7), 0);
        amostras = 0;
        for (const GeometriaDaPassagem &p : g.passagens)
            amostras += p.amostras.size();
        benchmark::DoNotOptimize(g);
    }
    state.counters["amostras_dia"] = static_cast<double>(amostras) / 7;
}
BENCHMARK_CAPTURE(BM_geometria7Dias, leo, Leo, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_geometria7Dias, molniya, Molniya, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_geometria7Dias, geo, Geoestacionario, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_geometria7Dias, molniya_helsinque, Molniya, Helsinque)->Apply(seteDias);

// Sunlight along every pass of those seven days (the passes found once,
// before the timing), with the states it propagated per day.
void BM_luz7Dias(benchmark::State &state, const char *const linhas[2], Estacao estacao)
{
    const Sgp4 sgp4(leElementosSgp4(linhas[0], linhas[1]));
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const ResultadoPassagens r = passagens(sgp4, Observador(estacao), inicio, inicio + std::chrono::hours(24 * 7));
    std::size_t propagacoes = 0;
    for (auto _ : state) {
        propagacoes = 0;
        for (const Passagem &p : r.passagens) {
            const IluminacaoDaPassagem luz = iluminacaoDaPassagem(sgp4, p);
            propagacoes += luz.propagacoes;
            benchmark::DoNotOptimize(luz);
        }
    }
    state.counters["propagacoes_dia"] = static_cast<double>(propagacoes) / 7;
}
BENCHMARK_CAPTURE(BM_luz7Dias, leo, Leo, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, molniya, Molniya, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, geo, Geoestacionario, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, sincrona, Sincrona, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, eliptica, Eliptica, SaoPaulo)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, leo_helsinque, Leo, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, sincrona_helsinque, Sincrona, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, eliptica_helsinque, Eliptica, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, molniya_helsinque, Molniya, Helsinque)->Apply(seteDias);
BENCHMARK_CAPTURE(BM_luz7Dias, geo_helsinque, Geoestacionario, Helsinque)->Apply(seteDias);

} // namespace

int main(int argc, char *argv[])
{
    RelatorioDeMinimos relatorio;
    if (!rodaBenchmarks(argc, argv, relatorio))
        return 1;

    const auto calcula = relatorio.cpu.find("BM_calcula");
    const auto piso = relatorio.cpu.find("BM_piso");
    if (calcula != relatorio.cpu.end() && piso != relatorio.cpu.end()) {
        std::printf("\ncalcula with texts (minimum): %.2f us per call (target: at most 5 us)\n",
                    calcula->second / 1000);
        std::printf("calcula / floor (minima): %.2f (target: at most 4)\n", calcula->second / piso->second);
    }
    return 0;
}
