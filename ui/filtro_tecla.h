#pragma once

#include <optional>

class QKeyEvent;

// The one printable character a key typed; nothing for editing and
// navigation keys and for shortcuts.
std::optional<char32_t> caractereDigitado(const QKeyEvent &tecla);

// The numeric fields' key filter applied to a key event: true when the
// printable character the key types is refused, after the system beep.
// Editing and navigation keys and shortcuts type none and pass.
bool teclaRecusada(const QKeyEvent &tecla);
