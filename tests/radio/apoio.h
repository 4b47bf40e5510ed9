#pragma once

// What the radio suites share: the passes they follow, found by the model
// in tests/cli/amateur.txt over São Paulo, the transmitters of
// tests/cli/transmissores.json, the short times their connections wait,
// and the Doppler shift worked out on its own.
#include "model/elementos/conjuntos_tle.h"
#include "model/passagens/busca_de_passagens.h"
#include "model/transmissores/transmissores.h"
#include "radio/conexao_hamlib.h"
#include "tests/model/orbitas.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

// Failures print the texts, not their UTF-16 units. Every file of the
// suite that compares them includes this, so that one printer is linked.
inline void PrintTo(const QString &texto, std::ostream *saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

inline void PrintTo(const QStringList &textos, std::ostream *saida)
{
    *saida << '[' << textos.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace apoio {

// A time-out of 0.3 s and a new attempt every 0.1 s, so that a fault shows
// at once.
inline const TemposDaConexao Curtos{std::chrono::milliseconds(300), std::chrono::milliseconds(100)};

// What a local daemon answers comes in milliseconds; this bound only turns
// one that never comes into a failure instead of a stuck suite.
template <typename Condicao>
bool esperaQue(Condicao condicao)
{
    return QTest::qWaitFor(condicao, 10000);
}

inline std::string conteudo(const char *caminho)
{
    QFile arquivo(QString::fromUtf8(caminho));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("sem ") + caminho);
    return arquivo.readAll().toStdString();
}

// The first pass of set `nome` after `desde` over São Paulo.
struct PassagemDoTeste {
    PassagemDoTeste(const char *nome, const char *desde)
        : satelite(satelite_(nome)), observador(orbitas::SaoPaulo), passagem(primeira(leInstante(desde)))
    {
    }

    // f·(1 − ṙ/c) at `instante`, ṙ as the station sees the satellite then:
    // where `hertz` sent from it is heard.
    std::int64_t ouvidoEm(long double hertz, Instante instante) const
    {
        return std::llround(hertz * (1 - static_cast<long double>(taxa(instante)) / 299792.458L));
    }

    // What to send for the satellite to hear `hertz` at `instante`.
    std::int64_t enviadoEm(long double hertz, Instante instante) const
    {
        return std::llround(hertz / (1 - static_cast<long double>(taxa(instante)) / 299792.458L));
    }

    double taxa(Instante instante) const { return observador.visada(satelite, instante).visada.taxaDistancia; }

    Sgp4 satelite;
    Observador observador;
    Passagem passagem;

private:
    static Sgp4 satelite_(const char *nome)
    {
        for (const ConjuntoLido &c : leConjuntos(conteudo(AMADORES)))
            if (c.nome == nome && c.sgp4)
                return *c.sgp4;
        throw std::runtime_error(std::string("sem o conjunto ") + nome);
    }

    Passagem primeira(Instante desde) const
    {
        const ResultadoPassagens r = passagens(satelite, observador, desde, desde + std::chrono::hours(6));
        if (r.passagens.empty())
            throw std::runtime_error("sem passagem");
        return r.passagens.front();
    }
};

// The transmitter `descricao` of tests/cli/transmissores.json.
inline Transmissor transmissor(const char *descricao)
{
    for (const Transmissor &t : leTransmissores(conteudo(TRANSMISSORES)).transmissores)
        if (t.descricao == descricao)
            return t;
    throw std::runtime_error(std::string("sem o transmissor ") + descricao);
}

} // namespace apoio
