#include "model/elementos/omm.h"

#include <charconv>
#include <cmath>

namespace {

constexpr long double SegundosPorDia = 86400;
// From the first satellite to well before the clock's instants run out.
constexpr int PrimeiroAno = 1957;
constexpr int UltimoAno = 2099;

// "OMM 2 (linha 5, ISS (ZARYA))": the place and the name a user finds it by.
std::string qualOmm(const RegistroOmm &registro)
{
    std::string qual = "OMM " + std::to_string(registro.ordem) + " (linha " + std::to_string(registro.linha);
    const auto nome = registro.campos.find("OBJECT_NAME");
    if (nome != registro.campos.end() && !nome->second.empty())
        qual += ", " + nome->second;
    return qual + ")";
}

class Leitor {
public:
    explicit Leitor(const RegistroOmm &registro) : registro_(registro) {}

    [[noreturn]] void falha(const std::string &problema) const { throw ErroOmm(qualOmm(registro_) + ": " + problema); }

    const std::string *opcional(const char *chave) const
    {
        const auto campo = registro_.campos.find(chave);
        return campo == registro_.campos.end() ? nullptr : &campo->second;
    }

    const std::string &texto(const char *chave) const
    {
        const std::string *valor = opcional(chave);
        if (!valor || valor->empty())
            falha(std::string("falta o campo ") + chave);
        return *valor;
    }

    // A decimal number, sign and exponent allowed, no word (inf, nan) and
    // nothing out of range.
    long double numero(const char *chave) const
    {
        const std::string &valor = texto(chave);
        const std::optional<long double> lido = numeroDecimal(valor);
        if (!lido)
            falha(std::string("o campo ") + chave + " não se lê como número: \"" + valor + "\"");
        return *lido;
    }

    [[noreturn]] void foraDoIntervalo(const char *chave, const std::string &intervalo) const
    {
        falha(std::string("o campo ") + chave + ", " + texto(chave) + ", " + intervalo);
    }

private:
    static std::optional<long double> numeroDecimal(const std::string &valor)
    {
        std::size_t i = valor[0] == '-' || valor[0] == '+' ? 1 : 0;
        const std::size_t algarismos = valor.find_first_not_of("0123456789.", i);
        const std::string_view mantissa = std::string_view(valor).substr(i, algarismos - i);
        if (mantissa.empty() || mantissa == "." || mantissa.find('.') != mantissa.rfind('.'))
            return std::nullopt;
        if (algarismos != std::string::npos) {
            if (valor[algarismos] != 'e' && valor[algarismos] != 'E')
                return std::nullopt;
            std::size_t expoente = algarismos + 1;
            if (expoente < valor.size() && (valor[expoente] == '-' || valor[expoente] == '+'))
                ++expoente;
            if (expoente == valor.size() || valor.find_first_not_of("0123456789", expoente) != std::string::npos)
                return std::nullopt;
        }
        const char *inicio = valor.data() + (valor[0] == '+' ? 1 : 0);
        long double lido = 0;
        const auto [fim, erro] = std::from_chars(inicio, valor.data() + valor.size(), lido);
        if (erro != std::errc() || fim != valor.data() + valor.size() || !std::isfinite(lido))
            return std::nullopt;
        return lido;
    }

    const RegistroOmm &registro_;
};

// Digits of a fixed count at `posicao`, or -1.
int algarismos(const std::string &texto, std::size_t posicao, std::size_t quantos)
{
    int valor = 0;
    for (std::size_t i = posicao; i < posicao + quantos; ++i) {
        if (i >= texto.size() || texto[i] < '0' || texto[i] > '9')
            return -1;
        valor = valor * 10 + (texto[i] - '0');
    }
    return valor;
}

bool diaExiste(int ano, int mes, int dia)
{
    return mes >= 1 && mes <= 12 && dia >= 1 && dia <= diasNoMes(ano, mes);
}

// YYYY-MM-DDThh:mm:ss with any digits of the second after a point, a "Z"
// allowed at the end: the epoch's day and its fraction.
bool leEpoca(const std::string &epoca, ElementosOrbitais &e)
{
    const int ano = algarismos(epoca, 0, 4);
    const int mes = algarismos(epoca, 5, 2);
    const int dia = algarismos(epoca, 8, 2);
    const int hora = algarismos(epoca, 11, 2);
    const int minuto = algarismos(epoca, 14, 2);
    const int segundo = algarismos(epoca, 17, 2);
    if (epoca.size() < 19 || epoca[4] != '-' || epoca[7] != '-' || epoca[10] != 'T' || epoca[13] != ':'
        || epoca[16] != ':' || ano < PrimeiroAno || ano > UltimoAno || !diaExiste(ano, mes, dia) || hora < 0
        || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59)
        return false;
    std::string resto = epoca.substr(19);
    if (!resto.empty() && resto.back() == 'Z')
        resto.pop_back();
    long double fracaoDoSegundo = 0;
    if (!resto.empty()) {
        if (resto.size() < 2 || resto[0] != '.' || resto.find_first_not_of("0123456789", 1) != std::string::npos)
            return false;
        const std::string decimal = "0" + resto;
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), fracaoDoSegundo);
    }
    const long double segundos = hora * 3600.0L + minuto * 60.0L + segundo + fracaoDoSegundo;
    const long double fracao = segundos / SegundosPorDia;
    e.anoEpoca = ano;
    e.diaEpoca = static_cast<long double>((diaCivil(ano, mes, dia) - diaCivil(ano, 1, 1)).count() + 1) + fracao;
    e.sgp4.diaDaEpoca = diaCivil(ano, mes, dia);
    e.sgp4.fracaoDaEpoca = static_cast<double>(fracao);
    return true;
}

void leIdentidade(const Leitor &leitor, ElementosOrbitais &e)
{
    const std::string &catalogo = leitor.texto("NORAD_CAT_ID");
    const std::optional<long> numero = numeroDeCatalogo(catalogo);
    if (!numero || catalogo.find_first_not_of("0123456789") != std::string::npos)
        leitor.falha("o campo NORAD_CAT_ID não é um número de catálogo de até 9 algarismos: \"" + catalogo + "\"");
    e.numeroCatalogo = catalogo;
    e.catalogo = *numero;
    const std::string *nome = leitor.opcional("OBJECT_NAME");
    e.nome = nome && !nome->empty() ? *nome : catalogo;
    const std::string *designador = leitor.opcional("OBJECT_ID");
    e.designador = designador ? *designador : std::string();
}

void confereTeoria(const Leitor &leitor)
{
    if (const std::string *teoria = leitor.opcional("MEAN_ELEMENT_THEORY"); teoria && *teoria != "SGP4")
        leitor.falha("o campo MEAN_ELEMENT_THEORY é \"" + *teoria + "\"; só elementos médios de SGP4 servem");
    if (const std::string *tipo = leitor.opcional("EPHEMERIS_TYPE"); tipo && *tipo != "0")
        leitor.falha("o campo EPHEMERIS_TYPE é \"" + *tipo + "\"; só o tipo 0 (SGP4/SDP4) serve");
}

void leElementos(const Leitor &leitor, ElementosOrbitais &e)
{
    const int ano = algarismos(leitor.texto("EPOCH"), 0, 4);
    if (ano >= 0 && (ano < PrimeiroAno || ano > UltimoAno))
        leitor.foraDoIntervalo("EPOCH",
                               "não fica de " + std::to_string(PrimeiroAno) + " a " + std::to_string(UltimoAno));
    if (!leEpoca(leitor.texto("EPOCH"), e))
        leitor.falha("o campo EPOCH não se lê como data e hora UTC (AAAA-MM-DDThh:mm:ss.ffffff): \""
                     + leitor.texto("EPOCH") + "\"");
    e.excentricidade = leitor.numero("ECCENTRICITY");
    if (!(e.excentricidade >= 0 && e.excentricidade < 1))
        leitor.foraDoIntervalo("ECCENTRICITY", "não fica de 0 a 1 (1 excluído)");
    e.movimentoMedio = leitor.numero("MEAN_MOTION");
    if (!(e.movimentoMedio > 0))
        leitor.foraDoIntervalo("MEAN_MOTION", "não é maior que zero");
    e.sgp4.excentricidade = static_cast<double>(e.excentricidade);
    e.sgp4.movimentoMedio = radianosPorMinuto(e.movimentoMedio);
    e.sgp4.inclinacao = radianos(leitor.numero("INCLINATION"));
    e.sgp4.nodo = radianos(leitor.numero("RA_OF_ASC_NODE"));
    e.sgp4.argumentoDoPerigeu = radianos(leitor.numero("ARG_OF_PERICENTER"));
    e.sgp4.anomaliaMedia = radianos(leitor.numero("MEAN_ANOMALY"));
    e.sgp4.bstar = static_cast<double>(leitor.numero("BSTAR"));
}

} // namespace

ElementosOrbitais leOmm(const RegistroOmm &registro)
{
    const Leitor leitor(registro);
    if (registro.erro)
        leitor.falha(*registro.erro);
    confereTeoria(leitor);
    ElementosOrbitais e;
    leIdentidade(leitor, e);
    leElementos(leitor, e);
    alturasDoMovimento(e);
    if (!(e.perigeu > 0))
        leitor.falha("o perigeu calculado não fica acima da superfície da Terra");
    return e;
}
