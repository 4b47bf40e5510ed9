#include "ui/comum/acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

const char *const PropriedadeBotao = "downlinkAnunciadoComoBotao";
const char *const PropriedadePapel = "downlinkPapelDaJanela";

// A label announced as a push button.
class RotuloComoBotao : public QAccessibleWidget {
public:
    explicit RotuloComoBotao(QLabel *rotulo) : QAccessibleWidget(rotulo, QAccessible::Button) {}

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty())
            return nomeDaLegenda(static_cast<const QLabel *>(widget())->text());
        return QAccessibleWidget::text(tipo);
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &acao) override
    {
        if (acao != pressAction()) {
            QAccessibleWidget::doAction(acao);
            return;
        }
        const QPointF centro = QRectF(widget()->rect()).center();
        const QPointF global = widget()->mapToGlobal(centro);
        for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent clique(tipo, centro, global, Qt::LeftButton,
                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget(), &clique);
        }
    }
};

// AT-SPI says "frame" for a window, "dialog" for a dialog.
QAccessible::Role papelAcessivel(PapelDaJanela papel)
{
    return papel == PapelDaJanela::Dialogo ? QAccessible::Dialog : QAccessible::Window;
}

QAccessibleInterface *fabricaDoPrograma(const QString &, QObject *objeto)
{
    auto *rotulo = qobject_cast<QLabel *>(objeto);
    if (rotulo && rotulo->property(PropriedadeBotao).toBool())
        return new RotuloComoBotao(rotulo);
    auto *janela = qobject_cast<QWidget *>(objeto);
    const QVariant papel = janela ? janela->property(PropriedadePapel) : QVariant();
    if (papel.isValid())
        return new QAccessibleWidget(janela, papelAcessivel(static_cast<PapelDaJanela>(papel.toInt())));
    return nullptr;
}

// `widget`, marked with `propriedade`, is announced through the program's
// factory from now on, even if its plain interface was made before.
void anunciaPelaFabrica(QWidget &widget, const char *propriedade, const QVariant &valor, QAccessible::Role papel)
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabricaDoPrograma);
        return true;
    }();
    Q_UNUSED(instalada);
    widget.setProperty(propriedade, valor);
    if (QAccessibleInterface *anterior = QAccessible::queryAccessibleInterface(&widget);
        anterior && anterior->role() != papel)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(anterior));
}

} // namespace

QString nomeDaLegenda(const QString &legenda)
{
    QString nome = legenda.trimmed();
    while (nome.endsWith(QLatin1Char(':')) || nome.endsWith(QLatin1Char('=')))
        nome = nome.chopped(1).trimmed();
    return nome;
}

void nomeiaPelaLegenda(QWidget &controle, const QString &legenda, const QString &unidade)
{
    const QString nome = nomeDaLegenda(legenda);
    controle.setAccessibleName(unidade.isEmpty() ? nome : nome + QStringLiteral(", ") + unidade.trimmed());
}

void descrevePelaLegenda(QWidget &valor, const QString &legenda)
{
    valor.setAccessibleDescription(nomeDaLegenda(legenda));
}

void anunciaComoBotao(QLabel &rotulo)
{
    // Setting the label's text may already have made its plain interface.
    anunciaPelaFabrica(rotulo, PropriedadeBotao, true, QAccessible::Button);
}

void anunciaComoJanela(QWidget &janela, PapelDaJanela papel)
{
    anunciaPelaFabrica(janela, PropriedadePapel, static_cast<int>(papel), papelAcessivel(papel));
}
