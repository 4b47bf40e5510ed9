#include "app/programa.h"

#include "model/numeros/extendido.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/estilo.h"
#include "ui/comum/relatando.h"
#include "ui/janelas/Unit1.h"
#include "ui/janelas/Unit2.h"
#include "ui/janelas/Unit3.h"
#include "ui/janelas/Unit4.h"
#include "ui/janelas/Unit5.h"
#include "ui/janelas/Unit6.h"
#include "ui/passagens/janela_passagens.h"
#include "ui/perfil/janela_perfil.h"
#include "ui/principal/dialogo_tle.h"
#include "ui/principal/estacao_lembrada.h"
#include "ui/principal/janela_lembrada.h"
#include "ui/principal/menu_principal.h"
#include "ui/receptor/receptor_compartilhado.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <initializer_list>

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
    criaJanelas();
    registraJanelas();
    conectaJanelas();
    TForm1 *principal = form1_.get();
    estacao_ = std::make_unique<EstacaoLembrada>(contexto_, [principal] { return principal->textosDaEstacao(); });
    if (const auto textos = estacao_->restaura())
        principal->escreveEstacao(*textos);
    QObject::connect(principal, &TForm1::estacaoMudou, principal, [this] { estacao_->camposMudaram(); });
    receptor_ = std::make_unique<ReceptorCompartilhado>(contexto_.avisosDasConfiguracoes);
    criaMenu();
}

Programa::~Programa() = default;

void Programa::criaJanelas()
{
    janelas_.Form1 = cria(form1_, contexto_);
    CriacaoDaJanelaPrincipal::executa([this] { form1_->FormCreate(); });
    janelas_.Form2 = cria(form2_, contexto_);
    janelas_.Form3 = cria(form3_, contexto_);
    janelas_.Form4 = cria(form4_, contexto_);
    janelas_.Form5 = cria(form5_, contexto_);
    janelas_.Form6 = cria(form6_, contexto_);
}

void Programa::registraJanelas()
{
    contexto_.definePrincipal(*form1_);
    for (QWidget *janela : std::initializer_list<QWidget *>{form2_.get(), form3_.get(), form4_.get(), form5_.get()})
        contexto_.registra(*janela, Colocacao::SobreAPrincipal);
    contexto_.registra(*form6_, Colocacao::PosicaoDaOrbita);
}

void Programa::conectaJanelas()
{
    const auto mostra = [this](QWidget *janela) { return [this, janela] { contexto_.mostra(janela); }; };
    TForm1 *principal = form1_.get();
    QObject::connect(principal, &TForm1::pedeEirp, form2_.get(), mostra(form2_.get()));
    QObject::connect(principal, &TForm1::pedeAjuda, form3_.get(), mostra(form3_.get()));
    QObject::connect(principal, &TForm1::pedePiorCondicao, form4_.get(), mostra(form4_.get()));
    QObject::connect(principal, &TForm1::pedeMelhorCondicao, form5_.get(), mostra(form5_.get()));
    QObject::connect(principal, &TForm1::pedeOrbita, form6_.get(), mostra(form6_.get()));
    form2_->entregaEirpA([principal](const QString &texto) { principal->aceitaEirp(texto); });
    QObject::connect(principal, &TForm1::presetAplicado, form6_.get(), &TForm6::presetAplicado);
    form6_->nomeiaPor([principal] { return principal->textoDaLista(); });
    QObject::connect(form6_.get(), &TForm6::alturasMudaram, principal, relatando(principal, &TForm1::mostraAlturas));
}

void Programa::criaMenu()
{
    menu_ = std::make_unique<MenuPrincipal>(*form1_, *estacao_);
    QObject::connect(menu_.get(), &MenuPrincipal::pedePerfil, menu_.get(), relatando(this, &Programa::abrePerfil));
    QObject::connect(menu_.get(), &MenuPrincipal::pedeTle, menu_.get(), relatando(this, &Programa::abreTle));
    QObject::connect(menu_.get(), &MenuPrincipal::pedeProximasPassagens, menu_.get(),
                     relatando(this, &Programa::abreProximasPassagens));
}

void Programa::abrePerfil()
{
    if (!perfil_) {
        TForm1 *principal = form1_.get();
        perfil_ = std::make_unique<JanelaDoPerfil>(
            contexto_, *receptor_, [principal] { return principal->indiceDaLista(); },
            [principal] { return principal->textoDaLista(); });
        contexto_.registra(*perfil_, Colocacao::AoLadoDaPrincipal, Ativacao::ForaDaOrdem);
        QObject::connect(principal, &TForm1::calculou, perfil_.get(), &JanelaDoPerfil::agendaAtualizacao);
        if (elementos_)
            perfil_->mostraElementos(*elementos_);
    }
    contexto_.mostra(perfil_.get());
}

JanelaDasPassagens &Programa::proximasPassagens()
{
    if (!proximas_) {
        proximas_ = std::make_unique<JanelaDasPassagens>(contexto_, *receptor_);
        contexto_.registra(*proximas_, Colocacao::AoLadoDaPrincipal, Ativacao::ForaDaOrdem);
        QObject::connect(form1_.get(), &TForm1::calculou, proximas_.get(), &JanelaDasPassagens::agendaAtualizacao);
        lembraAbertura(*proximas_, *form1_, Chaves::PassagensAbertas, contexto_.avisosDasConfiguracoes);
    }
    return *proximas_;
}

void Programa::abreProximasPassagens()
{
    contexto_.mostra(&proximasPassagens());
}

void Programa::abreArquivoDeElementos(const QString &arquivo)
{
    JanelaDasPassagens &proximas = proximasPassagens();
    proximas.abreArquivo(arquivo);
    contexto_.mostra(&proximas);
}

void Programa::abreAoIniciar(const PedidoDeAbertura &pedido)
{
    if (pedido.arquivo)
        abreArquivoDeElementos(*pedido.arquivo);
    else if (pedido.passagens || ficouAberta(Chaves::PassagensAbertas, contexto_.avisosDasConfiguracoes))
        abreProximasPassagens();
}

void Programa::abreTle()
{
    if (!tle_) {
        tle_ = new DialogoTle(form1_.get());
        QObject::connect(tle_, &DialogoTle::accepted, tle_, relatando(this, &Programa::aplicaTle));
    }
    tle_->abre();
}

// As the orbit sliders move the heights: the fields are rewritten without
// their handlers, so no warning interrupts, and the results recomputed. An
// element set carries no frequency or EIRP, and names no preset.
void Programa::aplicaTle()
{
    const ConjuntoLido &conjunto = tle_->conjunto();
    const ElementosOrbitais &elementos = *conjunto.orbita;
    contexto_.dados.apogeu = extendido::guarda(elementos.apogeu);
    contexto_.dados.perigeu = extendido::guarda(elementos.perigeu);
    elementos_ = elementos;
    if (perfil_)
        perfil_->mostraElementos(elementos);
    if (proximas_)
        proximas_->colaConjunto(conjunto);
    form1_->mostraNomeSemPreset(QString::fromStdString(elementos.nome));
    form1_->mostraAlturas();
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
