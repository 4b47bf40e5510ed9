/*
 * Fills a window with credit, e-mail and web page labels and opens the page when its label is
 * clicked. The opening goes through a replaceable function, so a caller can take it over; with
 * none set, the desktop's own handler gets the address.
 */
#include "Unit3.h"

#include "ui/relatando.h"
#include "contato.h"
#include "campos.h"
#include "estilo.h"
#include "ui_Unit3.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace {

// One instance for the whole program, built on first use and empty until `observaNavegador` fills
// it.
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

TForm3::TForm3(ContextoDoEnlace &) : ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    escreve(*ui->StaticText4, contato::Credito);
    escreve(*ui->StaticText16, contato::Email);
    escreve(*ui->Label1, contato::PaginaWeb);
    aoClicar(*ui->Label1, relatando(this, &TForm3::Label1Click));
}

TForm3::~TForm3() = default;

void TForm3::Label1Click()
{
    abreNoNavegador(QUrl(contato::PaginaWeb));
}
