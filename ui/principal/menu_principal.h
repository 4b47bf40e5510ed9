#pragma once

#include <QObject>

class EstacaoLembrada;
class QAction;
class QKeySequence;
class QWidget;

// The main window's context menu and its shortcuts, added to the main window
// without changing what it shows: "Sinal ao longo da passagem…" (Ctrl+P),
// "Próximas passagens…" (Ctrl+N), "Colar elementos orbitais (TLE)…"
// (Ctrl+T) and "Lembrar esta estação".
// A right click on the window's background, group boxes or labels opens it;
// the fields keep their own edit menu, which from the keyboard (the Menu key,
// Shift+F10) carries these entries too. The first three ask for their
// window; the last sets the station's flag.
class MenuPrincipal : public QObject {
    Q_OBJECT

public:
    MenuPrincipal(QWidget &principal, EstacaoLembrada &estacao);

signals:
    void pedePerfil();
    void pedeProximasPassagens();
    void pedeTle();

private:
    QAction *acrescenta(const QString &nome, const QString &texto, const QKeySequence &tecla);

    QWidget &principal_;
    EstacaoLembrada &estacao_;
};
