#include "ui/janelas/Unit6.h"

#include "model/numeros/extendido.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/contexto.h"
#include "ui/comum/estilo.h"
#include "ui/comum/relatando.h"
#include "ui_Unit6.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr float PerigeuMaximoDoDeslizador = 5000;

// The canvas leaves out the right and bottom edges of a shape's rectangle;
// Qt's outline covers them, so the rectangle is one pixel smaller.
QRect semBordasFinais(const Retangulo &r)
{
    return {r.esquerda, r.topo, r.direita - r.esquerda - 1, r.base - r.topo - 1};
}

// A position from code: clamped to the range, and no change notice.
void posiciona(QSlider &deslizador, std::int64_t posicao)
{
    deslizador.setValue(
        static_cast<int>(std::clamp<std::int64_t>(posicao, deslizador.minimum(), deslizador.maximum())));
}

} // namespace

TForm6::TForm6(ContextoDoEnlace &contexto) : contexto_(contexto), ui(std::make_unique<Ui::TForm6>())
{
    ui->setupUi(this);
    preparaJanelaAuxiliar(*this);
    // The name is bold 13 px ("MS Sans Serif" 10 pt) in the window's face.
    QFont nome = font();
    nome.setBold(true);
    nome.setPixelSize(13);
    ui->Label1->setFont(nome);
    nomeiaPelaLegenda(*ui->TrackBar1, ui->StaticText2->text());
    nomeiaPelaLegenda(*ui->TrackBar2, ui->StaticText4->text());
    nomeiaPelaLegenda(*ui->Image1, QStringLiteral("Desenho da órbita"));
    descrevePelaLegenda(*ui->Image1, windowTitle());
    imagem_ = QImage(ui->Image1->size(), QImage::Format_RGB32);
    connect(ui->TrackBar1, &Deslizador::mudou, this, [this] { moveu(&TForm6::TrackBar1Change); });
    connect(ui->TrackBar2, &Deslizador::mudou, this, [this] { moveu(&TForm6::TrackBar2Change); });
    contexto_.aoMostrar(this, [this] { FormShow(); });
    contexto_.aoAtivar(this, [this] { FormShow(); });
}

TForm6::~TForm6() = default;

void TForm6::nomeiaPor(std::function<QString()> nomeDoSatelite)
{
    nomeDoSatelite_ = std::move(nomeDoSatelite);
}

void TForm6::presetAplicado()
{
    if (contexto_.dados.orbitaVisivel)
        close();
}

void TForm6::closeEvent(QCloseEvent *evento)
{
    executaRelatando([this] { FormClose(); });
    QWidget::closeEvent(evento);
}

// Shows the orbit of the state and sets the sliders to it without their
// handlers, so opening or coming back to the window changes nothing.
void TForm6::FormShow()
{
    TDadosEnlace &d = contexto_.dados;
    const char separador = contexto_.separador;
    elipseDeAlturas(geometria_, d);
    ui->StaticText1->setText(textoFixo(geometria_.excentricidade, 5, 4, separador));
    ui->StaticText3->setText(textoFixo(d.perigeu, 6, 0, separador));
    ui->StaticText7->setText(textoFixo(d.apogeu, 6, 0, separador));
    posiciona(*ui->TrackBar1, extendido::trunca(static_cast<long double>(geometria_.excentricidade) * 100));
    if (d.perigeu < PerigeuMaximoDoDeslizador)
        posiciona(*ui->TrackBar2, extendido::trunca(d.perigeu));
    desenha();
    if (d.orbitaVisivel == 0)
        escreveNome(nomeDoSatelite_());
    d.orbitaVisivel = 1;
}

void TForm6::FormClose()
{
    contexto_.dados.orbitaVisivel = 0;
}

void TForm6::TrackBar1Change()
{
    geometria_.excentricidade = extendido::guarda(extendido::divide(ui->TrackBar1->sliderPosition(), 100));
    ui->StaticText1->setText(textoFixo(geometria_.excentricidade, 5, 4, contexto_.separador));
    segueMovimento();
}

void TForm6::TrackBar2Change()
{
    const int posicao = ui->TrackBar2->sliderPosition();
    ui->StaticText3->setText(QString::number(posicao));
    contexto_.dados.perigeu = static_cast<float>(posicao);
    segueMovimento();
}

// Announced also when the handler stopped at an error (a drawing of an
// absurd orbit): the heights it stored before must not reach the main
// window's next calculation unseen.
void TForm6::moveu(void (TForm6::*handler)())
{
    executaRelatando([this, handler] { (this->*handler)(); });
    emit alturasMudaram();
}

void TForm6::segueMovimento()
{
    TDadosEnlace &d = contexto_.dados;
    d.apogeu = extendido::guarda(apogeuDeExcentricidade(geometria_));
    ui->StaticText7->setText(textoFixo(d.apogeu, 6, 0, contexto_.separador));
    desenha();
    escreveNome({});
}

void TForm6::desenha()
{
    elipseDeExcentricidade(geometria_, contexto_.dados);
    ajustaEscala(geometria_, imagem_.width(), imagem_.height());
    QPainter tela(&imagem_);
    tela.setPen(corDaCaneta_);
    tela.setBrush(Qt::black);
    tela.drawRect(semBordasFinais({0, 0, imagem_.width(), imagem_.height()}));
    tela.setPen(Qt::yellow);
    tela.drawEllipse(semBordasFinais(retanguloOrbita(geometria_)));
    tela.setBrush(Qt::blue);
    tela.setPen(Qt::blue);
    tela.drawEllipse(semBordasFinais(quadradoTerra(geometria_)));
    corDaCaneta_ = Qt::blue;
    ui->Image1->setPixmap(QPixmap::fromImage(imagem_));
}

// The black box fits the name and grows to the right from its left edge; an
// empty one stays one blank wide.
void TForm6::escreveNome(const QString &nome)
{
    ui->Label1->setText(nome);
    const QString medida = nome.isEmpty() ? QStringLiteral(" ") : nome;
    ui->Label1->resize(ui->Label1->fontMetrics().horizontalAdvance(medida), ui->Label1->height());
}
