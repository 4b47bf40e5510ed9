#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One of Hamlib's daemons (rigctld, rotctld) with its dummy device (-m 1) on
// a free port of 127.0.0.1, run while this lives, and its network client
// (rigctl, rotctl -m 2) to see what the dummy was told.
class DaemonHamlib {
public:
    // `programa` is "rigctld" or "rotctld"; `opcoes` are passed on ("-C",
    // "max_el=180").
    explicit DaemonHamlib(QString programa, QStringList opcoes = {});
    ~DaemonHamlib();
    DaemonHamlib(const DaemonHamlib &) = delete;
    DaemonHamlib &operator=(const DaemonHamlib &) = delete;

    // Starts it, again on the same port after mata(), and waits until it
    // takes a connection; false, with why in erro(), when it does not.
    bool inicia();
    // Kills it at once, as a daemon that dies.
    void mata();

    quint16 porta() const { return porta_; }
    // "127.0.0.1:PORT", as the user writes it.
    QString endereco() const;
    const QString &erro() const { return erro_; }

    // The lines the client prints for `comando` ("f", "F 145800000").
    QStringList cliente(const QStringList &comando) const;
    // The answer line of `comando` asked in the daemon's plain protocol.
    QString direto(const QByteArray &comando) const;

private:
    enum class Inicio { Atende, PortaTomada, Falhou };
    Inicio comeca();

    QString programa_;
    QStringList opcoes_;
    quint16 porta_;
    QProcess processo_;
    QString erro_;
    bool jaComecou_ = false; // once it ran, it starts again on its port
};

// A port of 127.0.0.1 nothing listens on (as this asks), below the ports
// the kernel hands out by itself.
quint16 portaLivre();
