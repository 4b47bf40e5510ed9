#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// "Salvar imagem…": plots as they show with a caption below them, written
// as PNG. Knows nothing of what the plots or the caption say.

// `grafico` as it shows, with `legenda` written below it in the widget's
// font and colours.
QImage imagemComLegenda(QWidget &grafico, const QString &legenda);

// The `graficos` side by side as they show, tops aligned, with `legenda`
// below them all in the first one's font and colours. Expects at least one.
QImage imagemComLegenda(const QList<QWidget *> &graficos, const QString &legenda);

// Writes `imagem` to `arquivo` as PNG, replacing it whole or not at all.
// Nothing on success; otherwise the cause, in Portuguese, starting in
// lower case so that it can follow a colon.
std::optional<QString> gravaPng(const QImage &imagem, const QString &arquivo);
