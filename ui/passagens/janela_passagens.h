#pragma once

#include "model/passagens/agenda_passagens.h"
#include "model/passagens/orcamento_passagem.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

struct ContextoDoEnlace;
class DialogoTle;
class ElementosDasPassagens;
class EstacaoDasPassagens;
class ListaDePassagens;
class QSortFilterProxyModel;
class QTimer;
class ReceptorCompartilhado;

namespace Ui {
class JanelaDasPassagens;
}

// " Próximas passagens": the passes of the next hours over the station, for
// the satellites of the element sets included, each with the stretch the
// station copies in the chosen mode with the main window's link and the
// shared receiver; the selected pass as a time plot, a sky plot and a step
// table. Where the satellites are is worked out again only when the sets,
// the station, the start or the span change; a change of the link or the
// receiver only judges the passes again.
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

    // What "Copiar tabela" puts on the clipboard: the step table when it has
    // the focus, else the pass list as sorted; tab-separated with a header.
    QString textoParaCopiar() const;

    // Writes the copiable passes listed to `arquivo` as iCalendar. Nothing on
    // success; otherwise the message that says why it failed.
    std::optional<QString> exportaCalendario(const QString &arquivo) const;

    // Writes both plots of the selected pass, captioned, to `arquivo` as
    // PNG. Nothing on success; otherwise the message.
    std::optional<QString> salvaImagem(const QString &arquivo) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void montaControles();
    void montaModos();
    void nomeiaParaLeitoresDeTela();
    void conecta();
    void criaAtalhos();

    void recalculaGeometria();
    void reavalia();
    void julga();
    void mostraLista();
    void mostraSelecionada();
    void mostraPassos();
    void mostraContagem();
    void tiqueDoRelogio();
    void mostraFalha(const std::optional<std::string> &falha);
    void mostraReceptor();

    void mostraModo();
    void modoEscolhido();
    void cn0Editada();
    void elevacaoEditada();
    void horasEscolhidas();
    void receptorMudou();
    long double limiar() const;
    int linhaSelecionada() const;

    void abreArquivoEscolhido();
    void abreDialogoTle();
    void copiaTabela();
    void salvaImagemEscolhida();
    void exportaCalendarioEscolhido();

    ContextoDoEnlace &contexto_;
    ReceptorCompartilhado &receptor_;
    std::unique_ptr<Ui::JanelaDasPassagens> ui;
    EstacaoDasPassagens *estacao_ = nullptr;
    ElementosDasPassagens *elementos_ = nullptr;
    ListaDePassagens *lista_ = nullptr;
    QSortFilterProxyModel *ordenada_ = nullptr;
    QTimer *relogio_ = nullptr;
    DialogoTle *dialogoTle_ = nullptr;

    std::unique_ptr<AgendaDePassagens> agenda_;
    std::optional<OrcamentoDaPassagem> orcamento_;
    std::vector<PassagemDaAgenda> avaliadas_;
    std::vector<PontoDoOrcamento> percurso_; // of the selected pass
    long double cn0Digitada_ = 39;
    bool atualizacaoAgendada_ = false;
};
