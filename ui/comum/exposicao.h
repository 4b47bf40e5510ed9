#pragma once

#include <QList>

class QTimer;
class QWidget;

// `timers` run only while `janela` can be seen: hidden or minimised (its
// native window not exposed) they stop, and they start again when it is
// seen. Nothing then runs for a window nobody looks at.
void soEnquantoExposta(QWidget &janela, const QList<QTimer *> &timers);
