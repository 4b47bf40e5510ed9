#include "model/acompanhamento/medida.h"

#include "model/numeros/texto_numerico.h"

#include <cmath>

long double nivelMedido(EscalaS escala, long double acimaDeS9)
{
    return nivelS9(escala) + acimaDeS9;
}

void ResumoDaMedida::soma(long double medido, long double previsto)
{
    ++leituras_;
    soma_ += medido - previsto;
}

std::optional<long double> ResumoDaMedida::diferencaMedia() const
{
    if (leituras_ == 0)
        return std::nullopt;
    return soma_ / leituras_;
}

std::optional<std::string> ResumoDaMedida::texto(char separador) const
{
    const std::optional<long double> media = diferencaMedia();
    if (!media)
        return std::nullopt;
    const std::string valor = formataFixo(std::fabs(*media), 18, 1, separador);
    if (valor == formataFixo(0, 18, 1, separador))
        return std::string("medido igual ao previsto, em média");
    return "medido " + valor + (*media < 0 ? " dB abaixo" : " dB acima") + " do previsto, em média";
}
