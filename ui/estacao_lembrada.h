#pragma once

#include <QStringList>

#include <optional>

struct ContextoDoEnlace;

// "Lembrar esta estação": the texts of the main window's four ground-station
// fields (antenna gain, cable loss, connector loss, additional loss) kept
// between runs when the user asks for it. The flag is kept at once; the
// texts when the program ends.
class EstacaoLembrada {
public:
    explicit EstacaoLembrada(ContextoDoEnlace &contexto);

    // Reads the flag from the settings (off when missing or unreadable).
    bool lembra() const { return lembra_; }

    // Sets the flag and keeps it in the settings.
    void defineLembrar(bool lembrar);

    // With the flag on, the kept texts, to be typed into the four fields.
    // Kept texts that are missing or do not read as numbers are ignored, all
    // four, with a message on standard error. With the flag off, nothing.
    std::optional<QStringList> restaura() const;

    // At the end of the run: with the flag on, keeps the fields' `textos`;
    // with it off, forgets any kept before.
    void guarda(const QStringList &textos);

private:
    ContextoDoEnlace &contexto_;
    bool lembra_ = false;
};
