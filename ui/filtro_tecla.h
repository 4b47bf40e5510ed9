#pragma once

class QKeyEvent;

// The numeric fields' key filter applied to a key event: true when the
// printable character the key types is refused, after the system beep.
// Editing and navigation keys and shortcuts type none and pass.
bool teclaRecusada(const QKeyEvent &tecla);
