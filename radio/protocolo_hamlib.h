#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// Hamlib's network protocol, as rigctld and rotctld speak it: a command a
// line, asked in the extended form ("+f"), whose answer always closes with
// "RPRT n" (0 success, -n one of Hamlib's error numbers), so every answer is
// told from the next one even when the daemon writes more than expected.

// One answer: the values after its echo line ("get_freq:"), "Key: value"
// lines read as their value, and Hamlib's result code.
struct RespostaHamlib {
    QStringList valores;
    int codigo = 0;
};

// What the reader makes of a command's answer: the answer, or why it is no
// answer of the protocol.
using LeituraHamlib = std::variant<RespostaHamlib, QString>;

// Reads the answer of one command from the bytes as they come.
class LeitorHamlib {
public:
    // `eco` is the command's long name Hamlib echoes ("get_freq").
    explicit LeitorHamlib(QString eco);

    // Takes what came; the answer once it is whole (and what came after it
    // stays unread in `bytes`), none while it is not.
    std::optional<LeituraHamlib> acrescenta(QByteArray &bytes);

private:
    std::optional<LeituraHamlib> linha(const QString &texto);

    QString eco_;
    bool ecoVisto_ = false;
    RespostaHamlib resposta_;
};

// The long name Hamlib echoes for the command letter that starts `comando`
// ("F 145800000" gives "set_freq"); empty for a letter we never send.
QString ecoDoComando(const QString &comando);

// Hamlib's error `codigo` (its RPRT number, negative), in Portuguese.
QString mensagemDoErroHamlib(int codigo);
