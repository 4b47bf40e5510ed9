// What the program costs while the user only looks at it: the flicker of the
// two S-meter bars and the blink of a focused field's text cursor are its
// only periodic work. Two measurements:
//
// 1. Per flicker tick, in this process: a tick of the worst-condition meter
//    and the paint that follows it, repainting only the strip that moved (as
//    the program does) and, for comparison, all of the bar (as it did
//    before); and one blink of the cursor of the focused frequency field
//    (Edit7) with its paint. Thread CPU time, median of 15 rounds of 200;
//    callgrind counts the instructions of each, e.g.
//      valgrind --tool=callgrind --toggle-collect='*umTique(*' bench_ocioso --tique
//      valgrind --tool=callgrind --toggle-collect='*umPiscar(*' bench_ocioso --tique
// 2. Idle, each mode a child process left alone for a while (30 s by
//    default): an empty Qt window shown, the program shown, the program shown
//    with the frequency field focused, the program shown and then hidden, the
//    program shown with the passes window beside it over the 1000 sets of
//    mistos_1000.tle (São Paulo, the clock running from the sets' epoch, so
//    that a geostationary pass is under way). The child reports its main
//    thread's voluntary context switches (each one a wake-up from the event
//    loop's wait) and CPU time. Every child keeps settings of its own.
//    Usage: bench_ocioso [seconds per mode]
#include "app/aplicacao.h"
#include "app/programa.h"
#include "app/argumentos.h"
#include "bench/proximas.h"
#include "tests/ui/apoio.h"
#include "tests/ui/plataforma.h"
#include "ui/janelas/Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int SegundosPadrao = 30;
constexpr int Rodadas = 15;
constexpr int TiquesPorRodada = 200;

double cpuDaThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Uso {
    double cpuMs;
    long despertares;
};

// The scheduler's exact run time of the thread: getrusage's times are
// sampled at the kernel's tick, too coarse for wake-ups of some microseconds.
Uso usoDaThread()
{
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return {cpuDaThreadMs(), uso.ru_nvcsw};
}

// ---------------------------------------------------------------- per tick

// The tick as the program runs it: the bar marks the strip that moved.
[[gnu::noinline]] void umTique(QTimer &timer, QProgressBar &)
{
    QMetaObject::invokeMethod(&timer, "timeout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The same tick with all of the bar repainted, as before.
[[gnu::noinline]] void umTiqueDaBarraInteira(QTimer &timer, QProgressBar &barra)
{
    QMetaObject::invokeMethod(&timer, "timeout");
    barra.update();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// A blink of the field's text cursor, as the field's own blink does it: the
// cursor's rectangle marked, then the paint.
[[gnu::noinline]] void umPiscar(QLineEdit &campo)
{
    campo.update(campo.inputMethodQuery(Qt::ImCursorRectangle).toRect());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

template <typename Passo>
double medianaPorPasso(Passo passo)
{
    std::vector<double> rodadas;
    for (int r = 0; r < Rodadas; ++r) {
        const double inicio = cpuDaThreadMs();
        for (int i = 0; i < TiquesPorRodada; ++i)
            passo();
        rodadas.push_back((cpuDaThreadMs() - inicio) * 1000 / TiquesPorRodada);
    }
    std::nth_element(rodadas.begin(), rodadas.begin() + Rodadas / 2, rodadas.end());
    return rodadas[Rodadas / 2];
}

void esperaExposta(QWidget &janela)
{
    while (!janela.windowHandle() || !janela.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The frequency field focused in the active main window, its cursor shown.
QLineEdit &focaOCampo(QWidget &janela)
{
    auto &campo = *janela.findChild<QLineEdit *>(QStringLiteral("Edit7"));
    janela.activateWindow();
    campo.setFocus();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    return campo;
}

void mediTiques(int argc, char **argv)
{
    Aplicacao aplicacao(argc, argv);
    Programa programa;
    programa.mostraJanelaPrincipal();
    QWidget &janela = *programa.janelas().Form1;
    esperaExposta(janela);
    auto &timer = *janela.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto &barra = *janela.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    timer.stop();
    const double faixa = medianaPorPasso([&] { umTique(timer, barra); });
    const double inteira = medianaPorPasso([&] { umTiqueDaBarraInteira(timer, barra); });
    QLineEdit &campo = focaOCampo(janela);
    const double piscar = medianaPorPasso([&] { umPiscar(campo); });
    std::printf("One flicker tick with its paint, thread CPU, median of %d rounds of %d\n", Rodadas, TiquesPorRodada);
    std::printf("  strip that moved (the program)   %7.1f us\n", faixa);
    std::printf("  whole bar (before)               %7.1f us\n", inteira);
    std::printf("  ratio                            %7.2f\n", faixa / inteira);
    std::printf("One blink of a focused field's cursor with its paint\n");
    std::printf("  Edit7                            %7.1f us\n", piscar);
}

// ---------------------------------------------------------------- idle

enum class Modo { Vazia, Visivel, Focada, Escondida, Proximas };
constexpr std::array<const char *, 5> NomesDosModos = {"vazia", "visivel", "focada", "escondida", "proximas"};

// The passes window over the mixed sets, shown, its clock running from the
// sets' epoch as the real one runs, the pass of a geostationary set (the
// whole span) selected.
void mostraProximas(Programa &programa)
{
    programa.contexto().agora = [inicio = std::chrono::steady_clock::now()] {
        return EpocaDosConjuntos
            + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
    };
    PedidoDeAbertura pedido;
    pedido.passagens = true;
    programa.abreAoIniciar(pedido);
    QWidget *proximas = janelaMostrada("JanelaDasPassagens");
    if (!proximas) {
        std::fprintf(stderr, "the passes window is not shown\n");
        std::_Exit(1);
    }
    esperaExposta(*proximas);
    esperaAsPassagens(proximas);
    marcaTodos(*proximas);
    esperaAsPassagens(proximas);
    escolhePassagemDe(*proximas, QStringLiteral("GEO"));
}

// Shows the mode's window, lets it settle for a second, then measures its
// main thread for `segundos` and prints CPU ms and wake-ups on one line.
[[noreturn]] void ficaOcioso(Modo modo, int segundos, int argc, char **argv)
{
    Aplicacao aplicacao(argc, argv);
    const ConfiguracoesTemporarias configuracoes;
    if (modo == Modo::Proximas)
        guardaEstacaoEConjuntos(DOWNLINK_MISTOS);
    QWidget vazia;
    std::unique_ptr<Programa> programa;
    QWidget *janela = &vazia;
    if (modo != Modo::Vazia) {
        programa = std::make_unique<Programa>();
        programa->mostraJanelaPrincipal();
        janela = programa->janelas().Form1;
    } else {
        vazia.show();
    }
    esperaExposta(*janela);
    if (modo == Modo::Focada)
        focaOCampo(*janela);
    if (modo == Modo::Escondida)
        janela->hide();
    if (modo == Modo::Proximas)
        mostraProximas(*programa);

    Uso inicio{};
    QTimer::singleShot(1000, [&inicio] { inicio = usoDaThread(); });
    QTimer::singleShot(1000 + segundos * 1000, [&inicio] {
        const Uso fim = usoDaThread();
        std::printf("%.3f %ld\n", fim.cpuMs - inicio.cpuMs, fim.despertares - inicio.despertares);
        std::fflush(stdout);
        std::_Exit(0);
    });
    QApplication::exec();
    std::_Exit(1);
}

// Runs this program again in `modo` and reads its line.
Uso executa(const char *programa, Modo modo, int segundos)
{
    const std::string comando = std::string(programa) + " --filho " + NomesDosModos[static_cast<std::size_t>(modo)]
        + " " + std::to_string(segundos);
    FILE *filho = popen(comando.c_str(), "r");
    Uso uso{-1, -1};
    if (!filho || std::fscanf(filho, "%lf %ld", &uso.cpuMs, &uso.despertares) != 2)
        std::fprintf(stderr, "the %s child reported nothing\n", NomesDosModos[static_cast<std::size_t>(modo)]);
    if (filho)
        pclose(filho);
    return uso;
}

int mediOcioso(const char *programa, int segundos)
{
    std::printf("Idle, main thread over %d s after a 1 s settle (one run each, in turn)\n", segundos);
    std::printf("                         wake-ups/s    CPU %% of a core\n");
    for (const Modo modo : {Modo::Vazia, Modo::Visivel, Modo::Focada, Modo::Escondida, Modo::Proximas}) {
        const Uso uso = executa(programa, modo, segundos);
        std::printf("  %-20s %12.2f %15.3f\n", NomesDosModos[static_cast<std::size_t>(modo)],
                    static_cast<double>(uso.despertares) / segundos, uso.cpuMs / (segundos * 10.0));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    usaPlataformaOffscreen();
    mostraSoErros();
    if (argc == 4 && std::strcmp(argv[1], "--filho") == 0) {
        for (std::size_t m = 0; m < NomesDosModos.size(); ++m) {
            if (std::strcmp(argv[2], NomesDosModos[m]) == 0)
                ficaOcioso(static_cast<Modo>(m), std::atoi(argv[3]), 1, argv);
        }
        return 2;
    }
    const bool soTiques = argc == 2 && std::strcmp(argv[1], "--tique") == 0;
    mediTiques(1, argv);
    if (soTiques)
        return 0;
    return mediOcioso(argv[0], argc > 1 ? std::max(1, std::atoi(argv[1])) : SegundosPadrao);
}
