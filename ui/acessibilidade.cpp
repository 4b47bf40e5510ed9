/*
 * Makes labels usable through assistive technology: names and descriptions come from the visible
 * captions, and clickable labels are announced as buttons. `anunciaComoBotao` marks a label with a
 * dynamic property, which the installed factory looks for when Qt asks for an interface. The
 * button it returns turns the press action into mouse events, so the label's ordinary click
 * handling runs.
 */
#include "acessibilidade.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

const char *const PropriedadeBotao = "downlinkAnunciadoComoBotao";

// A label announced as a push button.
class RotuloComoBotao : public QAccessibleWidget {
public:
    explicit RotuloComoBotao(QLabel *rotulo) : QAccessibleWidget(rotulo, QAccessible::Button) {}

    QString text(QAccessible::Text tipo) const override
    {
        // A name set explicitly wins; otherwise it is derived at each query, so it follows later
        // changes of the label's text.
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
            // The release carries NoButton because Qt's buttons state excludes the button that
            // caused the release.
            QMouseEvent clique(tipo, centro, global, Qt::LeftButton,
                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget(), &clique);
        }
    }
};

QAccessibleInterface *fabricaDeBotoes(const QString &, QObject *objeto)
{
    auto *rotulo = qobject_cast<QLabel *>(objeto);
    if (rotulo && rotulo->property(PropriedadeBotao).toBool())
        return new RotuloComoBotao(rotulo);
    // A null result lets Qt go on to the other factories.
    return nullptr;
}

} // namespace

QString nomeDaLegenda(const QString &legenda)
{
    QString nome = legenda.trimmed();
    // Trims after each cut, so mixed endings go too: "EIRP = :" becomes "EIRP =" and then "EIRP".
    while (nome.endsWith(QLatin1Char(':')) || nome.endsWith(QLatin1Char('=')))
        nome = nome.chopped(1).trimmed();
    return nome;
}

void nomeiaPelaLegenda(QWidget &controle, const QString &legenda)
{
    controle.setAccessibleName(nomeDaLegenda(legenda));
}

void descrevePelaLegenda(QWidget &valor, const QString &legenda)
{
    valor.setAccessibleDescription(nomeDaLegenda(legenda));
}

void anunciaComoBotao(QLabel &rotulo)
{
    // The static's initializer runs once, so the factory is installed once however many labels are
    // marked.
    static const bool instalada = [] {
        QAccessible::installFactory(fabricaDeBotoes);
        return true;
    }();
    Q_UNUSED(instalada);
    // Marked before the old interface is dropped, so the next query already finds the property.
    rotulo.setProperty(PropriedadeBotao, true);
    // Setting the label's text may already have made its plain interface.
    if (QAccessibleInterface *anterior = QAccessible::queryAccessibleInterface(&rotulo);
        anterior && anterior->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(anterior));
}
