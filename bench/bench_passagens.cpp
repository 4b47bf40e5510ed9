// Every pass of many element sets over one station for seven days, each with
// its copy verdict and no track, as `downlink-calc --passes` computes them:
// the figure to set beside python3-skyfield's find_events on the same file
// (skyfield_passagens.py). The working memory must not grow with the number
// of sets: each set's passes are counted and dropped, and the peak resident
// size is reported after each size of the file.
#include "bench/minimos.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/passagens/agenda_passagens.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string conteudo(const char *caminho)
{
    std::ifstream arquivo(caminho);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

// The file of 100 sets written `vezes` times over: more sets, the same orbits.
std::string conjuntosRepetidos(int vezes)
{
    static const std::string cem = conteudo(DOWNLINK_CONJUNTOS);
    std::string texto;
    for (int i = 0; i < vezes; ++i)
        texto += cem;
    return texto;
}

long picoDeMemoriaKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// FO-29's downlink and EIRP (435.85 MHz, 27 dBm), the start-up station, the
// default receiver, FSK 9600: about one pass in ten copies, and only near its
// top, so that those narrow both crossings.
OrcamentoDaPassagem orcamento()
{
    TDadosEnlace d;
    valoresIniciais(d);
    aplicaSatelite(d, 2);
    return OrcamentoDaPassagem(d, Receptor{}, EscalaS::VHF);
}

void BM_passagensDosConjuntos(benchmark::State &state)
{
    const std::string texto = conjuntosRepetidos(static_cast<int>(state.range(0)));
    const Estacao saoPaulo{-23.55, -46.63, 760};
    const OrcamentoDaPassagem radio = orcamento();
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const long double limiar = modoDeOperacao("fsk9600")->limiar;
    std::size_t passagens = 0;
    std::size_t copiaveis = 0;
    // As the command runs --passes: each set's agenda, then its verdicts.
    for (auto _ : state) {
        passagens = 0;
        copiaveis = 0;
        for (const ConjuntoLido &conjunto : leConjuntos(texto)) {
            const AgendaDePassagens agenda({conjunto}, saoPaulo, inicio, inicio + std::chrono::hours(24 * 7), 0);
            const std::vector<PassagemDaAgenda> avaliadas = agenda.avalia(radio, limiar);
            passagens += avaliadas.size();
            copiaveis += static_cast<std::size_t>(std::count_if(
                avaliadas.begin(), avaliadas.end(), [](const auto &p) { return p.copia.intervalo.has_value(); }));
        }
    }
    state.counters["conjuntos"] = static_cast<double>(state.range(0) * 100);
    state.counters["passagens"] = static_cast<double>(passagens);
    state.counters["copiaveis"] = static_cast<double>(copiaveis);
    state.counters["picoKB"] = static_cast<double>(picoDeMemoriaKb());
}
// Sizes 100, then 1000 sets (the file ten times): the peak must stay put.
BENCHMARK(BM_passagensDosConjuntos)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->Apply(comMinimo);

} // namespace

int main(int argc, char *argv[])
{
    RelatorioDeMinimos relatorio;
    return rodaBenchmarks(argc, argv, relatorio) ? 0 : 1;
}
