// The model per call: calcula with all its texts against its floor (the
// same formulas in long double, no texts, no checks), calc, formataFixo and
// the conversion. Prints the ratio of calcula to its floor at the end.
#include "minimos.h"
#include "recalculo_eirp.h"
#include "texto_numerico.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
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
