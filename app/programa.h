#pragma once

#include "ui/contexto.h"
#include "ui/estacao_lembrada.h"
#include "ui/menu_principal.h"

#include <memory>

// The six windows, created in order at start-up and destroyed at exit. The
// main window's creation handler runs inside the construction, before any
// other window exists; an error it raises is reported and start-up goes on.
// Then the remembered station, if any, is typed into the main window, and
// its context menu is added; the station is kept again at exit.
class Programa {
public:
    Programa();
    ~Programa();
    Programa(const Programa &) = delete;
    Programa &operator=(const Programa &) = delete;

    ContextoDoEnlace &contexto() { return contexto_; }

    // Centres the main window on the desktop and shows it.
    void mostraJanelaPrincipal();

private:
    ContextoDoEnlace contexto_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
    std::unique_ptr<EstacaoLembrada> estacao_;
    std::unique_ptr<MenuPrincipal> menu_;
};
