#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

// Instants in UTC on the system clock (whose count starts at 1970-01-01 0h
// UTC), to the millisecond; leap seconds are not counted, as the element sets
// and the system clock do not count them. C++17 names neither days nor
// std::chrono::sys_time: these stand for them.
using Instante = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
using Dias = std::chrono::duration<int, std::ratio<86400>>;
using Dia = std::chrono::time_point<std::chrono::system_clock, Dias>;

// An instant that does not read; the message, in Portuguese, quotes it.
class ErroInstante : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The day of a date of the Gregorian calendar, carried back before its
// start (C++17's <chrono> has no calendar). `mes` 1 to 12; `dia` may run past
// the month's end or be 0 (the last day of the month before), as day-of-year
// counts need. Exact for every year of four digits.
Dia diaCivil(int ano, int mes, int dia);

// Throws ErroInstante, naming the range, unless `instante` lies from
// 0000-01-01T00:00:00Z to 9999-12-31T23:59:59.999Z: the years of four digits
// that leInstante reads and escreveInstante writes, so that every instant
// the program writes reads back. Whatever takes an instant from the user, or
// reckons one from it, holds it to this.
void confereAlcance(Instante instante);

// The days of month `mes` (1 to 12) of `ano` in the Gregorian calendar.
int diasNoMes(int ano, int mes);

// The system clock's instant.
Instante agora();

// Reads "AAAA-MM-DDThh:mm[:ss[.fff]]Z" (a space may stand for the T and, as
// ISO 8601 allows, a comma for the decimal point; the Z is required: the
// instant is UTC). Throws ErroInstante otherwise, naming the fault, also for
// a month, day, hour, minute or second out of its range.
Instante leInstante(std::string_view texto);

// "AAAA-MM-DDThh:mm:ssZ", with ".fff" before the Z when the milliseconds are
// not zero.
std::string escreveInstante(Instante instante);

// An instant on the system's local clock, as TZ sets it (read again once TZ
// changes; with TZ unset, the system's zone, seen a second after it
// changes at most): the civil date and time, the milliseconds dropped, and
// the offset from UTC then in force.
struct HoraLocal {
    int ano;
    int mes; // 1 to 12
    int dia;
    int hora;
    int minuto;
    int segundo;
    long deslocamento; // seconds east of UTC
};

HoraLocal horaLocal(Instante instante);

// Whether the local clock's offset from UTC at some instant from `de` to
// `ate` differs from the one at `de`: the clock is put back or forward
// between them, and a time on it alone may be read twice or never.
bool deslocamentoMudaEntre(Instante de, Instante ate);

// The Julian date of an instant (UTC used for UT1).
double dataJuliana(Instante instante);

// Greenwich mean sidereal time in rad, 0 to 2 pi, by the IAU-82 formula, for
// a Julian date in UT1.
double tempoSideralGreenwich(double dataJulianaUt1);
