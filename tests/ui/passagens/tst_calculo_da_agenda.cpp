#include "ui/passagens/calculo_da_agenda.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/orbita/tempo.h"
#include "tests/ui/apoio.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>

// The passes worked out off the window's thread: the same agenda as on it,
// grown set by set or at once, the progress up to the last set, a new
// request in place of the one under way, and an end while sets are under
// way.

namespace {

using std::chrono::hours;

// Near GG66rm, the window suites' locator.
const Estacao SaoPaulo{-23.52, -46.54, 760};
const Instante Inicio = leInstante("2024-04-09T12:00:00Z");

std::vector<ConjuntoLido> amadores()
{
    QFile arquivo(QStringLiteral(AMADORES));
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", AMADORES);
    return leConjuntos(arquivo.readAll().toStdString());
}

CalculoDaAgenda::Pedido pedido(Instante inicio, hours horas)
{
    return {amadores(), SaoPaulo, inicio, inicio + horas, 0};
}

// Each satellite's name and error, and each of its passes' AOS, TCA and
// LOS to the millisecond.
QStringList resumo(const AgendaDePassagens &agenda)
{
    const auto ms = [](const PontoDaPassagem &ponto) {
        return QString::number(
            std::chrono::duration_cast<std::chrono::milliseconds>(ponto.instante.time_since_epoch()).count());
    };
    QStringList linhas;
    for (const SateliteDaAgenda &satelite : agenda.satelites()) {
        linhas << QString::fromStdString(satelite.nome + " " + satelite.erro.value_or(""));
        for (const GeometriaDaPassagem &g : satelite.passagens)
            linhas << ms(g.passagem.aos) + " " + ms(g.passagem.tca) + " " + ms(g.passagem.los);
    }
    return linhas;
}

QStringList resumoNaLinhaPrincipal(const CalculoDaAgenda::Pedido &p)
{
    return resumo(AgendaDePassagens(p.conjuntos, p.estacao, p.inicio, p.fim, p.elevacaoMinima));
}

} // namespace

class TestaCalculoDaAgenda : public QObject {
    Q_OBJECT

private slots:
    void mesmaAgendaQueNaLinhaPrincipal_data();
    void mesmaAgendaQueNaLinhaPrincipal();
    void pedidoNovoTomaOLugarDoEmCurso();
    void desfeitoComConjuntosEmCurso();
};

void TestaCalculoDaAgenda::mesmaAgendaQueNaLinhaPrincipal_data()
{
    QTest::addColumn<unsigned>("linhas");
    QTest::addColumn<int>("intervalo"); // ms between growths
    QTest::addColumn<bool>("cresce");   // before the end
    QTest::newRow("one thread, grown at each notice") << 1u << 0 << true;
    QTest::newRow("four threads, grown at each notice") << 4u << 0 << true;
    QTest::newRow("four threads, whole at the end") << 4u << 3'600'000 << false;
}

// The same satellites and passes as worked out on the calling thread, the
// agenda growing by the next sets' in set order, the progress rising to
// every set and the end told once.
void TestaCalculoDaAgenda::mesmaAgendaQueNaLinhaPrincipal()
{
    QFETCH(unsigned, linhas);
    QFETCH(int, intervalo);
    QFETCH(bool, cresce);
    CalculoDaAgenda calculo(linhas, std::chrono::milliseconds(intervalo));
    QSignalSpy progresso(&calculo, &CalculoDaAgenda::progrediu);
    QSignalSpy fim(&calculo, &CalculoDaAgenda::terminou);
    const CalculoDaAgenda::Pedido p = pedido(Inicio, hours(24));
    const QStringList esperado = resumoNaLinhaPrincipal(p);
    QList<QStringList> crescimentos;
    connect(&calculo, &CalculoDaAgenda::cresceu, this, [&] { crescimentos << resumo(*calculo.agenda()); });
    calculo.calcula(p);
    QVERIFY(calculo.emCurso());
    QVERIFY(!calculo.agenda());
    esperaOCalculo(calculo);
    QCOMPARE(fim.count(), 1);
    QVERIFY(!calculo.falha());
    const AgendaDePassagens *agenda = calculo.agenda();
    QVERIFY(agenda);
    QCOMPARE(resumo(*agenda), esperado);
    QCOMPARE(agenda->inicio(), p.inicio);
    QCOMPARE(agenda->fim(), p.fim);
    QCOMPARE(!crescimentos.isEmpty(), cresce);
    for (const QStringList &parte : crescimentos)
        QCOMPARE(parte, esperado.mid(0, parte.size()));

    QVERIFY(!progresso.isEmpty());
    std::size_t antes = 0;
    for (const QList<QVariant> &aviso : progresso) {
        const auto feitos = aviso.at(0).value<std::size_t>();
        QVERIFY(feitos >= antes);
        QCOMPARE(aviso.at(1).value<std::size_t>(), p.conjuntos.size());
        antes = feitos;
    }
    QCOMPARE(antes, p.conjuntos.size());
    calculo.cancela();
    QVERIFY(!calculo.agenda());
}

// A request made while one is under way, or after one cancelled, is the
// only one to end: the agenda is of its interval, told once.
void TestaCalculoDaAgenda::pedidoNovoTomaOLugarDoEmCurso()
{
    CalculoDaAgenda calculo;
    QSignalSpy fim(&calculo, &CalculoDaAgenda::terminou);
    calculo.calcula(pedido(Inicio, hours(72)));
    calculo.cancela();
    QVERIFY(!calculo.emCurso());
    calculo.calcula(pedido(Inicio + hours(1), hours(72)));
    const CalculoDaAgenda::Pedido ultimo = pedido(Inicio + hours(9), hours(12));
    calculo.calcula(ultimo);
    QCOMPARE(calculo.emCurso()->inicio, ultimo.inicio);
    esperaOCalculo(calculo);
    QCOMPARE(fim.count(), 1);
    const AgendaDePassagens *agenda = calculo.agenda();
    QVERIFY(agenda);
    QCOMPARE(agenda->inicio(), ultimo.inicio);
    QCOMPARE(resumo(*agenda), resumoNaLinhaPrincipal(ultimo));
}

// Gone with sets under way and notices waiting: its threads end first, and
// nothing reaches it afterwards (the sanitizers' build checks).
void TestaCalculoDaAgenda::desfeitoComConjuntosEmCurso()
{
    bool terminou = false;
    {
        CalculoDaAgenda calculo;
        connect(&calculo, &CalculoDaAgenda::terminou, this, [&terminou] { terminou = true; });
        calculo.calcula(pedido(Inicio, hours(72)));
        calculo.calcula(pedido(Inicio, hours(72)));
    }
    QCoreApplication::processEvents();
    QVERIFY(!terminou);
}

int main(int argc, char *argv[])
{
    return executaSuite<TestaCalculoDaAgenda>(argc, argv);
}

#include "tst_calculo_da_agenda.moc"
