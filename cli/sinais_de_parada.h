#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

// SIGINT and SIGTERM turned into a signal of the event loop, so that a run
// that waits on sockets stops cleanly: the handler only writes a byte into
// a socket pair, which the loop reads (the pattern Qt documents for Unix
// signals).
class SinaisDeParada : public QObject {
    Q_OBJECT
public:
    explicit SinaisDeParada(QObject *parent = nullptr);
    ~SinaisDeParada() override;

signals:
    void parou(int sinal);

private:
    std::unique_ptr<QSocketNotifier> notificador_;
};
