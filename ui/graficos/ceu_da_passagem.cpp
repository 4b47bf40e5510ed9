#include "ui/graficos/ceu_da_passagem.h"

#include "model/passagens/textos_das_passagens.h"
#include "ui/graficos/partes_dos_graficos.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QSize TamanhoPreferido(320, 320);          // px
const QSize MenorTamanho(180, 180);              // px
constexpr double AnelDeElevacao[] = {0, 30, 60}; // degrees
constexpr double RaioDaMarca = 6;                // px, the satellite now
constexpr double RaioDoExtremo = 3.5;            // px, AOS and LOS
constexpr double Grau = 3.14159265358979323846 / 180;

struct PontoCardeal {
    const char *nome;
    double azimute;
};
constexpr PontoCardeal PontosCardeais[] = {{"N", 0}, {"L", 90}, {"S", 180}, {"O", 270}};

// The rectangle of `texto` written with its centre at `centro`.
QRectF caixaDoTexto(const QFontMetricsF &metrica, const QString &texto, QPointF centro)
{
    QRectF caixa = metrica.boundingRect(texto);
    caixa.moveCenter(centro);
    return caixa;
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
    update();
}

void CeuDaPassagem::defineAgora(Instante agora)
{
    const auto antes = marcaDoSatelite();
    agora_ = agora;
    if (marcaDoSatelite() != antes)
        update();
}

std::optional<QPointF> CeuDaPassagem::marcaDoSatelite() const
{
    if (!agora_)
        return std::nullopt;
    return posicao(*agora_, ceu());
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

// Room around the horizon for the AOS and LOS labels.
QRectF CeuDaPassagem::ceu() const
{
    const QFontMetricsF metrica(font());
    const double margem = std::max(metrica.horizontalAdvance(QStringLiteral("AOS")), metrica.height()) + 8;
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

void CeuDaPassagem::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF quadrado = ceu();
    desenhaFundo(pintor, quadrado);
    if (percurso_.empty())
        return;
    desenhaPercurso(pintor, quadrado);
    desenhaExtremo(pintor, quadrado, percurso_.front(), QStringLiteral("AOS"));
    desenhaExtremo(pintor, quadrado, percurso_.back(), QStringLiteral("LOS"));
    if (const auto marca = marcaDoSatelite()) {
        pintor.setPen(QPen(palette().color(QPalette::Base), 2));
        pintor.setBrush(palette().color(QPalette::Highlight));
        pintor.drawEllipse(*marca, RaioDaMarca, RaioDaMarca);
    }
}

// The sky's disc, its rings and cross, the rings' elevations along the
// north line and the cardinal points just inside the horizon.
void CeuDaPassagem::desenhaFundo(QPainter &pintor, const QRectF &quadrado) const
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

    const QFontMetricsF metrica(font());
    pintor.setPen(palette().color(QPalette::Text));
    for (double elevacao : AnelDeElevacao) {
        if (elevacao > 0)
            pintor.drawText(pontoNoCeu(0, elevacao, quadrado) + QPointF(3, metrica.ascent() + 1),
                            QStringLiteral("%1°").arg(elevacao));
    }
    const double recuo = metrica.height() * 0.8; // px inside the horizon
    for (const PontoCardeal &ponto : PontosCardeais) {
        const QString nome = QString::fromLatin1(ponto.nome);
        const QPointF naBorda = pontoNoCeu(ponto.azimute, 0, quadrado);
        const QPointF centroDoNome = naBorda + (centro - naBorda) * (recuo / (quadrado.width() / 2));
        pintor.drawText(caixaDoTexto(metrica, nome, centroDoNome), Qt::AlignCenter, nome);
    }
}

// The whole track thin in the text colour, and over it the copiable stretch,
// from the first to the last copiable instant, thick in the highlight colour.
void CeuDaPassagem::desenhaPercurso(QPainter &pintor, const QRectF &quadrado) const
{
    QPolygonF percurso;
    for (const Passo &passo : percurso_)
        percurso.append(pontoNoCeu(passo.azimute, passo.elevacao, quadrado));
    pintor.setBrush(Qt::NoBrush);
    pintor.setPen(QPen(palette().color(QPalette::Text), 1.5));
    pintor.drawPolyline(percurso);
    if (!copia_)
        return;
    QPolygonF copiavel;
    copiavel.append(posicao(copia_->de.instante, quadrado).value_or(percurso.front()));
    for (const Passo &passo : percurso_)
        if (passo.instante > copia_->de.instante && passo.instante < copia_->ate.instante)
            copiavel.append(pontoNoCeu(passo.azimute, passo.elevacao, quadrado));
    copiavel.append(posicao(copia_->ate.instante, quadrado).value_or(percurso.back()));
    pintor.setPen(QPen(palette().color(QPalette::Highlight), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawPolyline(copiavel);
}

// A dot at the end of the track, and its name just outside it, away from
// the centre.
void CeuDaPassagem::desenhaExtremo(QPainter &pintor, const QRectF &quadrado, const Passo &passo,
                                   const QString &nome) const
{
    const QPointF ponto = pontoNoCeu(passo.azimute, passo.elevacao, quadrado);
    const QColor cor = palette().color(QPalette::Text);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(cor);
    pintor.drawEllipse(ponto, RaioDoExtremo, RaioDoExtremo);
    const QFontMetricsF metrica(font());
    const QRectF caixa = metrica.boundingRect(nome);
    const QPointF fora(std::sin(passo.azimute * Grau), -std::cos(passo.azimute * Grau));
    const double distancia = 4 + std::abs(fora.x()) * caixa.width() / 2 + std::abs(fora.y()) * caixa.height() / 2;
    pintor.setPen(cor);
    pintor.drawText(caixaDoTexto(metrica, nome, ponto + fora * distancia), Qt::AlignCenter, nome);
}
