#pragma once

#include <QByteArray>
#include <QTcpServer>

#include <functional>

// A server on 127.0.0.1, any free port, run by the suite's own event loop,
// that takes connections as a daemon would and answers each command line
// as it is told: what a daemon should never say, or nothing at all.
class ServidorFalso {
public:
    // The bytes to answer line `comando` ("+f") with; empty: none.
    using Resposta = std::function<QByteArray(const QByteArray &comando)>;

    explicit ServidorFalso(Resposta resposta);

    quint16 porta() const { return servidor_.serverPort(); }
    int conexoes() const { return conexoes_; }

private:
    void atende(QTcpSocket *conexao);

    QTcpServer servidor_;
    Resposta resposta_;
    int conexoes_ = 0;
};

// The same bytes to every line.
ServidorFalso::Resposta sempre(QByteArray resposta);
