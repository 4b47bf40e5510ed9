// The windows offscreen, one user event per iteration: a digit typed in the
// main window's frequency field up to its twelve result labels, a choice
// from the satellite list, and one step of a drag of the orbit window's
// eccentricity slider with the redraw of its 809 x 473 picture. Each event
// is timed as its handlers run ("handler") and again with the repaint of the
// windows that follows it ("pintado"). The digit is timed once more with
// all that follows it, with the pass window closed and open ("passagem"):
// its update, queued after the main window's, and the repaint of both;
// and once more with the passes window open over the 100 sets of
// amadores_100.tle ("proximas/aberta/cem") and over the 1000 of
// mistos_1000.tle, deep space among them ("proximas/aberta/mil"). Real time,
// median of the repetitions; the passes window's figures are CPU time,
// minimum of the repetitions.
//
// The passes window's opening ("abertura") is timed in a fresh program each
// time, from Ctrl+N to the window painted: with no station and no sets, and
// with a kept station and the 100 sets over 24 h. The clock stands at the
// sets' epoch, so that every run lists the same passes. And the longest the
// main thread goes without returning to its event loop while the window
// finds the passes of the 1000 mixed sets ("proximas/procura/mil"), from
// Ctrl+N and the click that ticks them all to the list complete and painted.
//
// Each event is one function kept out of line (and ending in no tail call),
// so that callgrind counts the instructions of exactly the events, e.g.
//   valgrind --tool=callgrind --toggle-collect='*umDigito*' bench_janelas --benchmark_filter=digito/pintado
#include "bench/minimos.h"
#include "bench/proximas.h"
#include "model/orbita/tempo.h"
#include "tests/ui/apoio.h"
#include "ui/janelas/Unit1.h"
#include "ui/passagens/calculo_da_agenda.h"
#include "ui/janelas/Unit6.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Repeticoes = 9;
constexpr double AlvoTecla = 1.0;    // ms
constexpr double AlvoPasso = 4.0;    // ms
constexpr double AlvoPassagem = 2.0; // ms more with the pass window open
constexpr double AlvoAbertura = 100; // ms more to open the passes window with 100 sets
constexpr double AlvoPausa = 50;     // ms on the main thread at a time while the passes are found
constexpr int IteracoesDaAbertura = 4;

std::unique_ptr<ProgramaDeTeste> programa;

ContextoDoEnlace &contexto()
{
    return programa->contexto();
}

const JanelasDoEnlace &janelas()
{
    return programa->janelas();
}

// What update() left pending is painted into the windows' backing stores.
void pinta()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void semPintura() {}

// Everything the event left queued, the pass window's update included, and
// then the repaint of every window.
void tudoQueSegue()
{
    QCoreApplication::sendPostedEvents();
    pinta();
}

template <void (*depois)()>
[[gnu::noinline]] void umDigito(QLineEdit &campo, char digito)
{
    QTest::keyClick(&campo, digito);
    depois();
    benchmark::ClobberMemory();
}

template <void (*depois)()>
[[gnu::noinline]] void umaEscolha(QComboBox &lista, int indice)
{
    escolhe(&lista, indice);
    depois();
    benchmark::ClobberMemory();
}

template <void (*depois)()>
[[gnu::noinline]] void umPasso(QSlider &deslizador, int posicao)
{
    deslizador.setSliderPosition(posicao);
    depois();
    benchmark::ClobberMemory();
}

// The first digit of 145.950 MHz typed over as 4 and 1 by turns: the 70 cm
// band and back, so that every key changes the text, the levels and the
// meters, as typing a new frequency does.
template <void (*depois)()>
void BM_digitoNaFrequencia(benchmark::State &state)
{
    auto &frequencia = *controle<QLineEdit>(janelas().Form1, "Edit7");
    frequencia.setFocus();
    pinta();
    for (auto _ : state) {
        frequencia.setSelection(0, 1);
        umDigito<depois>(frequencia, frequencia.text().startsWith(u'4') ? '1' : '4');
    }
}

// A fresh program in place of the one before, whose main window is shown
// and active. Two never live at once: each takes the Qt messages over.
void novoPrograma()
{
    programa.reset();
    programa = std::make_unique<ProgramaDeTeste>();
    if (!QTest::qWaitForWindowExposed(janelas().Form1))
        qFatal("the main window is not shown");
}

// A window the main window's menu opens with Ctrl+`tecla`, found by its
// object name, and what its opening needs first.
struct Abridor {
    Qt::Key tecla;
    const char *nome;
    void (*prepara)();
};

void nadaAPreparar() {}

// A fresh program, whose passes window is yet to be made, with `arquivo`
// kept and its clock at the sets' epoch.
template <const char *arquivo>
void conjuntosNaEpoca()
{
    guardaEstacaoEConjuntos(arquivo);
    novoPrograma();
    contexto().agora = [] { return EpocaDosConjuntos; };
}

constexpr char Cem[] = DOWNLINK_CONJUNTOS;
constexpr char Mil[] = DOWNLINK_MISTOS;
constexpr Abridor Perfil{Qt::Key_P, "JanelaDoPerfil", nadaAPreparar};
constexpr Abridor Proximas{Qt::Key_N, "JanelaDasPassagens", conjuntosNaEpoca<Cem>};
constexpr Abridor ProximasMistas{Qt::Key_N, "JanelaDasPassagens", conjuntosNaEpoca<Mil>};

// The rows of the passes window's list.
int passagensListadas(const QWidget &proximas)
{
    return listaDePassagens(proximas).model()->rowCount();
}

// The same digit with all that follows it, with `abridor`'s window open, or
// with none.
template <const Abridor *abridor>
void BM_digitoComJanela(benchmark::State &state)
{
    constexpr bool proximas = abridor == &Proximas || abridor == &ProximasMistas;
    QWidget *aberta = nullptr;
    if constexpr (abridor != nullptr) {
        abridor->prepara();
        QWidget *principal = janelas().Form1;
        QTest::keyClick(principal, abridor->tecla, Qt::ControlModifier);
        aberta = janelaMostrada(abridor->nome);
        if (!aberta || !QTest::qWaitForWindowExposed(aberta))
            qFatal("the window %s is not shown", abridor->nome);
        // The keystroke judges the passes found, not an empty list: they are
        // found off the window's thread, before and after the ticks.
        if constexpr (proximas) {
            esperaAsPassagens(aberta);
            marcaTodos(*aberta);
            esperaAsPassagens(aberta);
        }
        // The pass of a geostationary set lasts the whole span: the longest
        // track the window shows.
        if constexpr (abridor == &ProximasMistas)
            escolhePassagemDe(*aberta, QStringLiteral("GEO"));
        if (!ativa(principal))
            qFatal("the main window does not come back");
    }
    BM_digitoNaFrequencia<tudoQueSegue>(state);
    if constexpr (proximas)
        state.counters["passagens"] = passagensListadas(*aberta);
    if (aberta)
        aberta->close();
    tudoQueSegue();
}

[[gnu::noinline]] void umaAbertura(QWidget &principal)
{
    QTest::keyClick(&principal, Qt::Key_N, Qt::ControlModifier);
    tudoQueSegue();
    benchmark::ClobberMemory();
}

// Ctrl+N in a fresh program, up to the passes window painted: with the
// station and the 100 sets kept, or with neither. The program's making is
// left out, and so is the finding of the passes, off the window's thread.
template <const char *arquivo>
void BM_aberturaDasProximas(benchmark::State &state)
{
    guardaEstacaoEConjuntos(arquivo);
    int passagens = -1;
    for (auto _ : state) {
        state.PauseTiming();
        novoPrograma();
        contexto().agora = [] { return EpocaDosConjuntos; };
        state.ResumeTiming();
        umaAbertura(*programa->principal());
        state.PauseTiming();
        const QWidget *proximas = janelaMostrada(Proximas.nome);
        if (!proximas)
            qFatal("the passes window is not shown");
        esperaAsPassagens(proximas);
        passagens = passagensListadas(*proximas);
        state.ResumeTiming();
    }
    novoPrograma();
    state.counters["passagens"] = passagens;
}

// The longest gap between two marks: each tick of a 1 ms timer on the main
// thread, which only ticks when its event loop runs, and each end of an
// event sent straight to a widget.
class MaiorPausa {
public:
    MaiorPausa()
    {
        batida_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&batida_, &QTimer::timeout, [this] { marca(); });
        batida_.start(1);
        relogio_.start();
    }

    void marca()
    {
        const qint64 agora = relogio_.nsecsElapsed();
        maior_ = std::max(maior_, agora - ultima_);
        ultima_ = agora;
    }

    double segundos() const { return static_cast<double>(maior_) / 1e9; }

private:
    QTimer batida_;
    QElapsedTimer relogio_;
    qint64 ultima_ = 0;
    qint64 maior_ = 0;
};

// The window's event loop run until the passes are found and listed, and
// what that left to paint painted.
void esperaAListaCompleta(const QWidget &proximas)
{
    auto &calculo = *controle<CalculoDaAgenda>(&proximas, QStringLiteral("calculo"));
    QEventLoop laco;
    QObject::connect(&calculo, &CalculoDaAgenda::terminou, &laco, &QEventLoop::quit, Qt::QueuedConnection);
    if (calculo.emCurso())
        laco.exec();
    QCoreApplication::processEvents();
}

// Ctrl+N in a fresh program with the 1000 mixed sets kept, then "Todos":
// the iteration's time is the longest step on the main thread, from the
// keystroke to the passes of all the sets listed.
void BM_procuraDasProximas(benchmark::State &state)
{
    int passagens = -1;
    for (auto _ : state) {
        conjuntosNaEpoca<Mil>();
        QWidget &principal = *programa->principal();
        MaiorPausa pausa;
        QTest::keyClick(&principal, Qt::Key_N, Qt::ControlModifier);
        pausa.marca();
        QWidget *proximas = janelaMostrada(Proximas.nome);
        if (!proximas || !QTest::qWaitForWindowExposed(proximas))
            qFatal("the passes window is not shown");
        pausa.marca();
        marcaTodos(*proximas);
        pausa.marca();
        esperaAListaCompleta(*proximas);
        pausa.marca();
        state.SetIterationTime(pausa.segundos());
        passagens = passagensListadas(*proximas);
    }
    novoPrograma();
    state.counters["passagens"] = passagens;
}

// Every entry of the list in turn, chosen as the tests choose one: each
// choice writes up to four fields, each of which recalculates, and
// recalculates.
template <void (*depois)()>
void BM_escolhaNaLista(benchmark::State &state)
{
    auto &lista = *programa->lista();
    pinta();
    int indice = lista.currentIndex();
    for (auto _ : state) {
        indice = (indice + 1) % lista.count();
        umaEscolha<depois>(lista, indice);
    }
}

// A drag across the whole range and back, one position per step, as the
// slider moves its thumb under the mouse.
template <void (*depois)()>
void BM_passoDaExcentricidade(benchmark::State &state)
{
    QWidget *orbita = janelas().Form6;
    contexto().mostra(orbita);
    if (!QTest::qWaitForWindowExposed(orbita))
        qFatal("the orbit window is not shown");
    auto &deslizador = *controle<QSlider>(orbita, "TrackBar1");
    pinta();
    deslizador.setSliderDown(true);
    int sentido = 1;
    for (auto _ : state) {
        const int posicao = deslizador.sliderPosition();
        if (posicao + sentido > deslizador.maximum() || posicao + sentido < deslizador.minimum())
            sentido = -sentido;
        umPasso<depois>(deslizador, posicao + sentido);
    }
    deslizador.setSliderDown(false);
    orbita->close();
    pinta();
}

// Each event in wall time, which includes what the platform does for it.
benchmark::internal::Benchmark *registra(const char *nome, void (*medida)(benchmark::State &))
{
    return benchmark::RegisterBenchmark(nome, medida)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(Repeticoes)
        ->Apply(comMinimo);
}

// The console report, keeping each benchmark's median real time and minimum
// CPU time for the targets.
class Relatorio : public benchmark::ConsoleReporter {
public:
    Relatorio() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate)
                continue;
            if (run.aggregate_name == "median")
                microssegundos[run.run_name.function_name] = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "min")
                cpuMinimo[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }

    std::map<std::string, double> microssegundos;
    std::map<std::string, double> cpuMinimo;
};

void comparaAoAlvo(const Relatorio &relatorio, const std::string &nome, const char *evento, double alvo)
{
    const auto achado = relatorio.microssegundos.find(nome);
    if (achado != relatorio.microssegundos.end())
        std::printf("%s: %.3f ms (target: at most %.0f ms)\n", evento, achado->second / 1000, alvo);
}

// What `com` costs over `sem`, in milliseconds, from the times of `tempos`.
void comparaDiferenca(const std::map<std::string, double> &tempos, const char *com, const char *sem, const char *evento,
                      double alvo)
{
    const auto a = tempos.find(com);
    const auto b = tempos.find(sem);
    if (a != tempos.end() && b != tempos.end())
        std::printf("%s: +%.3f ms (target: at most %.0f ms)\n", evento, (a->second - b->second) / 1000, alvo);
}

} // namespace

int main(int argc, char *argv[])
{
    usaPlataformaOffscreen();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    mostraSoErros();
    Aplicacao aplicacao(argc, argv);
    const ConfiguracoesTemporarias configuracoes;
    // No message box may stop a run: the fixture observes them.
    novoPrograma();

    registra("digito/handler", BM_digitoNaFrequencia<semPintura>);
    registra("digito/pintado", BM_digitoNaFrequencia<pinta>);
    registra("lista/handler", BM_escolhaNaLista<semPintura>);
    registra("lista/pintado", BM_escolhaNaLista<pinta>);
    registra("excentricidade/handler", BM_passoDaExcentricidade<semPintura>);
    registra("excentricidade/pintado", BM_passoDaExcentricidade<pinta>);
    registra("passagem/fechada", BM_digitoComJanela<nullptr>);
    registra("passagem/aberta", BM_digitoComJanela<&Perfil>);
    registra("proximas/aberta/cem", BM_digitoComJanela<&Proximas>);
    registra("proximas/aberta/mil", BM_digitoComJanela<&ProximasMistas>);
    // A program is made for each opening: a few are enough.
    registra("proximas/abertura/vazia", BM_aberturaDasProximas<nullptr>)->Iterations(IteracoesDaAbertura);
    registra("proximas/abertura/cem", BM_aberturaDasProximas<Cem>)->Iterations(IteracoesDaAbertura);
    benchmark::RegisterBenchmark("proximas/procura/mil", BM_procuraDasProximas)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(1)
        ->Repetitions(Repeticoes)
        ->Apply(comMinimo);
    Relatorio relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    programa.reset();

    std::printf("\n");
    comparaAoAlvo(relatorio, "digito/pintado", "a typed digit, labels painted", AlvoTecla);
    comparaAoAlvo(relatorio, "excentricidade/pintado", "a slider step, picture painted", AlvoPasso);
    comparaDiferenca(relatorio.microssegundos, "passagem/aberta", "passagem/fechada",
                     "a typed digit, pass window open, real time over closed", AlvoPassagem);
    comparaDiferenca(relatorio.cpuMinimo, "proximas/aberta/cem", "passagem/fechada",
                     "a typed digit, passes window open (100 sets), CPU over closed", AlvoPassagem);
    comparaDiferenca(relatorio.cpuMinimo, "proximas/aberta/mil", "passagem/fechada",
                     "a typed digit, passes window open (1000 mixed sets), CPU over closed", AlvoPassagem);
    comparaDiferenca(relatorio.cpuMinimo, "proximas/abertura/cem", "proximas/abertura/vazia",
                     "the passes window opened with 100 sets over 24 h, CPU over empty", AlvoAbertura);
    comparaAoAlvo(relatorio, "proximas/procura/mil",
                  "the longest step on the main thread while the passes of 1000 mixed sets are found", AlvoPausa);
    return 0;
}
