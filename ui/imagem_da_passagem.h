#pragma once

#include "ajustes_receptor.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <optional>

class QWidget;

// "Salvar imagem…" of the pass window: the plot with a caption that says
// what it shows, written as PNG.

// What the caption names: the satellite and its frequency, the receiver,
// and when the image was made.
struct AssuntoDaImagem {
    QString satelite;
    float frequencia = 0; // MHz
    AjustesDoReceptor ajustes;
    QDateTime quando;
    char separador = ',';
};

// The caption's lines: satellite and frequency; mode and bandwidth, noise
// figure, antenna temperature and S scale; date and time.
QString legendaDaImagem(const AssuntoDaImagem &assunto);

// `grafico` as it shows, with `legenda` written below it in the widget's
// font and colours.
QImage imagemComLegenda(QWidget &grafico, const QString &legenda);

// Writes `imagem` to `arquivo` as PNG, replacing it whole or not at all.
// Nothing on success; otherwise the cause, in Portuguese, starting in
// lower case so that it can follow a colon.
std::optional<QString> gravaPng(const QImage &imagem, const QString &arquivo);
