#include "radio/conexao_hamlib.h"

namespace {

// "2", "0,5": seconds as a message says them.
QString emSegundos(std::chrono::milliseconds tempo)
{
    return QString::number(std::chrono::duration<double>(tempo).count(), 'g', 3)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

ConexaoHamlib::ConexaoHamlib(QString servico, TemposDaConexao tempos, QObject *parent)
    : QObject(parent), servico_(std::move(servico)), tempos_(tempos)
{
    espera_.setSingleShot(true);
    reconexao_.setSingleShot(true);
    connect(&espera_, &QTimer::timeout, this, &ConexaoHamlib::semResposta);
    connect(&reconexao_, &QTimer::timeout, this, &ConexaoHamlib::tentaConectar);
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        espera_.stop();
        motivo_.clear();
        emit conectou();
        envia();
    });
    connect(&socket_, &QTcpSocket::readyRead, this, &ConexaoHamlib::le);
    connect(&socket_, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError erro) { perde(motivoDoSocket(erro)); });
}

QString ConexaoHamlib::nome() const
{
    return QStringLiteral("%1 em %2:%3").arg(servico_, host_).arg(porta_);
}

QString ConexaoHamlib::semConexao() const
{
    const QString mensagem = QStringLiteral("%1: sem conexão").arg(nome());
    return motivo_.isEmpty() ? mensagem : QStringLiteral("%1: %2").arg(mensagem, motivo_);
}

void ConexaoHamlib::conecta(const QString &host, quint16 porta)
{
    desconecta();
    host_ = host;
    porta_ = porta;
    ativa_ = true;
    motivo_.clear();
    tentaConectar();
}

void ConexaoHamlib::desconecta()
{
    ativa_ = false;
    motivo_ = QStringLiteral("a conexão foi encerrada");
    reconexao_.stop();
    falhaOsPendentes(QStringLiteral("%1: %2").arg(nome(), motivo_), [] {});
}

void ConexaoHamlib::falhaOsPendentes(const QString &mensagem, const std::function<void()> &antesDeResponder)
{
    espera_.stop();
    socket_.abort();
    recebido_.clear();
    leitor_.reset();
    std::deque<Pedido> pendentes;
    pendentes.swap(fila_);
    antesDeResponder();
    for (Pedido &p : pendentes)
        p.retorno({std::nullopt, mensagem});
}

bool ConexaoHamlib::conectada() const
{
    return socket_.state() == QAbstractSocket::ConnectedState;
}

void ConexaoHamlib::tentaConectar()
{
    if (!ativa_ || socket_.state() != QAbstractSocket::UnconnectedState)
        return;
    socket_.connectToHost(host_, porta_);
    // A host that never answers the connection is a loss too.
    espera_.start(tempos_.resposta);
}

void ConexaoHamlib::pede(const QString &comando, Retorno retorno)
{
    if (!conectada()) {
        retorno({std::nullopt, semConexao()});
        return;
    }
    fila_.push_back({comando, std::move(retorno)});
    envia();
}

void ConexaoHamlib::envia()
{
    if (leitor_ || fila_.empty() || !conectada())
        return;
    const QString &comando = fila_.front().comando;
    leitor_.emplace(ecoDoComando(comando));
    socket_.write("+" + comando.toUtf8() + "\n");
    espera_.start(tempos_.resposta);
}

void ConexaoHamlib::le()
{
    recebido_ += socket_.readAll();
    while (leitor_) {
        const std::optional<LeituraHamlib> lida = leitor_->acrescenta(recebido_);
        if (!lida)
            return;
        if (const QString *lixo = std::get_if<QString>(&*lida)) {
            perde(*lixo);
            return;
        }
        const RespostaHamlib &r = std::get<RespostaHamlib>(*lida);
        // Named, since a cycle sends several: the user sees which one the
        // radio cannot do.
        if (r.codigo != 0)
            responde({std::nullopt,
                      QStringLiteral("%1 recusou «%2»: %3")
                          .arg(nome(), fila_.front().comando, mensagemDoErroHamlib(r.codigo)),
                      r.codigo});
        else
            responde({r, {}});
    }
    // Nothing was asked: whatever came is no answer of ours.
    recebido_.clear();
}

void ConexaoHamlib::responde(const ResultadoHamlib &resultado)
{
    espera_.stop();
    leitor_.reset();
    Pedido p = std::move(fila_.front());
    fila_.pop_front();
    // The callback may ask again, or drop this connection: send first.
    envia();
    p.retorno(resultado);
}

void ConexaoHamlib::semResposta()
{
    if (socket_.state() == QAbstractSocket::ConnectedState)
        perde(QStringLiteral("não respondeu em %1 s").arg(emSegundos(tempos_.resposta)));
    else
        perde(QStringLiteral("não atendeu em %1 s").arg(emSegundos(tempos_.resposta)));
}

void ConexaoHamlib::perde(const QString &motivo)
{
    if (!ativa_)
        return;
    const QString mensagem = QStringLiteral("%1: %2").arg(nome(), motivo);
    motivo_ = motivo;
    // The loss is said before the requests it cut short hear of it.
    falhaOsPendentes(mensagem, [&] {
        reconexao_.start(tempos_.reconexao);
        emit caiu(QStringLiteral("%1; nova tentativa em %2 s").arg(mensagem, emSegundos(tempos_.reconexao)));
    });
}

QString motivoDoSocket(QAbstractSocket::SocketError erro)
{
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("a conexão foi recusada (o daemon está rodando nessa porta?)");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("o daemon fechou a conexão");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("o endereço não foi encontrado");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("sem permissão para abrir a conexão");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("o tempo de espera acabou");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("a rede falhou");
    default:
        return QStringLiteral("a conexão falhou (erro %1 do socket)").arg(static_cast<int>(erro));
    }
}
