#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <utility>

// A small HTTP server on 127.0.0.1, any free port, run by the suite's own
// event loop: each path answers as it is told, and every request is
// counted and kept.

struct Resposta {
    enum class Modo {
        Inteira,   // the whole body, then the connection closed
        Cortada,   // the length of the body announced, half of it sent
        Muda,      // the request read, nothing ever sent
        Anunciada, // a length past the size limit announced, a few bytes sent
    };
    Resposta(int status_ = 200, QByteArray corpo_ = {}, QByteArray etag_ = {}, QByteArray ultimaModificacao_ = {})
        : status(status_), corpo(std::move(corpo_)), etag(std::move(etag_)),
          ultimaModificacao(std::move(ultimaModificacao_))
    {
    }

    int status;
    QByteArray corpo;
    QByteArray etag;              // answered 304 to an If-None-Match that names it
    QByteArray ultimaModificacao; // sent as Last-Modified
    QByteArray localizacao;       // sent as Location
    Modo modo = Modo::Inteira;
};

class ServidorDeTeste : public QObject {
    Q_OBJECT

public:
    ServidorDeTeste();

    QUrl url(const QString &caminho) const;
    void responde(const QString &caminho, const Resposta &resposta);
    int pedidos(const QString &caminho) const;
    // A header of the last request for `caminho`; empty without it.
    QByteArray cabecalho(const QString &caminho, const QByteArray &nome) const;
    // No longer listening: a request finds the port closed.
    void fecha();

signals:
    void pedidoRecebido(const QString &caminho);

private:
    void atende(QTcpSocket *conexao);
    void escreve(QTcpSocket *conexao, const Resposta &resposta, const QMap<QByteArray, QByteArray> &cabecalhos);

    QTcpServer servidor_;
    quint16 porta_ = 0;
    QMap<QString, Resposta> respostas_;
    QMap<QString, int> pedidos_;
    QMap<QString, QMap<QByteArray, QByteArray>> ultimos_;
};
