#include "tests/radio/daemon_hamlib.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// A daemon on this machine starts in some tens of milliseconds; this bound
// only turns a daemon that never comes into a failure.
constexpr int EsperaMaxima = 10000; // ms

const QString Local = QStringLiteral("127.0.0.1");

// Whether a socket listens on 127.0.0.1:`porta`, by the kernel's table of
// them. A connection made to ask and closed would do, but rigctld 4.5.4
// closes a finished client's descriptor three times: a client it accepts
// meanwhile (a radio reconnecting as the daemon comes back) may have that
// descriptor by then, and loses its connection.
bool escutaNaPorta(quint16 porta)
{
    QFile tabela(QStringLiteral("/proc/net/tcp"));
    if (!tabela.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = "0100007F:" + QByteArray::number(porta, 16).toUpper().rightJustified(4, '0');
    constexpr char Escutando[] = "0A";
    for (const QByteArray &linha : tabela.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.simplified().split(' ');
        if (campos.size() > 3 && campos[1] == local && campos[3] == Escutando)
            return true;
    }
    return false;
}

// The first port the kernel hands out by itself, to bind(0) and as the
// source of a connection; the ports below it are taken only when asked for.
quint16 inicioDasPortasEfemeras()
{
    QFile faixa(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    bool lida = false;
    int inicio = 0;
    if (faixa.open(QIODevice::ReadOnly))
        inicio = QString::fromLatin1(faixa.readAll()).simplified().section(QLatin1Char(' '), 0, 0).toInt(&lida);
    return lida && inicio > 2048 ? static_cast<quint16>(inicio) : 32768;
}

} // namespace

quint16 portaLivre()
{
    // Below the kernel's own range, a port let go (a daemon killed to be
    // started again) stays free: no other suite's bind(0) or connection
    // takes it meanwhile, and a restart would otherwise reach their daemon.
    const int fim = inicioDasPortasEfemeras();
    const int largura = fim - 1024;
    int porta = 1024 + QRandomGenerator::global()->bounded(largura);
    for (int tentativa = 0; tentativa < largura; ++tentativa, porta = porta + 1 < fim ? porta + 1 : 1024) {
        QTcpServer servidor;
        if (servidor.listen(QHostAddress::LocalHost, static_cast<quint16>(porta)))
            return static_cast<quint16>(porta);
    }
    qFatal("no free port on 127.0.0.1 below %d", fim);
}

DaemonHamlib::DaemonHamlib(QString programa, QStringList opcoes)
    : programa_(std::move(programa)), opcoes_(std::move(opcoes)), porta_(portaLivre())
{
    processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo_.setStandardOutputFile(QProcess::nullDevice());
}

QString DaemonHamlib::endereco() const
{
    return QStringLiteral("%1:%2").arg(Local).arg(porta_);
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
        if (escutaNaPorta(porta_)) {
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
                  QStringList{QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-r"), endereco()} + comando);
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
