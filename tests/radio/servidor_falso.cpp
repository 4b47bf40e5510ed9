#include "tests/radio/servidor_falso.h"

#include <QTcpSocket>

ServidorFalso::ServidorFalso(Resposta resposta) : resposta_(std::move(resposta))
{
    servidor_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
        while (QTcpSocket *conexao = servidor_.nextPendingConnection())
            atende(conexao);
    });
}

void ServidorFalso::atende(QTcpSocket *conexao)
{
    ++conexoes_;
    QObject::connect(conexao, &QTcpSocket::disconnected, conexao, &QObject::deleteLater);
    QObject::connect(conexao, &QTcpSocket::readyRead, conexao, [this, conexao] {
        while (conexao->canReadLine()) {
            const QByteArray resposta = resposta_(conexao->readLine().trimmed());
            if (!resposta.isEmpty())
                conexao->write(resposta);
        }
    });
}

ServidorFalso::Resposta sempre(QByteArray resposta)
{
    return [resposta](const QByteArray &) { return resposta; };
}
