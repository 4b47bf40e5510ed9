#pragma once

#include "model/acompanhamento/acompanhamento.h"
#include "radio/aparelhos_hamlib.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Follows a pass with the radio and the rotator, one cycle at a time: the
// dial read back, the frequencies of the instant set, the signal read, the
// rotator sent on when the satellite moved enough. A failure of either
// device is said and the next cycle tries again; nothing waits on a socket.

// How the radio listens to the chosen downlink.
struct EscutaDoRadio {
    QString modo;   // as Hamlib names it
    int largura;    // Hz
    EscalaS escala; // the S-meter scale its dB over S 9 are read on
};

class Acompanhador : public QObject {
    Q_OBJECT
public:
    using Relogio = std::function<Instante()>;

    // Either device may be missing (nullptr); both belong to the caller and
    // outlive this.
    Acompanhador(Acompanhamento acompanhamento, EscutaDoRadio escuta, RadioHamlib *radio, RotorHamlib *rotor,
                 Relogio relogio, QObject *parent = nullptr);

    // A cycle now and then every `ciclo`, until LOS or para().
    void inicia(std::chrono::milliseconds ciclo);
    void para();

    // One cycle at the clock's instant, unless the last one is still
    // waiting on a device.
    void executaCiclo();

    const Acompanhamento &acompanhamento() const { return acompanhamento_; }
    // Whether a device answered in some cycle.
    bool algumAparelhoRespondeu() const { return respondeu_; }

signals:
    // A cycle is over: what was set and read, and every failure of it.
    void cicloFeito(const Medicao &medicao, const QStringList &erros);
    // The cycle after LOS is over.
    void terminou();
    // The propagation failed: nothing more can be followed.
    void falhou(const QString &mensagem);

private:
    struct CicloEmCurso {
        explicit CicloEmCurso(Instante i) : instante(i) {}
        Instante instante;
        std::optional<CicloDoAcompanhamento> ciclo;
        std::optional<double> nivel;
        QStringList erros;
        int pendentes = 0;
    };

    void calcula(std::optional<std::int64_t> lido);
    void comandaRadio(const CicloDoAcompanhamento &c);
    void comandaRotor(const CicloDoAcompanhamento &c);
    // A command's answer counted in the cycle; a failure calls `naoRecebeu`
    // (none: nothing to forget).
    AoFeito conta(void (Acompanhamento::*naoRecebeu)() = nullptr);
    void anota(const QString &erro);
    void passo();
    void conclui();

    // Calls `f` only while this follower lives: a device may answer after
    // it is gone.
    template <typename F>
    auto enquantoVivo(F f)
    {
        return [vivo = std::weak_ptr<char>(vivo_), f](const auto &...argumentos) {
            if (!vivo.expired())
                f(argumentos...);
        };
    }

    std::shared_ptr<char> vivo_ = std::make_shared<char>();
    Acompanhamento acompanhamento_;
    EscutaDoRadio escuta_;
    QPointer<RadioHamlib> radio_;
    QPointer<RotorHamlib> rotor_;
    Relogio relogio_;
    QTimer temporizador_;
    std::optional<CicloEmCurso> emCurso_;
    bool radioPreparado_ = false;
    bool respondeu_ = false;
};
