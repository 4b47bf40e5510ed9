#include "model/enlace/calculo_enlace.h"

#include "model/numeros/extendido.h"
#include "model/numeros/precisoes.h"
#include "model/numeros/texto_numerico.h"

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
constexpr int DecibeisPorUnidadeS = 6;
constexpr int MarcasAcimaDeS9[] = {10, 20, 40, 60}; // dB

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

long double nivelS9(EscalaS escala)
{
    return escala == EscalaS::VHF ? NivelS9VHF : NivelS9HF;
}

long double nivelDaUnidadeS(EscalaS escala, int unidade)
{
    return nivelS9(escala) - DecibeisPorUnidadeS * (9 - unidade);
}

std::string textoDoNivelS9(EscalaS escala)
{
    return formataFixo(nivelS9(escala), 18, 0, '.', "S 9 = ", " dBm");
}

std::vector<MarcaS> marcasDaEscalaS(EscalaS escala)
{
    std::vector<MarcaS> marcas;
    for (int unidade = 1; unidade <= 9; ++unidade)
        marcas.push_back({unidade, 0, nivelDaUnidadeS(escala, unidade)});
    for (const int acima : MarcasAcimaDeS9)
        marcas.push_back({9, acima, nivelS9(escala) + acima});
    return marcas;
}

LeituraS leituraS(long double potencia, EscalaS escala)
{
    const long double s9 = nivelS9(escala);
    if (potencia > s9)
        return {9, potencia - s9};
    for (int unidade = 9; unidade >= 1; --unidade) {
        if (potencia > nivelDaUnidadeS(escala, unidade) - 3)
            return {unidade, 0};
    }
    return {0, 0};
}

std::string textoDaLeituraS(const LeituraS &leitura, const std::string &ultimoTexto, char separador)
{
    if (leitura.acimaDeS9 > 0) {
        const Precisao excesso = precisao(Grandeza::ExcessoSobreS9);
        return formataFixo(leitura.acimaDeS9, excesso.digitos, excesso.decimais, separador, "S 9 + ", excesso.sufixo);
    }
    static const char *const degraus[] = {"S 1", "S 2", "S 3", "S 4", "S 5", "S 6", "S 7", "S 8", "S 9"};
    if (leitura.unidade < 1)
        return ultimoTexto;
    return degraus[leitura.unidade - 1];
}

std::string classificaS(long double potencia, const std::string &ultimoTexto, char separador, EscalaS escala)
{
    return textoDaLeituraS(leituraS(potencia, escala), ultimoTexto, separador);
}

std::string textoTensao(long double milivolts, char separador)
{
    // Below one nanovolt the nanovolt text replaces the microvolt one; only
    // the text shown is made.
    const Precisao p = precisao(Grandeza::Tensao);
    if (milivolts < UmNanovoltEmMilivolts)
        return formataFixo(milivolts * 1000000, p.digitos, p.decimais, separador, "", " nanovolts");
    if (milivolts >= 1)
        return formataFixo(milivolts, p.digitos, p.decimais, separador, "", " milivolts");
    return formataFixo(milivolts * 1000, p.digitos, p.decimais, separador, "", " microvolts");
}

void calcula(TDadosEnlace &d, int indiceLista, char separador, TTextosResultado &resultado)
{
    d.raioCoberturaPior = raioCobertura(d.apogeu);
    resultado[Resultado::RaioCoberturaPior] = textoComUnidade(Grandeza::Distancia, d.raioCoberturaPior, separador);

    const long double apogeu = d.apogeu;
    d.distanciaMax = extendido::guarda(extendido::sqrt(apogeu * apogeu + DiametroTerra * apogeu));
    resultado[Resultado::DistanciaMax] = textoComUnidade(Grandeza::Distancia, d.distanciaMax, separador);

    d.raioCoberturaMelhor = raioCobertura(d.perigeu);
    resultado[Resultado::RaioCoberturaMelhor] = textoComUnidade(Grandeza::Distancia, d.raioCoberturaMelhor, separador);

    d.distanciaMin = d.perigeu;
    resultado[Resultado::DistanciaMin] = textoComUnidade(Grandeza::Distancia, d.distanciaMin, separador);

    const bool reflexaoLunar = usaReflexaoLunar(indiceLista);
    d.atenuacaoPior = extendido::guarda(atenuacaoDoPercurso(d.frequencia, d.distanciaMax, reflexaoLunar));
    resultado[Resultado::AtenuacaoPior] = textoComUnidade(Grandeza::Atenuacao, d.atenuacaoPior, separador);

    d.atenuacaoMelhor = extendido::guarda(atenuacaoDoPercurso(d.frequencia, d.distanciaMin, reflexaoLunar));
    resultado[Resultado::AtenuacaoMelhor] = textoComUnidade(Grandeza::Atenuacao, d.atenuacaoMelhor, separador);

    d.sinalPior = extendido::guarda(sinalRecebido(d, d.atenuacaoPior));
    resultado[Resultado::SinalPior] = textoComUnidade(Grandeza::Sinal, d.sinalPior, separador);
    d.sinalMelhor = extendido::guarda(sinalRecebido(d, d.atenuacaoMelhor));
    resultado[Resultado::SinalMelhor] = textoComUnidade(Grandeza::Sinal, d.sinalMelhor, separador);

    resultado[Resultado::SMeterPior] = classificaS(d.sinalPior, AbaixoDeS1Pior, separador);
    resultado[Resultado::SMeterMelhor] = classificaS(d.sinalMelhor, AbaixoDeS1Melhor, separador);

    tensaoNaEntrada(d.sinalPior, d.potenciaPiorW, d.tensaoPior);
    resultado[Resultado::TensaoPior] = textoTensao(d.tensaoPior, separador);
    tensaoNaEntrada(d.sinalMelhor, d.potenciaMelhorW, d.tensaoMelhor);
    resultado[Resultado::TensaoMelhor] = textoTensao(d.tensaoMelhor, separador);

    resultado[Barra::Pior] = extendido::arredonda(d.sinalPior);
    resultado[Barra::Melhor] = extendido::arredonda(d.sinalMelhor);
}
