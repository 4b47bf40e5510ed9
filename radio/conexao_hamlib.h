#pragma once

#include "radio/protocolo_hamlib.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

// One connection to a Hamlib daemon (rigctld or rotctld): commands sent one
// at a time in the extended form, each answered within a time-out, and the
// connection taken up again on its own after the daemon went away. Never
// blocks: every answer comes back through a callback from the event loop.

// How long to wait; the tests shorten them.
struct TemposDaConexao {
    std::chrono::milliseconds resposta{2000};
    std::chrono::milliseconds reconexao{5000};
};

// What a command got: its answer (RPRT 0), or the Portuguese message of why
// not (no connection, no answer in time, garbage, a Hamlib error).
struct ResultadoHamlib {
    std::optional<RespostaHamlib> resposta;
    QString erro;
    int codigo = 0; // Hamlib's error number when the daemon refused the command
};

class ConexaoHamlib : public QObject {
    Q_OBJECT
public:
    using Retorno = std::function<void(const ResultadoHamlib &)>;

    // `servico` names the daemon in the messages ("rigctld").
    ConexaoHamlib(QString servico, TemposDaConexao tempos = {}, QObject *parent = nullptr);

    // Connects to `host`:`porta`, and again after each loss, until
    // desconecta().
    void conecta(const QString &host, quint16 porta);
    void desconecta();

    bool conectada() const;
    // "rigctld em localhost:4532"
    QString nome() const;
    // What a command gets without a connection: that, and why it was lost.
    QString semConexao() const;

    // Sends `comando` ("f", "F 145800000") and calls `retorno` with what it
    // got; at once when there is no connection.
    void pede(const QString &comando, Retorno retorno);

signals:
    void conectou();
    // The connection was lost or could not be made; `mensagem` says why and
    // when the next attempt comes.
    void caiu(const QString &mensagem);

private:
    struct Pedido {
        QString comando;
        Retorno retorno;
    };

    void tentaConectar();
    void envia();
    void le();
    void responde(const ResultadoHamlib &resultado);
    void perde(const QString &motivo);
    // Drops the socket and what came, and answers every request waiting
    // with `mensagem`, after `antesDeResponder`.
    void falhaOsPendentes(const QString &mensagem, const std::function<void()> &antesDeResponder);
    void semResposta();

    QString servico_;
    TemposDaConexao tempos_;
    QString host_;
    quint16 porta_ = 0;
    bool ativa_ = false;
    QString motivo_; // why the connection was last lost or not made
    QTcpSocket socket_;
    QTimer espera_;
    QTimer reconexao_;
    QByteArray recebido_;
    std::deque<Pedido> fila_;
    std::optional<LeitorHamlib> leitor_;
};

// A socket's error, in Portuguese.
QString motivoDoSocket(QAbstractSocket::SocketError erro);
