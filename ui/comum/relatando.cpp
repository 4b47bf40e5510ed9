/*
 * Decides at which level an escaping std::exception is reported: at once by the wrapper of the
 * handler that threw it, or, while the shared flag is set, by the main window's creation, to which
 * it is rethrown.
 */
#include "ui/comum/relatando.h"

#include "ui/comum/dialogos.h"

#include <exception>

namespace {

bool criandoJanelaPrincipal = false;

} // namespace

void executaRelatando(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &erro) {
        if (criandoJanelaPrincipal)
            throw;
        mostraErro(QString::fromUtf8(erro.what()));
    }
}

CriacaoDaJanelaPrincipal::CriacaoDaJanelaPrincipal()
{
    criandoJanelaPrincipal = true;
}

CriacaoDaJanelaPrincipal::~CriacaoDaJanelaPrincipal()
{
    criandoJanelaPrincipal = false;
}

void CriacaoDaJanelaPrincipal::executa(const std::function<void()> &criacao)
{
    try {
        // Unwinding destroys this before the catch runs, so the flag is false again while the
        // error box is open and handlers run meanwhile report their own errors.
        CriacaoDaJanelaPrincipal criando;
        criacao();
    } catch (const std::exception &erro) {
        mostraErro(QString::fromUtf8(erro.what()));
    }
}
