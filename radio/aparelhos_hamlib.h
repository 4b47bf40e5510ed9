#pragma once

#include "model/acompanhamento/apontamento.h"
#include "radio/conexao_hamlib.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The commands we send a radio through rigctld and a rotator through
// rotctld, their answers read as numbers. An empty `erro` is success.

using AoFeito = std::function<void(const QString &erro)>;
template <typename T>
using AoLido = std::function<void(const std::optional<T> &valor, const QString &erro)>;

class RadioHamlib : public QObject {
    Q_OBJECT
public:
    explicit RadioHamlib(TemposDaConexao tempos = {}, QObject *parent = nullptr);

    ConexaoHamlib &conexao() { return conexao_; }
    const ConexaoHamlib &conexao() const { return conexao_; }

    void leFrequencia(AoLido<std::int64_t> retorno);
    void defineFrequencia(std::int64_t hertz, AoFeito retorno);
    // `modo` as Hamlib names it ("FM", "USB"), `largura` the passband in Hz.
    void defineModo(const QString &modo, int largura, AoFeito retorno);
    // Split on, the uplink on VFO B.
    void ligaSplit(AoFeito retorno);
    void defineSubida(std::int64_t hertz, AoFeito retorno);
    // The signal in dB relative to S 9, as the radio measures it.
    void leNivel(AoLido<double> retorno);

private:
    ConexaoHamlib conexao_;
};

class RotorHamlib : public QObject {
    Q_OBJECT
public:
    explicit RotorHamlib(TemposDaConexao tempos = {}, QObject *parent = nullptr);

    ConexaoHamlib &conexao() { return conexao_; }
    const ConexaoHamlib &conexao() const { return conexao_; }

    void definePosicao(const PosicaoDoRotor &posicao, AoFeito retorno);
    void lePosicao(AoLido<PosicaoDoRotor> retorno);

private:
    ConexaoHamlib conexao_;
};

// The mode Hamlib tunes a downlink of SatNOGS mode `modo` in (empty: none
// known) and whether it is a linear transponder's.
QString modoDoRadio(const std::string &modo, bool transponder);
