#include "ui/janelas/medidor.h"

#include "model/numeros/extendido.h"

#include <QProgressBar>

#include <algorithm>

namespace {

// The style rounds the end of the filled part and outlines it; this many
// pixels on either side of it change with it.
constexpr int MargemDaPonta = 3;

// Where the filled part of a horizontal bar ends for `valor`.
int pontaDoPreenchimento(const QProgressBar &barra, int valor)
{
    const QRect area = barra.contentsRect();
    const long long faixa = std::max(1LL, static_cast<long long>(barra.maximum()) - barra.minimum());
    return area.left() + static_cast<int>(static_cast<long long>(area.width()) * (valor - barra.minimum()) / faixa);
}

QRect faixaQueMuda(const QProgressBar &barra, int de, int para)
{
    const int inicio = std::min(pontaDoPreenchimento(barra, de), pontaDoPreenchimento(barra, para));
    const int fim = std::max(pontaDoPreenchimento(barra, de), pontaDoPreenchimento(barra, para));
    return QRect(inicio - MargemDaPonta, 0, fim - inicio + 2 * MargemDaPonta + 1, barra.height());
}

} // namespace

void preparaMedidor(QProgressBar &barra)
{
    barra.setAutoFillBackground(true);
}

void mostraNivel(QProgressBar &barra, long double nivel)
{
    const long double posicao = std::clamp<long double>(nivel, barra.minimum(), barra.maximum());
    const int valor = static_cast<int>(extendido::arredonda(posicao));
    const int anterior = barra.value();
    if (valor == anterior)
        return;
    // A progress bar whose value moves repaints all of itself at once; with
    // updates blocked for the change it only takes the value, and the strip
    // that changed is painted with the rest of what the window has waiting.
    barra.setAttribute(Qt::WA_UpdatesDisabled, true);
    barra.setValue(valor);
    barra.setAttribute(Qt::WA_UpdatesDisabled, false);
    barra.update(faixaQueMuda(barra, anterior, valor));
}
