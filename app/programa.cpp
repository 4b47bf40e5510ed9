#include "programa.h"

#include "ui/relatando.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/estilo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

template <typename Form>
Form *cria(std::unique_ptr<Form> &dono, ContextoDoEnlace &contexto)
{
    dono = std::make_unique<Form>(contexto);
    return dono.get();
}

} // namespace

Programa::Programa()
{
    // Everything the program shows, message boxes included, in its face: a
    // window built in it then never loads the system's face as well.
    QApplication::setFont(fonteDoPrograma());
    contexto_.atualizaSeparador();
    contexto_.Form1 = cria(form1_, contexto_);
    CriacaoDaJanelaPrincipal::executa([this] { form1_->FormCreate(); });
    contexto_.Form2 = cria(form2_, contexto_);
    contexto_.Form3 = cria(form3_, contexto_);
    contexto_.Form4 = cria(form4_, contexto_);
    contexto_.Form5 = cria(form5_, contexto_);
    contexto_.Form6 = cria(form6_, contexto_);
    // The settings live under the program's name, as ~/.config/downlink/.
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QCoreApplication::applicationName());
    estacao_ = std::make_unique<EstacaoLembrada>(contexto_);
    estacao_->restaura();
    menu_ = std::make_unique<MenuPrincipal>(contexto_, *estacao_);
}

Programa::~Programa()
{
    estacao_->guarda();
}

void Programa::mostraJanelaPrincipal()
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QRect fora = form1_->frameGeometry();
    fora.moveCenter(tela.center());
    form1_->move(fora.topLeft());
    form1_->show();
    form1_->activateWindow();
}
