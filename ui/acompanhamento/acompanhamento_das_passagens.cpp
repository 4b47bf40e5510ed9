/*
 * Follows one satellite pass at a time with a radio, a rotor or both, and reports it in the status
 * line. `acompanha` builds a follower, connects the devices in use and sets the start time;
 * `iniciaSePronto` begins the cycles once that time has come and each device in use has connected
 * or failed. Finished cycles return through `cicloFeito`, which stores what the status text is
 * made from. Stopping, finishing and failing all end in `encerra`, after which the follower is
 * kept so its measurements can still be read and saved.
 */
#include "ui/acompanhamento/acompanhamento_das_passagens.h"

#include "model/acompanhamento/passagem_acompanhada.h"
#include "model/numeros/precisoes.h"
#include "model/passagens/textos_das_passagens.h"
#include "ui/comum/contexto.h"
#include "ui/comum/escolha_de_arquivo.h"
#include "ui/comum/relatando.h"

#include <QDir>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>

#include <algorithm>
#include <chrono>

namespace {

QString textoDe(const std::string &texto)
{
    return QString::fromStdString(texto);
}

QString emMegahertz(std::int64_t hertz, char separador)
{
    // 145803456 Hz becomes 145.803456 MHz before the unit is added.
    return textoDe(textoComUnidade(Grandeza::Sintonia, static_cast<long double>(hertz) / 1e6L, separador));
}

// The failures of `erros` that are `conexao`'s: each message starts with
// its name.
QStringList falhasDa(const ConexaoHamlib &conexao, const QStringList &erros)
{
    // The colon is part of the prefix, so a name that merely begins another device's name does not
    // match.
    const QString nome = conexao.nome() + QStringLiteral(": ");
    QStringList dela;
    std::copy_if(erros.begin(), erros.end(), std::back_inserter(dela),
                 [&nome](const QString &erro) { return erro.startsWith(nome); });
    return dela;
}

} // namespace

AcompanhamentoDasPassagens::AcompanhamentoDasPassagens(QWidget &janela, const Campos &campos,
                                                       ContextoDoEnlace &contexto)
    : janela_(janela), campos_(campos), contexto_(contexto),
      ajustes_(ajustesDoAcompanhamentoGuardados(contexto.avisosDasConfiguracoes))
{
    espera_.setSingleShot(true);
    connect(&espera_, &QTimer::timeout, this, [this] {
        // Set before the check, which returns at once while the start time has not come.
        horaDeComecar_ = true;
        executaRelatando([this] { iniciaSePronto(); });
    });
    conectaAparelhos();
    connect(&campos_.salvar, &QPushButton::clicked, this,
            relatando(this, &AcompanhamentoDasPassagens::salvaMedicaoEscolhida));
    mostraBotoes();
}

// The devices' signals reach members that go before the devices do: the
// follower goes first, then the devices tell nothing more.
AcompanhamentoDasPassagens::~AcompanhamentoDasPassagens()
{
    acompanhador_.reset();
    radio_.conexao().disconnect(this);
    rotor_.conexao().disconnect(this);
}

// A device's loss is said at once and in every cycle until it is back.
void AcompanhamentoDasPassagens::conectaAparelhos()
{
    const std::pair<ConexaoHamlib *, QString *> aparelhos[] = {{&radio_.conexao(), &quedaDoRadio_},
                                                               {&rotor_.conexao(), &quedaDoRotor_}};
    for (const auto &[conexao, queda] : aparelhos) {
        // Points at a member, so it stays valid in the lambdas after the local array is gone.
        QString *motivo = queda;
        connect(conexao, &ConexaoHamlib::caiu, this, [this, motivo](const QString &mensagem) {
            *motivo = mensagem;
            if (!emAndamento_)
                return;
            mostraSituacao();
            // A failure also counts as an answer: the other device need not wait for this one any
            // longer.
            iniciaSePronto();
        });
        connect(conexao, &ConexaoHamlib::conectou, this, [this, motivo] {
            motivo->clear();
            if (!emAndamento_)
                return;
            mostraSituacao();
            iniciaSePronto();
        });
    }
}

void AcompanhamentoDasPassagens::acompanha(const Pedido &pedido)
{
    // Ends without a closing message, since the new request writes its own status.
    if (emAndamento_)
        encerra(std::nullopt);
    nome_ = pedido.nome;
    // Any follow under way has already ended by this point, even if the new request is refused
    // here or just below.
    if (!ajustes_.usaRadio && !ajustes_.usaRotor) {
        campos_.situacao.showMessage(
            QStringLiteral("Nem o rádio nem o rotor estão em uso: escolha-os em “Rádio e rotor…”."));
        return;
    }
    if (contexto_.agora() > pedido.passagem.los.instante) {
        campos_.situacao.showMessage(QStringLiteral("A passagem de %1 já terminou.").arg(nome_));
        return;
    }
    // The follower of before goes first: its devices' last answers are
    // dropped, not taken as this pass's.
    acompanhador_.reset();
    catalogo_ = pedido.catalogo;
    escala_ = pedido.radio.escuta.escala;
    emAndamento_ = true;
    horaDeComecar_ = false;
    emCiclos_ = false;
    // None means that no cycle has finished yet, which differs from an empty text, where one
    // finished but nothing reached a device.
    feito_.reset();
    errosDoCiclo_.clear();
    rotorEnviado_.reset();
    // A device not in use is passed as null. The follower only borrows the devices, so it must go
    // before they do.
    acompanhador_ =
        std::make_unique<Acompanhador>(Acompanhamento(pedido.satelite, pedido.observador, pedido.passagem,
                                                      pedido.orcamento, pedido.radio.sintonia, ajustes_.opcoesDoRotor),
                                       pedido.radio.escuta, ajustes_.usaRadio ? &radio_ : nullptr,
                                       ajustes_.usaRotor ? &rotor_ : nullptr, [this] { return contexto_.agora(); });
    connect(acompanhador_.get(), &Acompanhador::cicloFeito, this,
            [this](const Medicao &medicao, const QStringList &erros) {
                executaRelatando([&] { cicloFeito(medicao, erros); });
            });
    // A cycle the end of the follow cut short may still end: said once.
    connect(acompanhador_.get(), &Acompanhador::terminou, this, [this] {
        if (emAndamento_)
            executaRelatando([this] { encerra(QStringLiteral("encerrado: %1").arg(resumo())); });
    });
    connect(acompanhador_.get(), &Acompanhador::falhou, this, [this](const QString &mensagem) {
        if (emAndamento_)
            executaRelatando([&] { encerra(QStringLiteral("interrompido: %1").arg(mensagem)); });
    });
    // Connects only now, with the follower built and `emAndamento_` set, because a device's signal
    // may lead to `mostraSituacao` and `iniciaSePronto`, which rely on both.
    for (const auto &[usa, aparelho, endereco] : {std::tuple(ajustes_.usaRadio, &radio_.conexao(), ajustes_.radio),
                                                  std::tuple(ajustes_.usaRotor, &rotor_.conexao(), ajustes_.rotor)}) {
        if (usa)
            aparelho->conecta(QString::fromStdString(endereco.host), static_cast<quint16>(endereco.porta));
        else
            aparelho->desconecta();
    }
    // Rounds up so that the wait asked for is never shorter than the real one: 1500.2 ms becomes
    // 1501 ms. A zero or negative result means the start time has come already.
    const auto falta =
        std::chrono::ceil<std::chrono::milliseconds>(inicioDoAcompanhamento(pedido.passagem) - contexto_.agora());
    if (falta > std::chrono::milliseconds::zero())
        espera_.start(falta);
    else
        horaDeComecar_ = true;
    mostraBotoes();
    mostraSituacao();
    emit medicaoMudou();
    // Covers the case where the time has come and the devices are already connected, when no later
    // signal need arrive to start the cycles.
    iniciaSePronto();
}

// The first cycle waits for each device in use to be reached or to fail,
// so that it does not fail only for being early.
void AcompanhamentoDasPassagens::iniciaSePronto()
{
    // Reached from the timer, from device signals and from `acompanha`, in whatever order they
    // come. `emCiclos_` keeps a reconnection in mid-pass from starting the cycles again.
    if (!emAndamento_ || !horaDeComecar_ || emCiclos_)
        return;
    const auto pronto = [](bool usa, const ConexaoHamlib &conexao, const QString &queda) {
        return !usa || conexao.conectada() || !queda.isEmpty();
    };
    if (pronto(ajustes_.usaRadio, radio_.conexao(), quedaDoRadio_)
        && pronto(ajustes_.usaRotor, rotor_.conexao(), quedaDoRotor_)) {
        // Set before `inicia`, so that a device signal raised during that call cannot start them
        // twice.
        emCiclos_ = true;
        acompanhador_->inicia(ajustes_.ciclo);
    }
}

void AcompanhamentoDasPassagens::para()
{
    if (emAndamento_)
        encerra(QStringLiteral("parado: %1").arg(resumo()));
}

void AcompanhamentoDasPassagens::cicloFeito(const Medicao &medicao, const QStringList &erros)
{
    // Drops a cycle reported after the follow has ended.
    if (!emAndamento_)
        return;
    // Stored before `textoDoCiclo` runs, as that reads both these errors and `rotorEnviado_`.
    errosDoCiclo_ = erros;
    // Replaced only when this cycle commanded the rotor and met no rotor failure. A cycle without
    // a rotor command keeps the earlier position, so the status goes on showing the last one that
    // was sent without error.
    if (medicao.ciclo.rotor && falhasDa(rotor_.conexao(), erros).isEmpty())
        rotorEnviado_ = medicao.ciclo.rotor;
    feito_ = textoDoCiclo(medicao);
    mostraSituacao();
    emit medicaoMudou();
}

// "rádio em 145,803456 MHz, rotor 163°/41°": what reached the devices.
QString AcompanhamentoDasPassagens::textoDoCiclo(const Medicao &medicao) const
{
    const char separador = contexto_.separador;
    const FrequenciasDoRadio &radio = medicao.ciclo.radio;
    QStringList feitos;
    // A device that failed is left out here and appears through `falhas` instead; if both failed,
    // the text is empty.
    if (ajustes_.usaRadio && falhasDa(radio_.conexao(), errosDoCiclo_).isEmpty()) {
        QString texto = QStringLiteral("rádio em %1").arg(emMegahertz(radio.descida, separador));
        if (radio.subida)
            texto += QStringLiteral(" (subida em %1)").arg(emMegahertz(*radio.subida, separador));
        feitos << texto;
    }
    if (ajustes_.usaRotor && rotorEnviado_ && falhasDa(rotor_.conexao(), errosDoCiclo_).isEmpty())
        feitos << QStringLiteral("rotor %1/%2")
                      .arg(textoDe(textoDoAzimute(rotorEnviado_->azimute)),
                           textoDe(textoDosGraus(rotorEnviado_->elevacao)));
    return feitos.join(QStringLiteral(", "));
}

// Each device's failure: why its connection is down, or what its last
// cycle's commands met.
QStringList AcompanhamentoDasPassagens::falhas() const
{
    QStringList todas;
    const std::tuple<bool, const ConexaoHamlib *, const QString *> aparelhos[] = {
        {ajustes_.usaRadio, &radio_.conexao(), &quedaDoRadio_}, {ajustes_.usaRotor, &rotor_.conexao(), &quedaDoRotor_}};
    for (const auto &[usa, conexao, queda] : aparelhos) {
        if (!usa)
            continue;
        // A known connection loss stands in for the cycle's own errors, so one broken connection
        // is not told twice.
        if (!queda->isEmpty())
            todas << *queda;
        else
            todas << falhasDa(*conexao, errosDoCiclo_);
    }
    return todas;
}

// Called only while a follow is under way, so `acompanhador_` is set when the waiting text reads
// the pass from it.
void AcompanhamentoDasPassagens::mostraSituacao()
{
    QString texto;
    // An empty cycle text leaves out the colon, so the name is followed directly by any failures.
    if (feito_)
        texto = QStringLiteral("Acompanhando %1").arg(nome_) + (feito_->isEmpty() ? QString() : ": " + *feito_);
    else if (!horaDeComecar_)
        texto = QStringLiteral("%1: o acompanhamento começa às %2, %3 min antes da AOS")
                    .arg(nome_,
                         textoDe(textoDaHora(acompanhador_->acompanhamento().passagem().aos.instante
                                             - AntecedenciaDoAcompanhamento)))
                    .arg(AntecedenciaDoAcompanhamento.count());
    else
        texto = QStringLiteral("Acompanhando %1").arg(nome_);
    const QStringList motivos = falhas();
    if (!motivos.isEmpty())
        texto += QStringLiteral("; ") + motivos.join(QStringLiteral("; "));
    campos_.situacao.showMessage(texto);
}

// The devices are let go: a loss after the end says nothing. `desfecho`
// ends "Acompanhamento de ISS …" in the status line; none says nothing.
void AcompanhamentoDasPassagens::encerra(const std::optional<QString> &desfecho)
{
    // Cleared first, so that signals raised while stopping or disconnecting neither change the
    // status line nor end the follow a second time.
    emAndamento_ = false;
    espera_.stop();
    // Stopped but not deleted: it may be the sender of the signal being handled, and its
    // measurements are still wanted. Callers check `emAndamento_` first, so it is not null.
    acompanhador_->para();
    radio_.conexao().desconecta();
    rotor_.conexao().desconecta();
    // Cleared after the disconnections, because the loss handler records its reason even when no
    // follow is under way.
    quedaDoRadio_.clear();
    quedaDoRotor_.clear();
    mostraBotoes();
    if (desfecho)
        campos_.situacao.showMessage(QStringLiteral("Acompanhamento de %1 %2.").arg(nome_, *desfecho));
}

QString AcompanhamentoDasPassagens::resumo() const
{
    return textoDe(acompanhador_->acompanhamento()
                       .resumo()
                       .texto(contexto_.separador)
                       .value_or("nenhum nível medido na passagem"));
}

void AcompanhamentoDasPassagens::mostraBotoes()
{
    if (emAndamento_) {
        campos_.acompanhar.setText(QStringLiteral("Parar"));
        campos_.acompanhar.setToolTip(QStringLiteral("Para de acompanhar a passagem; o rádio fica onde está"));
    } else {
        campos_.acompanhar.setText(QStringLiteral("Acompanhar"));
        campos_.acompanhar.setToolTip(
            QStringLiteral("Sintoniza o rádio e aponta o rotor ao longo da passagem escolhida (ou da próxima do "
                           "satélite escolhido), pelo rigctld e pelo rotctld"));
    }
    // Saving is offered only between follows, once at least one measurement exists. The pointer is
    // tested before use because the constructor calls this with no follower yet. `encerra` must
    // therefore clear `emAndamento_` before calling it.
    campos_.salvar.setEnabled(!emAndamento_ && acompanhador_ && !acompanhador_->acompanhamento().medicoes().empty());
}

void AcompanhamentoDasPassagens::defineAjustes(const AjustesDoAcompanhamento &ajustes)
{
    // New addresses and rotor options reach the devices and the follower only at the next
    // `acompanha`.
    ajustes_ = ajustes;
    guardaAjustesDoAcompanhamento(ajustes_, contexto_.avisosDasConfiguracoes);
}

// The pass followed is known by its satellite and its TCA: the list's
// passes are found again from another start, their ends a little moved.
const std::vector<Medicao> *AcompanhamentoDasPassagens::medicoesDa(long catalogo, const Passagem &passagem) const
{
    if (!acompanhador_ || catalogo != catalogo_)
        return nullptr;
    const Acompanhamento &acompanhamento = acompanhador_->acompanhamento();
    // The followed TCA must lie between the listed AOS and LOS, both ends included: a TCA of 12:05
    // matches a pass listed from 12:00 to 12:10, even if the followed one began at 12:00:01.
    const Instante tca = acompanhamento.passagem().tca.instante;
    if (tca < passagem.aos.instante || tca > passagem.los.instante)
        return nullptr;
    // Points into the follower, so the next `acompanha` that replaces it makes the pointer
    // invalid.
    return &acompanhamento.medicoes();
}

// Returns nothing on success and the message to show on failure, including when there is nothing
// measured to save.
std::optional<QString> AcompanhamentoDasPassagens::salvaMedicao(const QString &arquivo) const
{
    const auto falhou = [&arquivo](const QString &causa) {
        return QStringLiteral("Não foi possível salvar a medição em %1: %2.")
            .arg(QDir::toNativeSeparators(arquivo), causa);
    };
    if (!acompanhador_ || acompanhador_->acompanhamento().medicoes().empty())
        return falhou(QStringLiteral("nenhuma passagem foi acompanhada"));
    const std::string csv = csvDaMedicao(acompanhador_->acompanhamento().medicoes(), contexto_.separador);
    // QSaveFile writes to a temporary file and replaces the target only at `commit`, so a failed
    // write leaves an earlier file of that name intact.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(csv.data(), static_cast<qint64>(csv.size())) < 0
        || !saida.commit())
        return falhou(saida.errorString());
    return std::nullopt;
}

void AcompanhamentoDasPassagens::salvaMedicaoEscolhida()
{
    salvaEmArquivoEscolhido(&janela_,
                            {QStringLiteral("Salvar medição"), QStringLiteral("dialogoSalvarMedicao"),
                             QStringLiteral("Planilha CSV (*.csv)"), QStringLiteral("csv"),
                             QStringLiteral("medicao.csv")},
                            [this](const QString &arquivo) { return salvaMedicao(arquivo); });
}
