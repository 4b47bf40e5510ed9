#include "model/passagens/calendario.h"

#include "model/numeros/precisoes.h"
#include "model/passagens/textos_das_passagens.h"
#include "model/textos/texto_legivel.h"

#include <algorithm>
#include <chrono>
#include <string_view>

namespace {

using std::chrono::seconds;

constexpr std::size_t OctetosPorLinha = 75;

bool continuaCaractereUtf8(char octeto)
{
    return (static_cast<unsigned char>(octeto) & 0xC0) == 0x80;
}

// `linha` and its CRLF, folded: each further physical line starts with the
// space that marks it, and a cut falls before a character, never inside one.
void acrescentaLinha(std::string &saida, std::string_view linha)
{
    std::size_t limite = OctetosPorLinha;
    while (linha.size() > limite) {
        std::size_t corte = limite;
        while (continuaCaractereUtf8(linha[corte]))
            --corte;
        saida.append(linha.substr(0, corte)).append("\r\n ");
        linha.remove_prefix(corte);
        limite = OctetosPorLinha - 1;
    }
    saida.append(linha).append("\r\n");
}

void acrescentaPropriedade(std::string &saida, std::string_view nome, std::string_view valor)
{
    acrescentaLinha(saida, std::string(nome).append(":").append(valor));
}

std::string textoEscapado(std::string_view texto)
{
    std::string escapado;
    for (const char c : texto) {
        if (c == '\n') {
            escapado += "\\n";
            continue;
        }
        if (c == '\\' || c == ';' || c == ',')
            escapado += '\\';
        escapado += c;
    }
    return escapado;
}

// "20261216T210410Z": the basic form of a whole second in UTC.
std::string instanteUtc(Instante instante)
{
    std::string texto = escreveInstante(instante);
    texto.erase(std::remove_if(texto.begin(), texto.end(), [](char c) { return c == '-' || c == ':'; }), texto.end());
    return texto;
}

void acrescentaEvento(std::string &saida, const EventoDoCalendario &evento, const std::string &carimbo)
{
    using std::chrono::ceil;
    using std::chrono::floor;
    const Instante inicio = floor<seconds>(evento.inicio);
    const Instante fim = std::max<Instante>(ceil<seconds>(evento.fim), inicio + seconds(1));
    acrescentaLinha(saida, "BEGIN:VEVENT");
    acrescentaPropriedade(saida, "UID", textoEscapado(evento.uid));
    acrescentaPropriedade(saida, "DTSTAMP", carimbo);
    acrescentaPropriedade(saida, "DTSTART", instanteUtc(inicio));
    acrescentaPropriedade(saida, "DTEND", instanteUtc(fim));
    acrescentaPropriedade(saida, "SUMMARY", textoEscapado(evento.resumo));
    acrescentaPropriedade(saida, "DESCRIPTION", textoEscapado(evento.descricao));
    acrescentaLinha(saida, "END:VEVENT");
}

// The satellite's name with every octet but letters, digits, '-', '.' and '_'
// as %XX: distinct names stay distinct, and nothing needs escaping.
std::string nomeCodificado(std::string_view nome)
{
    static const char Hexadecimal[] = "0123456789ABCDEF";
    std::string codificado;
    for (const char c : nome) {
        const auto octeto = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_') {
            codificado += c;
        } else {
            codificado += '%';
            codificado += Hexadecimal[octeto >> 4];
            codificado += Hexadecimal[octeto & 0xF];
        }
    }
    return codificado;
}

// Names are not unique ("TBA", one set from a file and a paste), catalogue
// numbers are; a name is marked as such, so that no name reads as a number.
std::string sateliteDoUid(const PassagemDoCalendario &p)
{
    return p.catalogo != 0 ? std::to_string(p.catalogo) : "nome-" + nomeCodificado(p.satelite);
}

std::string uidDaPassagem(const PassagemDoCalendario &p)
{
    using std::chrono::floor;
    return instanteUtc(floor<seconds>(p.passagem.aos.instante)) + "-"
        + instanteUtc(floor<seconds>(p.passagem.tca.instante)) + "-" + sateliteDoUid(p) + "@downlink";
}

EventoDoCalendario eventoDaPassagem(const PassagemDoCalendario &p, const IntervaloDeCopia &intervalo, char separador)
{
    return {uidDaPassagem(p), intervalo.de.instante, intervalo.ate.instante,
            textoLegivel(p.satelite) + ", " + textoDosGraus(p.passagem.tca.elevacao) + " de elevação",
            "Azimute " + textoDoAzimute(p.passagem.aos.azimute) + " → " + textoDoAzimute(p.passagem.los.azimute)
                + "\nMargem " + textoComUnidade(Grandeza::Margem, p.copia.margemMaxima, separador)};
}

} // namespace

std::string calendario(const std::vector<EventoDoCalendario> &eventos, Instante carimbo)
{
    std::string saida;
    acrescentaLinha(saida, "BEGIN:VCALENDAR");
    acrescentaPropriedade(saida, "VERSION", "2.0");
    acrescentaPropriedade(saida, "PRODID", "-//downlink//Proximas passagens//PT-BR");
    acrescentaPropriedade(saida, "CALSCALE", "GREGORIAN");
    acrescentaPropriedade(saida, "METHOD", "PUBLISH");
    const std::string textoDoCarimbo = instanteUtc(std::chrono::floor<seconds>(carimbo));
    for (const EventoDoCalendario &evento : eventos)
        acrescentaEvento(saida, evento, textoDoCarimbo);
    acrescentaLinha(saida, "END:VCALENDAR");
    return saida;
}

std::vector<EventoDoCalendario> eventosDasPassagens(const std::vector<PassagemDoCalendario> &passagens, char separador)
{
    std::vector<EventoDoCalendario> eventos;
    for (const PassagemDoCalendario &p : passagens) {
        if (p.copia.intervalo)
            eventos.push_back(eventoDaPassagem(p, *p.copia.intervalo, separador));
    }
    return eventos;
}
