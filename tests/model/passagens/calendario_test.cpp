/*
 * Checks the calendar text that `calendario` writes from a list of events, and the events that
 * `eventosDasPassagens` makes from satellite passes. The text goes through a chain of readers:
 * physical lines are split and checked, folds are joined, and the properties are gathered into one
 * map for the calendar and one per event. Values stay raw in those maps, so a test can compare the
 * escaped form directly or undo it with `desescapa`. Tables drive the cases on folding, escaping,
 * rounding and wording, with hand-made passes. The last tests compute a day of passes from an
 * orbit and compare the events with the copy intervals they came from.
 */
#include "model/passagens/calendario.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/passagens/agenda_passagens.h"
#include "tests/model/apoio.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

// The copiable passes as an iCalendar file: read back here by a small
// reader of RFC 5545's lines, folds and escapes.

namespace {

using namespace orbitas;

// The physical lines of `texto`; each must end in CRLF and hold at most 75
// octets, and a folded one must not start inside a UTF-8 character.
std::vector<std::string> linhasFisicas(const std::string &texto)
{
    // The checks here are EXPECTs, since a function that returns a value cannot use ASSERT: a bad
    // line is reported and the reading goes on.
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fim = texto.find("\r\n", inicio);
        EXPECT_NE(fim, std::string::npos) << "sem CRLF no fim: " << texto.substr(inicio);
        // Without a CRLF there is no next position to go on from, so the unfinished tail is left
        // out of the result.
        if (fim == std::string::npos)
            break;
        const std::string linha = texto.substr(inicio, fim - inicio);
        // The size leaves out the CRLF and counts a continuation's leading space.
        EXPECT_LE(linha.size(), 75u) << linha;
        // The search above stops at the first CRLF pair, so what this catches is a CR or an LF
        // standing alone inside the line.
        EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos) << linha;
        if (linha.size() > 1 && linha[0] == ' ') {
            // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for
            // them and for no other byte. Octet 0 is the fold's space, which makes octet 1 the
            // first one of the text carried over.
            EXPECT_NE(static_cast<unsigned char>(linha[1]) & 0xC0, 0x80) << "corte dentro de um caractere: " << linha;
        }
        linhas.push_back(linha);
        inicio = fim + 2;
    }
    return linhas;
}

// The content lines, each with its folded continuations joined again.
std::vector<std::string> linhasDesdobradas(const std::string &texto)
{
    std::vector<std::string> linhas;
    for (const std::string &fisica : linhasFisicas(texto)) {
        // Just one space belongs to the fold; a second one is part of the text and must survive. A
        // first line that starts with a space has nothing to join, so it is kept whole and `le`
        // then fails it for not being BEGIN:VCALENDAR.
        if (!fisica.empty() && fisica[0] == ' ' && !linhas.empty())
            linhas.back() += fisica.substr(1);
        else
            linhas.push_back(fisica);
    }
    return linhas;
}

// Undoes the escapes in a single pass from left to right, consuming each backslash together with
// the character after it. Replacing one kind of escape at a time would not do: in `a\\nb` the
// first backslash takes the second, and the `n` stays a letter instead of becoming a line break.
std::string desescapa(const std::string &valor)
{
    std::string texto;
    for (std::size_t i = 0; i < valor.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (valor[i] != '\\' || i + 1 == valor.size()) {
            texto += valor[i];
            continue;
        }
        ++i;
        // Other escaped characters, such as the comma, the semicolon and the backslash, stand for
        // themselves.
        texto += valor[i] == 'n' || valor[i] == 'N' ? '\n' : valor[i];
    }
    return texto;
}

using Propriedades = std::map<std::string, std::string>; // name to raw value

// What `le` returns, with values still escaped. A property repeated within the same map keeps the
// last value read.
struct CalendarioLido {
    Propriedades calendario;
    std::vector<Propriedades> eventos;
};

// Walks the unfolded lines between the first and the last, sending each property to the map that
// `atual` points to: the calendar's own, or that of the event being read.
CalendarioLido le(const std::string &texto)
{
    const std::vector<std::string> linhas = linhasDesdobradas(texto);
    CalendarioLido lido;
    EXPECT_FALSE(linhas.empty());
    if (linhas.empty())
        return lido;
    EXPECT_EQ(linhas.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(linhas.back(), "END:VCALENDAR");
    Propriedades *atual = &lido.calendario;
    for (std::size_t n = 1; n + 1 < linhas.size(); ++n) {
        const std::string &linha = linhas[n];
        if (linha == "BEGIN:VEVENT") {
            // Growing the vector may move the events already in it, so `atual` is pointed at the
            // new one right after and is not used in between.
            lido.eventos.emplace_back();
            atual = &lido.eventos.back();
        } else if (linha == "END:VEVENT") {
            atual = &lido.calendario;
        } else {
            // The first colon ends the name, so a value may hold colons of its own. Parameters, if
            // there were any, would stay in the key. With no colon the check fails and the whole
            // line becomes both key and value, as `npos + 1` wraps to 0.
            const std::size_t doisPontos = linha.find(':');
            EXPECT_NE(doisPontos, std::string::npos) << linha;
            (*atual)[linha.substr(0, doisPontos)] = linha.substr(doisPontos + 1);
        }
    }
    return lido;
}

// "20261216T210410Z" read back as "2026-12-16T21:04:10Z".
Instante instanteBasico(const std::string &texto)
{
    // The pieces are cut by position: for 20261216T210410Z, `substr(6, 5)` is "16T21", the day and
    // hour with their T, and `substr(13)` is "10Z". A text shorter than 13 characters makes
    // `substr` throw, which ends the test as a failure.
    EXPECT_EQ(texto.size(), 16u) << texto;
    return leInstante(texto.substr(0, 4) + "-" + texto.substr(4, 2) + "-" + texto.substr(6, 5) + ":"
                      + texto.substr(11, 2) + ":" + texto.substr(13));
}

// The 900 ms are there to show the rounding: DTSTAMP is expected at 20:00:00, where rounding to
// the nearest second would give 20:00:01.
const Instante Carimbo = leInstante("2026-12-16T20:00:00.900Z");

// Writes a calendar of one event and reads it back. If no event comes back the result is an empty
// map, and a caller's `at` then throws instead of reading past the end.
Propriedades unicoEvento(const EventoDoCalendario &evento)
{
    const CalendarioLido lido = le(calendario({evento}, Carimbo));
    EXPECT_EQ(lido.eventos.size(), 1u);
    return lido.eventos.empty() ? Propriedades() : lido.eventos.front();
}

TEST(Calendario, CabecalhoEPropriedadesDeCadaEvento)
{
    const Instante de = leInstante("2026-12-16T21:04:10Z");
    const CalendarioLido lido =
        le(calendario({{"a@downlink", de, de + std::chrono::minutes(5), "A", "a"},
                       {"b@downlink", de + std::chrono::hours(2), de + std::chrono::hours(3), "B", "b"}},
                      Carimbo));
    // Comparing the whole map also fails on a calendar property that is not listed here.
    EXPECT_EQ(lido.calendario,
              (Propriedades{{"VERSION", "2.0"},
                            {"PRODID", "-//downlink//Proximas passagens//PT-BR"},
                            {"CALSCALE", "GREGORIAN"},
                            {"METHOD", "PUBLISH"}}));
    // An ASSERT, because the last check indexes the second event.
    ASSERT_EQ(lido.eventos.size(), 2u);
    for (const Propriedades &evento : lido.eventos) {
        EXPECT_EQ(evento.at("DTSTAMP"), "20261216T200000Z");
        for (const char *nome : {"UID", "DTSTART", "DTEND", "SUMMARY", "DESCRIPTION"})
            EXPECT_EQ(evento.count(nome), 1u) << nome;
    }
    EXPECT_EQ(lido.eventos[1].at("UID"), "b@downlink");
}

// Texts whose content lines reach the fold about each kind of character:
// "SUMMARY:" takes 8 octets, "DESCRIPTION:" 12.
struct CasoDeDobra {
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and no repeats within a table.
    const char *nome;
    std::string texto;
};

class Dobra : public testing::TestWithParam<CasoDeDobra> {};

TEST_P(Dobra, LinhasCurtasQueSeDesdobramNoTexto)
{
    const std::string &texto = GetParam().texto;
    const Instante de = leInstante("2026-12-16T21:04:10Z");
    // The description holds the text twice around a line break, so it folds at other points than
    // the summary does and carries an escaped break among the folds.
    const Propriedades evento = unicoEvento({"x@downlink", de, de, texto, texto + "\n" + texto});
    EXPECT_EQ(desescapa(evento.at("SUMMARY")), texto);
    EXPECT_EQ(desescapa(evento.at("DESCRIPTION")), texto + "\n" + texto);
}

// The lengths are counted for SUMMARY. 8 + 67 octets fill a line of 75 exactly, and 68 go one
// over. After 66 letters the line has 74 octets, so a two-octet ç would take octets 75 and 76,
// across the limit. The arrow takes octets 74 to 76 after 65 letters and 75 to 77 after 66, and
// the four-octet character takes 73 to 76 after 64.
const CasoDeDobra CasosDeDobra[] = {
    {"curto", "FO-29, 54° de elevação"},
    {"75_octetos", std::string(67, 'a')},
    {"76_octetos", std::string(68, 'a')},
    {"dois_octetos_no_corte", std::string(66, 'a') + "çççç"},
    {"tres_octetos_no_corte", std::string(65, 'a') + "→→→→"},
    {"tres_octetos_um_antes", std::string(66, 'a') + "→→→→"},
    {"quatro_octetos_no_corte", std::string(64, 'a') + "🛰🛰🛰"},
    {"longo_misturado",
     [] {
         // Each repeat is 42 octets, or 44 once its comma and semicolon are escaped. Neither
         // divides the line limit, so the folds drift through the pattern and meet its spaces,
         // escapes and characters of two, three and four octets.
         std::string s;
         for (int i = 0; i < 30; ++i)
             s += "Azimute 123° → 301°, elevação; 🛰 ";
         return s;
     }()},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Dobra, testing::ValuesIn(CasosDeDobra),
                         [](const testing::TestParamInfo<CasoDeDobra> &caso) { return caso.param.nome; });

// `texto` is what goes into the event and `escapado` is the raw value expected in the file, both
// written with C++'s own escapes on top.
struct CasoDeEscape {
    const char *nome;
    const char *texto;
    const char *escapado;
};

class Escape : public testing::TestWithParam<CasoDeEscape> {};

TEST_P(Escape, VoltaAoTexto)
{
    const CasoDeEscape &c = GetParam();
    const Instante de = leInstante("2026-12-16T21:04:10Z");
    const Propriedades evento = unicoEvento({c.texto, de, de, c.texto, c.texto});
    // Compared raw, which fixes the exact form in the file; a round trip alone would accept
    // needless escapes, such as one before a colon.
    EXPECT_EQ(evento.at("SUMMARY"), c.escapado);
    EXPECT_EQ(evento.at("UID"), c.escapado);
    EXPECT_EQ(desescapa(evento.at("DESCRIPTION")), c.texto);
}

// Two cases must not be confused: a backslash followed by the letter n gets its backslash doubled,
// while a real line break becomes a backslash and an n. In the last case the colon comes out
// without an escape.
const CasoDeEscape CasosDeEscape[] = {
    {"virgula", "FO-29, 54°", "FO-29\\, 54°"},
    {"ponto_e_virgula", "a;b", "a\\;b"},
    {"barra_invertida", "a\\b", "a\\\\b"},
    {"barra_e_n_nao_e_quebra", "a\\nb", "a\\\\nb"},
    {"quebra_de_linha", "Azimute 1°\nMargem 2 dB", "Azimute 1°\\nMargem 2 dB"},
    {"todos_juntos", ",;\\\n:", "\\,\\;\\\\\\n:"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Escape, testing::ValuesIn(CasosDeEscape),
                         [](const testing::TestParamInfo<CasoDeEscape> &caso) { return caso.param.nome; });

// The start rounded down and the end up to the second, the end a second
// after a start it equals.
struct CasoDeHorario {
    const char *nome;
    const char *inicio;
    const char *fim;
    const char *dtstart;
    const char *dtend;
};

class Horario : public testing::TestWithParam<CasoDeHorario> {};

// Rounding outwards makes the event cover the whole interval, whatever its fractions of a second.
TEST_P(Horario, EmUtcCobrindoOIntervalo)
{
    const CasoDeHorario &c = GetParam();
    const Propriedades evento = unicoEvento({"x@downlink", leInstante(c.inicio), leInstante(c.fim), "x", "x"});
    EXPECT_EQ(evento.at("DTSTART"), c.dtstart);
    EXPECT_EQ(evento.at("DTEND"), c.dtend);
}

// With fractions, 21:04:10.999 goes down to :10 and 21:09:55.001 goes up to :56. At the turn of
// the year, the end at 23:59:59.700 carries through minute, hour, day, month and year. With start
// and end both at 21:04:10, the end becomes 21:04:11, so that the event has a duration.
const CasoDeHorario CasosDeHorario[] = {
    {"segundos_inteiros", "2026-12-16T21:04:10Z", "2026-12-16T21:09:55Z", "20261216T210410Z", "20261216T210955Z"},
    {"fracoes", "2026-12-16T21:04:10.999Z", "2026-12-16T21:09:55.001Z", "20261216T210410Z", "20261216T210956Z"},
    {"virada_do_ano", "2026-12-31T23:59:59.500Z", "2026-12-31T23:59:59.700Z", "20261231T235959Z", "20270101T000000Z"},
    {"inicio_igual_ao_fim", "2026-12-16T21:04:10Z", "2026-12-16T21:04:10Z", "20261216T210410Z", "20261216T210411Z"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Horario, testing::ValuesIn(CasosDeHorario),
                         [](const testing::TestParamInfo<CasoDeHorario> &caso) { return caso.param.nome; });

// The texts of one pass: whole degrees, the margin to a tenth, the locale's
// separator, the satellite's catalogue number in the UID, or its name spelt
// safe when it has none.
struct CasoDoTexto {
    const char *nome;
    const char *satelite;
    // 0 stands for a satellite without a catalogue number.
    long catalogo;
    char separador;
    const char *uid;
    const char *resumo;
    const char *descricao;
};

class TextoDoEvento : public testing::TestWithParam<CasoDoTexto> {};

TEST_P(TextoDoEvento, ResumoDescricaoEUid)
{
    const CasoDoTexto &c = GetParam();
    const Instante aos = leInstante("2026-12-16T21:03:00Z");
    // Ten milliseconds short of 21:08:00, and the UID is expected to hold 210759: its times are
    // cut to the second, not rounded to the nearest.
    const Instante tca = leInstante("2026-12-16T21:07:59.990Z");
    const Instante los = leInstante("2026-12-16T21:13:00Z");
    // The copy starts at 21:04:10, 70 s after the pass rises, and lasts the remaining 530 of its
    // 600 s. The different starts tell apart the two uses: the event begins with the copy, while
    // the UID carries the rise of the pass, 210300.
    const IntervaloDeCopia intervalo{{aos + std::chrono::seconds(70), 10}, {los, 0}, std::chrono::seconds(530)};
    // The values round in both directions: 123.2 reads 123, 300.8 reads 301 and 54.4 reads 54, as
    // the margin of 6.24 reads 6,2.
    const Passagem passagem{{aos, 123.2, 0}, {tca, 212, 54.4}, {los, 300.8, 0}};
    const std::vector<EventoDoCalendario> eventos =
        eventosDasPassagens({{c.satelite, c.catalogo, passagem, {intervalo, 6.24L}}}, c.separador);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].uid, c.uid);
    EXPECT_EQ(eventos[0].resumo, c.resumo);
    EXPECT_EQ(eventos[0].descricao, c.descricao);
    EXPECT_EQ(eventos[0].inicio, intervalo.de.instante);
    EXPECT_EQ(eventos[0].fim, intervalo.ate.instante);
}

// Without a number the UID takes the name after `nome-`, with the space and the parentheses
// percent-encoded. The prefix keeps a satellite merely named "25544" from sharing a UID with the
// one whose catalogue number is 25544.
const CasoDoTexto CasosDoTexto[] = {
    {"virgula", "FO-29", 24903, ',', "20261216T210300Z-20261216T210759Z-24903@downlink", "FO-29, 54° de elevação",
     "Azimute 123° → 301°\nMargem 6,2 dB"},
    {"ponto", "FO-29", 24903, '.', "20261216T210300Z-20261216T210759Z-24903@downlink", "FO-29, 54° de elevação",
     "Azimute 123° → 301°\nMargem 6.2 dB"},
    {"nome_com_espaco_e_parenteses", "ISS (ZARYA)", 25544, ',', "20261216T210300Z-20261216T210759Z-25544@downlink",
     "ISS (ZARYA), 54° de elevação", "Azimute 123° → 301°\nMargem 6,2 dB"},
    {"sem_catalogo_pelo_nome", "ISS (ZARYA)", 0, ',',
     "20261216T210300Z-20261216T210759Z-nome-ISS%20%28ZARYA%29@downlink", "ISS (ZARYA), 54° de elevação",
     "Azimute 123° → 301°\nMargem 6,2 dB"},
    {"nome_que_e_um_numero_sem_catalogo", "25544", 0, ',', "20261216T210300Z-20261216T210759Z-nome-25544@downlink",
     "25544, 54° de elevação", "Azimute 123° → 301°\nMargem 6,2 dB"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, TextoDoEvento, testing::ValuesIn(CasosDoTexto),
                         [](const testing::TestParamInfo<CasoDoTexto> &caso) { return caso.param.nome; });

// An azimuth of 359,6° read "0°" in the list and "360°" in the calendar:
// north reads 0° in both.
TEST(TextoDoEvento, AzimuteQueLia360NoCalendarioE0NaLista)
{
    const Instante aos = leInstante("2026-12-16T21:03:00Z");
    const Instante los = leInstante("2026-12-16T21:13:00Z");
    // The copy lasts the whole pass here, as only the azimuths matter.
    const IntervaloDeCopia intervalo{{aos, 10}, {los, 0}, los - aos};
    const Passagem passagem{{aos, 123.2, 0}, {aos + std::chrono::minutes(5), 212, 54.4}, {los, 359.6, 0}};
    const std::vector<EventoDoCalendario> eventos =
        eventosDasPassagens({{"FO-29", 24903, passagem, {intervalo, 6.24L}}}, ',');
    ASSERT_EQ(eventos.size(), 1u);
    // 359.6 rounds to 360, which has to wrap to 0 after the rounding; wrapping before it would
    // leave 360.
    EXPECT_EQ(eventos[0].descricao, "Azimute 123° → 0°\nMargem 6,2 dB");
}

// A name's control characters reach a calendar's SUMMARY as U+FFFD, as
// bytes that are no UTF-8 do: raw, they would end or garble its line.
const CasoDoTexto ControlesDoNome[] = {
    {"esc_e_bel", "SAT\x1b]0;x\x07", 1, ',', "20261216T210300Z-20261216T210759Z-1@downlink",
     "SAT\xEF\xBF\xBD]0;x\xEF\xBF\xBD, 54° de elevação", "Azimute 123° → 301°\nMargem 6,2 dB"},
    {"tab_e_cr", "SAT\t1\r", 1, ',', "20261216T210300Z-20261216T210759Z-1@downlink",
     "SAT\xEF\xBF\xBD"
     "1\xEF\xBF\xBD, 54° de elevação",
     "Azimute 123° → 301°\nMargem 6,2 dB"},
    {"quebra_de_linha_e_del", "SAT\n\x7f", 1, ',', "20261216T210300Z-20261216T210759Z-1@downlink",
     "SAT\xEF\xBF\xBD\xEF\xBF\xBD, 54° de elevação", "Azimute 123° → 301°\nMargem 6,2 dB"},
    {"csi_de_c1",
     "SAT\xc2\x9b"
     "31m",
     1, ',', "20261216T210300Z-20261216T210759Z-1@downlink",
     "SAT\xEF\xBF\xBD"
     "31m, 54° de elevação",
     "Azimute 123° → 301°\nMargem 6,2 dB"},
    {"bytes_que_nao_sao_utf8", "SAT\xe9\x80", 1, ',', "20261216T210300Z-20261216T210759Z-1@downlink",
     "SAT\xEF\xBF\xBD\xEF\xBF\xBD, 54° de elevação", "Azimute 123° → 301°\nMargem 6,2 dB"},
};
// Runs the same test over a second table, under a prefix of its own as the suite already has a
// Tabela. The number of U+FFFD matters: a C1 control, two octets but one character, becomes one,
// while the two stray bytes E9 80 become two. Some literals are split in two because a hexadecimal
// escape would otherwise take the digits after it as its own.
INSTANTIATE_TEST_SUITE_P(ControlesDoNomeCrusNoResumo, TextoDoEvento, testing::ValuesIn(ControlesDoNome),
                         [](const testing::TestParamInfo<CasoDoTexto> &caso) { return caso.param.nome; });

// Two satellites of one name ("TBA", launched together) over the same
// minutes: each pass is its own event, as a calendar keeps one per UID.
TEST(CalendarioDasPassagens, UidsDuplicadosDeSatelitesDeMesmoNome)
{
    const Instante aos = leInstante("2026-12-16T21:03:00.200Z");
    const IntervaloDeCopia intervalo{{aos, 10}, {aos + std::chrono::minutes(9), 0}, std::chrono::seconds(540)};
    const Passagem passagem{
        {aos, 123, 0}, {aos + std::chrono::seconds(290), 212, 54}, {aos + std::chrono::minutes(10), 300, 0}};
    // The same pass shifted by a few seconds: it rises at 21:03:02 instead of 21:03:00 and peaks
    // at 21:07:53 instead of 21:07:50, so its UID differs even once cut to the second.
    Passagem seguinte = passagem;
    seguinte.aos.instante += std::chrono::seconds(2);
    seguinte.tca.instante += std::chrono::seconds(3);
    // The first, second and fourth share name and times and differ only by number; the last two
    // share name and number and differ only by time. Dropping either part from the UID would make
    // two of them collide.
    const std::vector<EventoDoCalendario> eventos = eventosDasPassagens({{"TBA", 60001, passagem, {intervalo, 1}},
                                                                         {"TBA", 60002, passagem, {intervalo, 1}},
                                                                         {"TBA", 60003, seguinte, {intervalo, 1}},
                                                                         {"TBA", 60003, passagem, {intervalo, 1}}},
                                                                        ',');
    const CalendarioLido lido = le(calendario(eventos, Carimbo));
    ASSERT_EQ(lido.eventos.size(), 4u);
    std::set<std::string> uids;
    for (const Propriedades &evento : lido.eventos)
        uids.insert(evento.at("UID"));
    EXPECT_EQ(uids.size(), 4u);
}

// A day of passes of the 400 km orbit over São Paulo, as the pass list
// holds them.
struct DiaDePassagens {
    // Kept as a member so that each list of passes made from the same object is evaluated with the
    // same link budget; only the start and the threshold change.
    OrcamentoDaPassagem orcamento{apoio::enlaceComEirp(30), Receptor{}, EscalaS::VHF};

    std::vector<PassagemDoCalendario> passagens(Instante inicio, long double limiar) const
    {
        // Covers the 24 hours from `inicio`, so two calls with different starts see windows that
        // overlap only in part.
        const AgendaDePassagens agenda(leConjuntos(conjunto(Estacao400, "SAT-400")), SaoPaulo, inicio,
                                       inicio + std::chrono::hours(24), 0);
        std::vector<PassagemDoCalendario> lista;
        for (const PassagemDaAgenda &p : agenda.avalia(orcamento, limiar)) {
            // A pass refers to its satellite by index into the agenda's own list, so the name and
            // number are looked up in the same agenda that gave the pass.
            const SateliteDaAgenda &satelite = agenda.satelites()[p.satelite];
            lista.push_back({satelite.nome, satelite.catalogo, agenda.geometria(p).passagem, p.copia});
        }
        return lista;
    }
};

const Instante Inicio = leInstante("2024-04-09T12:00:00Z");

// Every pass of the day goes in; only the copiable ones come out, in order.
// At 60 dB-Hz the day has both kinds, so that a skipped pass would shift the
// later events; at 500 none copies.
TEST(CalendarioDasPassagens, UmEventoPorPassagemCopiavelCobrindoACopia)
{
    const DiaDePassagens dia;
    // Guards the premise of the test: if a change of orbit or link made the passes at both
    // thresholds all copiable or all not, the order of the events would no longer be put to proof,
    // and the last check says so.
    bool misturado = false;
    for (const long double limiar : {60.0L, 500.0L}) {
        const std::vector<PassagemDoCalendario> passagens = dia.passagens(Inicio, limiar);
        std::vector<IntervaloDeCopia> intervalos;
        for (const PassagemDoCalendario &p : passagens) {
            // A pass with no interval is not copiable and must yield no event. The intervals kept
            // here, in the order of the passes, are what the events are compared with one by one.
            if (p.copia.intervalo)
                intervalos.push_back(*p.copia.intervalo);
        }
        misturado = misturado || (!intervalos.empty() && intervalos.size() < passagens.size());
        const CalendarioLido lido = le(calendario(eventosDasPassagens(passagens, ','), Carimbo));
        // An ASSERT, since the loop below indexes the events by the position of the intervals.
        // With no intervals the loop does nothing, and this still requires a well-formed calendar
        // without events.
        ASSERT_EQ(lido.eventos.size(), intervalos.size()) << "limiar " << static_cast<double>(limiar);
        std::set<std::string> uids;
        for (std::size_t n = 0; n < intervalos.size(); ++n) {
            const Propriedades &evento = lido.eventos[n];
            const Instante dtstart = instanteBasico(evento.at("DTSTART"));
            const Instante dtend = instanteBasico(evento.at("DTEND"));
            const std::string quando = escreveInstante(intervalos[n].de.instante);
            // Each pair of checks pins the rounding from both sides: DTSTART is at or before the
            // start of the copy by less than a second, and DTEND at or after its end by less than
            // a second.
            EXPECT_LE(dtstart, intervalos[n].de.instante) << quando;
            EXPECT_GT(dtstart + std::chrono::seconds(1), intervalos[n].de.instante) << quando;
            EXPECT_GE(dtend, intervalos[n].ate.instante) << quando;
            EXPECT_LT(dtend - std::chrono::seconds(1), intervalos[n].ate.instante) << quando;
            // `rfind` with position 0 only looks at the beginning, so this asks whether the
            // summary starts with the name. It is unescaped first because the comma is written
            // with a backslash.
            EXPECT_EQ(desescapa(evento.at("SUMMARY")).rfind("SAT-400, ", 0), 0u) << evento.at("SUMMARY");
            uids.insert(evento.at("UID"));
        }
        EXPECT_EQ(uids.size(), intervalos.size());
    }
    EXPECT_TRUE(misturado);
}

// A pass found again from a later start, whole in both days, is the same
// event: the calendar replaces it instead of adding a second.
TEST(CalendarioDasPassagens, UidSobreviveAOutroInicio)
{
    const DiaDePassagens dia;
    std::set<std::string> antes;
    // A threshold of 0 is meant to make each pass copiable, so that this set holds the UIDs of the
    // whole first day.
    for (const EventoDoCalendario &e : eventosDasPassagens(dia.passagens(Inicio, 0), '.'))
        antes.insert(e.uid);
    const Instante depois = Inicio + std::chrono::minutes(97);
    const std::vector<PassagemDoCalendario> passagens = dia.passagens(depois, 0);
    const std::vector<EventoDoCalendario> eventos = eventosDasPassagens(passagens, '.');
    // The loop pairs pass `n` with event `n`, which holds only if no pass was left out.
    ASSERT_EQ(eventos.size(), passagens.size());
    int comparadas = 0;
    for (std::size_t n = 0; n < passagens.size(); ++n) {
        const Passagem &p = passagens[n].passagem;
        // A pass that begins right at the later start, or ends after the first day does, may be
        // cut by one of the windows. Its times, and with them its UID, could then differ between
        // the two lists.
        if (p.aos.instante == depois || p.los.instante > Inicio + std::chrono::hours(24))
            continue;
        EXPECT_EQ(antes.count(eventos[n].uid), 1u) << eventos[n].uid;
        ++comparadas;
    }
    // Without this the test would pass with nothing compared, should the loop skip each pass.
    EXPECT_GT(comparadas, 0);
}

} // namespace
