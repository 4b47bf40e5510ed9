#pragma once

#include <QObject>

#include <vector>

class ElementosDasPassagens;
class QLineEdit;
class QListWidget;
class QPushButton;

// The search over the passes window's satellites, with "Todos" and
// "Nenhum": as one types, the list shows only the satellites whose name or
// catalogue number holds the text, case and accents aside; the two buttons
// tick or untick the satellites shown. Esc in the field with a text clears
// it; with none, it closes the window as everywhere else.
class ProcuraDeSatelites : public QObject {
    Q_OBJECT

public:
    struct Campos {
        QLineEdit &procura;
        QPushButton &todos;
        QPushButton &nenhum;
        QListWidget &satelites;
    };

    ProcuraDeSatelites(const Campos &campos, ElementosDasPassagens &elementos);

    // The focus in the field, its text selected to be typed over.
    void foca();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void filtra();
    void marcaMostrados();
    void desmarcaMostrados();
    std::vector<int> linhasMostradas() const;

    Campos campos_;
    ElementosDasPassagens &elementos_;
};
