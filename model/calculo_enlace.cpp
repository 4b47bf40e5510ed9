#include "calculo_enlace.h"

#include "extendido.h"
#include "texto_numerico.h"

namespace {

constexpr long double R = RaioTerra;
constexpr long double DiametroTerra = 12740;
constexpr long double ConstanteEspacoLivre = 32.5L;
constexpr long double ConstanteEME = -14.56L;
// The dB-to-power divisor of this model, 4.34295; not 10 / ln 10.
constexpr long double DivisorDecibel = 4.34295L;
constexpr long double UmNanovoltEmMilivolts = 1E-6L;
constexpr long double ResistenciaEntrada = 50;
constexpr long double NivelS9 = -73;

float raioCobertura(float altura)
{
    return extendido::guarda(extendido::acos(extendido::divide(R, altura + R)) * R);
}

float atenuacao(float frequencia, float distancia, bool reflexaoLunar)
{
    if (reflexaoLunar)
        return extendido::guarda((20 * extendido::log10(frequencia) + ConstanteEME)
                                 + 40 * extendido::log10(distancia));
    return extendido::guarda(20 * extendido::log10(static_cast<long double>(frequencia) * distancia)
                             + ConstanteEspacoLivre);
}

float sinalRecebido(const TDadosEnlace &d, float atenuacao)
{
    return extendido::guarda(static_cast<long double>(d.eirp) - atenuacao - d.perdaCabo - d.perdaConectores
                             - d.perdaAdicional + d.ganhoAntena);
}

std::string km(float valor, char separador)
{
    return formataFixo(valor, 7, 2, separador, "", " km");
}

std::string decibeis(float valor, const char *unidade, char separador)
{
    return formataFixo(valor, 4, 2, separador, "", unidade);
}

// Stores the received power in watts and the voltage across the receiver
// input.
void tensaoNaEntrada(float sinal, float &potenciaW, float &tensao)
{
    potenciaW =
        extendido::guarda(extendido::exp(extendido::divide(static_cast<long double>(sinal) - 30, DivisorDecibel)));
    tensao = extendido::guarda(extendido::sqrt(potenciaW * ResistenciaEntrada) * 1000);
}

} // namespace

std::string classificaS(long double potencia, const std::string &ultimoTexto, char separador)
{
    if (potencia > NivelS9)
        return formataFixo(potencia - NivelS9, 3, 2, separador, "S 9 + ", " dB");
    static const char *const degraus[] = {"S 9", "S 8", "S 7", "S 6", "S 5",
                                          "S 4", "S 3", "S 2", "S 1"};
    // S 9 is only the 3 dB below -73 dBm; each rung below is 6 dB wide.
    long double limite = NivelS9 - 3;
    for (const char *degrau : degraus) {
        if (potencia > limite)
            return degrau;
        limite -= 6;
    }
    return ultimoTexto;
}

std::string textoTensao(long double milivolts, char separador)
{
    // Below one nanovolt the nanovolt text replaces the microvolt one; only
    // the text shown is made.
    if (milivolts < UmNanovoltEmMilivolts)
        return formataFixo(milivolts * 1000000, 6, 3, separador, "", " nanovolts");
    if (milivolts >= 1)
        return formataFixo(milivolts, 6, 3, separador, "", " milivolts");
    return formataFixo(milivolts * 1000, 6, 3, separador, "", " microvolts");
}

void calcula(TDadosEnlace &d, int indiceLista, char separador, TTextosResultado &resultado)
{
    d.raioCoberturaPior = raioCobertura(d.apogeu);
    resultado[Resultado::RaioCoberturaPior] = km(d.raioCoberturaPior, separador);

    const long double apogeu = d.apogeu;
    d.distanciaMax = extendido::guarda(extendido::sqrt(apogeu * apogeu + DiametroTerra * apogeu));
    resultado[Resultado::DistanciaMax] = km(d.distanciaMax, separador);

    d.raioCoberturaMelhor = raioCobertura(d.perigeu);
    resultado[Resultado::RaioCoberturaMelhor] = km(d.raioCoberturaMelhor, separador);

    d.distanciaMin = d.perigeu;
    resultado[Resultado::DistanciaMin] = km(d.distanciaMin, separador);

    const bool reflexaoLunar = indiceLista >= IndiceEME;
    d.atenuacaoPior = atenuacao(d.frequencia, d.distanciaMax, reflexaoLunar);
    resultado[Resultado::AtenuacaoPior] = decibeis(d.atenuacaoPior, " dB", separador);

    d.atenuacaoMelhor = atenuacao(d.frequencia, d.distanciaMin, reflexaoLunar);
    resultado[Resultado::AtenuacaoMelhor] = decibeis(d.atenuacaoMelhor, " dB", separador);

    d.sinalPior = sinalRecebido(d, d.atenuacaoPior);
    resultado[Resultado::SinalPior] = decibeis(d.sinalPior, " dBm", separador);
    d.sinalMelhor = sinalRecebido(d, d.atenuacaoMelhor);
    resultado[Resultado::SinalMelhor] = decibeis(d.sinalMelhor, " dBm", separador);

    resultado[Resultado::SMeterPior] = classificaS(d.sinalPior, "S 0  ou menos !", separador);
    resultado[Resultado::SMeterMelhor] = classificaS(d.sinalMelhor, "S 0 ou menos !", separador);

    tensaoNaEntrada(d.sinalPior, d.potenciaPiorW, d.tensaoPior);
    resultado[Resultado::TensaoPior] = textoTensao(d.tensaoPior, separador);
    tensaoNaEntrada(d.sinalMelhor, d.potenciaMelhorW, d.tensaoMelhor);
    resultado[Resultado::TensaoMelhor] = textoTensao(d.tensaoMelhor, separador);

    resultado[Barra::Pior] = extendido::arredonda(d.sinalPior);
    resultado[Barra::Melhor] = extendido::arredonda(d.sinalMelhor);
}
