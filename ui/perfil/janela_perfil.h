#pragma once

#include "model/elementos/tle.h"
#include "model/perfil/calculo_perfil.h"
#include "ui/perfil/tabela_perfil.h"
#include "ui/receptor/ajustes_receptor.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct ContextoDoEnlace;
class GraficoDoPerfil;
class ReceptorCompartilhado;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace Ui {
class JanelaDoPerfil;
}

// " Sinal ao longo da passagem": the signal, noise and S/N of the main
// window's link from the horizon to the zenith, at the apogee and at the
// perigee height, as a plot and a table, for a receiver set here. Follows
// every calculation of the main window while it is shown, and every change
// of the receiver, which it shares with the other windows that set one.
class JanelaDoPerfil : public QWidget {
    Q_OBJECT

public:
    // `receptor` outlives the window. `presetDaLista` gives the main window
    // list's current index, -1 when no entry is selected, as the link budget
    // takes it; `nomeDaLista` the list's text, which names the satellite in a
    // saved image.
    JanelaDoPerfil(ContextoDoEnlace &contexto, ReceptorCompartilhado &receptor, std::function<int()> presetDaLista,
                   std::function<QString()> nomeDaLista);
    ~JanelaDoPerfil() override;

    // The main window calculated: a shown window follows once the events
    // waiting now are done, so that a burst of calculations costs one update.
    void agendaAtualizacao();

    // The element set the main window's heights came from: named in the
    // status line, from the next update on, for as long as the heights are
    // still its heights.
    void mostraElementos(const ElementosOrbitais &elementos);

    // What "Copiar tabela" puts on the clipboard: both heights' tables,
    // apogee first.
    QString textoDaTabela() const;

    // Writes the plot, captioned with what it shows, to `arquivo` as PNG.
    // Nothing on success; otherwise the message that says why it failed.
    std::optional<QString> salvaImagem(const QString &arquivo) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void montaControles();
    void nomeiaParaLeitoresDeTela();
    void conecta();
    QLineEdit &campo(CampoDoReceptor qual) const;

    void atualizaDaPrincipal();
    void defineAjustes(const AjustesDoReceptor &novos);
    void receptorMudou();
    std::optional<std::string> atualiza();
    void mostraGrafico(const std::vector<LinhaDoPerfil> &curva, const EstacaoReceptora &receptor);
    void mostraResumos();
    TabelaDaAltura tabelaDaAltura(AlturaDoPerfil altura) const;
    void mostraTabelaDaAba();
    void mostraSituacao(const std::optional<std::string> &falha);

    void campoEditado(CampoDoReceptor qual);
    void modoEscolhido();
    void escalaEscolhida();
    void mostraLargura();
    void mostraValor(CampoDoReceptor qual);
    void copiaTabela();
    void salvaImagemEscolhida();

    ContextoDoEnlace &contexto_;
    ReceptorCompartilhado &receptor_;
    std::function<int()> presetDaLista_;
    std::function<QString()> nomeDaLista_;
    PerfilCalculado perfil_; // the curve's rows, then the table's
    std::array<QString, 2> titulos_;
    std::unique_ptr<Ui::JanelaDoPerfil> ui;
    std::optional<ElementosOrbitais> elementos_;

    QComboBox *modo_ = nullptr;
    QComboBox *escala_ = nullptr;
    std::array<QLineEdit *, NumeroDeCamposDoReceptor> campos_{};
    QLabel *situacaoTle_ = nullptr;
    QLabel *falha_ = nullptr;
    GraficoDoPerfil *grafico_ = nullptr;
    QTabWidget *abas_ = nullptr;
    std::array<QLabel *, 2> resumos_{};
    std::array<QTableWidget *, 2> tabelasNaTela_{};
    bool atualizacaoAgendada_ = false;
};
