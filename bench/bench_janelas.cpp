// The windows offscreen, one user event per iteration: a digit typed in the
// main window's frequency field up to its twelve result labels, a choice
// from the satellite list, and one step of a drag of the orbit window's
// eccentricity slider with the redraw of its 809 x 473 picture. Each event
// is timed as its handlers run ("handler") and again with the repaint of the
// windows that follows it ("pintado"). The digit is timed once more with
// all that follows it, with the pass window closed and open ("passagem"):
// its update, queued after the main window's, and the repaint of both.
// Real time, median of the repetitions.
//
// Each event is one function kept out of line (and ending in no tail call),
// so that callgrind counts the instructions of exactly the events, e.g.
//   valgrind --tool=callgrind --toggle-collect='*umDigito*' bench_janelas --benchmark_filter=digito/pintado
#include "apoio.h"
#include "ui/Unit1.h"
#include "ui/Unit6.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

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

ProgramaDeTeste *programa = nullptr;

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

// The same digit with all that follows it, the pass window open or not.
template <bool aberta>
void BM_digitoComPassagem(benchmark::State &state)
{
    QWidget *principal = janelas().Form1;
    QWidget *passagem = nullptr;
    if (aberta) {
        QTest::keyClick(principal, Qt::Key_P, Qt::ControlModifier);
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            if (janela->objectName() == QLatin1String("JanelaDaPassagem"))
                passagem = janela;
        }
        if (!passagem || !QTest::qWaitForWindowExposed(passagem))
            qFatal("the pass window is not shown");
        if (!ativa(principal))
            qFatal("the main window does not come back");
    }
    BM_digitoNaFrequencia<tudoQueSegue>(state);
    if (passagem)
        passagem->close();
    tudoQueSegue();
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
void registra(const char *nome, void (*medida)(benchmark::State &))
{
    benchmark::RegisterBenchmark(nome, medida)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(Repeticoes)
        ->ReportAggregatesOnly(true);
}

// The console report, keeping each benchmark's median for the targets.
class Relatorio : public benchmark::ConsoleReporter {
public:
    Relatorio() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                microssegundos[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> microssegundos;
};

void comparaAoAlvo(const Relatorio &relatorio, const std::string &nome, const char *evento, double alvo)
{
    const auto achado = relatorio.microssegundos.find(nome);
    if (achado != relatorio.microssegundos.end())
        std::printf("%s: %.3f ms (target: at most %.0f ms)\n", evento, achado->second / 1000, alvo);
}

// What the open pass window adds to a typed digit.
void comparaComPassagem(const Relatorio &relatorio)
{
    const auto fechada = relatorio.microssegundos.find("passagem/fechada");
    const auto aberta = relatorio.microssegundos.find("passagem/aberta");
    if (fechada != relatorio.microssegundos.end() && aberta != relatorio.microssegundos.end())
        std::printf("a typed digit, pass window open: +%.3f ms over closed (target: at most %.0f ms)\n",
                    (aberta->second - fechada->second) / 1000, AlvoPassagem);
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
    auto dono = std::make_unique<ProgramaDeTeste>();
    programa = dono.get();
    if (!QTest::qWaitForWindowExposed(janelas().Form1))
        qFatal("the main window is not shown");

    registra("digito/handler", BM_digitoNaFrequencia<semPintura>);
    registra("digito/pintado", BM_digitoNaFrequencia<pinta>);
    registra("lista/handler", BM_escolhaNaLista<semPintura>);
    registra("lista/pintado", BM_escolhaNaLista<pinta>);
    registra("excentricidade/handler", BM_passoDaExcentricidade<semPintura>);
    registra("excentricidade/pintado", BM_passoDaExcentricidade<pinta>);
    registra("passagem/fechada", BM_digitoComPassagem<false>);
    registra("passagem/aberta", BM_digitoComPassagem<true>);
    Relatorio relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();

    std::printf("\n");
    comparaAoAlvo(relatorio, "digito/pintado", "a typed digit, labels painted", AlvoTecla);
    comparaAoAlvo(relatorio, "excentricidade/pintado", "a slider step, picture painted", AlvoPasso);
    comparaComPassagem(relatorio);
    return 0;
}
