#include "menu_principal.h"

#include "contexto.h"
#include "dialogo_tle.h"
#include "estacao_lembrada.h"
#include "extendido.h"
#include "janela_passagem.h"
#include "relatando.h"
#include "Unit1.h"

#include <QAction>

MenuPrincipal::MenuPrincipal(ContextoDoEnlace &contexto, EstacaoLembrada &estacao)
    : QObject(contexto.Form1), contexto_(contexto), estacao_(estacao)
{
    TForm1 &principal = *contexto_.Form1;
    principal.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(acrescenta(QStringLiteral("acaoPassagem"), QStringLiteral("Sinal ao longo da passagem…"),
                       QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, relatando(this, &MenuPrincipal::abrePassagem));
    connect(acrescenta(QStringLiteral("acaoTle"), QStringLiteral("Colar elementos orbitais (TLE)…"),
                       QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, relatando(this, &MenuPrincipal::abreTle));
    auto *separador = new QAction(this);
    separador->setSeparator(true);
    principal.addAction(separador);
    QAction *lembrar = acrescenta(QStringLiteral("acaoLembrar"), QStringLiteral("Lembrar esta estação"), {});
    lembrar->setCheckable(true);
    lembrar->setChecked(estacao_.lembra());
    connect(lembrar, &QAction::toggled, this, [this](bool marcado) { estacao_.defineLembrar(marcado); });
}

MenuPrincipal::~MenuPrincipal() = default;

QAction *MenuPrincipal::acrescenta(const QString &nome, const QString &texto, const QKeySequence &tecla)
{
    auto *acao = new QAction(texto, this);
    acao->setObjectName(nome);
    acao->setShortcut(tecla);
    contexto_.Form1->addAction(acao);
    return acao;
}

void MenuPrincipal::abrePassagem()
{
    if (!passagem_) {
        passagem_ = std::make_unique<JanelaDaPassagem>(contexto_);
        if (elementos_)
            passagem_->mostraElementos(*elementos_);
    }
    passagem_->abre();
}

void MenuPrincipal::abreTle()
{
    if (!tle_) {
        tle_ = new DialogoTle(contexto_.Form1);
        connect(tle_, &DialogoTle::accepted, this, relatando(this, &MenuPrincipal::aplicaTle));
    }
    tle_->abre();
}

// As the orbit sliders move the heights: the fields are rewritten without
// their handlers, so no warning interrupts, and the results recomputed. An
// element set carries no frequency or EIRP, and names no preset.
void MenuPrincipal::aplicaTle()
{
    const ElementosOrbitais &elementos = tle_->elementos();
    contexto_.dados.apogeu = extendido::guarda(elementos.apogeu);
    contexto_.dados.perigeu = extendido::guarda(elementos.perigeu);
    elementos_ = elementos;
    if (passagem_)
        passagem_->mostraElementos(elementos);
    contexto_.Form1->mostraNomeSemPreset(QString::fromStdString(elementos.nome));
    contexto_.Form1->mostraAlturas();
}
