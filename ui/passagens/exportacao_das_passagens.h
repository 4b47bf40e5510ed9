#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QAbstractItemModel;
struct ContextoDoEnlace;
class ListaDePassagens;
class ModoDasPassagens;
class PassagemEscolhida;
class QPushButton;
class QWidget;
class ReceptorCompartilhado;

// What the passes window hands on: "Copiar tabela" (and Ctrl+C) puts a
// table on the clipboard, "Exportar iCalendar…" writes the copiable passes
// listed as iCalendar, "Salvar imagem…" both plots of the selected pass,
// captioned, as PNG. A file that cannot be written is told in a box.
class ExportacaoDasPassagens : public QObject {
    Q_OBJECT

public:
    struct Botoes {
        QPushButton &copiar;
        QPushButton &exportar;
        QPushButton &salvar;
    };

    // What is handed on: the list (`ordenada` as sorted), the selected pass,
    // and for the image's caption the mode and the receiver.
    struct Origens {
        const QAbstractItemModel &ordenada;
        const ListaDePassagens &lista;
        const PassagemEscolhida &escolhida;
        const ModoDasPassagens &modo;
        const ReceptorCompartilhado &receptor;
    };

    // `janela` holds the shortcut and is the dialogs' parent.
    ExportacaoDasPassagens(QWidget &janela, const Botoes &botoes, const Origens &origens, ContextoDoEnlace &contexto);

    // What "Copiar tabela" puts on the clipboard: the step table when it has
    // the focus, else the pass list as sorted; tab-separated with a header.
    QString textoParaCopiar() const;

    // Writes the copiable passes listed to `arquivo` as iCalendar. Nothing on
    // success; otherwise the message that says why it failed.
    std::optional<QString> exportaCalendario(const QString &arquivo) const;

    // Writes both plots of the selected pass, captioned, to `arquivo` as
    // PNG. Nothing on success; otherwise the message.
    std::optional<QString> salvaImagem(const QString &arquivo) const;

private:
    QString textoDaLista() const;
    void copiaTabela();
    void exportaCalendarioEscolhido();
    void salvaImagemEscolhida();

    QWidget &janela_;
    Origens origens_;
    ContextoDoEnlace &contexto_;
};
