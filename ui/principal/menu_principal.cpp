/*
 * Builds the actions that serve the main window both as context menu and as shortcuts. Three of
 * them only emit a signal, leaving the opening of a window to whoever connects to it, while the
 * checkable one calls the station's `defineLembrar()` directly.
 */
#include "ui/principal/menu_principal.h"

#include "ui/comum/teclado.h"
#include "ui/principal/estacao_lembrada.h"

#include <QAction>
#include <QWidget>

MenuPrincipal::MenuPrincipal(QWidget &principal, EstacaoLembrada &estacao)
    : QObject(&principal), principal_(principal), estacao_(estacao)
{
    // Under this policy Qt makes the menu from the widget's actions, in the order they are added
    // below.
    principal_.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(acrescenta(QStringLiteral("acaoPerfil"), QStringLiteral("Sinal ao longo da passagem…"),
                       QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &MenuPrincipal::pedePerfil);
    connect(acrescenta(QStringLiteral("acaoProximasPassagens"), QStringLiteral("Próximas passagens…"),
                       QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &MenuPrincipal::pedeProximasPassagens);
    connect(acrescenta(QStringLiteral("acaoTle"), QStringLiteral("Colar elementos orbitais (TLE)…"),
                       QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, &MenuPrincipal::pedeTle);
    auto *separador = new QAction(this);
    separador->setSeparator(true);
    principal_.addAction(separador);
    QAction *lembrar = acrescenta(QStringLiteral("acaoLembrar"), QStringLiteral("Lembrar esta estação"), {});
    lembrar->setCheckable(true);
    // Set before the connection: a `toggled` from here would run `defineLembrar()` and write the
    // fields' present texts over the kept ones.
    lembrar->setChecked(estacao_.lembra());
    connect(lembrar, &QAction::toggled, this, [this](bool marcado) { estacao_.defineLembrar(marcado); });
    juntaAcoesAoMenuDoTeclado(principal_);
}

QAction *MenuPrincipal::acrescenta(const QString &nome, const QString &texto, const QKeySequence &tecla)
{
    auto *acao = new QAction(texto, this);
    acao->setObjectName(nome);
    acao->setShortcut(tecla);
    // Adding the action to the window is what makes its shortcut work there; the action still
    // belongs to this object.
    principal_.addAction(acao);
    return acao;
}
