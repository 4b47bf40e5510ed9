#pragma once

#include "ajustes_receptor.h"
#include "imagem_com_legenda.h"

#include <QDateTime>
#include <QString>

// "Salvar imagem…" of the pass window: the caption that says what the plot
// shows.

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
