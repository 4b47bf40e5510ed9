#pragma once

#include "model/passagens/agenda_passagens.h"
#include "model/passagens/radio_do_satelite.h"
#include "ui/acompanhamento/acompanhamento_das_passagens.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ContextoDoEnlace;
class AtualizacaoDosElementos;
class CalculoDaAgenda;
class DialogoAcompanhamento;
class DialogoBandas;
class DialogoFontes;
class DialogoRadio;
class DialogoTle;
class ElementosDasPassagens;
class EstacaoDasPassagens;
class ExportacaoDasPassagens;
class FontesDeElementos;
class InicioDaLista;
class ListaDePassagens;
class ModoDasPassagens;
class PassagemEscolhida;
class ProcuraDeSatelites;
class RadiosDasPassagens;
class QProgressBar;
class QSortFilterProxyModel;
class QTimer;
class ReceptorCompartilhado;
class ReceptorDasPassagens;
struct ResultadoDaFonte;

namespace Ui {
class JanelaDasPassagens;
}

// " Próximas passagens": the passes of the next hours over the station, for
// the satellites of the element sets included (opened, pasted, or fetched
// from the sources, at the first showing too when they are a day old, and
// ticked in their list, which a search narrows), from now or from a start
// chosen, each with the stretch the station copies in the chosen mode with
// the main window's link and the shared receiver; the selected pass as a time plot, a sky plot and a step
// table. Where the satellites are is worked out again only when the sets,
// the station, the start or the span change, off the window's thread, its
// progress in the status line and the list filling as the passes come, and
// each satellite's radio only when they or the radio's inputs (the user's
// choices, the transmitters) change; a change of the link or the receiver
// only judges the passes again. "Acompanhar" follows the selected pass with
// the radio and the rotator.
class JanelaDasPassagens : public QWidget {
    Q_OBJECT

public:
    JanelaDasPassagens(ContextoDoEnlace &contexto, ReceptorCompartilhado &receptor);
    ~JanelaDasPassagens() override;

    // The main window calculated: a shown window judges the passes again
    // once the events waiting now are done.
    void agendaAtualizacao();

    // Reads the sets of `arquivo` in place of the file's ones; a file that
    // cannot be used is told in the window and the sets stay.
    void abreArquivo(const QString &arquivo);

    // `conjunto`, a set the element-set dialog took, in place of the pasted
    // one.
    void colaConjunto(const ConjuntoLido &conjunto);

    // The clipboard, iCalendar and image of what the window shows.
    const ExportacaoDasPassagens &exportacao() const { return *exportacao_; }

    // The following of a pass with the radio and the rotator.
    AcompanhamentoDasPassagens &acompanhamento() { return *acompanhamento_; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void montaPartes();
    void montaAtualizacao();
    void montaCalculo();
    void montaLista();
    void dispoe();
    void montaRelogio();
    void nomeiaParaLeitoresDeTela();
    void conecta();
    void criaAtalhos();

    void recalculaGeometria();
    void mostraProgressoDoCalculo(std::size_t feitos, std::size_t total);
    void esqueceGeometria();
    void geometriaCresceu();
    void geometriaCalculada();
    bool temGeometria() const;
    bool inicioEnvelheceu() const;
    std::optional<double> elevacaoDaGeometria() const;
    void reavalia();
    void julga();
    void montaRadios();
    void mostraLista();
    void mostraSelecionada();
    const std::vector<AmostraDaVisada> &visadasDe(const PassagemDaAgenda &passagem);
    void mostraContagem();
    void tiqueDoRelogio();
    void mostraFalha(const std::optional<std::string> &falha);

    void limiarMudou();
    void radiosMudaram();
    void receptorMudou();
    int linhaSelecionada() const;

    void abreArquivoEscolhido();
    void abreDialogoTle();
    void abreDialogoFontes();
    void abreDialogoRadio();
    void radioEscolhido();
    void abreDialogoBandas();
    void bandasEscolhidas();
    void abreDialogoAcompanhamento();
    void acompanhaOuPara();
    std::optional<AcompanhamentoDasPassagens::Pedido> pedidoDeAcompanhamento() const;
    const ConjuntoLido *conjuntoSelecionado() const;
    int sateliteAAcompanhar() const;
    void mostraMedicao();
    void fontesEscolhidas();
    void elementosAtualizados(const QList<ResultadoDaFonte> &resultados);

    ContextoDoEnlace &contexto_;
    ReceptorCompartilhado &receptor_;
    std::unique_ptr<Ui::JanelaDasPassagens> ui;
    ListaDePassagens *lista_ = nullptr;
    QSortFilterProxyModel *ordenada_ = nullptr;
    QTimer *relogio_ = nullptr;
    CalculoDaAgenda *calculo_ = nullptr; // its threads work from copies: it may go last
    QProgressBar *calculando_ = nullptr;
    DialogoTle *dialogoTle_ = nullptr;
    DialogoFontes *dialogoFontes_ = nullptr;
    DialogoRadio *dialogoRadio_ = nullptr;
    long sateliteDoDialogo_ = 0; // the catalogue number the radio dialog was opened for
    DialogoBandas *dialogoBandas_ = nullptr;
    DialogoAcompanhamento *dialogoAcompanhamento_ = nullptr;
    bool jaMostrada_ = false;

    // The parts that hear the window's fields. They go with the window's
    // members, before QWidget takes the widgets down: a field that ends its
    // edit as the window goes tells no one.
    std::unique_ptr<EstacaoDasPassagens> estacao_;
    std::unique_ptr<FontesDeElementos> fontes_;
    std::unique_ptr<ElementosDasPassagens> elementos_;
    std::unique_ptr<ProcuraDeSatelites> procura_;
    std::unique_ptr<AtualizacaoDosElementos> atualizacao_;
    std::unique_ptr<ModoDasPassagens> modo_;
    std::unique_ptr<InicioDaLista> inicio_;
    std::unique_ptr<RadiosDasPassagens> radios_;
    std::unique_ptr<ReceptorDasPassagens> receptorNaJanela_;
    std::unique_ptr<PassagemEscolhida> escolhida_;
    std::unique_ptr<ExportacaoDasPassagens> exportacao_;
    std::unique_ptr<AcompanhamentoDasPassagens> acompanhamento_;

    const AgendaDePassagens *agenda_ = nullptr; // calculo_'s, whole or as found so far
    // Of each satellite of the agenda, shared with the list; none until the
    // next judging when the agenda or the radios' inputs have changed.
    std::shared_ptr<const std::vector<RadioDoSatelite>> radiosDaAgenda_;
    std::vector<JulgamentoDoSatelite> julgamentos_; // of each satellite of the agenda; none when judging failed
    std::vector<PassagemDaAgenda> avaliadas_;
    // The look angles of the selected pass's track, kept while the agenda
    // has it: judging again works out only the budget over them.
    struct VisadasDaEscolhida {
        std::size_t satelite;
        std::size_t passagem;
        std::vector<AmostraDaVisada> visadas;
    };
    std::optional<VisadasDaEscolhida> visadasDaEscolhida_;
    bool atualizacaoAgendada_ = false;
};
