#pragma once

#include "model/orbita/tempo.h"
#include "ui/graficos/imagem_com_legenda.h"
#include "ui/receptor/ajustes_receptor.h"

#include <QString>

// "Salvar imagem…" of either pass window: the caption that says what the
// plots show.

// What the caption names: the satellite and its frequency, the receiver,
// and when the image was made.
struct AssuntoDaImagem {
    QString satelite;
    float frequencia = 0; // MHz
    AjustesDoReceptor ajustes;
    Instante quando;
    char separador = ',';
};

// The caption's lines: satellite and frequency; mode and bandwidth, noise
// figure, antenna temperature and S scale; local date and time to the
// minute.
QString legendaDaImagem(const AssuntoDaImagem &assunto);
