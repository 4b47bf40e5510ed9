#pragma once

#include "calculo_passagem.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The receiver settings of the pass window: its reception modes, S-meter
// scales, the rules of its four numeric fields, and how they are kept
// between runs.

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
// (bandwidth above 0, noise figure and temperature from 0, mask 0 to 90);
// nothing otherwise.
std::optional<long double> valorDoCampo(CampoDoReceptor campo, const QString &texto, char separador);

// The warning for a text that valorDoCampo refuses.
QString avisoDoCampo(CampoDoReceptor campo);

// The settings as the window's controls hold them.
struct AjustesDoReceptor {
    int modo = ModoPadrao;
    int escala = 0;
    std::array<QString, NumeroDeCamposDoReceptor> textos; // in the order of CampoDoReceptor, with `separador`
};

// The model's defaults, written with `separador`.
AjustesDoReceptor ajustesPadrao(char separador);

// The kept settings. Each value missing takes its default; each one that
// the field's rule refuses too, with a message on standard error, as does
// a settings file that cannot be read.
AjustesDoReceptor leAjustesDoReceptor(char separador);

// Keeps `ajustes` in the settings.
void guardaAjustesDoReceptor(const AjustesDoReceptor &ajustes, char separador);

// The receiver the settings describe; every text must pass valorDoCampo.
ReceptorDaPassagem receptorDosAjustes(const AjustesDoReceptor &ajustes, char separador);
