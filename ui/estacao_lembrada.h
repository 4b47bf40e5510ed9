#pragma once

struct ContextoDoEnlace;

// "Lembrar esta estação": the main window's four ground-station fields kept
// between runs when the user asks for it. The flag is kept at once; the
// fields when the program ends.
class EstacaoLembrada {
public:
    explicit EstacaoLembrada(ContextoDoEnlace &contexto);

    // Reads the flag from the settings (off when missing or unreadable).
    bool lembra() const { return lembra_; }

    // Sets the flag and keeps it in the settings.
    void defineLembrar(bool lembrar);

    // With the flag on, writes the kept texts into the four fields as if
    // typed, each through its handler. Kept texts that are missing or do not
    // read as numbers are ignored, all four, with a message on standard
    // error. With the flag off, does nothing.
    void restaura();

    // At the end of the run: with the flag on, keeps the fields' texts;
    // with it off, forgets any kept before.
    void guarda();

private:
    ContextoDoEnlace &contexto_;
    bool lembra_ = false;
};
