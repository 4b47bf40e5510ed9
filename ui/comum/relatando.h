#pragma once

#include <functional>

// Runs an event handler and shows any error it lets escape in the error
// report, so that the handler stops but the program goes on. A handler that
// runs nested inside another (because the outer one wrote a field's text) is
// thus reported at its own level and the outer one continues.
void executaRelatando(const std::function<void()> &handler);

// Wraps a handler without arguments for connect().
template <typename Janela>
auto relatando(Janela *janela, void (Janela::*handler)())
{
    return [janela, handler](auto &&...) { executaRelatando([=] { (janela->*handler)(); }); };
}

// While the main window is being created its fields have no windows yet: an
// error of a nested handler then also ends the outer handlers, up to the
// creation, which reports it once.
class CriacaoDaJanelaPrincipal {
public:
    CriacaoDaJanelaPrincipal();
    ~CriacaoDaJanelaPrincipal();
    CriacaoDaJanelaPrincipal(const CriacaoDaJanelaPrincipal &) = delete;
    CriacaoDaJanelaPrincipal &operator=(const CriacaoDaJanelaPrincipal &) = delete;

    // Runs the creation handler, reporting what escapes it.
    static void executa(const std::function<void()> &criacao);
};
