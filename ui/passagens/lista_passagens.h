#pragma once

#include "model/passagens/agenda_passagens.h"
#include "model/passagens/radio_do_satelite.h"
#include "model/passagens/textos_das_passagens.h"

#include <QAbstractTableModel>

#include <memory>
#include <string>
#include <vector>

// The pass list of the passes window: a row per pass of the satellites
// included, by AOS; each cell with the text it shows and, under
// Qt::UserRole, the value a sort by its column orders by. The pass under way
// (emCurso) and the next one are marked; a pass of a set past its validity
// at the pass carries a warning mark by its satellite, its hint the set's
// age.
class ListaDePassagens : public QAbstractTableModel {
public:
    enum Coluna {
        Situacao,
        Satelite,
        Data,
        Aos,
        Duracao,
        ElevacaoMaxima,
        Azimutes,
        Sol,
        Copia,
        Margem,
        Descida,
        NumeroDeColunas
    };

    using QAbstractTableModel::QAbstractTableModel;

    // The passes of `agenda` (which must outlive the list's use of them) in
    // `passagens`, those of the satellites `incluido` refuses left out,
    // marked as of `agora`.
    void mostra(const AgendaDePassagens &agenda, const std::vector<PassagemDaAgenda> &passagens,
                const std::vector<bool> &incluido, char separador, Instante agora);

    // The verdicts of `passagens`, judged again over the agenda shown, in
    // place of the rows' own: the same rows stay, and only their copy and
    // margin change. False, changing nothing, when `passagens` with
    // `incluido` do not give the rows shown of `agenda`.
    bool atualizaCopias(const AgendaDePassagens &agenda, const std::vector<PassagemDaAgenda> &passagens,
                        const std::vector<bool> &incluido);

    // The radio of each satellite of the agenda, in its order, that the
    // rows' verdicts were judged by, shared with who judged them; the next
    // mostra or atualizaCopias shows it. Each satellite's downlink text is
    // written here, once.
    void defineRadios(std::shared_ptr<const std::vector<RadioDoSatelite>> radios);

    // The radio the pass of `linha` is judged by; nullptr when none was
    // given.
    const RadioDoSatelite *radio(int linha) const;

    // No rows.
    void limpa();

    // The marks as of `agora`. Changes only the rows whose mark changed, and
    // tells which they are.
    std::vector<int> defineAgora(Instante agora);

    // The clock that writes the times of every row: with the offsets when
    // some pass needs them. Worked out with the rows, as each row's own
    // clock is: each asks the system's time zone again.
    RelogioDaPassagem relogioDasLinhas() const { return relogioDasLinhas_; }

    const PassagemDaAgenda &passagem(int linha) const { return linhas_[static_cast<std::size_t>(linha)]; }
    const GeometriaDaPassagem &geometria(int linha) const { return agenda_->geometria(passagem(linha)); }
    const SateliteDaAgenda &satelite(int linha) const { return agenda_->satelites()[passagem(linha).satelite]; }
    QString nomeDoSatelite(int linha) const;

    // As of the last mostra or defineAgora: the row of the next pass to start, and of
    // the first one under way; -1 for none.
    int proxima() const { return proxima_; }
    int emCurso() const { return emCurso_; }

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    enum class Marca { Nenhuma, EmCurso, Proxima, Encerrada };

    // The marks of the rows as of `agora`; sets proxima_ and emCurso_.
    std::vector<Marca> marcasEm(Instante agora);
    QString texto(int linha, int coluna) const;
    // The text of a column the model writes.
    std::string textoDaPassagem(int linha, int coluna) const;
    QVariant valor(int linha, int coluna) const;
    QVariant dicaDaCelula(int linha, int coluna) const;
    void escreveDescidas();
    bool conjuntoAntigo(int linha) const;
    QVariant dicaDoSatelite(int linha) const;
    static QString textoDaMarca(Marca marca);

    const AgendaDePassagens *agenda_ = nullptr;
    std::shared_ptr<const std::vector<RadioDoSatelite>> radios_;
    std::vector<QString> descidas_; // of each satellite of radios_
    QString semRadio_;              // the downlink text of a satellite with no radio
    char separadorDasDescidas_ = 0; // the separator both were written with; none yet
    std::vector<PassagemDaAgenda> linhas_;
    std::vector<RelogioDaPassagem> relogios_; // of each row's pass
    RelogioDaPassagem relogioDasLinhas_;
    std::vector<Marca> marcas_;
    char separador_ = ',';
    int proxima_ = -1;
    int emCurso_ = -1;
};
