#include "model/orbita/tempo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DataJulianaDe1970 = 2440587.5;

[[noreturn]] void recusa(std::string_view texto, std::string_view porque)
{
    throw ErroInstante("instante \"" + std::string(texto) + "\" inválido: " + std::string(porque)
                       + " (use AAAA-MM-DDThh:mm:ssZ, em UTC)");
}

// The digits of `texto` from `inicio`, `quantos` of them; -1 if any is not one.
int digitos(std::string_view texto, std::size_t inicio, std::size_t quantos)
{
    if (inicio + quantos > texto.size())
        return -1;
    int valor = 0;
    for (std::size_t i = inicio; i < inicio + quantos; ++i) {
        if (texto[i] < '0' || texto[i] > '9')
            return -1;
        valor = valor * 10 + (texto[i] - '0');
    }
    return valor;
}

bool separador(std::string_view texto, std::size_t posicao, char esperado)
{
    return posicao < texto.size() && texto[posicao] == esperado;
}

// ISO 8601 takes a comma for the decimal sign as well as a full stop.
bool sinalDecimal(std::string_view texto, std::size_t posicao)
{
    return separador(texto, posicao, '.') || separador(texto, posicao, ',');
}

// Seconds and milliseconds after "hh:mm"; `posicao` at what follows them.
long long milissegundosDosSegundos(std::string_view texto, std::size_t &posicao)
{
    if (!separador(texto, posicao, ':'))
        return 0;
    const int segundos = digitos(texto, posicao + 1, 2);
    if (segundos < 0 || segundos > 59)
        recusa(texto, "segundos fora de 00 a 59");
    posicao += 3;
    long long milissegundos = segundos * 1000LL;
    if (!sinalDecimal(texto, posicao))
        return milissegundos;
    ++posicao;
    long long escala = 100;
    const std::size_t inicio = posicao;
    for (; posicao < texto.size() && texto[posicao] >= '0' && texto[posicao] <= '9'; ++posicao) {
        milissegundos += (texto[posicao] - '0') * escala;
        escala /= 10;
    }
    if (posicao == inicio || posicao - inicio > 3)
        recusa(texto, "fração de segundo com 1 a 3 algarismos");
    return milissegundos;
}

// What follows the time must be the Z alone; the message names what is there
// instead, so that a Z present is never said to be missing.
void confereOZ(std::string_view texto, std::size_t posicao)
{
    const std::size_t z = texto.find('Z', posicao);
    if (z == std::string_view::npos)
        recusa(texto, "falta o Z de UTC no fim");
    if (z != posicao)
        recusa(texto, "sobra \"" + std::string(texto.substr(posicao, z - posicao)) + "\" antes do Z");
    if (z + 1 != texto.size())
        recusa(texto, "há texto depois do Z");
}

} // namespace

int diasNoMes(int ano, int mes)
{
    static const int DiasDoMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    return mes == 2 && bissexto ? 29 : DiasDoMes[mes - 1];
}

// Days from 1970-01-01 by whole 400-year cycles of the proleptic Gregorian
// calendar, each starting on 1 March, so that the leap day ends its year
// (H. Hinnant, "chrono-Compatible Low-Level Date Algorithms",
// days_from_civil). No conversion through the system clock, whose
// nanoseconds hold only 1677 to 2262.
Dia diaCivil(int ano, int mes, int dia)
{
    const long long anoDoMarco = static_cast<long long>(ano) - (mes <= 2 ? 1 : 0);
    const long long ciclo = (anoDoMarco >= 0 ? anoDoMarco : anoDoMarco - 399) / 400;
    const long long anoDoCiclo = anoDoMarco - ciclo * 400;
    const long long diaDoAno = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const long long diaDoCiclo = anoDoCiclo * 365 + anoDoCiclo / 4 - anoDoCiclo / 100 + diaDoAno;
    return Dia(Dias(static_cast<int>(ciclo * 146097 + diaDoCiclo - 719468)));
}

void confereAlcance(Instante instante)
{
    if (instante < Instante(diaCivil(0, 1, 1)) || instante >= Instante(diaCivil(10000, 1, 1)))
        throw ErroInstante("o instante " + escreveInstante(instante)
                           + " sai dos anos de 0000 a 9999, os que o programa representa");
}

Instante leInstante(std::string_view texto)
{
    const int ano = digitos(texto, 0, 4);
    const int mes = digitos(texto, 5, 2);
    const int dia = digitos(texto, 8, 2);
    const int hora = digitos(texto, 11, 2);
    const int minuto = digitos(texto, 14, 2);
    if (ano < 0 || mes < 0 || dia < 0 || hora < 0 || minuto < 0 || !separador(texto, 4, '-')
        || !separador(texto, 7, '-') || !(separador(texto, 10, 'T') || separador(texto, 10, ' '))
        || !separador(texto, 13, ':'))
        recusa(texto, "formato");
    if (mes < 1 || mes > 12)
        recusa(texto, "mês fora de 01 a 12");
    if (dia < 1 || dia > diasNoMes(ano, mes))
        recusa(texto, "dia fora do mês");
    if (hora > 23 || minuto > 59)
        recusa(texto, "hora fora de 00:00 a 23:59");
    std::size_t posicao = 16;
    const long long milissegundos = milissegundosDosSegundos(texto, posicao);
    confereOZ(texto, posicao);
    using namespace std::chrono;
    return Instante(diaCivil(ano, mes, dia)) + hours(hora) + minutes(minuto) + milliseconds(milissegundos);
}

std::string escreveInstante(Instante instante)
{
    using namespace std::chrono;
    const Dia dia = floor<Dias>(instante);
    const std::time_t segundosDoDia = static_cast<std::time_t>(dia.time_since_epoch().count()) * 86400;
    std::tm data{};
    gmtime_r(&segundosDoDia, &data);
    const long long ms = (instante - dia).count();
    char texto[80];
    const int hora = static_cast<int>(ms / 3600000);
    const int minuto = static_cast<int>(ms / 60000 % 60);
    const int segundo = static_cast<int>(ms / 1000 % 60);
    const int milissegundo = static_cast<int>(ms % 1000);
    if (milissegundo == 0)
        std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02dZ", data.tm_year + 1900, data.tm_mon + 1,
                      data.tm_mday, hora, minuto, segundo);
    else
        std::snprintf(texto, sizeof texto, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", data.tm_year + 1900, data.tm_mon + 1,
                      data.tm_mday, hora, minuto, segundo, milissegundo);
    return texto;
}

namespace {

// tzset reads the zone again, with TZ unset a stat of /etc/localtime in
// glibc, and a list of passes asks the local clock thousands of times: the
// zone is read again when TZ has changed since this thread last read it, and
// otherwise a second after, so that a new system zone is seen within one.
void leOFusoSeMudou()
{
    using Relogio = std::chrono::steady_clock;
    constexpr auto Validade = std::chrono::seconds(1);
    thread_local std::optional<std::string> tzLido;
    thread_local std::optional<Relogio::time_point> lidoEm;
    const char *tz = std::getenv("TZ");
    const std::optional<std::string> atual = tz ? std::optional<std::string>(tz) : std::nullopt;
    const Relogio::time_point agora = Relogio::now();
    if (lidoEm && agora - *lidoEm < Validade && atual == tzLido)
        return;
    tzset();
    tzLido = atual;
    lidoEm = agora;
}

} // namespace

HoraLocal horaLocal(Instante instante)
{
    const auto segundos =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(instante).time_since_epoch().count());
    leOFusoSeMudou();
    std::tm data{};
    localtime_r(&segundos, &data);
    return {data.tm_year + 1900, data.tm_mon + 1, data.tm_mday, data.tm_hour, data.tm_min, data.tm_sec, data.tm_gmtoff};
}

// No zone changes its offset twice within an hour: the offset hour by hour
// and at the end tell every change.
bool deslocamentoMudaEntre(Instante de, Instante ate)
{
    const long noInicio = horaLocal(de).deslocamento;
    for (Instante t = de + std::chrono::hours(1); t < ate; t += std::chrono::hours(1)) {
        if (horaLocal(t).deslocamento != noInicio)
            return true;
    }
    return horaLocal(ate).deslocamento != noInicio;
}

double dataJuliana(Instante instante)
{
    using namespace std::chrono;
    const Dia dia = floor<Dias>(instante);
    return DataJulianaDe1970 + static_cast<double>(dia.time_since_epoch().count())
        + static_cast<double>((instante - dia).count()) / 86400000.0;
}

double tempoSideralGreenwich(double dataJulianaUt1)
{
    const double t = (dataJulianaUt1 - 2451545.0) / 36525.0;
    const double segundos =
        -6.2e-6 * t * t * t + 0.093104 * t * t + (876600.0 * 3600 + 8640184.812866) * t + 67310.54841;
    // 240 seconds of time to the degree.
    double angulo = std::fmod(segundos * (Pi / 180) / 240.0, 2 * Pi);
    if (angulo < 0)
        angulo += 2 * Pi;
    return angulo;
}

Instante agora()
{
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}
