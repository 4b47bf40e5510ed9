#include "model/passagens/textos_das_passagens.h"

#include "model/numeros/precisoes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// `valor` with at least `algarismos` digits, zeros in front.
std::string comZeros(long long valor, int algarismos = 2)
{
    char texto[24];
    std::snprintf(texto, sizeof texto, "%0*lld", algarismos, valor);
    return texto;
}

std::string horaMinuto(const HoraLocal &h)
{
    return comZeros(h.hora) + ":" + comZeros(h.minuto);
}

std::string horaMinutoSegundo(const HoraLocal &h)
{
    return horaMinuto(h) + ":" + comZeros(h.segundo);
}

std::string diaMesAno(const HoraLocal &h)
{
    return comZeros(h.dia) + "/" + comZeros(h.mes) + "/" + comZeros(h.ano, 4);
}

// "-03:00", "+05:30": the offset in whole minutes.
std::string deslocamento(const HoraLocal &h)
{
    const long minutos = h.deslocamento / 60;
    const long absoluto = std::labs(minutos);
    return (minutos < 0 ? "-" : "+") + comZeros(absoluto / 60) + ":" + comZeros(absoluto % 60);
}

std::string deAte(const IntervaloDeCopia &intervalo, const RelogioDaPassagem &relogio)
{
    return "de " + relogio.hora(intervalo.de.instante) + " a " + relogio.hora(intervalo.ate.instante);
}

// The window and the command round a duration alike: to the nearest second.
long long segundosDaDuracao(std::chrono::milliseconds duracao)
{
    return std::chrono::round<std::chrono::seconds>(duracao).count();
}

// The step table's columns after the time: title, quantity and the value it
// shows.
struct ColunaDoPasso {
    const char *titulo;
    Grandeza grandeza;
    long double (*valor)(const PontoDoOrcamento &ponto);
};

const ColunaDoPasso ColunasDoPasso[NumeroDeColunasDosPassos - 1] = {
    {"Azimute", Grandeza::Azimute,
     [](const PontoDoOrcamento &p) { return azimuteNoCirculo(Grandeza::Azimute, p.visada.azimute); }},
    {"Elevação", Grandeza::Elevacao, [](const PontoDoOrcamento &p) -> long double { return p.visada.elevacao; }},
    {"Distância", Grandeza::Distancia, [](const PontoDoOrcamento &p) -> long double { return p.visada.distancia; }},
    {"Sinal", Grandeza::Sinal, [](const PontoDoOrcamento &p) -> long double { return p.sinal; }},
    {"S/N", Grandeza::RelacaoSinalRuido, [](const PontoDoOrcamento &p) { return p.relacaoSinalRuido; }},
    {"C/N0", Grandeza::Cn0, [](const PontoDoOrcamento &p) { return p.cn0; }},
    {"Doppler", Grandeza::Doppler, [](const PontoDoOrcamento &p) { return p.doppler; }},
    {"Sintonia", Grandeza::Sintonia, [](const PontoDoOrcamento &p) { return p.frequencia; }},
};

} // namespace

std::string textoDaHora(Instante instante)
{
    return horaMinutoSegundo(horaLocal(instante));
}

std::string RelogioDaPassagem::hora(Instante instante) const
{
    if (!comDeslocamento)
        return textoDaHora(instante);
    const HoraLocal h = horaLocal(instante);
    return horaMinutoSegundo(h) + " " + deslocamento(h);
}

RelogioDaPassagem relogioDaPassagem(const Passagem &passagem)
{
    return {deslocamentoMudaEntre(passagem.aos.instante, passagem.los.instante)};
}

RelogioDaPassagem relogioDoPercurso(const std::vector<PontoDoOrcamento> &percurso)
{
    if (percurso.empty())
        return {};
    return {deslocamentoMudaEntre(percurso.front().instante, percurso.back().instante)};
}

std::string textoDaData(Instante instante)
{
    return diaMesAno(horaLocal(instante));
}

std::string textoDaDataEMinuto(Instante instante)
{
    const HoraLocal h = horaLocal(instante);
    return diaMesAno(h) + " " + horaMinuto(h);
}

std::string dataEHoraDoRelatorio(Instante instante)
{
    const HoraLocal h = horaLocal(instante);
    return comZeros(h.ano, 4) + "-" + comZeros(h.mes) + "-" + comZeros(h.dia) + " " + horaMinutoSegundo(h) + " "
        + deslocamento(h);
}

std::string duracaoDaJanela(std::chrono::milliseconds duracao)
{
    const long long segundos = segundosDaDuracao(duracao);
    return std::to_string(segundos / 3600) + ":" + comZeros(segundos / 60 % 60) + ":" + comZeros(segundos % 60);
}

std::string duracaoDoRelatorio(std::chrono::milliseconds duracao)
{
    const long long segundos = segundosDaDuracao(duracao);
    return std::to_string(segundos / 60) + " min " + comZeros(segundos % 60) + " s";
}

std::string textoDaContagem(std::chrono::milliseconds falta)
{
    const long long segundos = std::max<long long>(std::chrono::ceil<std::chrono::seconds>(falta).count(), 0);
    return comZeros(segundos / 3600) + ":" + comZeros(segundos / 60 % 60) + ":" + comZeros(segundos % 60);
}

// Whole degrees have no decimals, so no separator.
std::string textoDosGraus(double graus)
{
    return textoComUnidade(Grandeza::GrausInteiros, graus, '.');
}

// Compared as written, so that the digits decide as they round.
long double azimuteNoCirculo(Grandeza grandeza, long double graus)
{
    return textoDe(grandeza, graus, '.') == textoDe(grandeza, 360, '.') ? 0 : graus;
}

std::string textoDoAzimute(double graus)
{
    return textoDosGraus(static_cast<double>(azimuteNoCirculo(Grandeza::GrausInteiros, graus)));
}

std::string copiaDaJanela(const VereditoDeCopia &veredito, const RelogioDaPassagem &relogio)
{
    if (veredito.semCriterio)
        return "sem critério";
    if (veredito.naSombra)
        return "na sombra";
    return veredito.intervalo ? deAte(*veredito.intervalo, relogio) : "não copiável";
}

std::string copiaDoRelatorio(const VereditoDeCopia &veredito, const RelogioDaPassagem &relogio)
{
    if (veredito.semCriterio)
        return "sem critério";
    if (veredito.naSombra)
        return "não copiável (na sombra)";
    return veredito.intervalo ? "cópia " + deAte(*veredito.intervalo, relogio) : "não copiável";
}

std::string margemDaJanela(const VereditoDeCopia &veredito, char separador)
{
    if (veredito.semCriterio)
        return "—";
    const long double margem = veredito.margemMaxima;
    return (margem < 0 ? "−" : "+") + textoComUnidade(Grandeza::Margem, std::fabs(margem), separador);
}

TextosDoPasso cabecalhoDosPassos()
{
    TextosDoPasso titulos{"Hora"};
    for (std::size_t i = 0; i < std::size(ColunasDoPasso); ++i)
        titulos[i + 1] =
            std::string(ColunasDoPasso[i].titulo) + " (" + std::string(unidade(ColunasDoPasso[i].grandeza)) + ")";
    return titulos;
}

TextosDoPasso celulasDoPasso(const PontoDoOrcamento &ponto, char separador, const RelogioDaPassagem &relogio)
{
    TextosDoPasso celulas{relogio.hora(ponto.instante)};
    for (std::size_t i = 0; i < std::size(ColunasDoPasso); ++i)
        celulas[i + 1] = textoDe(ColunasDoPasso[i].grandeza, ColunasDoPasso[i].valor(ponto), separador);
    return celulas;
}

std::string descricaoDaPassagem(const std::vector<PontoDoOrcamento> &percurso,
                                const std::optional<IntervaloDeCopia> &copia)
{
    if (percurso.empty())
        return {};
    const auto maisAlto = std::max_element(percurso.begin(), percurso.end(), [](const auto &a, const auto &b) {
        return a.visada.elevacao < b.visada.elevacao;
    });
    const RelogioDaPassagem relogio = relogioDoPercurso(percurso);
    const std::string passagem = "Passagem das " + relogio.hora(percurso.front().instante) + " às "
        + relogio.hora(percurso.back().instante) + ", do azimute " + textoDoAzimute(percurso.front().visada.azimute)
        + " ao " + textoDoAzimute(percurso.back().visada.azimute) + ", elevação máxima "
        + textoDosGraus(maisAlto->visada.elevacao);
    if (!copia)
        return passagem + "; não copiável.";
    return passagem + "; copiável das " + relogio.hora(copia->de.instante) + " às " + relogio.hora(copia->ate.instante)
        + ".";
}
