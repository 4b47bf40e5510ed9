#pragma once

class QCoreApplication;

// Installs on `aplicacao` Qt's own texts (the fields' edit menu, standard
// buttons, the command line's help) in the system locale's language, read
// from Qt's translations folder; where Qt has none for that language, its
// English texts stay. The translator is owned by `aplicacao`. Throws nothing.
void instalaTraducaoDoQt(QCoreApplication &aplicacao);
