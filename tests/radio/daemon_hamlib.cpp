#include "tests/radio/daemon_hamlib.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// A daemon on this machine starts in some tens of milliseconds; this bound
// only turns a daemon that never comes into a failure.
constexpr int EsperaMaxima = 10000; // ms

const QString Local = QStringLiteral("127.0.0.1");

bool aceitaConexao(quint16 porta)
{
    QTcpSocket socket;
    socket.connectToHost(Local, porta);
    return socket.waitForConnected(200);
}

} // namespace

quint16 portaLivre()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

DaemonHamlib::DaemonHamlib(QString programa, QStringList opcoes)
    : programa_(std::move(programa)), opcoes_(std::move(opcoes)), porta_(portaLivre())
{
    processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo_.setStandardOutputFile(QProcess::nullDevice());
}

DaemonHamlib::~DaemonHamlib()
{
    mata();
}

bool DaemonHamlib::inicia()
{
    // Another suite run at the same time may take the free port first: the
    // first start moves to another one.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        const Inicio inicio = comeca();
        if (inicio != Inicio::PortaTomada || jaComecou_)
            return inicio == Inicio::Atende;
        porta_ = portaLivre();
    }
    return false;
}

DaemonHamlib::Inicio DaemonHamlib::comeca()
{
    processo_.start(programa_,
                    QStringList{QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"), Local,
                                QStringLiteral("-t"), QString::number(porta_)}
                        + opcoes_);
    if (!processo_.waitForStarted(EsperaMaxima)) {
        erro_ = QStringLiteral("%1 não começou (%2): instale libhamlib-utils (scripts/deps.sh test)")
                    .arg(programa_, processo_.errorString());
        return Inicio::Falhou;
    }
    const QDeadlineTimer prazo(EsperaMaxima);
    while (!prazo.hasExpired()) {
        // One that could not take the port has gone: whatever answers there
        // is not ours.
        if (processo_.state() != QProcess::Running || processo_.waitForFinished(0)) {
            erro_ = QStringLiteral("%1 terminou ao começar na porta %2").arg(programa_).arg(porta_);
            return Inicio::PortaTomada;
        }
        if (aceitaConexao(porta_)) {
            jaComecou_ = true;
            return Inicio::Atende;
        }
        QThread::msleep(20);
    }
    erro_ = QStringLiteral("%1 não atendeu na porta %2").arg(programa_).arg(porta_);
    return Inicio::Falhou;
}

void DaemonHamlib::mata()
{
    if (processo_.state() == QProcess::NotRunning)
        return;
    processo_.kill();
    processo_.waitForFinished(EsperaMaxima);
}

QStringList DaemonHamlib::cliente(const QStringList &comando) const
{
    QProcess cliente;
    const QString programa = programa_.chopped(1); // rigctld → rigctl
    cliente.start(programa,
                  QStringList{QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-r"),
                              QStringLiteral("%1:%2").arg(Local).arg(porta_)}
                      + comando);
    if (!cliente.waitForFinished(EsperaMaxima))
        return {QStringLiteral("%1 não terminou").arg(programa)};
    return QString::fromUtf8(cliente.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString DaemonHamlib::direto(const QByteArray &comando) const
{
    QTcpSocket socket;
    socket.connectToHost(Local, porta_);
    if (!socket.waitForConnected(EsperaMaxima))
        return {};
    socket.write(comando + "\n");
    while (!socket.canReadLine() && socket.waitForReadyRead(EsperaMaxima)) {
    }
    return QString::fromUtf8(socket.readLine()).trimmed();
}
