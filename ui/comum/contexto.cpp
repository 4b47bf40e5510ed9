#include "ui/comum/contexto.h"

#include "model/numeros/texto_numerico.h"
#include "ui/comum/campos.h"
#include "ui/comum/na_tela.h"
#include "ui/comum/relatando.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const QPoint PosicaoDaJanelaDaOrbita(156, 142);
constexpr int Folga = 8; // px between the main window and a window beside it

QPoint centroSobre(const QWidget &principal, const QWidget &janela)
{
    const QRect fora = principal.frameGeometry();
    // A window never shown has no frame yet: it will have the main window's.
    const QSize tamanho = janela.size() + principal.frameGeometry().size() - principal.size();
    return {std::max(0, (fora.width() - tamanho.width()) / 2 + fora.left()),
            std::max(0, (fora.height() - tamanho.height()) / 2 + fora.top())};
}

// The main window's frame slid along the screen by `deslocamento`, kept in it.
QRect deslizada(const QRect &fora, const QRect &tela, int deslocamento)
{
    QRect movida = fora.translated(deslocamento, 0);
    movida.moveLeft(std::clamp(movida.left(), tela.left(), std::max(tela.left(), tela.right() + 1 - fora.width())));
    return movida;
}

void colocaAoLado(QWidget &principal, QWidget &janela)
{
    const QRect tela = principal.screen()->availableGeometry();
    QRect fora = principal.frameGeometry();
    const int minima = std::max(janela.minimumWidth(), janela.minimumSizeHint().width());
    janela.resize(std::min(janela.width(), std::max(minima, tela.width() - fora.width() - Folga)),
                  std::min(janela.height(), tela.height()));
    // A window never shown has no frame yet: it will have the main window's.
    const QSize tamanho = janela.size() + principal.frameGeometry().size() - principal.size();
    const int precisa = tamanho.width() + Folga;
    const int aDireita = tela.right() - fora.right();
    const int aEsquerda = fora.left() - tela.left();
    const bool direita = aDireita >= precisa || (aEsquerda < precisa && aDireita >= aEsquerda);
    const int falta = precisa - (direita ? aDireita : aEsquerda);
    if (falta > 0) {
        fora = deslizada(fora, tela, direita ? -falta : falta);
        principal.move(fora.topLeft());
    }
    const QPoint canto(direita ? fora.right() + 1 + Folga : fora.left() - precisa, fora.top());
    janela.move(molduraNaArea(QRect(canto, tamanho), tela, tamanho).topLeft());
}

} // namespace

char separadorDoSistema()
{
    return separadorDecimal(QLocale::system().decimalPoint().toStdString());
}

ContextoDoEnlace::ContextoDoEnlace()
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &contexto_,
                     [this] { janelaAtivada(QApplication::activeWindow()); });
}

void ContextoDoEnlace::definePrincipal(QWidget &principal)
{
    principal_ = &principal;
}

void ContextoDoEnlace::registra(QWidget &janela, Colocacao colocacao, Ativacao ativacao)
{
    registradas_.insert(&janela, {colocacao, ativacao});
    // The placements of the other windows are exact.
    if (colocacao == Colocacao::AoLadoDaPrincipal)
        abreNaTela(janela, principal_);
}

void ContextoDoEnlace::aoMostrar(QWidget *janela, std::function<void()> handler)
{
    observaEventos(*janela, [handler = std::move(handler)](QEvent &evento) {
        if (evento.type() == QEvent::Show && !evento.spontaneous())
            executaRelatando(handler);
        return false;
    });
}

void ContextoDoEnlace::aoAtivar(QWidget *janela, std::function<void()> handler)
{
    ativacoes_.insert(janela, [handler = std::move(handler)] { executaRelatando(handler); });
}

bool ContextoDoEnlace::estaNaOrdem(const QWidget *janela) const
{
    if (!janela)
        return false;
    if (janela == principal_)
        return true;
    const auto registro = registradas_.find(janela);
    return registro != registradas_.end() && registro->ativacao == Ativacao::NaOrdem;
}

// Message boxes and the moments with no active window (another application
// in front) do not count: only a change between the windows of the order,
// whether or not the one left has an activation handler.
void ContextoDoEnlace::janelaAtivada(QWidget *ativa)
{
    if (!estaNaOrdem(ativa) || ativa == ultimaAtiva_)
        return;
    ultimaAtiva_ = ativa;
    if (const auto handler = ativacoes_.find(ativa); handler != ativacoes_.end())
        (*handler)();
}

void ContextoDoEnlace::atualizaSeparador()
{
    separador = separadorDoSistema();
}

void ContextoDoEnlace::mostra(QWidget *janela)
{
    if (!janela->isVisible()) {
        posicionaNaPrimeiraVez(janela);
        // Showing a hidden window always activates it, also where hiding it
        // passed the focus to no other window.
        if (ultimaAtiva_ == janela)
            ultimaAtiva_ = nullptr;
    }
    janela->show();
    janela->raise();
    janela->activateWindow();
}

void ContextoDoEnlace::posicionaNaPrimeiraVez(QWidget *janela)
{
    if (jaMostradas_.contains(janela))
        return;
    jaMostradas_.insert(janela);
    switch (registradas_.value(janela).colocacao) {
    case Colocacao::SobreAPrincipal:
        janela->move(centroSobre(*principal_, *janela));
        break;
    case Colocacao::PosicaoDaOrbita:
        janela->move(PosicaoDaJanelaDaOrbita);
        break;
    case Colocacao::AoLadoDaPrincipal:
        colocaAoLado(*principal_, *janela);
        break;
    }
}
