#include "contexto.h"

#include "campos.h"
#include "relatando.h"
#include "texto_numerico.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QApplication>
#include <QLocale>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace {

const QPoint PosicaoDaJanelaDaOrbita(156, 142);

// Centred over the main window, by integer halves, never off the top-left.
QPoint centroSobre(const QWidget &principal, const QWidget &janela)
{
    const QRect fora = principal.frameGeometry();
    const QSize tamanho = janela.frameGeometry().size();
    return {std::max(0, (fora.width() - tamanho.width()) / 2 + fora.left()),
            std::max(0, (fora.height() - tamanho.height()) / 2 + fora.top())};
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

bool ContextoDoEnlace::ehJanelaDoPrograma(const QWidget *janela) const
{
    const std::initializer_list<const QWidget *> janelas = {Form1, Form2, Form3, Form4, Form5, Form6};
    return janela && std::find(janelas.begin(), janelas.end(), janela) != janelas.end();
}

// Message boxes and the moments with no active window (another application
// in front) do not count: only a change between the program's own windows,
// whether or not the one left has an activation handler.
void ContextoDoEnlace::janelaAtivada(QWidget *ativa)
{
    if (!ehJanelaDoPrograma(ativa) || ativa == ultimaAtiva_)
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
    if (janela == static_cast<QWidget *>(Form6))
        janela->move(PosicaoDaJanelaDaOrbita);
    else
        janela->move(centroSobre(*Form1, *janela));
}
