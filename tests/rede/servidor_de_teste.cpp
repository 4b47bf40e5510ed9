#include "tests/rede/servidor_de_teste.h"

#include "model/elementos/conjuntos_tle.h"

#include <QTcpSocket>

ServidorDeTeste::ServidorDeTeste()
{
    servidor_.listen(QHostAddress::LocalHost);
    porta_ = servidor_.serverPort();
    connect(&servidor_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *conexao = servidor_.nextPendingConnection()) {
            conexao->setParent(this);
            connect(conexao, &QTcpSocket::readyRead, this, [this, conexao] { atende(conexao); });
        }
    });
}

QUrl ServidorDeTeste::url(const QString &caminho) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(porta_).arg(caminho));
}

void ServidorDeTeste::responde(const QString &caminho, const Resposta &resposta)
{
    respostas_[caminho] = resposta;
}

int ServidorDeTeste::pedidos(const QString &caminho) const
{
    return pedidos_.value(caminho);
}

QByteArray ServidorDeTeste::cabecalho(const QString &caminho, const QByteArray &nome) const
{
    return ultimos_.value(caminho).value(nome.toLower());
}

void ServidorDeTeste::fecha()
{
    servidor_.close();
}

void ServidorDeTeste::atende(QTcpSocket *conexao)
{
    QByteArray pedido = conexao->property("pedido").toByteArray() + conexao->readAll();
    conexao->setProperty("pedido", pedido);
    if (!pedido.contains("\r\n\r\n") || conexao->property("atendido").toBool())
        return;
    conexao->setProperty("atendido", true);
    const QList<QByteArray> linhas = pedido.left(pedido.indexOf("\r\n\r\n")).split('\n');
    const QString caminho = QString::fromLatin1(linhas.first().split(' ').value(1));
    QMap<QByteArray, QByteArray> cabecalhos;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype doisPontos = linhas[i].indexOf(':');
        if (doisPontos > 0)
            cabecalhos.insert(linhas[i].left(doisPontos).trimmed().toLower(), linhas[i].mid(doisPontos + 1).trimmed());
    }
    ++pedidos_[caminho];
    ultimos_[caminho] = cabecalhos;
    escreve(conexao, respostas_.value(caminho, Resposta{404, "nada aqui\n"}), cabecalhos);
    emit pedidoRecebido(caminho);
}

void ServidorDeTeste::escreve(QTcpSocket *conexao, const Resposta &resposta,
                              const QMap<QByteArray, QByteArray> &cabecalhos)
{
    if (resposta.modo == Resposta::Modo::Muda)
        return;
    const bool inalterada = !resposta.etag.isEmpty() && cabecalhos.value("if-none-match") == resposta.etag;
    const int status = inalterada ? 304 : resposta.status;
    const QByteArray corpo = inalterada ? QByteArray() : resposta.corpo;
    qint64 anunciado = corpo.size();
    if (resposta.modo == Resposta::Modo::Anunciada)
        anunciado = static_cast<qint64>(TamanhoMaximoDosConjuntos) + 1;
    QByteArray texto = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\n";
    if (status != 304)
        texto += "Content-Length: " + QByteArray::number(anunciado) + "\r\n";
    if (!resposta.etag.isEmpty())
        texto += "ETag: " + resposta.etag + "\r\n";
    if (!resposta.ultimaModificacao.isEmpty())
        texto += "Last-Modified: " + resposta.ultimaModificacao + "\r\n";
    if (!resposta.localizacao.isEmpty())
        texto += "Location: " + resposta.localizacao + "\r\n";
    texto += "\r\n";
    switch (resposta.modo) {
    case Resposta::Modo::Cortada:
        conexao->write(texto + corpo.left(corpo.size() / 2));
        conexao->disconnectFromHost();
        break;
    case Resposta::Modo::Anunciada:
        conexao->write(texto + corpo.left(16));
        break;
    default:
        conexao->write(texto + corpo);
        conexao->disconnectFromHost();
    }
}
