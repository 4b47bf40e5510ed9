#include "model/passagens/agenda_passagens.h"

#include "model/elementos/conjuntos_tle.h"
#include "model/elementos/tle.h"
#include "tests/model/apoio.h"
#include "tests/model/orbitas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The passes of many sets over one station, as the passes window and the
// command take them: each set on its own, in one list by AOS, and the track
// of a pass from its samples or propagated again.

namespace {

using namespace orbitas;
using std::chrono::milliseconds;

// The 400 km orbit with its line 2's checksum wrong: the reader refuses it.
const Satelite SomaErrada = {Estacao400.linha1,
                             "2 99002  51.6400 200.0000 0005000  90.0000 270.0000 15.50000000 10006"};
// The 400 km orbit lower and with a thousand times its drag, under its own
// catalogue number: the reader takes it, and it falls below the surface
// within the day.
const Satelite Decai = {"1 99005U 24001B   24100.50000000  .00010000  00000-0  50000-1 0  9999",
                        "2 99005  51.6400 200.0000 0005000  90.0000 270.0000 16.00000000 10004"};
// The 400 km orbit again under another catalogue number, as a file holds
// one satellite once.
const Satelite Estacao400DeNovo = {"1 99004U 24001B   24100.50000000  .00010000  00000-0  18000-3 0  9994",
                                   "2 99004  51.6400 200.0000 0005000  90.0000 270.0000 15.50000000 10007"};

enum class Desfecho { Passagens, Recusado, Decaiu };

struct SateliteEsperado {
    const char *nome;
    Satelite elementos;
    Desfecho desfecho;
};

struct CasoDaAgenda {
    const char *nome;
    const char *inicio;
    std::vector<SateliteEsperado> satelites; // in file order
    bool empates;                            // two sets share their passes' AOS
};

std::string arquivo(const std::vector<SateliteEsperado> &satelites)
{
    std::string texto;
    for (const SateliteEsperado &s : satelites)
        texto += conjunto(s.elementos, s.nome);
    return texto;
}

class Agenda : public testing::TestWithParam<CasoDaAgenda> {
protected:
    Instante inicio() const { return leInstante(GetParam().inicio); }
    Instante fim() const { return inicio() + std::chrono::hours(24); }
};

// Each set has the passes it has alone, or its own message and none; the
// sets after a refused or decaying one go on.
TEST_P(Agenda, CadaConjuntoComAsSuasPassagensOuASuaMensagem)
{
    const CasoDaAgenda &c = GetParam();
    const std::vector<ConjuntoLido> lidos = leConjuntos(arquivo(c.satelites));
    const AgendaDePassagens agenda(lidos, SaoPaulo, inicio(), fim(), 0);
    ASSERT_EQ(agenda.satelites().size(), c.satelites.size());
    for (std::size_t i = 0; i < c.satelites.size(); ++i) {
        const SateliteEsperado &esperado = c.satelites[i];
        const SateliteDaAgenda &satelite = agenda.satelites()[i];
        EXPECT_EQ(satelite.nome, esperado.nome);
        switch (esperado.desfecho) {
        case Desfecho::Recusado:
            ASSERT_TRUE(lidos[i].erro);
            EXPECT_EQ(satelite.erro, lidos[i].erro) << esperado.nome;
            break;
        case Desfecho::Decaiu:
            EXPECT_EQ(satelite.erro, mensagemDoErro(ErroSgp4::Decaiu)) << esperado.nome;
            break;
        case Desfecho::Passagens: {
            EXPECT_FALSE(satelite.erro) << esperado.nome;
            const Sgp4 sozinho(leElementosSgp4(esperado.elementos.linha1, esperado.elementos.linha2));
            const GeometriaDoSatelite g = geometriaDoSatelite(sozinho, Observador(SaoPaulo), inicio(), fim(), 0);
            ASSERT_EQ(satelite.passagens.size(), g.passagens.size()) << esperado.nome;
            EXPECT_FALSE(g.passagens.empty()) << esperado.nome;
            for (std::size_t n = 0; n < g.passagens.size(); ++n) {
                EXPECT_EQ(satelite.passagens[n].passagem.aos.instante, g.passagens[n].passagem.aos.instante);
                EXPECT_EQ(satelite.passagens[n].passagem.los.instante, g.passagens[n].passagem.los.instante);
            }
            break;
        }
        }
        if (esperado.desfecho != Desfecho::Passagens) {
            EXPECT_TRUE(satelite.passagens.empty()) << esperado.nome;
        }
    }
}

// Every pass once, by AOS, and on a tie in set order.
TEST_P(Agenda, TodasAsPassagensPorAosEEmOrdemDeConjuntoNoEmpate)
{
    const AgendaDePassagens agenda(leConjuntos(arquivo(GetParam().satelites)), SaoPaulo, inicio(), fim(), 0);
    const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(30), Receptor{}, EscalaS::VHF);
    const std::vector<PassagemDaAgenda> lista = agenda.avalia(orcamento, 39);
    std::size_t total = 0;
    for (const SateliteDaAgenda &s : agenda.satelites())
        total += s.passagens.size();
    ASSERT_EQ(lista.size(), total);
    int empates = 0;
    for (std::size_t i = 1; i < lista.size(); ++i) {
        const Instante antes = agenda.geometria(lista[i - 1]).passagem.aos.instante;
        const Instante depois = agenda.geometria(lista[i]).passagem.aos.instante;
        EXPECT_LE(antes, depois) << i;
        if (antes == depois) {
            EXPECT_LT(lista[i - 1].satelite, lista[i].satelite) << i;
            ++empates;
        }
        if (lista[i - 1].satelite == lista[i].satelite) {
            EXPECT_LT(lista[i - 1].passagem, lista[i].passagem) << i;
        }
    }
    EXPECT_EQ(empates > 0, GetParam().empates);
}

const CasoDaAgenda CasosDaAgenda[] = {
    {"varios_conjuntos",
     "2024-04-09T12:00:00Z",
     {{"SAT-400", Estacao400, Desfecho::Passagens}, {"SSO-800", Sincrono800, Desfecho::Passagens}},
     false},
    {"conjunto_recusado_no_meio",
     "2024-04-09T12:00:00Z",
     {{"SAT-400", Estacao400, Desfecho::Passagens},
      {"RECUSADO", SomaErrada, Desfecho::Recusado},
      {"SSO-800", Sincrono800, Desfecho::Passagens}},
     false},
    {"conjunto_que_decai_primeiro",
     "2024-04-09T12:00:00Z",
     {{"DECAI", Decai, Desfecho::Decaiu}, {"SAT-400", Estacao400, Desfecho::Passagens}},
     false},
    {"mesma_orbita_duas_vezes",
     "2024-04-09T12:00:00Z",
     {{"SSO-800", Sincrono800, Desfecho::Passagens},
      {"SAT-400", Estacao400, Desfecho::Passagens},
      {"SAT-400 DE NOVO", Estacao400DeNovo, Desfecho::Passagens}},
     true},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Agenda, testing::ValuesIn(CasosDaAgenda),
                         [](const testing::TestParamInfo<CasoDaAgenda> &caso) { return caso.param.nome; });

// Every kind of set and outcome, near and deep space, for the threads.
const std::vector<SateliteEsperado> DeTodoTipo = {
    {"SAT-400", Estacao400, Desfecho::Passagens},
    {"MOLNIYA", Molniya, Desfecho::Passagens},
    {"RECUSADO", SomaErrada, Desfecho::Recusado},
    {"GEO", Geoestacionario, Desfecho::Passagens},
    {"DECAI", Decai, Desfecho::Decaiu},
    {"SSO-800", Sincrono800, Desfecho::Passagens},
    {"SAT-400 DE NOVO", Estacao400DeNovo, Desfecho::Passagens},
};

void esperaAMesmaGeometria(const GeometriaDaPassagem &a, const GeometriaDaPassagem &b, const std::string &caso)
{
    EXPECT_EQ(a.passagem.aos.instante, b.passagem.aos.instante) << caso;
    EXPECT_EQ(a.passagem.tca.instante, b.passagem.tca.instante) << caso;
    EXPECT_EQ(a.passagem.tca.elevacao, b.passagem.tca.elevacao) << caso;
    EXPECT_EQ(a.passagem.los.instante, b.passagem.los.instante) << caso;
    ASSERT_EQ(a.amostras.size(), b.amostras.size()) << caso;
    for (std::size_t i = 0; i < a.amostras.size(); ++i) {
        EXPECT_EQ(a.amostras[i].instante, b.amostras[i].instante) << caso;
        EXPECT_EQ(a.amostras[i].visada.azimute, b.amostras[i].visada.azimute) << caso;
        EXPECT_EQ(a.amostras[i].visada.elevacao, b.amostras[i].visada.elevacao) << caso;
        EXPECT_EQ(a.amostras[i].visada.distancia, b.amostras[i].visada.distancia) << caso;
        EXPECT_EQ(a.amostras[i].visada.taxaDistancia, b.amostras[i].visada.taxaDistancia) << caso;
    }
}

// The same satellite, to the last bit.
void esperaOMesmo(const SateliteDaAgenda &a, const SateliteDaAgenda &b, const std::string &caso)
{
    EXPECT_EQ(a.nome, b.nome) << caso;
    EXPECT_EQ(a.catalogo, b.catalogo) << caso;
    EXPECT_EQ(a.erro, b.erro) << caso;
    EXPECT_EQ(a.diasDaEpoca, b.diasDaEpoca) << caso;
    ASSERT_EQ(a.passagens.size(), b.passagens.size()) << caso;
    ASSERT_EQ(a.iluminacao.size(), b.iluminacao.size()) << caso;
    for (std::size_t n = 0; n < a.passagens.size(); ++n) {
        esperaAMesmaGeometria(a.passagens[n], b.passagens[n], caso + ", passagem " + std::to_string(n));
        EXPECT_EQ(a.iluminacao[n].trechos.size(), b.iluminacao[n].trechos.size()) << caso;
        EXPECT_EQ(a.iluminacao[n].tca, b.iluminacao[n].tca) << caso;
    }
}

// On one thread or many, the satellites handed over are those worked out one
// set at a time, each at its index, on the calling thread.
TEST(SatelitesDaAgenda, OsDeUmConjuntoPorVezComUmaOuMuitasLinhas)
{
    const std::vector<ConjuntoLido> lidos = leConjuntos(arquivo(DeTodoTipo));
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const Instante fim = inicio + std::chrono::hours(48);
    std::vector<SateliteDaAgenda> umPorVez;
    for (const ConjuntoLido &lido : lidos)
        umPorVez.push_back(sateliteDaAgenda(lido, Observador(SaoPaulo), inicio, fim, 0));
    const std::thread::id chamou = std::this_thread::get_id();
    for (const unsigned linhas : {1u, 3u, 8u}) {
        std::vector<SateliteDaAgenda> entregues;
        const bool todos = satelitesDaAgenda(lidos, SaoPaulo, inicio, fim, 0, Paralelismo{linhas, nullptr},
                                             [&](std::size_t i, SateliteDaAgenda &&satelite) {
                                                 EXPECT_EQ(i, entregues.size());
                                                 EXPECT_EQ(std::this_thread::get_id(), chamou);
                                                 entregues.push_back(std::move(satelite));
                                                 return true;
                                             });
        EXPECT_TRUE(todos);
        ASSERT_EQ(entregues.size(), lidos.size());
        for (std::size_t i = 0; i < lidos.size(); ++i)
            esperaOMesmo(entregues[i], umPorVez[i], std::to_string(linhas) + " linhas, " + DeTodoTipo[i].nome);
    }
}

// A window's flag stops the work: the call says so, and nothing after the
// set handed over when it was raised comes.
TEST(SatelitesDaAgenda, CanceladaNenhumSateliteDepois)
{
    const std::vector<ConjuntoLido> lidos = leConjuntos(arquivo(DeTodoTipo));
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    for (const unsigned linhas : {1u, 4u}) {
        std::atomic<bool> cancelado{false};
        std::vector<std::size_t> entregues;
        EXPECT_FALSE(satelitesDaAgenda(lidos, SaoPaulo, inicio, inicio + std::chrono::hours(24), 0,
                                       Paralelismo{linhas, &cancelado}, [&](std::size_t i, SateliteDaAgenda &&) {
                                           entregues.push_back(i);
                                           cancelado = i == 2;
                                           return true;
                                       }));
        EXPECT_EQ(entregues, (std::vector<std::size_t>{0, 1, 2})) << linhas;
    }
}

// The agenda of satellites handed over, at once or a few at a time
// (acrescenta), is judged as the one made from the sets.
TEST(SatelitesDaAgenda, AgendaDosSatelitesJulgadaComoADosConjuntos)
{
    const std::vector<ConjuntoLido> lidos = leConjuntos(arquivo(DeTodoTipo));
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const Instante fim = inicio + std::chrono::hours(24);
    std::vector<SateliteDaAgenda> satelites;
    satelitesDaAgenda(lidos, SaoPaulo, inicio, fim, 0, Paralelismo{4, nullptr},
                      [&](std::size_t, SateliteDaAgenda &&satelite) {
                          satelites.push_back(std::move(satelite));
                          return true;
                      });
    ASSERT_GE(satelites.size(), 3u);
    const AgendaDePassagens dosConjuntos(lidos, SaoPaulo, inicio, fim, 0);
    const AgendaDePassagens deUmaVez(SaoPaulo, inicio, fim, 0, satelites);
    AgendaDePassagens aosPoucos(SaoPaulo, inicio, fim, 0, {satelites[0]});
    aosPoucos.acrescenta({});
    aosPoucos.acrescenta({satelites[1]});
    aosPoucos.acrescenta({satelites.begin() + 2, satelites.end()});
    const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(30), Receptor{}, EscalaS::VHF);
    const std::vector<PassagemDaAgenda> b = dosConjuntos.avalia(orcamento, 39);
    ASSERT_FALSE(b.empty());
    for (const AgendaDePassagens *dosSatelites : {&deUmaVez, static_cast<const AgendaDePassagens *>(&aosPoucos)}) {
        const std::vector<PassagemDaAgenda> a = dosSatelites->avalia(orcamento, 39);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].satelite, b[i].satelite) << i;
            EXPECT_EQ(a[i].passagem, b[i].passagem) << i;
            EXPECT_EQ(a[i].copia.margemMaxima, b[i].copia.margemMaxima) << i;
            EXPECT_EQ(a[i].copia.intervalo.has_value(), b[i].copia.intervalo.has_value()) << i;
        }
        EXPECT_EQ(dosSatelites->inicio(), inicio);
        EXPECT_EQ(dosSatelites->fim(), fim);
        EXPECT_EQ(dosSatelites->satelites().size(), lidos.size());
    }
}

void esperaOMesmoVeredito(const VereditoDeCopia &a, const VereditoDeCopia &b, const std::string &caso)
{
    EXPECT_EQ(a.margemMaxima, b.margemMaxima) << caso;
    EXPECT_EQ(a.naSombra, b.naSombra) << caso;
    EXPECT_EQ(a.semCriterio, b.semCriterio) << caso;
    ASSERT_EQ(a.intervalo.has_value(), b.intervalo.has_value()) << caso;
    if (!a.intervalo)
        return;
    EXPECT_EQ(a.intervalo->de.instante, b.intervalo->de.instante) << caso;
    EXPECT_EQ(a.intervalo->de.elevacao, b.intervalo->de.elevacao) << caso;
    EXPECT_EQ(a.intervalo->ate.instante, b.intervalo->ate.instante) << caso;
    EXPECT_EQ(a.intervalo->ate.elevacao, b.intervalo->ate.elevacao) << caso;
}

// Sampled at the ends only and then along the passes whose verdict needs
// it, every verdict is the one of the passes sampled along, to the bit:
// passes that copy wholly, not at all, from a crossing within, under way
// at the start, and only in sunlight; a set that decays keeps its error.
TEST(SatelitesDaAgenda, AmostradosNosExtremosJulgadosComoAoLongo)
{
    const std::vector<ConjuntoLido> lidos = leConjuntos(arquivo(DeTodoTipo));
    const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(30), Receptor{}, EscalaS::VHF);
    bool copiaDeDentro = false;
    bool soNosExtremos = false;
    // 16:00 falls within a pass of the 400 km orbit.
    for (const char *quando : {"2024-04-09T12:00:00Z", "2024-04-09T16:00:00Z"}) {
        const Instante inicio = leInstante(quando);
        const Instante fim = inicio + std::chrono::hours(24);
        std::vector<SateliteDaAgenda> nosExtremos;
        for (const ConjuntoLido &lido : lidos)
            nosExtremos.push_back(
                sateliteDaAgenda(lido, Observador(SaoPaulo), inicio, fim, 0, Amostragem::NosExtremos));
        const AgendaDePassagens aoLongo(lidos, SaoPaulo, inicio, fim, 0);
        for (const long double limiar : {-1000.0L, 30.0L, 39.0L, 45.0L, 1000.0L}) {
            for (const bool soComSol : {false, true}) {
                const std::vector<JulgamentoDoSatelite> julgamentos(lidos.size(),
                                                                    JulgamentoDoSatelite{orcamento, limiar, soComSol});
                AgendaDePassagens agenda(SaoPaulo, inicio, fim, 0, nosExtremos);
                agenda.amostraOQueOJulgamentoPede(julgamentos);
                const std::vector<PassagemDaAgenda> a = agenda.avalia(julgamentos);
                const std::vector<PassagemDaAgenda> b = aoLongo.avalia(julgamentos);
                const std::string caso = std::string(quando) + ", limiar " + std::to_string(static_cast<double>(limiar))
                    + (soComSol ? ", só com sol" : "");
                ASSERT_EQ(a.size(), b.size()) << caso;
                for (std::size_t i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(a[i].satelite, b[i].satelite) << caso;
                    EXPECT_EQ(a[i].passagem, b[i].passagem) << caso;
                    esperaOMesmoVeredito(a[i].copia, b[i].copia, caso + ", passagem " + std::to_string(i));
                    const Passagem &passagem = aoLongo.geometria(b[i]).passagem;
                    copiaDeDentro = copiaDeDentro
                        || (b[i].copia.intervalo && passagem.aos.instante < b[i].copia.intervalo->de.instante);
                    soNosExtremos = soNosExtremos || !agenda.geometria(a[i]).aoLongo;
                }
                for (std::size_t s = 0; s < lidos.size(); ++s)
                    EXPECT_EQ(agenda.satelites()[s].erro, aoLongo.satelites()[s].erro) << caso;
            }
        }
    }
    EXPECT_TRUE(copiaDeDentro);
    EXPECT_TRUE(soNosExtremos);
}

// Between the ends of a pass sampled there only, nothing is known.
TEST(SatelitesDaAgenda, NosExtremosSemODoMeio)
{
    const Instante inicio = leInstante("2024-04-09T12:00:00Z");
    const SateliteDaAgenda s =
        sateliteDaAgenda(leConjuntos(conjunto(Estacao400, "SAT-400")).at(0), Observador(SaoPaulo), inicio,
                         inicio + std::chrono::hours(24), 0, Amostragem::NosExtremos);
    const GeometriaDaPassagem &g = s.passagens.at(0);
    EXPECT_EQ(g.amostras.size(), 3u);
    EXPECT_THROW(g.distancia(g.passagem.tca.instante), std::logic_error);
    EXPECT_THROW(g.elevacao(g.passagem.tca.instante), std::logic_error);
}

// A day of the 400 km orbit over São Paulo, and the same satellite to
// propagate at any instant.
struct DiaDoSatelite400 {
    AgendaDePassagens agenda{leConjuntos(conjunto(Estacao400, "SAT-400")), SaoPaulo, leInstante("2024-04-09T12:00:00Z"),
                             leInstante("2024-04-10T12:00:00Z"), 0};
    Sgp4 satelite{leElementosSgp4(Estacao400.linha1, Estacao400.linha2)};
    Observador observador{SaoPaulo};
    OrcamentoDaPassagem orcamento{apoio::enlaceComEirp(30), Receptor{}, EscalaS::VHF};
};

// Each step of the track of `p` at `passo` is the budget of the satellite
// propagated to that instant, to the last bit.
void confereCadaPasso(const AgendaDePassagens &agenda, const EnlaceAoLongo &enlace, const PassagemDaAgenda &p,
                      const OrcamentoDaPassagem &orcamento, milliseconds passo)
{
    const std::vector<Instante> instantes = instantesDoPercurso(agenda.geometria(p).passagem, passo);
    const std::vector<PontoDoOrcamento> percurso = agenda.percurso(p, orcamento, passo);
    ASSERT_EQ(percurso.size(), instantes.size());
    for (std::size_t i = 0; i < percurso.size(); ++i) {
        const PontoDoOrcamento propagado = enlace.ponto(instantes[i]);
        const std::string quando = escreveInstante(instantes[i]) + ", passo " + std::to_string(passo.count());
        EXPECT_EQ(percurso[i].instante, instantes[i]) << quando;
        EXPECT_EQ(percurso[i].visada.azimute, propagado.visada.azimute) << quando;
        EXPECT_EQ(percurso[i].visada.elevacao, propagado.visada.elevacao) << quando;
        EXPECT_EQ(percurso[i].visada.distancia, propagado.visada.distancia) << quando;
        EXPECT_EQ(percurso[i].visada.taxaDistancia, propagado.visada.taxaDistancia) << quando;
        EXPECT_EQ(percurso[i].cn0, propagado.cn0) << quando;
        EXPECT_EQ(percurso[i].frequencia, propagado.frequencia) << quando;
    }
}

// At the samples' step the track is read from the samples, at another it is
// propagated again: either way, each step is the budget of the satellite
// propagated to that instant, to the last bit, so the command's track is the
// same by either route.
TEST(AgendaPercurso, CadaPassoEAPropagacaoNaqueleInstante)
{
    const DiaDoSatelite400 dia;
    const EnlaceAoLongo enlace(dia.satelite, dia.observador, dia.orcamento);
    const std::vector<PassagemDaAgenda> passagens = dia.agenda.avalia(dia.orcamento, 39);
    ASSERT_FALSE(passagens.empty());
    for (const milliseconds passo : {PassoDaGeometria, milliseconds(7000), milliseconds(45000)})
        for (const PassagemDaAgenda &p : passagens)
            confereCadaPasso(dia.agenda, enlace, p, dia.orcamento, passo);
}

// A deep-space satellite keeps fewer samples than its track has steps: its
// track at the samples' step of a near-Earth one is propagated for the pass
// asked for, to the same last bit.
TEST(AgendaPercurso, EspacoProfundoPropagadoSoParaAPassagem)
{
    const AgendaDePassagens agenda(leConjuntos(conjunto(Molniya, "MOLNIYA")), Helsinque,
                                   leInstante("2024-04-09T12:00:00Z"), leInstante("2024-04-10T12:00:00Z"), 0);
    const Sgp4 satelite(leElementosSgp4(Molniya.linha1, Molniya.linha2));
    const Observador observador(Helsinque);
    const OrcamentoDaPassagem orcamento(apoio::enlaceComEirp(30), Receptor{}, EscalaS::VHF);
    const EnlaceAoLongo enlace(satelite, observador, orcamento);
    const std::vector<PassagemDaAgenda> passagens = agenda.avalia(orcamento, 39);
    ASSERT_FALSE(passagens.empty());
    for (const PassagemDaAgenda &p : passagens) {
        const GeometriaDaPassagem &g = agenda.geometria(p);
        EXPECT_LT(g.amostras.size() * 10, instantesDoPercurso(g.passagem, PassoDaGeometria).size());
        confereCadaPasso(agenda, enlace, p, orcamento, PassoDaGeometria);
    }
}

TEST(AgendaPercurso, PassoNaoPositivoRecusado)
{
    const DiaDoSatelite400 dia;
    const PassagemDaAgenda p = dia.agenda.avalia(dia.orcamento, 39).at(0);
    EXPECT_THROW(dia.agenda.percurso(p, dia.orcamento, milliseconds(0)), std::invalid_argument);
    EXPECT_THROW(dia.agenda.percurso(p, dia.orcamento, milliseconds(-10000)), std::invalid_argument);
}

TDadosEnlace enlaceAriss()
{
    TDadosEnlace dados;
    valoresIniciais(dados);
    aplicaSatelite(dados, 5);
    return dados;
}

// Each satellite by its own budget and threshold: none is no verdict, and
// a satellite that transmits only in sunlight is copiable only where lit.
struct ComSol {
    AgendaDePassagens agenda;
    OrcamentoDaPassagem orcamento;

    ComSol(const Estacao &estacao, const char *inicio)
        : agenda(leConjuntos(conjunto(Iss, "ISS")), estacao, leInstante(inicio),
                 leInstante(inicio) + std::chrono::minutes(20), 0),
          orcamento(enlaceAriss(), Receptor{}, EscalaS::VHF)
    {
    }

    // The passes' verdicts at `limiar`, transmitting only in sunlight or not.
    std::vector<PassagemDaAgenda> julga(std::optional<long double> limiar, bool soComSol) const
    {
        return agenda.avalia({JulgamentoDoSatelite{orcamento, limiar, soComSol}});
    }
};

TEST(AgendaDePassagens, CadaSateliteJulgadoPeloSeuRadioESoNaLuzQuandoSoTransmiteAssim)
{
    // Out of the shadow at 07:08:04.6, before TCA.
    const ComSol saindo(SaoPaulo, "2008-09-21T07:00:00Z");
    const PassagemDaAgenda inteira = saindo.julga(-1000, false).at(0);
    const PassagemDaAgenda naLuz = saindo.julga(-1000, true).at(0);
    ASSERT_TRUE(inteira.copia.intervalo && naLuz.copia.intervalo);
    const GeometriaDaPassagem &g = saindo.agenda.geometria(naLuz);
    EXPECT_EQ(inteira.copia.intervalo->de.instante, g.passagem.aos.instante);
    EXPECT_NEAR(
        std::chrono::duration<double>(naLuz.copia.intervalo->de.instante - leInstante("2008-09-21T07:08:04.619Z"))
            .count(),
        0, 0.2);
    EXPECT_EQ(naLuz.copia.intervalo->ate.instante, g.passagem.los.instante);
    EXPECT_EQ(naLuz.copia.margemMaxima, inteira.copia.margemMaxima); // TCA is lit
    EXPECT_FALSE(saindo.agenda.iluminacao(naLuz).aos);
    EXPECT_TRUE(saindo.agenda.iluminacao(naLuz).tca);

    // Into the shadow before TCA: a threshold met only near TCA is met in
    // the dark.
    const ComSol entrando(Helsinque, "2008-09-20T18:15:00Z");
    const long double perto = entrando.julga(-1000, false).at(0).copia.margemMaxima - 1000 - 0.01L;
    EXPECT_TRUE(entrando.julga(perto, false).at(0).copia.intervalo);
    const PassagemDaAgenda escura = entrando.julga(perto, true).at(0);
    EXPECT_FALSE(escura.copia.intervalo);
    EXPECT_TRUE(escura.copia.naSombra);

    const PassagemDaAgenda semCriterio = entrando.julga(std::nullopt, true).at(0);
    EXPECT_TRUE(semCriterio.copia.semCriterio);
    EXPECT_FALSE(semCriterio.copia.intervalo);
    EXPECT_THROW(entrando.agenda.avalia(std::vector<JulgamentoDoSatelite>{}), std::invalid_argument);
}

// A pass under way at the start, listed whole from its AOS before it, is
// copied only from the start on, in sunlight too.
TEST(AgendaDePassagens, PassagemEmCursoCopiadaSoDoInicio)
{
    const ComSol saindo(SaoPaulo, "2008-09-21T07:10:00Z");
    for (const bool soComSol : {false, true}) {
        const PassagemDaAgenda p = saindo.julga(-1000, soComSol).at(0);
        const GeometriaDaPassagem &g = saindo.agenda.geometria(p);
        EXPECT_LT(g.passagem.aos.instante, saindo.agenda.inicio());
        ASSERT_TRUE(p.copia.intervalo) << soComSol;
        EXPECT_EQ(p.copia.intervalo->de.instante, saindo.agenda.inicio()) << soComSol;
        EXPECT_EQ(p.copia.intervalo->ate.instante, g.passagem.los.instante) << soComSol;
    }
}

} // namespace
