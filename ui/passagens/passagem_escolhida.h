#pragma once

#include "model/acompanhamento/acompanhamento.h"
#include "model/orbita/tempo.h"
#include "model/passagens/copia.h"
#include "model/passagens/orcamento_passagem.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

class CeuDaPassagem;
struct ContextoDoEnlace;
class GraficoTempoDaPassagem;
class QTableWidget;
class QTabWidget;

// The pass selected in the passes window's list: a time plot, a sky plot,
// and the step table, which is filled only in view (when its tab is chosen
// and, while it is, at each change); for the pass followed, the levels
// measured beside the predicted ones in the plot and the table.
class PassagemEscolhida : public QObject {
    Q_OBJECT

public:
    struct Campos {
        GraficoTempoDaPassagem &graficoTempo;
        CeuDaPassagem &ceu;
        QTabWidget &abas;
        QTableWidget &passos;
    };

    PassagemEscolhida(const Campos &campos, ContextoDoEnlace &contexto);

    // The pass of the list's `linha` (-1 for none) along `percurso`, the
    // stretch `copia` shaded over the noise floor `ruido` (dBm), as of
    // `agora`.
    void mostra(int linha, std::vector<PontoDoOrcamento> percurso, const std::optional<IntervaloDeCopia> &copia,
                long double ruido, Instante agora);

    // The levels measured along the pass shown, when it is the one followed
    // (none: it is not), read on the S-meter scale `escala`: the time
    // plot's measured line and the step table's "Medido" column, each step
    // with its nearest reading.
    void mostraMedicao(const std::vector<Medicao> *medicoes, EscalaS escala);

    // Moves the plots' marks of the present to `agora`.
    void defineAgora(Instante agora);

    // The list's row of the pass shown; -1 for none.
    int linha() const { return linha_; }

    // The step table's titles and each step's cells, as the table shows
    // them.
    QStringList cabecalhoDosPassos() const;
    QList<QStringList> linhasDosPassos() const;

    bool passosEmFoco() const;

    // Both plots as they show, side by side, with `legenda` below.
    QImage imagem(const QString &legenda) const;

private:
    void mostraPassos();

    Campos campos_;
    ContextoDoEnlace &contexto_;
    int linha_ = -1;
    std::vector<PontoDoOrcamento> percurso_;
    std::optional<std::vector<std::optional<long double>>> medidoNosPassos_; // dBm; none for a pass not followed
};
