#include "ui/graficos/ceu_da_passagem.h"

#include "model/passagens/textos_das_passagens.h"
#include "ui/graficos/lugar_dos_rotulos.h"
#include "ui/graficos/partes_dos_graficos.h"
#include "ui/graficos/pontos_por_coluna.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QSize TamanhoPreferido(320, 320);          // px
const QSize MenorTamanho(180, 180);              // px
constexpr double AnelDeElevacao[] = {0, 30, 60}; // degrees
constexpr double RaioDoExtremo = 3.5;            // px, AOS and LOS
constexpr double Grau = 3.14159265358979323846 / 180;
// px from a point of the horizon to a cardinal point's box, and from an end
// of the track to its label: clear of the satellite's mark there.
constexpr double FolgaDoHorizonte = CeuDaPassagem::RaioDaMarca + 1;
constexpr double FolgaDoExtremo = CeuDaPassagem::RaioDaMarca + 2;
constexpr double EspacoEntreRotulos = 3; // px: two labels never read as one word

struct PontoCardeal {
    const char *nome;
    double azimute;
};
constexpr PontoCardeal PontosCardeais[] = {{"N", 0}, {"L", 90}, {"S", 180}, {"O", 270}};

// Away from the zenith, towards the horizon at `azimute`.
QPointF paraFora(double azimute)
{
    return {std::sin(azimute * Grau), -std::cos(azimute * Grau)};
}

// Just inside a ring, right of the north line where it crosses the ring at
// `noAnel`, else left of it.
QList<QRectF> aoLadoDoNorte(QPointF noAnel, QSizeF tamanho)
{
    return {QRectF(noAnel + QPointF(3, 1), tamanho), QRectF(noAnel + QPointF(-3 - tamanho.width(), 1), tamanho)};
}

// An end of the track: where it is drawn, its azimuth and its name.
struct Extremo {
    QPointF ponto;
    double azimute;
    QString nome;
};

// Labels put one after another, each in the first of its places that lies
// in the area and covers no box kept clear nor any label put before it,
// with some space about that.
class Rotulacao {
public:
    Rotulacao(const QFont &fonte, const QRectF &area) : metrica_(fonte), area_(area) {}

    QSizeF tamanho(const QString &texto) const { return metrica_.boundingRect(texto).size(); }

    void reserva(const QRectF &caixa) { ocupadas_.append(caixa); }

    void poe(const QString &texto, const QList<QRectF> &lugares)
    {
        const QRectF caixa = primeiraLivre(lugares, ocupadas_, area_);
        rotulos_.append({texto, caixa});
        ocupadas_.append(
            caixa.adjusted(-EspacoEntreRotulos, -EspacoEntreRotulos, EspacoEntreRotulos, EspacoEntreRotulos));
    }

    const QList<RotuloDoCeu> &rotulos() const { return rotulos_; }

private:
    QFontMetricsF metrica_;
    QRectF area_;
    QList<QRectF> ocupadas_;
    QList<RotuloDoCeu> rotulos_;
};

// The square of half side `raio` about `centro`.
QRectF quadradoEm(QPointF centro, double raio)
{
    return {centro - QPointF(raio, raio), centro + QPointF(raio, raio)};
}

} // namespace

QPointF pontoNoCeu(double azimute, double elevacao, const QRectF &quadrado)
{
    const double raio = quadrado.width() / 2 * (90 - std::clamp(elevacao, 0.0, 90.0)) / 90;
    return quadrado.center() + QPointF(raio * std::sin(azimute * Grau), -raio * std::cos(azimute * Grau));
}

CeuDaPassagem::CeuDaPassagem(QWidget *pai) : QWidget(pai)
{
    setAccessibleName(QStringLiteral("Gráfico do céu"));
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

namespace {

bool mesmaCopia(const std::optional<IntervaloDeCopia> &a, const std::optional<IntervaloDeCopia> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->de.instante == b->de.instante && a->ate.instante == b->ate.instante;
}

} // namespace

void CeuDaPassagem::mostra(const std::vector<PontoDoOrcamento> &percurso, const std::optional<IntervaloDeCopia> &copia)
{
    std::vector<Passo> passos;
    for (const PontoDoOrcamento &ponto : percurso)
        passos.push_back({ponto.instante, ponto.visada.azimute, ponto.visada.elevacao});
    // A keystroke in the main window leaves the track as it was and, mostly,
    // the copy too: nothing to paint again then.
    if (passos == percurso_ && mesmaCopia(copia, copia_))
        return;
    setAccessibleDescription(QString::fromStdString(descricaoDaPassagem(percurso, copia)));
    percurso_ = std::move(passos);
    copia_ = copia;
    fundoEmDia_ = false;
    update();
}

// A mark that stays on its pixels repaints nothing: a geostationary
// satellite's moves a pixel in hours.
void CeuDaPassagem::defineAgora(Instante agora)
{
    const auto antes = marcaNaTela();
    agora_ = agora;
    const auto depois = marcaNaTela();
    if (depois == antes)
        return;
    for (const auto &marca : {antes, depois})
        if (marca)
            update(caixaDaMarca(*marca));
}

std::optional<QPointF> CeuDaPassagem::marcaDoSatelite() const
{
    if (!agora_)
        return std::nullopt;
    return posicao(*agora_, ceu());
}

// The satellite's mark at the device pixel nearest to where it is.
std::optional<QPointF> CeuDaPassagem::marcaNaTela() const
{
    const auto marca = marcaDoSatelite();
    if (!marca)
        return std::nullopt;
    const double razao = devicePixelRatioF();
    return QPointF(std::round(marca->x() * razao), std::round(marca->y() * razao)) / razao;
}

// The pixels the mark at `marca` touches: its disc, its outline and their
// antialiased edge.
QRect CeuDaPassagem::caixaDaMarca(QPointF marca) const
{
    return quadradoEm(marca, RaioDaMarca + 2).toAlignedRect();
}

// Along the straight line between the two steps about `instante`, as the
// track is drawn; none outside the pass.
std::optional<QPointF> CeuDaPassagem::posicao(Instante instante, const QRectF &quadrado) const
{
    if (percurso_.empty() || instante < percurso_.front().instante || instante > percurso_.back().instante)
        return std::nullopt;
    const auto depois = std::lower_bound(percurso_.begin(), percurso_.end(), instante,
                                         [](const Passo &passo, Instante t) { return passo.instante < t; });
    const QPointF fim = pontoNoCeu(depois->azimute, depois->elevacao, quadrado);
    if (depois == percurso_.begin() || depois->instante == instante)
        return fim;
    const Passo &antes = *std::prev(depois);
    const QPointF inicio = pontoNoCeu(antes.azimute, antes.elevacao, quadrado);
    const double fracao = static_cast<double>((instante - antes.instante).count())
        / static_cast<double>((depois->instante - antes.instante).count());
    return inicio + (fim - inicio) * fracao;
}

// Room around the horizon for the AOS and LOS labels beside an end on it.
QRectF CeuDaPassagem::ceu() const
{
    const QFontMetricsF metrica(font());
    const double margem = std::max(metrica.horizontalAdvance(QStringLiteral("AOS")), metrica.height()) + FolgaDoExtremo;
    const double lado = std::max(0.0, std::min(width(), height()) - 2 * margem);
    QRectF quadrado(0, 0, lado, lado);
    quadrado.moveCenter(QRectF(rect()).center());
    return quadrado;
}

QSize CeuDaPassagem::sizeHint() const
{
    return TamanhoPreferido;
}

QSize CeuDaPassagem::minimumSizeHint() const
{
    return MenorTamanho;
}

// First the cardinal points just outside the horizon, where neither the
// track nor the mark goes; the rings' elevations by the north line, inside each ring,
// right of it where no end of the track lies; then AOS and LOS, each in the
// first place about its end that lies in the widget and covers no other
// label, nor either end with the mark on it.
QList<RotuloDoCeu> CeuDaPassagem::rotulos() const
{
    const QRectF quadrado = ceu();
    Rotulacao rotulacao(font(), rect());
    for (const PontoCardeal &ponto : PontosCardeais) {
        const QString nome = QString::fromLatin1(ponto.nome);
        rotulacao.poe(nome,
                      {caixasEmVolta(pontoNoCeu(ponto.azimute, 0, quadrado), paraFora(ponto.azimute),
                                     rotulacao.tamanho(nome), FolgaDoHorizonte)
                           .constFirst()});
    }
    std::vector<Extremo> extremos;
    if (!percurso_.empty()) {
        const auto extremo = [&quadrado](const Passo &passo, const QString &nome) {
            return Extremo{pontoNoCeu(passo.azimute, passo.elevacao, quadrado), passo.azimute, nome};
        };
        extremos = {extremo(percurso_.front(), QStringLiteral("AOS")),
                    extremo(percurso_.back(), QStringLiteral("LOS"))};
    }
    for (const Extremo &extremo : extremos)
        rotulacao.reserva(quadradoEm(extremo.ponto, RaioDaMarca));
    for (double elevacao : AnelDeElevacao) {
        const QString texto = QStringLiteral("%1°").arg(elevacao);
        if (elevacao > 0)
            rotulacao.poe(texto, aoLadoDoNorte(pontoNoCeu(0, elevacao, quadrado), rotulacao.tamanho(texto)));
    }
    for (const Extremo &extremo : extremos)
        rotulacao.poe(
            extremo.nome,
            caixasEmVolta(extremo.ponto, paraFora(extremo.azimute), rotulacao.tamanho(extremo.nome), FolgaDoExtremo));
    return rotulacao.rotulos();
}

// Whether `imagem` is drawn for the widget as it is now.
bool CeuDaPassagem::serve(const QPixmap &imagem) const
{
    return imagem.deviceIndependentSize() == QSizeF(size()) && imagem.devicePixelRatio() == devicePixelRatioF();
}

// The sky and the track as drawn before; over them the mark, and over it the
// labels it may pass under, those the paint covers.
void CeuDaPassagem::paintEvent(QPaintEvent *evento)
{
    if (!serve(ceu_) || !ceuEmDia_)
        preparaCeu();
    if (!serve(fundo_) || !fundoEmDia_)
        preparaFundo();
    QPainter pintor(this);
    pintor.drawPixmap(0, 0, fundo_);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (const auto marca = marcaNaTela()) {
        pintor.setPen(QPen(palette().color(QPalette::Base), 2));
        pintor.setBrush(palette().color(QPalette::Highlight));
        pintor.drawEllipse(*marca, RaioDaMarca, RaioDaMarca);
    }
    pintor.setPen(palette().color(QPalette::Text));
    for (const RotuloDoCeu &rotulo : rotulosSobreAMarca_)
        if (evento->region().intersects(rotulo.caixa.toAlignedRect()))
            pintor.drawText(rotulo.caixa, Qt::AlignCenter, rotulo.texto);
}

// A new palette or font draws the sky again; the widget repaints itself.
void CeuDaPassagem::changeEvent(QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::PaletteChange || tipo == QEvent::FontChange || tipo == QEvent::StyleChange)
        ceuEmDia_ = false;
    QWidget::changeEvent(evento);
}

// A picture as large as the widget, on its pixels, transparent.
QPixmap CeuDaPassagem::imagemDoTamanho() const
{
    const double razao = devicePixelRatioF();
    QPixmap imagem(size() * razao);
    imagem.setDevicePixelRatio(razao);
    imagem.fill(Qt::transparent);
    return imagem;
}

// The sky with no pass: its disc, rings and cross, and the cardinal points
// (rotulos() places them first), where neither the track nor the mark goes.
void CeuDaPassagem::preparaCeu()
{
    ceu_ = imagemDoTamanho();
    QPainter pintor(&ceu_);
    pintor.setRenderHint(QPainter::Antialiasing);
    desenhaCeu(pintor, ceu());
    pintor.setPen(palette().color(QPalette::Text));
    for (const RotuloDoCeu &rotulo : rotulos().first(std::size(PontosCardeais)))
        pintor.drawText(rotulo.caixa, Qt::AlignCenter, rotulo.texto);
    ceuEmDia_ = true;
    fundoEmDia_ = false;
}

// The sky with the track and its ends.
void CeuDaPassagem::preparaFundo()
{
    fundo_ = imagemDoTamanho();
    QPainter pintor(&fundo_);
    pintor.drawPixmap(0, 0, ceu_);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF quadrado = ceu();
    if (!percurso_.empty()) {
        desenhaPercurso(pintor, quadrado);
        desenhaExtremos(pintor, quadrado);
    }
    rotulosSobreAMarca_ = rotulos().mid(std::size(PontosCardeais));
    fundoEmDia_ = true;
}

// The sky's disc, its rings and cross.
void CeuDaPassagem::desenhaCeu(QPainter &pintor, const QRectF &quadrado) const
{
    const QPointF centro = quadrado.center();
    pintor.setPen(QPen(palette().color(QPalette::Mid), 1));
    pintor.setBrush(palette().color(QPalette::Base));
    for (double elevacao : AnelDeElevacao) {
        const double raio = centro.y() - pontoNoCeu(0, elevacao, quadrado).y();
        pintor.drawEllipse(centro, raio, raio);
        pintor.setBrush(Qt::NoBrush);
    }
    pintor.drawLine(pontoNoCeu(0, 0, quadrado), pontoNoCeu(180, 0, quadrado));
    pintor.drawLine(pontoNoCeu(90, 0, quadrado), pontoNoCeu(270, 0, quadrado));
}

// The whole track thin in the text colour, and over it the copiable stretch,
// from the first to the last copiable instant, thick in the highlight colour;
// each with what the device pixels show of it.
void CeuDaPassagem::desenhaPercurso(QPainter &pintor, const QRectF &quadrado) const
{
    const double pixel = 1 / devicePixelRatioF();
    QPolygonF percurso;
    for (const Passo &passo : percurso_)
        percurso.append(pontoNoCeu(passo.azimute, passo.elevacao, quadrado));
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(palette().color(QPalette::Text), 1.5));
    pintor.drawPolyline(QPolygonF(pontosPorColuna(percurso, pixel)));
    if (!copia_)
        return;
    QPolygonF copiavel;
    copiavel.append(posicao(copia_->de.instante, quadrado).value_or(percurso.front()));
    for (const Passo &passo : percurso_)
        if (passo.instante > copia_->de.instante && passo.instante < copia_->ate.instante)
            copiavel.append(pontoNoCeu(passo.azimute, passo.elevacao, quadrado));
    copiavel.append(posicao(copia_->ate.instante, quadrado).value_or(percurso.back()));
    pintor.setPen(QPen(palette().color(QPalette::Highlight), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPolyline(QPolygonF(pontosPorColuna(copiavel, pixel)));
}

// A dot at each end of the track.
void CeuDaPassagem::desenhaExtremos(QPainter &pintor, const QRectF &quadrado) const
{
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(palette().color(QPalette::Text));
    for (const Passo *passo : {&percurso_.front(), &percurso_.back()})
        pintor.drawEllipse(pontoNoCeu(passo->azimute, passo->elevacao, quadrado), RaioDoExtremo, RaioDoExtremo);
}
