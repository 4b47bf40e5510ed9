#include "ui/janelas/oscilacao_medidor.h"

#include "model/enlace/dados_enlace.h"
#include "ui/comum/exposicao.h"
#include "ui/comum/relatando.h"
#include "ui/janelas/medidor.h"

#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

QTimer *criaTemporizador(QObject &dono, const char *nome, int intervalo)
{
    auto *timer = new QTimer(&dono);
    timer->setObjectName(QLatin1String(nome));
    timer->setInterval(intervalo);
    return timer;
}

} // namespace

OscilacaoDosMedidores::OscilacaoDosMedidores(QWidget &janela, QProgressBar &pior, QProgressBar &melhor,
                                             TDadosEnlace &dados)
    : QObject(&janela), janela_(janela), pior_(pior), melhor_(melhor), dados_(dados)
{
    Timer1 = criaTemporizador(*this, "Timer1", 100);
    Timer2 = criaTemporizador(*this, "Timer2", 1000);
    connect(Timer1, &QTimer::timeout, this, relatando(this, &OscilacaoDosMedidores::Timer1Timer));
    connect(Timer2, &QTimer::timeout, this, relatando(this, &OscilacaoDosMedidores::Timer2Timer));
    Timer1->start();
    Timer2->start();
    soEnquantoExposta(janela_, {Timer1, Timer2});
}

void OscilacaoDosMedidores::semeia()
{
    aleatorio_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void OscilacaoDosMedidores::Timer1Timer()
{
    oscila(pior_, dados_.sinalPior, dados_.alternaPior, *Timer1, 1000);
}

void OscilacaoDosMedidores::Timer2Timer()
{
    oscila(melhor_, dados_.sinalMelhor, dados_.alternaMelhor, *Timer2, 1500);
}

// 3 dB above and below the level by turns, at random intervals.
void OscilacaoDosMedidores::oscila(QProgressBar &barra, float sinal, std::uint8_t &alterna, QTimer &timer,
                                   int faixaDoIntervalo)
{
    mostraNivel(barra, static_cast<long double>(sinal) + (alterna ? 3 : -3));
    alterna = alterna ? 0 : 1;
    const int intervalo = std::uniform_int_distribution<int>(0, faixaDoIntervalo - 1)(aleatorio_) + 100;
    // A new interval restarts the countdown; the same one leaves it running.
    if (intervalo != timer.interval())
        timer.setInterval(intervalo);
}
