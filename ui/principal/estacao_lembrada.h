#pragma once

#include <QStringList>

#include <functional>
#include <optional>

struct ContextoDoEnlace;

// "Lembrar esta estação": the texts of the main window's four ground-station
// fields (antenna gain, cable loss, connector loss, additional loss) kept
// between runs when the user asks for it. Everything is kept as it changes,
// so that a run ended by a signal loses nothing, and only what changed, so
// that a kept value this run could not use stays as it was.
class EstacaoLembrada {
public:
    // `textosDosCampos` gives the four fields' texts, in that order. Reads
    // the flag from the settings as Qt reads a boolean (off when missing or
    // unreadable).
    EstacaoLembrada(ContextoDoEnlace &contexto, std::function<QStringList()> textosDosCampos);

    bool lembra() const { return lembra_; }

    // Sets the flag and keeps it: on, with the fields' texts as they are
    // now; off, forgetting the texts kept before. A text is kept only when
    // its field takes it as typed (see restaura).
    void defineLembrar(bool lembrar);

    // With the flag on, the texts to type into the four fields: each kept
    // one that the field takes as typed (no cut to 100, no refused loss, no
    // overflow), the field's own text for any other, which is reported as
    // not used. With the flag off, nothing. From then on, a field whose text
    // differs from what it shows after this is one the user changed.
    std::optional<QStringList> restaura();

    // A field changed: with the flag on, keeps the texts that differ from
    // those last seen and that their fields take as typed.
    void camposMudaram();

private:
    ContextoDoEnlace &contexto_;
    std::function<QStringList()> textosDosCampos_;
    QStringList vistos_;
    bool lembra_ = false;
};
