/*
 * Keeps in the settings whether a window is open, by filtering the window's own show and close
 * events. `lembraAbertura()` attaches the filter and `ficouAberta()` reads back what it wrote.
 */
#include "ui/principal/janela_lembrada.h"

#include "ui/comum/configuracoes.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace {

// Lives as the window's child, so it goes with the window. Writes only when
// the state changes, so a window restored from the task bar writes nothing.
class AberturaLembrada : public QObject {
public:
    AberturaLembrada(QWidget &janela, const QWidget &principal, QLatin1StringView chave, AvisosDasConfiguracoes &avisos)
        : QObject(&janela), principal_(principal), chave_(chave), avisos_(avisos)
    {
        janela.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *janela, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            guarda(true);
        else if (evento->type() == QEvent::Close && principal_.isVisible())
            guarda(false);
        return QObject::eventFilter(janela, evento);
    }

private:
    void guarda(bool aberta)
    {
        if (aberta == aberta_)
            return;
        // Set before the write, as the lambda stores `aberta_` and not the parameter.
        aberta_ = aberta;
        avisos_.grava([this](QSettings &configuracoes) { configuracoes.setValue(chave_, aberta_); });
    }

    // Held by reference, like `avisos_`: both must last as long as the window can still get
    // events.
    const QWidget &principal_;
    QLatin1StringView chave_;
    AvisosDasConfiguracoes &avisos_;
    // Starts as closed, so the filter has to be attached before the window is first shown;
    // otherwise the later close would look like no change and write nothing.
    bool aberta_ = false;
};

} // namespace

bool ficouAberta(QLatin1StringView chave, AvisosDasConfiguracoes &avisos)
{
    const QSettings configuracoes;
    return avisos.legiveis(configuracoes) && booleanoGuardado(configuracoes, chave, false, avisos);
}

void lembraAbertura(QWidget &janela, const QWidget &principal, QLatin1StringView chave, AvisosDasConfiguracoes &avisos)
{
    new AberturaLembrada(janela, principal, chave, avisos);
}
