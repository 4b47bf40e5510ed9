#pragma once

#include <QString>

#include <functional>

// The application title: the caption of the error report.
extern const QString TituloDaAplicacao;

// The program's two kinds of message box: the default error report, for any
// error a handler lets escape, and the warning of a bad entry.

// Shows the error report: a critical box captioned with the application
// title, the message with the full-stop rule, one OK button. Blocks until it
// is closed.
void mostraErro(const QString &mensagem);

// Shows a warning: caption "Warning", exclamation icon, the message, one OK
// button, centred on the primary screen, no sound. Blocks until closed.
void mostraAviso(const QString &mensagem);

// Tells the user something the program could not do for them, in a box
// captioned with the application title whose text can be selected and
// copied. Tests see it as a warning.
void mostraAvisoSelecionavel(const QString &mensagem);

// Tests replace the modal boxes with observers that see each message as it
// would be shown (after the full-stop rule). Empty functions restore the boxes.
struct ObservadorDialogos {
    std::function<void(const QString &)> erro;
    std::function<void(const QString &)> aviso;
};
void observaDialogos(ObservadorDialogos observador);
