#pragma once

#include "model/elementos/conjuntos_tle.h"
#include "model/passagens/agenda_passagens.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

struct ContextoDoEnlace;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The element sets of the passes window: a file of many sets as the
// tracking services publish them, and one set pasted, each shown in a list
// with a check box that says whether its passes are listed. The file's path,
// the pasted set and the satellites left out (by catalogue number) are kept between
// runs. A file that cannot be used leaves its message and the sets as they
// were; a set refused is listed with its message.
class ElementosDasPassagens : public QObject {
    Q_OBJECT

public:
    // Reads the kept file and pasted set again.
    ElementosDasPassagens(QListWidget &lista, QLabel &idade, QLabel &mensagem, ContextoDoEnlace &contexto);

    // The pasted set first, then the file's, in file order.
    const std::vector<ConjuntoLido> &conjuntos() const { return conjuntos_; }

    // For each of conjuntos(), whether its passes are listed: a set that
    // reads, and whose satellite is not left out.
    const std::vector<bool> &incluidos() const { return incluidos_; }

    // Reads the sets of `arquivo` in place of the file's ones. Nothing on
    // success; otherwise the message, also shown under the list.
    std::optional<QString> abreArquivo(const QString &arquivo);

    // `conjunto`, a set as the element-set dialog took it, in place of the
    // pasted one; its lines are kept.
    void cola(const ConjuntoLido &conjunto);

    // Marks each set with what the agenda found: its propagation error, an
    // epoch too far from the start.
    void mostraSituacao(const AgendaDePassagens &agenda);

    const QString &arquivo() const { return arquivo_; }

signals:
    // The sets changed: the passes are to be found again.
    void conjuntosMudaram();
    // Only which satellites are listed changed.
    void inclusaoMudou();

private:
    void leGuardados();
    std::optional<QString> leArquivo(const QString &arquivo);
    void juntaConjuntos();
    void preencheLista();
    void marcaMudou(QListWidgetItem *item);
    void mostraIdade();
    void mostraMensagem(const QString &mensagem);

    QListWidget &lista_;
    QLabel &idade_;
    QLabel &mensagem_;
    ContextoDoEnlace &contexto_;
    QString arquivo_;
    std::vector<ConjuntoLido> doArquivo_;
    std::vector<ConjuntoLido> colados_;
    std::vector<ConjuntoLido> conjuntos_;
    QSet<QString> excluidos_;
    std::vector<bool> incluidos_; // as the check boxes were last set
};
