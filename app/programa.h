#pragma once

#include "app/argumentos.h"
#include "model/elementos/tle.h"
#include "ui/comum/contexto.h"

#include <QString>

#include <memory>
#include <optional>

class DialogoTle;
class EstacaoLembrada;
class JanelaDoPerfil;
class JanelaDasPassagens;
class MenuPrincipal;
class ReceptorCompartilhado;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The six windows of the link, in the order they are created.
struct JanelasDoEnlace {
    TForm1 *Form1 = nullptr;
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm5 *Form5 = nullptr;
    TForm6 *Form6 = nullptr;
};

// The program's windows and how they meet: the one place that knows them
// all. The six windows are created in order at start-up and destroyed at
// exit. The main window's creation handler runs inside the construction,
// before any other window exists; an error it raises is reported and
// start-up goes on. Then the windows are wired to each other, the
// remembered station, if any, is typed into the main window, kept again as
// its fields change, the kept receiver settings are read into the one
// receiver the windows share, and the main window's context menu is added.
// The pass window, the passes window and the element-set dialog are made
// when first asked for, and kept; whether the passes window is open is kept
// between runs.
class Programa {
public:
    Programa();
    ~Programa();
    Programa(const Programa &) = delete;
    Programa &operator=(const Programa &) = delete;

    ContextoDoEnlace &contexto() { return contexto_; }
    const JanelasDoEnlace &janelas() const { return janelas_; }
    ReceptorCompartilhado &receptor() { return *receptor_; }

    // Centres the main window on the desktop and shows it.
    void mostraJanelaPrincipal();

    // Opens the file of element sets at `arquivo`, an absolute path, in the
    // passes window.
    void abreArquivoDeElementos(const QString &arquivo);

    // What the start opens beside the main window: the file `pedido` names,
    // else the passes window when `pedido` asks for it or it was left open
    // at the last exit.
    void abreAoIniciar(const PedidoDeAbertura &pedido);

private:
    void criaJanelas();
    void registraJanelas();
    void conectaJanelas();
    void criaMenu();

    void abrePerfil();
    JanelaDasPassagens &proximasPassagens();
    void abreProximasPassagens();
    void abreTle();
    void aplicaTle();

    ContextoDoEnlace contexto_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
    JanelasDoEnlace janelas_;
    std::unique_ptr<EstacaoLembrada> estacao_;
    std::unique_ptr<ReceptorCompartilhado> receptor_; // outlives the windows that hold it
    std::unique_ptr<MenuPrincipal> menu_;
    std::unique_ptr<JanelaDoPerfil> perfil_;
    std::unique_ptr<JanelaDasPassagens> proximas_;
    DialogoTle *tle_ = nullptr;
    std::optional<ElementosOrbitais> elementos_;
};
