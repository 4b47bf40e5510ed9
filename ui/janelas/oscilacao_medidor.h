#pragma once

#include <QObject>

#include <cstdint>
#include <random>

struct TDadosEnlace;
class QProgressBar;
class QTimer;
class QWidget;

// The flicker of the main window's two S-meter bars, which imitate a fading
// signal: each bar moves 3 dB above and 3 dB below the level the last
// calculation stored, by turns, at random intervals of its own timer (Timer1
// for the worst condition, first after 100 ms; Timer2 for the best, first
// after 1000 ms). The timers run only while the window can be seen.
class OscilacaoDosMedidores : public QObject {
public:
    // Starts both timers. `janela` owns this object; the bars are its.
    OscilacaoDosMedidores(QWidget &janela, QProgressBar &pior, QProgressBar &melhor, TDadosEnlace &dados);

    // Seeds the random intervals from the clock.
    void semeia();

private:
    void Timer1Timer();
    void Timer2Timer();
    void oscila(QProgressBar &barra, float sinal, std::uint8_t &alterna, QTimer &timer, int faixaDoIntervalo);

    QWidget &janela_;
    QProgressBar &pior_;
    QProgressBar &melhor_;
    TDadosEnlace &dados_;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    std::mt19937 aleatorio_;
};
