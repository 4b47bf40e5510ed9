#pragma once

// Shared by the model and batch benchmarks: the minimum over repetitions,
// a console report that keeps it, and calcula over the nine presets.
#include "model/enlace/calculo_enlace.h"
#include "model/enlace/dados_enlace.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

// Adds the minimum of the repetitions, which other work on the machine can
// only raise, to the aggregates.
inline void comMinimo(benchmark::internal::Benchmark *b)
{
    b->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

// The console report, keeping each benchmark's minimum, CPU and real time
// per iteration in the benchmark's unit, by function name.
class RelatorioDeMinimos : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "min")
                continue;
            cpu[run.run_name.function_name] = run.GetAdjustedCPUTime();
            real[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> cpu;
    std::map<std::string, double> real;
};

// Runs the benchmarks the command line selects, reporting into `relatorio`;
// false when the command line holds an argument Google Benchmark does not know.
inline bool rodaBenchmarks(int &argc, char **argv, RelatorioDeMinimos &relatorio)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    return true;
}

// Every preset with the start-up ground station, so each run of a loop sees
// the satellites, the Moon and the moon bounce in turn.
inline std::array<TDadosEnlace, NumeroDeSatelites> enlacesDosPresets()
{
    std::array<TDadosEnlace, NumeroDeSatelites> todos{};
    for (int i = 0; i < NumeroDeSatelites; ++i) {
        valoresIniciais(todos[static_cast<std::size_t>(i)]);
        aplicaSatelite(todos[static_cast<std::size_t>(i)], i);
    }
    return todos;
}

// calcula with all its texts and both bars, cycling through the presets.
inline void calculaCadaPreset(benchmark::State &state)
{
    auto todos = enlacesDosPresets();
    std::size_t i = 0;
    for (auto _ : state) {
        TTextosResultado textos;
        calcula(todos[i], static_cast<int>(i), ',', textos);
        benchmark::DoNotOptimize(textos);
        i = i + 1 == todos.size() ? 0 : i + 1;
    }
}
