#pragma once

#include <QString>

class AvisosDasConfiguracoes;
class QWidget;

// Whether a window was open when the program ended, kept under a name of
// chaves_das_configuracoes.h so that the next start opens it again. It is
// kept open as it shows and closed when the user closes it; the program's
// exit closes the main window first and the others after it, so a window
// still open then stays kept as open, as it does when the run ends by a
// signal.

// Whether the window was left open; false when nothing is kept. A kept value
// that is no boolean is said through `avisos` and reads as false.
bool ficouAberta(QLatin1StringView chave, AvisosDasConfiguracoes &avisos);

// Keeps under `chave`, from now on, whether `janela` is open: a close while
// `principal` is still shown is the user's.
void lembraAbertura(QWidget &janela, const QWidget &principal, QLatin1StringView chave, AvisosDasConfiguracoes &avisos);
