#pragma once

#include "tle.h"

#include <QObject>

#include <memory>
#include <optional>

struct ContextoDoEnlace;
class DialogoTle;
class EstacaoLembrada;
class JanelaDaPassagem;
class QAction;

// The main window's context menu and its shortcuts, added to the main window
// without changing what it shows: "Sinal ao longo da passagem…" (Ctrl+P),
// "Colar elementos orbitais (TLE)…" (Ctrl+T) and "Lembrar esta estação".
// A right click on the window's background, group boxes or labels opens it;
// the fields keep their own edit menu. The pass window and the TLE dialog
// are made when first asked for, and kept.
class MenuPrincipal : public QObject {
public:
    MenuPrincipal(ContextoDoEnlace &contexto, EstacaoLembrada &estacao);
    ~MenuPrincipal() override;

private:
    QAction *acrescenta(const QString &nome, const QString &texto, const QKeySequence &tecla);
    void abrePassagem();
    void abreTle();
    void aplicaTle();

    ContextoDoEnlace &contexto_;
    EstacaoLembrada &estacao_;
    std::unique_ptr<JanelaDaPassagem> passagem_;
    DialogoTle *tle_ = nullptr;
    std::optional<ElementosOrbitais> elementos_;
};
