#include "Unit3.h"

#include "app/relatando.h"
#include "contato.h"
#include "comum.h"
#include "ui_Unit3.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace {

AbreNavegador &navegador()
{
    static AbreNavegador atual;
    return atual;
}

void abreNoNavegador(const QUrl &endereco)
{
    if (navegador())
        navegador()(endereco);
    else
        QDesktopServices::openUrl(endereco);
}

// Sized to its text, as the labels it stands for.
void escreve(QLabel &rotulo, const QString &texto)
{
    rotulo.setText(texto);
    rotulo.adjustSize();
}

} // namespace

void observaNavegador(AbreNavegador observador)
{
    navegador() = std::move(observador);
}

TForm3::TForm3(Janelas &) : ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    escreve(*ui->StaticText4, contato::Credito);
    escreve(*ui->StaticText16, contato::Email);
    escreve(*ui->Label1, contato::PaginaWeb);
    ui->Label1->installEventFilter(this);
}

TForm3::~TForm3() = default;

bool TForm3::eventFilter(QObject *objeto, QEvent *evento)
{
    // A label has no click of its own: a left-button release over it is one.
    if (objeto == ui->Label1 && evento->type() == QEvent::MouseButtonRelease) {
        const auto &clique = static_cast<const QMouseEvent &>(*evento);
        if (clique.button() == Qt::LeftButton && ui->Label1->rect().contains(clique.position().toPoint()))
            executaRelatando([this] { Label1Click(); });
    }
    return QWidget::eventFilter(objeto, evento);
}

void TForm3::Label1Click()
{
    abreNoNavegador(QUrl(contato::PaginaWeb));
}
