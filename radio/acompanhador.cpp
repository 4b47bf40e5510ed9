#include "radio/acompanhador.h"

Acompanhador::Acompanhador(Acompanhamento acompanhamento, EscutaDoRadio escuta, RadioHamlib *radio, RotorHamlib *rotor,
                           Relogio relogio, QObject *parent)
    : QObject(parent), acompanhamento_(std::move(acompanhamento)), escuta_(std::move(escuta)), radio_(radio),
      rotor_(rotor), relogio_(std::move(relogio))
{
    connect(&temporizador_, &QTimer::timeout, this, &Acompanhador::executaCiclo);
    // A device connected again may have been switched off and on: the
    // radio's mode and split are set again, and neither what it reads nor
    // where the rotator stands is what was last sent.
    if (radio_)
        connect(&radio_->conexao(), &ConexaoHamlib::conectou, this, [this] {
            radioPreparado_ = false;
            acompanhamento_.radioNaoRecebeu();
        });
    if (rotor_)
        connect(&rotor_->conexao(), &ConexaoHamlib::conectou, this, [this] { acompanhamento_.rotorNaoRecebeu(); });
}

void Acompanhador::inicia(std::chrono::milliseconds ciclo)
{
    temporizador_.start(ciclo);
    executaCiclo();
}

void Acompanhador::para()
{
    temporizador_.stop();
}

void Acompanhador::executaCiclo()
{
    if (emCurso_)
        return;
    emCurso_.emplace(relogio_());
    if (!radio_ || !radio_->conexao().conectada()) {
        if (radio_)
            anota(radio_->conexao().semConexao());
        calcula(std::nullopt);
        return;
    }
    radio_->leFrequencia(enquantoVivo([this](const std::optional<std::int64_t> &hz, const QString &erro) {
        anota(erro);
        calcula(hz);
    }));
}

void Acompanhador::calcula(std::optional<std::int64_t> lido)
{
    try {
        emCurso_->ciclo = acompanhamento_.ciclo(emCurso_->instante, lido);
    } catch (const ErroDePropagacao &e) {
        emCurso_.reset();
        para();
        emit falhou(QString::fromStdString(e.what()));
        return;
    }
    // Counted from one, so that a device failing at once does not end the
    // cycle before the other one was told.
    emCurso_->pendentes = 1;
    comandaRadio(*emCurso_->ciclo);
    comandaRotor(*emCurso_->ciclo);
    passo();
}

void Acompanhador::comandaRadio(const CicloDoAcompanhamento &c)
{
    if (!radio_ || !radio_->conexao().conectada())
        return;
    if (!radioPreparado_) {
        radioPreparado_ = true;
        radio_->defineModo(escuta_.modo, escuta_.largura, conta());
        if (c.radio.subida)
            radio_->ligaSplit(conta());
    }
    // Only a downlink that did not reach the radio unsettles the dial: a
    // radio without split refuses the uplink every cycle.
    radio_->defineFrequencia(c.radio.descida, conta(&Acompanhamento::radioNaoRecebeu));
    if (c.radio.subida)
        radio_->defineSubida(*c.radio.subida, conta());
    ++emCurso_->pendentes;
    radio_->leNivel(enquantoVivo([this](const std::optional<double> &db, const QString &erro) {
        anota(erro);
        emCurso_->nivel = db;
        passo();
    }));
}

void Acompanhador::comandaRotor(const CicloDoAcompanhamento &c)
{
    if (!rotor_ || !c.rotor)
        return;
    rotor_->definePosicao(*c.rotor, conta(&Acompanhamento::rotorNaoRecebeu));
}

AoFeito Acompanhador::conta(void (Acompanhamento::*naoRecebeu)())
{
    ++emCurso_->pendentes;
    return enquantoVivo([this, naoRecebeu](const QString &erro) {
        if (!erro.isEmpty() && naoRecebeu)
            (acompanhamento_.*naoRecebeu)();
        anota(erro);
        passo();
    });
}

void Acompanhador::anota(const QString &erro)
{
    if (erro.isEmpty())
        respondeu_ = true;
    else if (!emCurso_->erros.contains(erro))
        emCurso_->erros << erro;
}

void Acompanhador::passo()
{
    if (--emCurso_->pendentes == 0)
        conclui();
}

void Acompanhador::conclui()
{
    const CicloEmCurso feito = std::move(*emCurso_);
    emCurso_.reset();
    acompanhamento_.registra(*feito.ciclo, feito.nivel, escuta_.escala);
    emit cicloFeito(acompanhamento_.medicoes().back(), feito.erros);
    if (acompanhamento_.terminou(feito.instante)) {
        para();
        emit terminou();
    }
}
