// Start-up to the main window shown, and peak resident memory, of the
// program against an empty Qt Widgets window started by this same harness,
// and, for reference, against that window with one label of text. Each run
// is a child process, this program again with a mode argument, which tells
// when its window is shown and the peak of its resident set (VmHWM: a fresh
// exec's own, unlike ru_maxrss, which keeps the parent's peak from before
// the exec). The modes take turns, one run of each per round; medians are
// shown, and the ratios are the medians of each round's own. Usage:
//   bench_partida [runs of each mode, 11 by default]
#include "app/aplicacao.h"
#include "app/programa.h"
#include "tests/ui/plataforma.h"
#include "ui/comum/contexto.h"
#include "ui/comum/estilo.h"
#include "ui/janelas/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int ExecucoesPadrao = 11;
constexpr int EsperaMaximaMs = 30000;
constexpr double Alvo = 1.25;

const char *const ModoFilho = "--filho";

long long agoraNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

long picoResidenteKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);) {
        if (linha.rfind("VmHWM:", 0) == 0)
            return std::strtol(linha.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Shown means exposed, and with that painted once. The child's line for the
// parent is then the instant and its peak resident set so far; nothing after
// it is measured, so the child ends there without tearing down.
[[noreturn]] void informaQuandoMostrada(const QWidget &janela)
{
    while (!janela.windowHandle() || !janela.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    std::printf("%lld %ld\n", agoraNs(), picoResidenteKb());
    std::_Exit(std::fflush(stdout) == 0 ? 0 : 1);
}

[[noreturn]] void abreVazia(int argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.show();
    informaQuandoMostrada(janela);
}

// Not a target: the empty window with one label in the program's face, which
// is what drawing any text at all costs (the font configuration, a face, the
// shaping).
[[noreturn]] void abreTexto(int argc, char **argv)
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    auto *rotulo = new QLabel(QStringLiteral("Raio de cobertura 2762,82 km"), &janela);
    rotulo->setFont(fonteDoPrograma());
    janela.show();
    informaQuandoMostrada(janela);
}

// As the program's main() does, less the command-line options.
[[noreturn]] void abrePrograma(int argc, char **argv)
{
    QApplication::setApplicationName(QStringLiteral("downlink"));
    Aplicacao aplicacao(argc, argv);
    Programa programa;
    programa.mostraJanelaPrincipal();
    informaQuandoMostrada(*programa.janelas().Form1);
}

struct Modo {
    const char *nome;
    void (*abre)(int, char **);
};

// The floor first, the program last.
constexpr Modo Modos[] = {{"vazia", abreVazia}, {"texto", abreTexto}, {"programa", abrePrograma}};
constexpr std::size_t NumeroDeModos = std::size(Modos);

// One run: wall time from the spawn to the window shown, the child's CPU
// time (user and system, all its threads) and its peak resident set.
struct Medida {
    double ms;
    double cpuMs;
    double kb;
};

// Waits for the child's line; false when it does not come in time.
bool leLinha(int descritor, std::string &linha)
{
    pollfd espera{descritor, POLLIN, 0};
    char bloco[128];
    while (linha.find('\n') == std::string::npos) {
        if (poll(&espera, 1, EsperaMaximaMs) <= 0)
            return false;
        const ssize_t lidos = read(descritor, bloco, sizeof bloco);
        if (lidos <= 0)
            return false;
        linha.append(bloco, static_cast<std::size_t>(lidos));
    }
    return true;
}

double ms(const timeval &t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

Medida executa(const char *programa, const char *modo)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        std::exit(2);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acoes, tubo[0]);
    char *argumentos[] = {const_cast<char *>(programa), const_cast<char *>(ModoFilho), const_cast<char *>(modo),
                          nullptr};

    const long long inicio = agoraNs();
    pid_t filho = 0;
    const int erro = posix_spawn(&filho, programa, &acoes, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acoes);
    close(tubo[1]);
    if (erro != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", programa, std::strerror(erro));
        std::exit(2);
    }
    std::string linha;
    const bool respondeu = leLinha(tubo[0], linha);
    close(tubo[0]);
    if (!respondeu)
        kill(filho, SIGKILL);
    int estado = 0;
    rusage uso{};
    wait4(filho, &estado, 0, &uso);
    long long mostrada = 0;
    long kb = -1;
    if (!respondeu || std::sscanf(linha.c_str(), "%lld %ld", &mostrada, &kb) != 2 || kb < 0) {
        std::fprintf(stderr, "the %s window did not report being shown\n", modo);
        std::exit(2);
    }
    return {static_cast<double>(mostrada - inicio) / 1e6, ms(uso.ru_utime) + ms(uso.ru_stime), static_cast<double>(kb)};
}

double mediana(std::vector<double> valores)
{
    std::nth_element(valores.begin(), valores.begin() + valores.size() / 2, valores.end());
    return valores[valores.size() / 2];
}

using Series = std::array<std::vector<Medida>, NumeroDeModos>;

std::vector<double> valores(const std::vector<Medida> &medidas, double Medida::*grandeza)
{
    std::vector<double> v;
    for (const Medida &m : medidas)
        v.push_back(m.*grandeza);
    return v;
}

// The program's run over the mode's run of the same round: the runs of a
// round are adjacent in time, so a slow spell of the machine, which moves
// every median, cancels out of their ratio.
std::vector<double> razoes(const Series &series, std::size_t modo, double Medida::*grandeza)
{
    const std::size_t programa = NumeroDeModos - 1;
    std::vector<double> v;
    for (std::size_t i = 0; i < series[programa].size(); ++i)
        v.push_back(series[programa][i].*grandeza / series[modo][i].*grandeza);
    return v;
}

void mostraLinha(const char *nome, const Series &series, double Medida::*grandeza)
{
    std::printf("%-26s", nome);
    for (const std::vector<Medida> &serie : series)
        std::printf(" %12.1f", mediana(valores(serie, grandeza)));
    std::printf(" %12.2f %12.2f\n", mediana(razoes(series, 0, grandeza)), mediana(razoes(series, 1, grandeza)));
}

int mede(const char *programa, int execucoes)
{
    Series series;
    // One of each unmeasured first, so that all find the libraries cached;
    // then the modes take turns, so that a busy spell touches them alike.
    for (const Modo &modo : Modos)
        executa(programa, modo.nome);
    for (int i = 0; i < execucoes; ++i) {
        for (std::size_t m = 0; m < NumeroDeModos; ++m)
            series[m].push_back(executa(programa, Modos[m].nome));
    }
    std::printf("Start-up and peak resident memory, median of %d runs each (ratios: median of the rounds')\n",
                execucoes);
    std::printf("%-26s %12s %12s %12s %12s %12s\n", "", "empty", "one label", "program", "prog/empty", "prog/label");
    mostraLinha("start-up to shown (ms)", series, &Medida::ms);
    mostraLinha("CPU time to shown (ms)", series, &Medida::cpuMs);
    mostraLinha("peak resident (kB)", series, &Medida::kb);
    std::printf("target: program / empty window at most %.2f for start-up and peak memory\n", Alvo);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    usaPlataformaOffscreen();
    if (argc == 3 && std::strcmp(argv[1], ModoFilho) == 0) {
        mostraSoErros();
        for (const Modo &modo : Modos) {
            if (std::strcmp(argv[2], modo.nome) == 0)
                modo.abre(1, argv);
        }
        return 2;
    }
    const int execucoes = argc > 1 ? std::max(1, std::atoi(argv[1])) : ExecucoesPadrao;
    return mede("/proc/self/exe", execucoes);
}
