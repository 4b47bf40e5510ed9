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
constexpr long double NivelS9HF = -73;
constexpr long double NivelS9VHF = -93;

float raioCobertura(float altura)
{
    return extendido::guarda(extendido::acos(extendido::divide(R, altura + R)) * R);
}

// Stores the received power in watts and the voltage across the receiver
// input.
void tensaoNaEntrada(float sinal, float &potenciaW, float &tensao)
{
    potenciaW = extendido::guarda(potenciaEmWatts(sinal));
    tensao = extendido::guarda(tensaoEmMilivolts(potenciaW));
}

} // namespace

bool usaReflexaoLunar(int indiceLista)
{
    return indiceLista >= IndiceEME;
}

long double atenuacaoDoPercurso(long double frequencia, long double distancia, bool reflexaoLunar)
{
    if (reflexaoLunar)
        return (20 * extendido::log10(frequencia) + ConstanteEME) + 40 * extendido::log10(distancia);
    return 20 * extendido::log10(frequencia * distancia) + ConstanteEspacoLivre;
}

long double sinalRecebido(const TDadosEnlace &d, long double atenuacao)
{
    return static_cast<long double>(d.eirp) - atenuacao - d.perdaCabo - d.perdaConectores - d.perdaAdicional
        + d.ganhoAntena;
}

long double potenciaEmWatts(long double sinal)
{
    return extendido::exp(extendido::divide(sinal - 30, DivisorDecibel));
}

long double tensaoEmMilivolts(long double watts)
{
    return extendido::sqrt(watts * ResistenciaEntrada) * 1000;
}

std::string textoKm(long double km, char separador)
{
    return formataFixo(km, 7, 2, separador, "", " km");
}

std::string textoDecibeis(long double valor, const char *unidade, char separador)
{
    return formataFixo(valor, 4, 2, separador, "", unidade);
}

long double nivelS9(EscalaS escala)
{
    return escala == EscalaS::VHF ? NivelS9VHF : NivelS9HF;
}

std::string classificaS(long double potencia, const std::string &ultimoTexto, char separador, EscalaS escala)
{
    const long double s9 = nivelS9(escala);
    if (potencia > s9)
        return formataFixo(potencia - s9, 3, 2, separador, "S 9 + ", " dB");
    static const char *const degraus[] = {"S 9", "S 8", "S 7", "S 6", "S 5", "S 4", "S 3", "S 2", "S 1"};
    // S 9 is only the 3 dB below its level; each rung below is 6 dB wide.
    long double limite = s9 - 3;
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
    resultado[Resultado::RaioCoberturaPior] = textoKm(d.raioCoberturaPior, separador);

    const long double apogeu = d.apogeu;
    d.distanciaMax = extendido::guarda(extendido::sqrt(apogeu * apogeu + DiametroTerra * apogeu));
    resultado[Resultado::DistanciaMax] = textoKm(d.distanciaMax, separador);

    d.raioCoberturaMelhor = raioCobertura(d.perigeu);
    resultado[Resultado::RaioCoberturaMelhor] = textoKm(d.raioCoberturaMelhor, separador);

    d.distanciaMin = d.perigeu;
    resultado[Resultado::DistanciaMin] = textoKm(d.distanciaMin, separador);

    const bool reflexaoLunar = usaReflexaoLunar(indiceLista);
    d.atenuacaoPior = extendido::guarda(atenuacaoDoPercurso(d.frequencia, d.distanciaMax, reflexaoLunar));
    resultado[Resultado::AtenuacaoPior] = textoDecibeis(d.atenuacaoPior, " dB", separador);

    d.atenuacaoMelhor = extendido::guarda(atenuacaoDoPercurso(d.frequencia, d.distanciaMin, reflexaoLunar));
    resultado[Resultado::AtenuacaoMelhor] = textoDecibeis(d.atenuacaoMelhor, " dB", separador);

    d.sinalPior = extendido::guarda(sinalRecebido(d, d.atenuacaoPior));
    resultado[Resultado::SinalPior] = textoDecibeis(d.sinalPior, " dBm", separador);
    d.sinalMelhor = extendido::guarda(sinalRecebido(d, d.atenuacaoMelhor));
    resultado[Resultado::SinalMelhor] = textoDecibeis(d.sinalMelhor, " dBm", separador);

    resultado[Resultado::SMeterPior] = classificaS(d.sinalPior, AbaixoDeS1Pior, separador);
    resultado[Resultado::SMeterMelhor] = classificaS(d.sinalMelhor, AbaixoDeS1Melhor, separador);

    tensaoNaEntrada(d.sinalPior, d.potenciaPiorW, d.tensaoPior);
    resultado[Resultado::TensaoPior] = textoTensao(d.tensaoPior, separador);
    tensaoNaEntrada(d.sinalMelhor, d.potenciaMelhorW, d.tensaoMelhor);
    resultado[Resultado::TensaoMelhor] = textoTensao(d.tensaoMelhor, separador);

    resultado[Barra::Pior] = extendido::arredonda(d.sinalPior);
    resultado[Barra::Melhor] = extendido::arredonda(d.sinalMelhor);
}
