#include "model/acompanhamento/acompanhamento.h"

#include "model/numeros/texto_numerico.h"

#include <cmath>

CicloLido leCiclo(long double segundos)
{
    const long double ms = std::round(segundos * 1000);
    if (!std::isfinite(segundos) || ms < CicloMinimo.count() || ms > CicloMaximo.count())
        return {std::nullopt, "o ciclo fica de 0,2 a 10 s"};
    return {std::chrono::milliseconds(static_cast<long long>(ms)), {}};
}

std::optional<std::string> recusaDoLimiarDoRotor(long double graus)
{
    if (std::isfinite(graus) && graus >= LimiarMinimoDoRotor && graus <= LimiarMaximoDoRotor)
        return std::nullopt;
    return std::string("o passo do rotor fica de 0,5° a 45°");
}

Acompanhamento::Acompanhamento(const Sgp4 &satelite, const Observador &observador, const Passagem &passagem,
                               const OrcamentoDaPassagem &orcamento, SintoniaDoAcompanhamento sintonia,
                               OpcoesDoRotor rotor)
    : satelite_(satelite), observador_(observador), passagem_(passagem), orcamento_(orcamento),
      sintonia_(std::move(sintonia)), rotor_(passagem, rotor)
{
}

CicloDoAcompanhamento Acompanhamento::ciclo(Instante instante, std::optional<std::int64_t> lidoNoRadio)
{
    const ResultadoVisada r = observador_.visada(satelite_, instante);
    if (r.erro)
        throw ErroDePropagacao(*r.erro);
    if (lidoNoRadio)
        sintonia_.leDial(*lidoNoRadio);
    CicloDoAcompanhamento c;
    c.instante = instante;
    c.visada = r.visada;
    c.radio = sintonia_.frequencias(r.visada.taxaDistancia);
    c.rotor = rotor_.aEnviar(instante, r.visada);
    c.previsto = orcamento_.ponto(instante, r.visada).sinal;
    c.ruido = orcamento_.ruido().ruido;
    return c;
}

void Acompanhamento::registra(const CicloDoAcompanhamento &ciclo, std::optional<long double> acimaDeS9, EscalaS escala)
{
    Medicao m{ciclo, std::nullopt};
    if (acimaDeS9)
        m.medido = nivelMedido(escala, *acimaDeS9);
    const bool naPassagem = !antesDoAos(ciclo.instante) && !terminou(ciclo.instante);
    if (m.medido && naPassagem)
        resumo_.soma(*m.medido, ciclo.previsto);
    medicoes_.push_back(m);
}

std::string csvDaMedicao(const std::vector<Medicao> &medicoes, char separador)
{
    const char campo = separador == ',' ? ';' : ',';
    const auto junta = [campo](std::initializer_list<std::string> partes) {
        std::string linha;
        for (const std::string &p : partes)
            linha += (linha.empty() ? "" : std::string(1, campo)) + p;
        return linha + "\n";
    };
    std::string csv = junta({"instante", "azimute", "elevacao", "frequencia_hz", "previsto_dbm", "medido_dbm"});
    for (const Medicao &m : medicoes) {
        const CicloDoAcompanhamento &c = m.ciclo;
        csv += junta({escreveInstante(c.instante), formataFixo(c.visada.azimute, 18, 1, separador),
                      formataFixo(c.visada.elevacao, 18, 1, separador), std::to_string(c.radio.descida),
                      formataFixo(c.previsto, 18, 1, separador),
                      m.medido ? formataFixo(*m.medido, 18, 1, separador) : std::string()});
    }
    return csv;
}
