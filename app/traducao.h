#pragma once

class QCoreApplication;

// Installs on `aplicacao` Qt's own texts (the fields' edit menu, standard
// buttons, the command line's help) in Brazilian Portuguese, as every other
// text, whatever the locale, read from Qt's translations folder; where that
// translation is not installed, its English texts stay. The translator is
// owned by `aplicacao`. Throws nothing.
void instalaTraducaoDoQt(QCoreApplication &aplicacao);
