#pragma once

#include "model/enlace/calculo_enlace.h"
#include "model/perfil/calculo_perfil.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class AvisosDasConfiguracoes;

// The receiver settings: the reception modes, S-meter scales, the rules of
// the four numeric fields, and how they are kept between runs.

struct ModoDeRecepcao {
    QString nome;
    long double largura; // Hz; 0 for "Outra", whose bandwidth is typed
};

// CW 500 Hz, SSB 2,4 kHz, FM 15 kHz and "Outra", written with `separador`.
QList<ModoDeRecepcao> modosDeRecepcao(char separador);
constexpr int ModoOutra = 3;
// The mode of the model's default bandwidth.
constexpr int ModoPadrao = 1;

// The S-meter scales, in the order of EscalaS.
QStringList nomesDasEscalas();

enum class CampoDoReceptor { Largura, FiguraDeRuido, TemperaturaDaAntena, ElevacaoMinima };
constexpr std::size_t NumeroDeCamposDoReceptor = 4;

// The value `texto` gives `campo`: a number within the field's range
// (bandwidth 1 Hz to 1 MHz, noise figure 0 to 30 dB, temperature 0 to
// 10 000 K, mask 0 to 90); nothing otherwise.
std::optional<long double> valorDoCampo(CampoDoReceptor campo, const QString &texto, char separador);

// The warning for a text that valorDoCampo refuses.
QString avisoDoCampo(CampoDoReceptor campo);

// The settings: the chosen mode and scale, and the four fields' values, each
// one valorDoCampo accepted (the bandwidth is the one typed for "Outra").
struct AjustesDoReceptor {
    int modo = ModoPadrao;
    int escala = static_cast<int>(EscalaS::HF);
    std::array<long double, NumeroDeCamposDoReceptor> valores; // in the order of CampoDoReceptor

    long double &operator[](CampoDoReceptor campo) { return valores[static_cast<std::size_t>(campo)]; }
    long double operator[](CampoDoReceptor campo) const { return valores[static_cast<std::size_t>(campo)]; }

    bool operator==(const AjustesDoReceptor &outros) const
    {
        return modo == outros.modo && escala == outros.escala && valores == outros.valores;
    }
};

// Why `valor` in `campo` would leave the receiver of `ajustes` with no
// system temperature; nullptr when it would not.
const char *semTemperaturaDoSistema(const AjustesDoReceptor &ajustes, CampoDoReceptor campo, long double valor);

// The model's defaults.
AjustesDoReceptor ajustesPadrao();

// The kept settings. Each value missing takes its default; each one that
// cannot be read or that the field's rule refuses too, and is reported to
// `avisos`, as is a settings file that cannot be read. Reads the numbers as
// kept since they are kept as numbers, and as the texts kept before.
AjustesDoReceptor leAjustesDoReceptor(AvisosDasConfiguracoes &avisos);

// Keeps, as numbers, the settings of `ajustes` that differ from
// `guardados`, those last read or kept; a failed write goes to `avisos`.
void guardaAjustesDoReceptor(const AjustesDoReceptor &ajustes, const AjustesDoReceptor &guardados,
                             AvisosDasConfiguracoes &avisos);

// The receiver the settings describe.
EstacaoReceptora receptorDosAjustes(const AjustesDoReceptor &ajustes);

// A field's value as the field shows it: the shortest text that reads back
// to it, with `separador`.
QString textoDoAjuste(long double valor, char separador);
