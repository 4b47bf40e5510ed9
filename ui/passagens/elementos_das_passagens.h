#pragma once

#include "model/elementos/conjuntos_tle.h"
#include "model/passagens/agenda_passagens.h"
#include "ui/passagens/fontes_de_elementos.h"

#include <QDateTime>
#include <QObject>
#include <QHash>
#include <QStringList>
#include <QString>

#include <optional>
#include <vector>

struct ContextoDoEnlace;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The element sets of the passes window: one set pasted, a file of many
// sets as the tracking services publish them, and the sets the sources
// fetched, each shown in a list with a check box that says whether its
// passes are listed; a satellite the file and the sources share is listed
// once, with its newest set. The file's path, the pasted set and the
// boxes (by catalogue number) are kept between runs. A file that cannot be
// used leaves its message and the sets as they were; a set refused is
// listed with its message. The line under the list says, for the file and
// each source, how many sets it holds and how old the newest is, and when
// a source was last found current.
//
// Each satellite's box is kept as the user left it, written when the user
// changes one. A satellite met for the first time comes ticked in a list
// of at most ListaCurta sets that read, and unticked in a longer one,
// where the user picks a few; settings of older runs, which kept only the
// satellites left out, tick all the others.
class ElementosDasPassagens : public QObject {
    Q_OBJECT

public:
    // The longest list whose new satellites come ticked.
    static constexpr int ListaCurta = 20;

    // Reads the kept file and pasted set again, beside what `fontes` hold.
    ElementosDasPassagens(QListWidget &lista, QLabel &idade, QLabel &mensagem, std::vector<ConjuntosDaFonte> fontes,
                          ContextoDoEnlace &contexto);

    // The pasted set first, then the file's in file order, then the
    // sources'.
    const std::vector<ConjuntoLido> &conjuntos() const { return conjuntos_; }

    // For each of conjuntos(), whether its passes are listed: a set that
    // reads, and whose satellite is ticked.
    const std::vector<bool> &incluidos() const { return incluidos_; }

    // Some set reads, and no satellite is ticked.
    bool nenhumMarcado() const;

    // Ticks or unticks the satellites of the list's `linhas`, as the user
    // does box by box, with one change told.
    void defineMarcados(const std::vector<int> &linhas, bool marcados);

    // Reads the sets of `arquivo` in place of the file's ones, or, for a
    // file of SatNOGS DB's transmitters, its transmitters in place of the
    // transmitters file's. Nothing on success; otherwise the message, also
    // shown under the list.
    std::optional<QString> abreArquivo(const QString &arquivo);

    // The transmitters of the file opened and of the sources.
    const std::vector<Transmissor> &transmissores() const { return transmissores_; }

    // `conjunto`, a set as the element-set dialog took it, in place of the
    // pasted one; its lines are kept.
    void cola(const ConjuntoLido &conjunto);

    // What the sources hold now, in place of what they held.
    void defineFontes(std::vector<ConjuntosDaFonte> fontes);

    // The same sets from the sources, found current again: only the line
    // under the list changes.
    void mostraFontes(std::vector<ConjuntosDaFonte> fontes);

    // The sources that could not be used, each message naming its URL,
    // under the list; none hides it.
    void mostraRecusas(const QStringList &recusas);

    // Marks each set with what the agenda found: its error (an epoch over a
    // year away, a propagation that failed), an epoch too far from the
    // start.
    void mostraSituacao(const AgendaDePassagens &agenda);

    const QString &arquivo() const { return arquivo_; }

signals:
    // The sets changed: the passes are to be found again.
    void conjuntosMudaram();
    // Only which satellites are listed changed.
    void inclusaoMudou();
    // The transmitters of the file opened changed.
    void transmissoresMudaram();

private:
    void leGuardados();
    struct ArquivoLido {
        std::optional<QString> falha;
        bool transmissores = false; // it held transmitters, not element sets
    };
    ArquivoLido leArquivo(const QString &arquivo);
    void reune();
    void juntaTransmissores();
    void preencheLista();
    bool marcadoAoMostrar(const ConjuntoLido &conjunto, bool porPadrao);
    void marcaMudou(QListWidgetItem *item);
    void anotaMarca(std::size_t linha, bool marcado);
    void guardaMarcas();
    void mostraIdade();
    QString linhaDaFonte(const ConjuntosDaFonte &fonte, Instante agora) const;
    void mostraMensagem(const QString &mensagem);

    QListWidget &lista_;
    QLabel &idade_;
    QLabel &mensagem_;
    ContextoDoEnlace &contexto_;
    QString arquivo_;
    std::vector<ConjuntoLido> doArquivo_;
    QString arquivoDeTransmissores_;
    std::vector<Transmissor> doArquivoDeTransmissores_;
    std::vector<Transmissor> transmissores_; // the file's, then the sources'
    std::vector<ConjuntoLido> colados_;
    std::vector<ConjuntosDaFonte> fontes_;
    std::vector<ConjuntoLido> conjuntos_;
    // The box of each satellite met, by catalogue number; by name for
    // satellites left out in older runs.
    QHash<QString, bool> marcas_;
    bool todosPorPadrao_ = false; // only the satellites left out were kept
    std::vector<bool> incluidos_; // as the check boxes were last set
};
