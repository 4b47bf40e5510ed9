#include "ui/janelas/Unit3.h"

#include "ui/comum/campos.h"
#include "ui/comum/dialogos.h"
#include "ui/comum/estilo.h"
#include "ui/comum/relatando.h"
#include "ui/janelas/contato.h"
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

// Where no browser can be started, the user is told, with the address to
// copy by hand.
void abreNoNavegador(const QUrl &endereco)
{
    if (navegador()) {
        navegador()(endereco);
        return;
    }
    if (!QDesktopServices::openUrl(endereco))
        mostraAvisoSelecionavel(
            QStringLiteral("Não foi possível abrir o navegador. Copie o endereço:\n%1").arg(endereco.toString()));
}

// Sized to its text, as the labels it stands for.
void escreve(QLabel &rotulo, const QString &texto)
{
    rotulo.setText(texto);
    rotulo.adjustSize();
}

// Nothing on the main window shows where the passes window opens from: the
// page says it in one line after its own text, at the text's spacing.
void acrescentaLinhaDasPassagens(QWidget &ajuda, const QLabel &penultima, const QLabel &ultima)
{
    auto *linha = new QLabel(
        QStringLiteral("Próximas passagens: Ctrl+N, ou o menu do botão direito no fundo da janela."), &ajuda);
    linha->setObjectName(QStringLiteral("LinhaDasPassagens"));
    linha->setGeometry(ultima.geometry().translated(0, ultima.y() - penultima.y()));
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
    pintaOEnderecoComoLink();
    acrescentaLinhaDasPassagens(*this, *ui->StaticText15, *ui->StaticText9);
}

TForm3::~TForm3() = default;

// In the palette's link colour, so that it reads on a dark palette too.
void TForm3::pintaOEnderecoComoLink()
{
    QPalette paleta = ui->Label1->palette();
    paleta.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    ui->Label1->setPalette(paleta);
}

void TForm3::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        pintaOEnderecoComoLink();
    QWidget::changeEvent(evento);
}

void TForm3::Label1Click()
{
    abreNoNavegador(QUrl(contato::PaginaWeb));
}
