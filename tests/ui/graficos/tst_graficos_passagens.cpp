// The two plots of a dated pass: the sky's mapping, its labels placed where
// none covers another, the current time shown only while the pass is on,
// the copy band, the palette, an empty pass, both plots saved as one
// picture, the points a pixel column shows of a long pass, and what a moving
// mark and line repaint.
#include "model/elementos/conjuntos_tle.h"
#include "model/passagens/agenda_passagens.h"
#include "model/passagens/copia.h"
#include "tests/model/orbitas.h"
#include "tests/ui/apoio.h"
#include "ui/graficos/ceu_da_passagem.h"
#include "ui/graficos/grafico_tempo_passagem.h"
#include "ui/graficos/imagem_com_legenda.h"
#include "ui/graficos/lugar_dos_rotulos.h"
#include "ui/graficos/partes_dos_graficos.h"
#include "ui/graficos/pontos_por_coluna.h"

#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPaintEvent>
#include <QValueAxis>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono_literals;

// The highest pass of a day of the station-like orbit over São Paulo, with
// the threshold 6 dB under its best C/N0: copiable in its middle only.
struct PassagemDeTeste {
    std::vector<PontoDoOrcamento> percurso;
    std::optional<IntervaloDeCopia> copia;
    long double ruido;
};

PassagemDeTeste passagemDeTeste()
{
    TDadosEnlace dados;
    valoresIniciais(dados);
    aplicaSatelite(dados, 5);
    dados.eirp = 36;
    const OrcamentoDaPassagem orcamento(dados, Receptor{}, EscalaS::VHF);
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const AgendaDePassagens agenda(leConjuntos(orbitas::conjunto(orbitas::Estacao400, "SAT-400")), orbitas::SaoPaulo,
                                   inicio, inicio + 24h, 0);
    const std::vector<PassagemDaAgenda> passagens = agenda.avalia(orcamento, 0);
    const auto maisAlta = std::max_element(passagens.begin(), passagens.end(), [&](const auto &a, const auto &b) {
        return agenda.geometria(a).passagem.tca.elevacao < agenda.geometria(b).passagem.tca.elevacao;
    });
    const long double limiar = maisAlta->copia.margemMaxima - 6;
    return {agenda.percurso(*maisAlta, orcamento),
            CriterioDeCopia(orcamento, limiar).veredito(agenda.geometria(*maisAlta)).intervalo,
            orcamento.ruido().ruido};
}

const PassagemDeTeste &passagem()
{
    static const PassagemDeTeste p = passagemDeTeste();
    return p;
}

double emMs(Instante instante)
{
    return static_cast<double>(instante.time_since_epoch().count());
}

template <typename Serie = QLineSeries>
Serie *serie(const GraficoTempoDaPassagem &grafico, const QString &nome)
{
    for (QAbstractSeries *s : grafico.chart()->series())
        if (s->name() == nome)
            return qobject_cast<Serie *>(s);
    qFatal("no series %s", qPrintable(nome));
}

QValueAxis *eixo(const GraficoTempoDaPassagem &grafico, const QString &titulo)
{
    for (QAbstractAxis *e : grafico.chart()->axes())
        if (e->titleText() == titulo)
            return qobject_cast<QValueAxis *>(e);
    qFatal("no axis %s", qPrintable(titulo));
}

// Where `valor` lies along `eixo`, 0 at its minimum and 1 at its maximum.
double fracao(const QValueAxis &eixo, double valor)
{
    return (valor - eixo.min()) / (eixo.max() - eixo.min());
}

// A palette whose sky (Base) differs from its window.
QPalette paleta(QColor janela, QColor ceu, QColor texto)
{
    QPalette p;
    p.setColor(QPalette::Window, janela);
    p.setColor(QPalette::Base, ceu);
    for (auto papel : {QPalette::WindowText, QPalette::Text})
        p.setColor(papel, texto);
    return p;
}

struct Graficos {
    GraficoTempoDaPassagem tempo;
    CeuDaPassagem ceu;

    Graficos()
    {
        tempo.resize(tempo.sizeHint());
        ceu.resize(ceu.sizeHint());
        tempo.mostra(passagem().percurso, passagem().copia, passagem().ruido);
        ceu.mostra(passagem().percurso, passagem().copia);
    }
};

// A pass on the sky by its AOS, its highest point and its LOS, a minute
// apart, as (azimuth, elevation) in degrees.
std::vector<PontoDoOrcamento> percursoPor(const QList<QPointF> &direcoes)
{
    std::vector<PontoDoOrcamento> percurso;
    Instante instante = leInstante("2024-04-09T12:00:00Z");
    for (const QPointF &direcao : direcoes) {
        PontoDoOrcamento ponto{};
        ponto.instante = instante;
        ponto.visada.azimute = direcao.x();
        ponto.visada.elevacao = direcao.y();
        percurso.push_back(ponto);
        instante += 1min;
    }
    return percurso;
}

// The square the satellite's mark covers, where it is drawn now.
QRectF quadradoDaMarca(const CeuDaPassagem &ceu)
{
    const double raio = CeuDaPassagem::RaioDaMarca;
    return {*ceu.marcaDoSatelite() - QPointF(raio, raio), QSizeF(2 * raio, 2 * raio)};
}

QString descreve(const RotuloDoCeu &rotulo)
{
    QString texto;
    QDebug(&texto) << rotulo.texto << rotulo.caixa;
    return texto;
}

// A day-long pass at 10 s steps, as a geostationary satellite's: hardly
// moving on the sky, its signal slowly swinging with one sharp fade and one
// sharp peak, its Doppler a slow sine.
std::vector<PontoDoOrcamento> passagemDeUmDia()
{
    std::vector<PontoDoOrcamento> percurso;
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    for (int i = 0; i < 8640; ++i) {
        PontoDoOrcamento ponto{};
        ponto.instante = inicio + std::chrono::seconds(10 * i);
        ponto.visada.azimute = 200 + 0.1 * std::sin(i / 1000.0);
        ponto.visada.elevacao = 40 + 0.05 * std::cos(i / 1000.0);
        ponto.sinal = static_cast<float>(-130 + 3 * std::sin(i / 700.0) + (i == 2345 ? -25 : 0) + (i == 6789 ? 12 : 0));
        ponto.relacaoSinalRuido = ponto.sinal + 140;
        ponto.doppler = 500 * std::sin(i / 1375.0);
        percurso.push_back(ponto);
    }
    return percurso;
}

// Whether `pontos` is a line of `largura` columns as pontosPorColuna makes
// it from `linha`: some of its points in their order, its first and last,
// and of each run of consecutive points in one column its lowest and
// highest; at most two points a run besides the ends.
QString naoEReducaoDe(const QList<QPointF> &pontos, const QList<QPointF> &linha, double largura)
{
    if (linha.isEmpty())
        return pontos.isEmpty() ? QString() : QStringLiteral("points from no line");
    if (pontos.isEmpty() || pontos.front() != linha.front() || pontos.back() != linha.back())
        return QStringLiteral("the ends are not kept");
    qsizetype proximo = 0; // in `pontos`, the next to meet along `linha`
    int corridas = 0;
    for (qsizetype inicio = 0; inicio < linha.size(); ++corridas) {
        const double coluna = std::floor(linha[inicio].x() / largura);
        qsizetype fim = inicio;
        double menor = linha[inicio].y(), maior = menor;
        for (; fim < linha.size() && std::floor(linha[fim].x() / largura) == coluna; ++fim) {
            menor = std::min(menor, linha[fim].y());
            maior = std::max(maior, linha[fim].y());
        }
        bool temMenor = false, temMaior = false;
        for (qsizetype i = inicio; i < fim; ++i) {
            if (proximo < pontos.size() && pontos[proximo] == linha[i]) {
                temMenor = temMenor || linha[i].y() == menor;
                temMaior = temMaior || linha[i].y() == maior;
                ++proximo;
            }
        }
        if (!temMenor || !temMaior)
            return QStringLiteral("a run from %1 lost its lowest or highest point").arg(inicio);
        inicio = fim;
    }
    if (proximo != pontos.size())
        return QStringLiteral("points out of the line or out of order");
    if (pontos.size() > 2 * corridas + 2)
        return QStringLiteral("%1 points for %2 runs").arg(pontos.size()).arg(corridas);
    return {};
}

// Every paint `alvo` receives, by the region it covers.
class Pinturas : public QObject {
public:
    explicit Pinturas(QWidget &alvo) { alvo.installEventFilter(this); }

    QList<QRegion> regioes;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            regioes << static_cast<QPaintEvent *>(evento)->region();
        return false;
    }
};

// What update() left pending painted.
void pinta()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

} // namespace

class TestaGraficosDasPassagens : public QObject {
    Q_OBJECT

private slots:
    void pontoNoCeu_data();
    void pontoNoCeu();
    void primeiraLivre_data();
    void primeiraLivre();
    void caixasEmVoltaLivresDoPonto();
    void rotulosDoCeuNaoSeCobrem_data();
    void rotulosDoCeuNaoSeCobrem();
    void agoraSoDuranteAPassagem_data();
    void agoraSoDuranteAPassagem();
    void faixaDeCopiaCobreOIntervalo();
    void escalaSRLeOSinalComoOModelo();
    void horasRedondasCobremAPassagem();
    void paletaEscuraGraficosEscuros();
    void percursoVazioNaoMostraNada();
    void imagemTemOsDoisGraficos();
    void pontosPorColunaGuardamOsPicos_data();
    void pontosPorColunaGuardamOsPicos();
    void curvasDeUmDiaComUmPontoPorColuna();
    void ceuDesenhadoSoPorTamanhoEPaleta();
    void marcaRepintaSoOndeEstavaEOndeVai();
    void linhaDoAgoraSoAndaDeUmPixel();
};

void TestaGraficosDasPassagens::pontoNoCeu_data()
{
    QTest::addColumn<double>("azimute");
    QTest::addColumn<double>("elevacao");
    QTest::addColumn<QRectF>("quadrado");
    QTest::addColumn<QPointF>("esperado");
    const QRectF q(0, 0, 180, 180);
    QTest::newRow("zenith") << 0.0 << 90.0 << q << QPointF(90, 90);
    QTest::newRow("zenith, any azimuth") << 123.0 << 90.0 << q << QPointF(90, 90);
    QTest::newRow("north on the horizon, up") << 0.0 << 0.0 << q << QPointF(90, 0);
    QTest::newRow("east on the horizon, right") << 90.0 << 0.0 << q << QPointF(180, 90);
    QTest::newRow("south on the horizon, down") << 180.0 << 0.0 << q << QPointF(90, 180);
    QTest::newRow("west on the horizon, left") << 270.0 << 0.0 << q << QPointF(0, 90);
    QTest::newRow("east at 30, on the 30 ring") << 90.0 << 30.0 << q << QPointF(150, 90);
    QTest::newRow("north at 60, on the 60 ring") << 0.0 << 60.0 << q << QPointF(90, 60);
    QTest::newRow("north-east at 45") << 45.0 << 45.0 << q << QPointF(90 + 45 / std::sqrt(2), 90 - 45 / std::sqrt(2));
    QTest::newRow("below the horizon, on it") << 90.0 << -5.0 << q << QPointF(180, 90);
    QTest::newRow("square moved") << 90.0 << 0.0 << QRectF(50, 20, 100, 100) << QPointF(150, 70);
}

void TestaGraficosDasPassagens::pontoNoCeu()
{
    QFETCH(double, azimute);
    QFETCH(double, elevacao);
    QFETCH(QRectF, quadrado);
    QFETCH(QPointF, esperado);
    const QPointF ponto = ::pontoNoCeu(azimute, elevacao, quadrado);
    QVERIFY2(std::abs(ponto.x() - esperado.x()) < 1e-9 && std::abs(ponto.y() - esperado.y()) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(ponto.x()).arg(ponto.y())));
}

void TestaGraficosDasPassagens::primeiraLivre_data()
{
    QTest::addColumn<QList<QRectF>>("candidatas");
    QTest::addColumn<QList<QRectF>>("ocupadas");
    QTest::addColumn<QRectF>("esperada");
    const QRectF a(10, 10, 20, 10), b(40, 10, 20, 10), c(70, 10, 20, 10);
    QTest::newRow("the first, free") << QList{a, b, c} << QList<QRectF>{} << a;
    QTest::newRow("the first covers a label") << QList{a, b, c} << QList{QRectF(25, 15, 10, 10)} << b;
    QTest::newRow("only touching the one taken") << QList{a, b} << QList{QRectF(30, 10, 10, 10)} << a;
    QTest::newRow("the first two taken") << QList{a, b, c} << QList{QRectF(0, 0, 65, 30)} << c;
    QTest::newRow("the first out of the area") << QList{QRectF(-5, 10, 20, 10), b} << QList<QRectF>{} << b;
    QTest::newRow("none free: the first") << QList{a, b} << QList{QRectF(0, 0, 100, 100)} << a;
}

// The first candidate within the area (0, 0, 100, 50) that covers no box
// taken.
void TestaGraficosDasPassagens::primeiraLivre()
{
    QFETCH(QList<QRectF>, candidatas);
    QFETCH(QList<QRectF>, ocupadas);
    QFETCH(QRectF, esperada);
    QCOMPARE(::primeiraLivre(candidatas, ocupadas, QRectF(0, 0, 100, 50)), esperada);
}

// Eight places about a point, the first straight along the direction, each
// clear of the square about the point and touching the one grown by the
// gap, no two alike.
void TestaGraficosDasPassagens::caixasEmVoltaLivresDoPonto()
{
    const QPointF ponto(100, 100);
    const double folga = 8;
    const QRectF livre(ponto - QPointF(folga, folga), QSizeF(2 * folga, 2 * folga));
    for (const double azimute : {0.0, 30.0, 90.0, 200.0, 315.0}) {
        const QPointF direcao(std::sin(azimute * M_PI / 180), -std::cos(azimute * M_PI / 180));
        const QList<QRectF> caixas = caixasEmVolta(ponto, direcao, QSizeF(22, 13), folga);
        QCOMPARE(caixas.size(), 8);
        const QPointF aoCentro = caixas.constFirst().center() - ponto;
        QVERIFY(std::abs(aoCentro.x() * direcao.y() - aoCentro.y() * direcao.x()) < 1e-9);
        QVERIFY(aoCentro.x() * direcao.x() + aoCentro.y() * direcao.y() > 0);
        for (qsizetype i = 0; i < caixas.size(); ++i) {
            const QRectF &caixa = caixas[i];
            QCOMPARE(caixa.size(), QSizeF(22, 13));
            QVERIFY2(!caixa.adjusted(1e-6, 1e-6, -1e-6, -1e-6).intersects(livre), qPrintable(QString::number(i)));
            QVERIFY2(caixa.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).intersects(livre), qPrintable(QString::number(i)));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY(caixas[j] != caixa);
        }
    }
}

void TestaGraficosDasPassagens::rotulosDoCeuNaoSeCobrem_data()
{
    QTest::addColumn<QList<QPointF>>("direcoes");
    QTest::addColumn<int>("lado");
    QTest::newRow("AOS at N, LOS at S, over the zenith") << QList<QPointF>{{0, 0}, {90, 89}, {180, 0}} << 320;
    QTest::newRow("AOS at L, LOS at O") << QList<QPointF>{{90, 0}, {180, 60}, {270, 0}} << 320;
    QTest::newRow("AOS at S, LOS at N") << QList<QPointF>{{180, 0}, {270, 40}, {0, 0}} << 320;
    QTest::newRow("AOS at O, LOS at L") << QList<QPointF>{{270, 0}, {0, 20}, {90, 0}} << 320;
    QTest::newRow("AOS and LOS close, low in the north") << QList<QPointF>{{350, 0}, {0, 4}, {10, 0}} << 320;
    QTest::newRow("AOS and LOS at one point") << QList<QPointF>{{200, 0}, {210, 10}, {200, 0}} << 320;
    QTest::newRow("AOS and LOS on the 30° ring's label") << QList<QPointF>{{8, 28}, {60, 45}, {12, 24}} << 320;
    QTest::newRow("at the smallest size, AOS at N, LOS at S")
        << QList<QPointF>{{0, 0}, {90, 89}, {180, 0}} << CeuDaPassagem().minimumSizeHint().width();
    QTest::newRow("at the smallest size, AOS and LOS close at S")
        << QList<QPointF>{{175, 0}, {180, 3}, {185, 0}} << CeuDaPassagem().minimumSizeHint().width();
}

// No label covers another or touches it, nor leaves the widget; AOS and LOS clear the mark
// on either end; the cardinal points clear the mark all along the pass (it
// hid the S).
void TestaGraficosDasPassagens::rotulosDoCeuNaoSeCobrem()
{
    QFETCH(QList<QPointF>, direcoes);
    QFETCH(int, lado);
    CeuDaPassagem ceu;
    ceu.resize(lado, lado);
    const std::vector<PontoDoOrcamento> percurso = percursoPor(direcoes);
    ceu.mostra(percurso, std::nullopt);
    const QList<RotuloDoCeu> rotulos = ceu.rotulos();
    QCOMPARE(rotulos.size(), 8);
    for (qsizetype i = 0; i < rotulos.size(); ++i) {
        QVERIFY2(QRectF(ceu.rect()).contains(rotulos[i].caixa), qPrintable(descreve(rotulos[i])));
        // Two labels side by side would read as one word ("LOSS").
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!rotulos[i].caixa.adjusted(-1, -1, 1, 1).intersects(rotulos[j].caixa.adjusted(-1, -1, 1, 1)),
                     qPrintable(descreve(rotulos[i]) + " covers " + descreve(rotulos[j])));
    }
    for (const Instante agora : {percurso.front().instante, percurso.back().instante}) {
        ceu.defineAgora(agora);
        for (const RotuloDoCeu &rotulo : rotulos)
            QVERIFY2(!quadradoDaMarca(ceu).intersects(rotulo.caixa), qPrintable(descreve(rotulo)));
    }
    const QStringList cardeais{"N", "L", "S", "O"};
    for (Instante agora = percurso.front().instante; agora <= percurso.back().instante; agora += 5s) {
        ceu.defineAgora(agora);
        for (const RotuloDoCeu &rotulo : rotulos) {
            if (cardeais.contains(rotulo.texto))
                QVERIFY2(!quadradoDaMarca(ceu).intersects(rotulo.caixa), qPrintable(descreve(rotulo)));
        }
    }
}

void TestaGraficosDasPassagens::agoraSoDuranteAPassagem_data()
{
    QTest::addColumn<Instante>("agora");
    QTest::addColumn<bool>("visivel");
    const auto &percurso = passagem().percurso;
    const Instante aos = percurso.front().instante, los = percurso.back().instante;
    QTest::newRow("before AOS") << aos - 1s << false;
    QTest::newRow("at AOS") << aos << true;
    QTest::newRow("between two steps") << percurso[3].instante + 4s << true;
    QTest::newRow("at LOS") << los << true;
    QTest::newRow("after LOS") << los + 1s << false;
}

// The current-time line where the clock says, and the satellite's mark on
// the drawn track, between the two steps about the instant.
void TestaGraficosDasPassagens::agoraSoDuranteAPassagem()
{
    QFETCH(Instante, agora);
    QFETCH(bool, visivel);
    Graficos g;
    g.tempo.defineAgora(agora);
    g.ceu.defineAgora(agora);
    const QLineSeries *linha = serie(g.tempo, QStringLiteral("Agora"));
    QCOMPARE(linha->count() > 0, visivel);
    QCOMPARE(g.ceu.marcaDoSatelite().has_value(), visivel);
    if (!visivel)
        return;
    QCOMPARE(linha->at(0).x(), emMs(agora));
    QCOMPARE(linha->at(1).x(), emMs(agora));
    const auto &percurso = passagem().percurso;
    const auto depois = std::lower_bound(percurso.begin(), percurso.end(), agora,
                                         [](const auto &p, Instante t) { return p.instante < t; });
    const auto antes = depois->instante == agora ? depois : std::prev(depois);
    const QRectF ceu = g.ceu.ceu();
    const QPointF a = ::pontoNoCeu(antes->visada.azimute, antes->visada.elevacao, ceu);
    const QPointF b = ::pontoNoCeu(depois->visada.azimute, depois->visada.elevacao, ceu);
    const QPointF marca = *g.ceu.marcaDoSatelite();
    // On the segment from a to b: the two pieces add up to its length.
    const auto comprimento = [](QPointF v) { return std::hypot(v.x(), v.y()); };
    QVERIFY(std::abs(comprimento(marca - a) + comprimento(b - marca) - comprimento(b - a)) < 1e-6);
}

// From the first to the last copiable instant, over the whole power axis;
// a pass that is not copiable has none.
void TestaGraficosDasPassagens::faixaDeCopiaCobreOIntervalo()
{
    const IntervaloDeCopia copia = *passagem().copia;
    QVERIFY(copia.de.instante > passagem().percurso.front().instante);
    QVERIFY(copia.ate.instante < passagem().percurso.back().instante);
    Graficos g;
    const QAreaSeries *faixa = serie<QAreaSeries>(g.tempo, QStringLiteral("Copiável"));
    const QValueAxis *potencia = eixo(g.tempo, QStringLiteral("Potência (dBm)"));
    const QList<QPointF> cima = {{emMs(copia.de.instante), potencia->max()},
                                 {emMs(copia.ate.instante), potencia->max()}};
    const QList<QPointF> baixo = {{emMs(copia.de.instante), potencia->min()},
                                  {emMs(copia.ate.instante), potencia->min()}};
    QCOMPARE(faixa->upperSeries()->points(), cima);
    QCOMPARE(faixa->lowerSeries()->points(), baixo);
    g.tempo.mostra(passagem().percurso, std::nullopt, passagem().ruido);
    QVERIFY(faixa->upperSeries()->points().isEmpty());
    QVERIFY(faixa->lowerSeries()->points().isEmpty());
}

// Each step's S/N, read on its own scale, stands where its signal stands on
// the power scale; so does the noise floor's 0 dB.
void TestaGraficosDasPassagens::escalaSRLeOSinalComoOModelo()
{
    Graficos g;
    const QValueAxis *potencia = eixo(g.tempo, QStringLiteral("Potência (dBm)"));
    const QValueAxis *relacao = eixo(g.tempo, QStringLiteral("S/N (dB)"));
    for (const PontoDoOrcamento &p : passagem().percurso)
        QVERIFY(std::abs(fracao(*potencia, p.sinal) - fracao(*relacao, static_cast<double>(p.relacaoSinalRuido)))
                < 1e-6);
    QVERIFY(std::abs(fracao(*potencia, static_cast<double>(passagem().ruido)) - fracao(*relacao, 0)) < 1e-6);
}

// The time axis starts and ends on round minutes of the local clock around
// AOS and LOS, its marks a whole number of minutes apart.
void TestaGraficosDasPassagens::horasRedondasCobremAPassagem()
{
    Graficos g;
    const auto *horas = qobject_cast<QDateTimeAxis *>(g.tempo.chart()->axes(Qt::Horizontal).front());
    const QDateTime de = horas->min().toLocalTime(), ate = horas->max().toLocalTime();
    QVERIFY(de <= QDateTime::fromMSecsSinceEpoch(passagem().percurso.front().instante.time_since_epoch().count()));
    QVERIFY(ate >= QDateTime::fromMSecsSinceEpoch(passagem().percurso.back().instante.time_since_epoch().count()));
    QCOMPARE(de.time().second(), 0);
    QCOMPARE(de.time().msec(), 0);
    const qint64 passo = de.msecsTo(ate) / (horas->tickCount() - 1);
    QCOMPARE(passo % 60000, 0);
    QCOMPARE(de.msecsTo(ate), passo * (horas->tickCount() - 1));
}

// Each plot repaints in the palette's colours: the time plot takes the
// chart's dark theme and draws the noise floor in the text colour, the sky
// fills its disc with the base colour.
void TestaGraficosDasPassagens::paletaEscuraGraficosEscuros()
{
    Graficos g;
    const QPointF entreOsAneis = ::pontoNoCeu(225, 45, g.ceu.ceu());
    for (const auto &[cores, tema] :
         {std::pair{paleta(QColor(239, 239, 239), Qt::white, Qt::black), QChart::ChartThemeLight},
          std::pair{paleta(QColor(30, 30, 30), QColor(45, 45, 45), Qt::white), QChart::ChartThemeDark}}) {
        g.tempo.setPalette(cores);
        g.ceu.setPalette(cores);
        QCOMPARE(g.tempo.chart()->theme(), tema);
        QCOMPARE(serie(g.tempo, QStringLiteral("Ruído do receptor"))->pen().color(), cores.color(QPalette::WindowText));
        QCOMPARE(g.ceu.grab().toImage().pixelColor(entreOsAneis.toPoint()), cores.color(QPalette::Base));
    }
}

// A pass shown, then none: no line, no band, no mark, no axes, no text for
// screen readers, the current time within the pass gone.
void TestaGraficosDasPassagens::percursoVazioNaoMostraNada()
{
    Graficos g;
    g.tempo.mostra({}, passagem().copia, passagem().ruido);
    g.ceu.mostra({}, passagem().copia);
    const Instante meio = passagem().percurso[passagem().percurso.size() / 2].instante;
    g.tempo.defineAgora(meio);
    g.ceu.defineAgora(meio);
    for (QAbstractSeries *s : g.tempo.chart()->series()) {
        const auto *area = qobject_cast<QAreaSeries *>(s);
        const auto *linha = area ? area->upperSeries() : qobject_cast<QLineSeries *>(s);
        QVERIFY2(linha->count() == 0, qPrintable(s->name()));
    }
    for (QAbstractAxis *e : g.tempo.chart()->axes())
        QVERIFY(!e->isVisible());
    QVERIFY(!g.ceu.marcaDoSatelite());
    QVERIFY(g.tempo.accessibleDescription().isEmpty());
    QVERIFY(g.ceu.accessibleDescription().isEmpty());
    QVERIFY(!g.tempo.grab().isNull());
    QVERIFY(!g.ceu.grab().isNull());
}

// Both plots side by side at their own sizes, the caption below.
void TestaGraficosDasPassagens::imagemTemOsDoisGraficos()
{
    Graficos g;
    const QImage imagem = imagemComLegenda({&g.tempo, &g.ceu}, QStringLiteral("FO-29 — 435,850 MHz"));
    QCOMPARE(imagem.width(), g.tempo.width() + g.ceu.width());
    QVERIFY(imagem.height() > std::max(g.tempo.height(), g.ceu.height()));
    QCOMPARE(imagem.copy(g.tempo.width(), 0, g.ceu.width(), g.ceu.height()),
             g.ceu.grab().toImage().convertToFormat(imagem.format()));
}

void TestaGraficosDasPassagens::pontosPorColunaGuardamOsPicos_data()
{
    QTest::addColumn<QList<QPointF>>("linha");
    QTest::addColumn<double>("largura");
    QTest::addColumn<int>("mostrados"); // how many points come back; -1: whatever the rules allow
    QList<QPointF> dia, poucos, parada, volta;
    for (int i = 0; i < 8640; ++i)
        dia << QPointF(10.0 * i, std::sin(i / 300.0) + (i == 4321 ? 9 : 0) + (i == 77 ? -9 : 0));
    for (int i = 0; i < 50; ++i)
        poucos << QPointF(i, i % 7);
    for (int i = 0; i < 8640; ++i)
        parada << QPointF(100.5 + 0.3 * std::sin(i / 500.0), 50 + 0.4 * std::sin(i / 800.0));
    for (int i = 0; i <= 200; ++i) // out and back along a column's row, down one side and up the other
        volta << QPointF(50 + 40 * std::sin(i * M_PI / 100), 50 + 40 * std::cos(i * M_PI / 100));
    QTest::newRow("a day at 10 s, a fade and a peak, 400 columns") << dia << 86400.0 / 400 << -1;
    QTest::newRow("a point a column, kept whole") << poucos << 1.0 << 50;
    QTest::newRow("all within one column: its ends and extremes") << parada << 1.0 << 4;
    QTest::newRow("a closed track going back over its columns") << volta << 1.0 << -1;
    QTest::newRow("no width: whole") << dia << 0.0 << 8640;
    QTest::newRow("no points") << QList<QPointF>{} << 1.0 << 0;
}

// The peaks stay, and the points are bounded by the runs of columns: a
// day-long curve comes back with at most two points a column.
void TestaGraficosDasPassagens::pontosPorColunaGuardamOsPicos()
{
    QFETCH(QList<QPointF>, linha);
    QFETCH(double, largura);
    QFETCH(int, mostrados);
    const QList<QPointF> pontos = pontosPorColuna(linha, largura);
    if (mostrados >= 0)
        QCOMPARE(pontos.size(), mostrados);
    if (largura > 0) {
        const QString falha = naoEReducaoDe(pontos, linha, largura);
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
    } else {
        QCOMPARE(pontos, linha);
    }
    if (QTest::currentDataTag() == QLatin1String("a day at 10 s, a fade and a peak, 400 columns")) {
        QVERIFY(pontos.size() <= 2 * 400 + 2);
        QVERIFY(pontos.contains(linha[4321]));
        QVERIFY(pontos.contains(linha[77]));
    }
}

// A day-long pass holds no more points in either curve than two a pixel
// column of the plot, its fade and peak among them.
void TestaGraficosDasPassagens::curvasDeUmDiaComUmPontoPorColuna()
{
    const std::vector<PontoDoOrcamento> percurso = passagemDeUmDia();
    GraficoTempoDaPassagem tempo;
    tempo.resize(tempo.sizeHint());
    tempo.mostra(percurso, std::nullopt, -140);
    QVERIFY(!tempo.grab().isNull());
    const double colunas = tempo.width() * tempo.devicePixelRatioF();
    const QLineSeries *sinal = serie(tempo, QStringLiteral("Sinal recebido"));
    const QLineSeries *doppler = serie(tempo, QStringLiteral("Doppler"));
    for (const QLineSeries *curva : {sinal, doppler})
        QVERIFY2(curva->count() > 100 && curva->count() <= 2 * colunas + 2,
                 qPrintable(QString::number(curva->count())));
    for (const std::size_t pico : {std::size_t{2345}, std::size_t{6789}})
        QVERIFY(sinal->points().contains(QPointF(emMs(percurso[pico].instante), percurso[pico].sinal)));
    QCOMPARE(sinal->points().front().x(), emMs(percurso.front().instante));
    QCOMPARE(sinal->points().back().x(), emMs(percurso.back().instante));
}

// The sky with no pass is drawn for a size and a palette: neither the mark
// moving nor another track draws it again.
void TestaGraficosDasPassagens::ceuDesenhadoSoPorTamanhoEPaleta()
{
    const std::vector<PontoDoOrcamento> &percurso = passagem().percurso;
    CeuDaPassagem ceu;
    ceu.resize(ceu.sizeHint());
    ceu.mostra(percurso, passagem().copia);
    QVERIFY(!ceu.grab().isNull());
    const qint64 desenhado = ceu.chaveDoCeu();
    for (std::size_t i = 0; i < percurso.size(); i += 7) {
        ceu.defineAgora(percurso[i].instante);
        QVERIFY(!ceu.grab().isNull());
    }
    ceu.mostra(percursoPor({{90, 0}, {180, 60}, {270, 0}}), std::nullopt);
    QVERIFY(!ceu.grab().isNull());
    QCOMPARE(ceu.chaveDoCeu(), desenhado);
    ceu.resize(ceu.width() + 20, ceu.height() + 20);
    QVERIFY(!ceu.grab().isNull());
    const qint64 maior = ceu.chaveDoCeu();
    QVERIFY(maior != desenhado);
    ceu.setPalette(paleta(QColor(30, 30, 30), QColor(45, 45, 45), Qt::white));
    QVERIFY(!ceu.grab().isNull());
    QVERIFY(ceu.chaveDoCeu() != maior);
}

// The mark moving repaints only the boxes it leaves and enters; one that
// stays on its pixels, or a pass over, repaints nothing.
void TestaGraficosDasPassagens::marcaRepintaSoOndeEstavaEOndeVai()
{
    const std::vector<PontoDoOrcamento> &percurso = passagem().percurso;
    CeuDaPassagem ceu;
    ceu.resize(ceu.sizeHint());
    ceu.mostra(percurso, passagem().copia);
    const Instante meio = percurso[percurso.size() / 2].instante;
    ceu.defineAgora(meio);
    ceu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ceu));
    pinta();
    const Pinturas pinturas(ceu);
    const QPointF antes = *ceu.marcaDoSatelite();
    ceu.defineAgora(meio + 20s);
    const QPointF depois = *ceu.marcaDoSatelite();
    QVERIFY(std::hypot(depois.x() - antes.x(), depois.y() - antes.y()) > 3);
    pinta();
    QCOMPARE(pinturas.regioes.size(), 1);
    const double lado = CeuDaPassagem::RaioDaMarca + 3; // the mark, its outline and edge, and the pixel it moves to
    const QRegion caixas = QRegion(QRectF(antes - QPointF(lado, lado), antes + QPointF(lado, lado)).toAlignedRect())
        + QRegion(QRectF(depois - QPointF(lado, lado), depois + QPointF(lado, lado)).toAlignedRect());
    QCOMPARE(pinturas.regioes.front().subtracted(caixas), QRegion());
    for (const Instante agora : {meio + 20s + 1ms, percurso.back().instante + 1s, percurso.back().instante + 2s}) {
        const qsizetype pintadas = pinturas.regioes.size();
        ceu.defineAgora(agora);
        pinta();
        QCOMPARE(pinturas.regioes.size(), pintadas + (agora == percurso.back().instante + 1s ? 1 : 0));
    }
}

// The current-time line of a day-long pass stays where it is drawn until it
// is a pixel column away.
void TestaGraficosDasPassagens::linhaDoAgoraSoAndaDeUmPixel()
{
    const std::vector<PontoDoOrcamento> percurso = passagemDeUmDia();
    GraficoTempoDaPassagem tempo;
    tempo.resize(tempo.sizeHint());
    tempo.mostra(percurso, std::nullopt, -140);
    QVERIFY(!tempo.grab().isNull());
    const QLineSeries *linha = serie(tempo, QStringLiteral("Agora"));
    const Instante agora = percurso[1000].instante;
    tempo.defineAgora(agora);
    QCOMPARE(linha->at(0).x(), emMs(agora));
    // A day over a few hundred pixels: a minute is less than one.
    for (const Instante depois : {agora + 1s, agora + 59s})
        tempo.defineAgora(depois);
    QCOMPARE(linha->at(0).x(), emMs(agora));
    tempo.defineAgora(agora + 1h);
    QCOMPARE(linha->at(0).x(), emMs(agora + 1h));
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaGraficosDasPassagens>(argc, argv);
}

#include "tst_graficos_passagens.moc"
