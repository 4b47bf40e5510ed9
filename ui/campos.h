#pragma once

#include <QString>

#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

// How the windows read their fields, filter their keys and take clicks on
// labels: each rule written once and installed wherever it applies.

// Runs `acao` on every event `alvo` receives, for as long as `alvo` lives;
// `acao` returns true to swallow the event.
void observaEventos(QObject &alvo, std::function<bool(QEvent &)> acao);

// The one printable character a key typed; nothing for editing and
// navigation keys and for shortcuts.
std::optional<char32_t> caractereDigitado(const QKeyEvent &tecla);

// The numeric fields' key filter: a typed character the number rules refuse
// is swallowed with the system beep. Editing and navigation keys and
// shortcuts type none and pass, so paste works; pasted text still goes
// through the field's rules.
void filtraTeclasNumericas(QLineEdit &campo);

// A left click on `widget` (pressed and released over it) runs `handler`.
void aoClicar(QWidget &widget, std::function<void()> handler);

// formataFixo as a QString, for a label or a field.
QString textoFixo(long double valor, int precisao, int decimais, char separador);

// Reads a field whose empty text or lone minus counts as 0 without a word,
// and stores it; throws the conversion and overflow errors.
void guardaOuZero(const QLineEdit &campo, float &valor, char separador);

// Reads a field that must be given: empty or a lone minus shows `aviso`,
// stores 1 and writes `substituto` into the field. Returns whether a number
// was read; throws the conversion and overflow errors.
bool guardaObrigatorio(QLineEdit &campo, float &valor, const QString &aviso, const QString &substituto, char separador);

// A value above 100 is cut to 100, in the state and the field.
void limitaA100(QLineEdit &campo, float &valor);

// A loss that is not >= 0 (negative, or no number at all) is refused with a
// warning and reset to 0 in the state and the field.
void recusaNegativa(QLineEdit &campo, float &perda);
