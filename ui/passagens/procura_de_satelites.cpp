#include "ui/passagens/procura_de_satelites.h"

#include "ui/comum/relatando.h"
#include "ui/passagens/elementos_das_passagens.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// "Sélection" and "SELECAO" compare alike.
QString semAcentoNemCaixa(const QString &texto)
{
    QString base = texto.normalized(QString::NormalizationForm_D);
    base.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return base.toCaseFolded();
}

bool combina(const ConjuntoLido &conjunto, const QString &procurado)
{
    if (semAcentoNemCaixa(QString::fromStdString(nomeDoConjunto(conjunto))).contains(procurado))
        return true;
    return conjunto.orbita && QString::number(conjunto.orbita->catalogo).contains(procurado);
}

bool eEsc(const QEvent &evento)
{
    if (evento.type() != QEvent::ShortcutOverride && evento.type() != QEvent::KeyPress)
        return false;
    const auto &tecla = static_cast<const QKeyEvent &>(evento);
    return tecla.key() == Qt::Key_Escape && tecla.modifiers() == Qt::NoModifier;
}

} // namespace

ProcuraDeSatelites::ProcuraDeSatelites(const Campos &campos, ElementosDasPassagens &elementos)
    : campos_(campos), elementos_(elementos)
{
    campos_.procura.setClearButtonEnabled(true);
    campos_.procura.installEventFilter(this);
    connect(&campos_.procura, &QLineEdit::textChanged, this, relatando(this, &ProcuraDeSatelites::filtra));
    connect(&elementos_, &ElementosDasPassagens::conjuntosMudaram, this, relatando(this, &ProcuraDeSatelites::filtra));
    connect(&campos_.todos, &QPushButton::clicked, this, relatando(this, &ProcuraDeSatelites::marcaMostrados));
    connect(&campos_.nenhum, &QPushButton::clicked, this, relatando(this, &ProcuraDeSatelites::desmarcaMostrados));
}

void ProcuraDeSatelites::foca()
{
    campos_.procura.setFocus(Qt::ShortcutFocusReason);
    campos_.procura.selectAll();
}

// Esc is taken before the window's shortcut, which would close it.
bool ProcuraDeSatelites::eventFilter(QObject *objeto, QEvent *evento)
{
    if (!eEsc(*evento) || campos_.procura.text().isEmpty())
        return QObject::eventFilter(objeto, evento);
    evento->accept();
    if (evento->type() == QEvent::KeyPress)
        campos_.procura.clear();
    return true;
}

void ProcuraDeSatelites::filtra()
{
    const QString procurado = semAcentoNemCaixa(campos_.procura.text().trimmed());
    const std::vector<ConjuntoLido> &conjuntos = elementos_.conjuntos();
    for (int linha = 0; linha < campos_.satelites.count(); ++linha)
        campos_.satelites.setRowHidden(linha, !combina(conjuntos[static_cast<std::size_t>(linha)], procurado));
}

void ProcuraDeSatelites::marcaMostrados()
{
    elementos_.defineMarcados(linhasMostradas(), true);
}

void ProcuraDeSatelites::desmarcaMostrados()
{
    elementos_.defineMarcados(linhasMostradas(), false);
}

std::vector<int> ProcuraDeSatelites::linhasMostradas() const
{
    std::vector<int> linhas;
    for (int linha = 0; linha < campos_.satelites.count(); ++linha) {
        if (!campos_.satelites.isRowHidden(linha))
            linhas.push_back(linha);
    }
    return linhas;
}
