// The batch of downlink-calc per case: in process (one line in, one JSON line
// out), against calcula with its texts and against one process per case;
// then a whole process reading 100 000 lines, and what sending each output
// line on at once costs. Prints the ratios at the end.
#include "bench/minimos.h"
#include "cli/entrada_saida.h"
#include "cli/lote.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int LinhasDoLote = 100000;

void repetido(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(5);
    comMinimo(b);
}

// Every preset with a station that changes from line to line, no profile.
std::string linhaDoLote(int i)
{
    char texto[128];
    std::snprintf(texto, sizeof texto, "{\"preset\": %d, \"cable-loss\": %d.%d, \"gain\": %d.5}", i % NumeroDeSatelites,
                  i % 3, i % 10, i % 20);
    return texto;
}

void BM_lote_em_processo(benchmark::State &state)
{
    std::vector<QByteArray> linhas;
    for (int i = 0; i < 1000; ++i)
        linhas.push_back(QByteArray::fromStdString(linhaDoLote(i)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(executaLinhaDoLote(linhas[i], static_cast<long long>(i) + 1, ','));
        i = i + 1 == linhas.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_lote_em_processo)->Apply(repetido)->MinTime(0.5);

// One report line written to /dev/null as the batch writes it, sent on at
// once (escreveLinha), against the same line left in the stream's buffer:
// the cost of answering a co-process line by line.
std::string linhaDeRelatorio()
{
    return executaLinhaDoLote(QByteArray::fromStdString(linhaDoLote(3)), 1, ',').json;
}

void BM_linha_enviada(benchmark::State &state)
{
    const std::string linha = linhaDeRelatorio();
    std::FILE *nulo = std::fopen("/dev/null", "w");
    for (auto _ : state)
        escreveLinha(nulo, linha);
    std::fclose(nulo);
}
BENCHMARK(BM_linha_enviada)->Apply(repetido)->MinTime(0.5);

void BM_linha_no_buffer(benchmark::State &state)
{
    const std::string linha = linhaDeRelatorio();
    std::FILE *nulo = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::fwrite(linha.data(), 1, linha.size(), nulo);
        std::fputc('\n', nulo);
    }
    std::fclose(nulo);
}
BENCHMARK(BM_linha_no_buffer)->Apply(repetido)->MinTime(0.5);

void BM_calcula(benchmark::State &state)
{
    calculaCadaPreset(state);
}
BENCHMARK(BM_calcula)->Apply(repetido)->MinTime(0.5);

// Runs downlink-calc with `argumentos`, standard input from `entrada` (or
// /dev/null), standard output to /dev/null; waits for it.
void roda(std::vector<std::string> argumentos, const char *entrada)
{
    argumentos.insert(argumentos.begin(), DOWNLINK_CALC);
    std::vector<char *> argv;
    for (std::string &argumento : argumentos)
        argv.push_back(argumento.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, entrada ? entrada : "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    pid_t filho = 0;
    if (posix_spawn(&filho, DOWNLINK_CALC, &acoes, nullptr, argv.data(), environ) != 0) {
        std::perror(DOWNLINK_CALC);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&acoes);
    int status = 0;
    waitpid(filho, &status, 0);
}

void BM_processo_por_caso(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        roda({"--json", "--preset", std::to_string(i % NumeroDeSatelites), "--cable-loss", "1.5"}, nullptr);
        ++i;
    }
}
BENCHMARK(BM_processo_por_caso)->Apply(repetido)->Iterations(40)->UseRealTime();

// The whole command on 100 000 lines; the time shown is per line.
void BM_lote_100000_linhas(benchmark::State &state)
{
    char arquivo[] = "/tmp/bench_lote_XXXXXX";
    const int descritor = mkstemp(arquivo);
    std::FILE *saida = fdopen(descritor, "w");
    for (int i = 0; i < LinhasDoLote; ++i)
        std::fprintf(saida, "%s\n", linhaDoLote(i).c_str());
    std::fclose(saida);
    for (auto _ : state)
        roda({"--batch"}, arquivo);
    unlink(arquivo);
    state.SetItemsProcessed(state.iterations() * LinhasDoLote);
}
BENCHMARK(BM_lote_100000_linhas)->Apply(repetido)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    RelatorioDeMinimos relatorio;
    if (!rodaBenchmarks(argc, argv, relatorio))
        return 1;

    // CPU time in process, where other work on the machine only adds noise;
    // real time for the processes, whose start is mostly waiting.
    const auto &cpu = relatorio.cpu;
    const auto &real = relatorio.real;
    if (cpu.count("BM_lote_em_processo") && cpu.count("BM_calcula") && real.count("BM_processo_por_caso")
        && real.count("BM_lote_100000_linhas")) {
        const double emProcesso = cpu.at("BM_lote_em_processo");
        const double porLinha = real.at("BM_lote_100000_linhas") / LinhasDoLote;
        std::printf("\nbatch in process: %.2f us per case (CPU); calcula with texts: %.2f us\n", emProcesso,
                    cpu.at("BM_calcula"));
        std::printf("batch in process / calcula (minima): %.2f (target: at most 10)\n",
                    emProcesso / cpu.at("BM_calcula"));
        std::printf("one process per case: %.0f us; batch of %d lines: %.2f us per line (real time)\n",
                    real.at("BM_processo_por_caso"), LinhasDoLote, porLinha);
        std::printf("one process per case / batch per line (minima): %.0f (target: at least 1000)\n",
                    real.at("BM_processo_por_caso") / porLinha);
    }
    if (cpu.count("BM_linha_enviada") && cpu.count("BM_linha_no_buffer") && cpu.count("BM_lote_em_processo")) {
        const double envio = cpu.at("BM_linha_enviada") - cpu.at("BM_linha_no_buffer");
        std::printf("sending each line on at once: %.2f us per line (CPU), %.0f %% of a batch line in process\n", envio,
                    100 * envio / cpu.at("BM_lote_em_processo"));
    }
    return 0;
}
