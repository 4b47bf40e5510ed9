#pragma once

class QProgressBar;

// The S-meter bars of the main window.

// Makes `barra` paint its own background, so that a flicker step repaints
// the bar alone and not the group box behind it, whose title alone would cost
// more than the bar.
void preparaMedidor(QProgressBar &barra);

// Shows `nivel` (dBm) on `barra`: clamped to its range, so that a level
// beyond it shows as an empty or full bar, also one beyond 64 bits, which
// could not be rounded. Only the strip between the old and the new end of
// the filled part is drawn again, at the next paint of the window: the
// flicker moves a bar several times a second for as long as it is seen.
void mostraNivel(QProgressBar &barra, long double nivel);
