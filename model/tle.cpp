#include "tle.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr std::size_t TamanhoDaLinha = 69;
constexpr std::size_t MaximoDeLinhas = 3;         // a name, lines 1 and 2
constexpr long double Mu = 398600.4418L;          // km^3/s^2
constexpr long double RaioEquatorial = 6378.135L; // km, of the element sets
constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double SegundosPorDia = 86400;

std::string_view semBrancosNaPonta(std::string_view texto)
{
    const auto inicio = texto.find_first_not_of(" \t\r");
    if (inicio == std::string_view::npos)
        return {};
    const auto fim = texto.find_last_not_of(" \t\r");
    return texto.substr(inicio, fim - inicio + 1);
}

// The lines that are not blank, without their trailing blanks; no more than
// one past the three a set can have, so that a long input is not all split.
std::vector<std::string_view> linhasComTexto(std::string_view texto)
{
    std::vector<std::string_view> linhas;
    while (!texto.empty() && linhas.size() <= MaximoDeLinhas) {
        const auto fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        const auto ultimo = linha.find_last_not_of(" \t\r");
        if (ultimo != std::string_view::npos)
            linhas.push_back(linha.substr(0, ultimo + 1));
        if (fim == std::string_view::npos)
            break;
        texto.remove_prefix(fim + 1);
    }
    return linhas;
}

[[noreturn]] void falha(int numeroDaLinha, const std::string &problema)
{
    throw ErroTle("TLE, linha " + std::to_string(numeroDaLinha) + ": " + problema);
}

// Columns `primeira` to `ultima`, counted from 1 as the format counts them.
std::string_view colunas(std::string_view linha, std::size_t primeira, std::size_t ultima)
{
    return linha.substr(primeira - 1, ultima - primeira + 1);
}

void confereLinha(std::string_view linha, int numero)
{
    if (linha.size() != TamanhoDaLinha)
        falha(numero, "tem " + std::to_string(linha.size()) + " caracteres, e não 69");
    if (linha[0] != '0' + numero || linha[1] != ' ')
        falha(numero, "não começa com \"" + std::to_string(numero) + " \"");
    const int soma = somaDeVerificacao(linha);
    if (linha[68] != '0' + soma)
        falha(numero,
              std::string("a soma de verificação dá ") + static_cast<char>('0' + soma) + ", e a coluna 69 traz "
                  + linha[68]);
}

// Whether `texto` is written as the format writes its numbers: digits,
// and one point where the field has one; no sign, exponent or word.
bool soAlgarismos(std::string_view texto, bool comPonto)
{
    bool algarismo = false;
    for (const char c : texto) {
        if (c >= '0' && c <= '9')
            algarismo = true;
        else if (c == '.' && comPonto)
            comPonto = false;
        else
            return false;
    }
    return algarismo;
}

// The number a field of columns `primeira` to `ultima` writes, blanks around
// it allowed; `comPonto` for a field with a decimal point, without it for
// one of digits alone. A field of the eccentricity's kind, whose point is
// assumed before its digits, is read by the caller.
long double numeroDasColunas(std::string_view linha, int numero, std::size_t primeira, std::size_t ultima,
                             const char *oQue, bool comPonto)
{
    const std::string_view texto = semBrancosNaPonta(colunas(linha, primeira, ultima));
    if (!soAlgarismos(texto, comPonto))
        falha(numero,
              std::string(oQue) + " ilegível nas colunas " + std::to_string(primeira) + "–" + std::to_string(ultima)
                  + (comPonto ? ": só algarismos e um ponto" : ": só algarismos"));
    long double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
}

// Height above the equatorial radius at the ends of the major axis.
void alturasDoMovimento(ElementosOrbitais &e)
{
    const long double radianosPorSegundo = e.movimentoMedio * 2 * Pi / SegundosPorDia;
    const long double semiEixoMaior = cbrtl(Mu / (radianosPorSegundo * radianosPorSegundo));
    e.apogeu = semiEixoMaior * (1 + e.excentricidade) - RaioEquatorial;
    e.perigeu = semiEixoMaior * (1 - e.excentricidade) - RaioEquatorial;
}

// A decayed set: below the surface no height is a height.
void confereSuperficie(const ElementosOrbitais &e)
{
    if (!(e.perigeu > 0))
        throw ErroTle("TLE: o perigeu calculado não fica acima da superfície da Terra");
}

} // namespace

int somaDeVerificacao(std::string_view linha)
{
    int soma = 0;
    for (const char c : linha.substr(0, TamanhoDaLinha - 1)) {
        if (c >= '0' && c <= '9')
            soma += c - '0';
        else if (c == '-')
            soma += 1;
    }
    return soma % 10;
}

ElementosOrbitais leTle(std::string_view texto)
{
    const std::vector<std::string_view> linhas = linhasComTexto(texto);
    if (linhas.size() != 2 && linhas.size() != 3)
        throw ErroTle("TLE: são esperadas as linhas 1 e 2, com ou sem uma linha de nome antes (linhas com texto: "
                      + (linhas.size() > MaximoDeLinhas ? "mais de 3" : std::to_string(linhas.size())) + ")");
    const bool temNome = linhas.size() == 3;
    const std::string_view linha1 = linhas[temNome ? 1 : 0];
    const std::string_view linha2 = linhas[temNome ? 2 : 1];
    confereLinha(linha1, 1);
    confereLinha(linha2, 2);

    ElementosOrbitais e;
    e.numeroCatalogo = std::string(semBrancosNaPonta(colunas(linha1, 3, 7)));
    if (e.numeroCatalogo.empty())
        falha(1, "o número de catálogo nas colunas 3–7 está em branco");
    if (semBrancosNaPonta(colunas(linha2, 3, 7)) != e.numeroCatalogo)
        falha(2,
              "o número de catálogo " + std::string(semBrancosNaPonta(colunas(linha2, 3, 7)))
                  + " difere do da linha 1, " + e.numeroCatalogo);

    const long double ano = numeroDasColunas(linha1, 1, 19, 20, "o ano da época", false);
    e.anoEpoca = static_cast<int>(ano) + (ano < 57 ? 2000 : 1900);
    e.diaEpoca = numeroDasColunas(linha1, 1, 21, 32, "o dia da época", true);
    if (!(e.diaEpoca >= 1 && e.diaEpoca < 367))
        falha(1, "o dia da época nas colunas 21–32 não fica de 1 a 366");
    const std::string_view digitosDaExcentricidade = semBrancosNaPonta(colunas(linha2, 27, 33));
    e.excentricidade = numeroDasColunas(linha2, 2, 27, 33, "a excentricidade", false)
        / powl(10, static_cast<long double>(digitosDaExcentricidade.size()));
    e.movimentoMedio = numeroDasColunas(linha2, 2, 53, 63, "o movimento médio", true);
    if (!(e.movimentoMedio > 0))
        falha(2, "o movimento médio nas colunas 53–63 não é positivo");
    alturasDoMovimento(e);
    confereSuperficie(e);

    std::string_view nome = temNome ? semBrancosNaPonta(linhas[0]) : std::string_view(e.numeroCatalogo);
    if (temNome && nome.substr(0, 2) == "0 ")
        nome = semBrancosNaPonta(nome.substr(2));
    e.nome = std::string(nome);
    return e;
}
