/*
 * Shows the program's modal message boxes, or passes their text to an observer when one is set.
 * Each show function first checks the single shared ObservadorDialogos and returns without
 * building a box if the matching function is set. Otherwise it builds a box on the stack, places
 * it and blocks in exec() until it is closed.
 */
#include "ui/comum/dialogos.h"

#include "model/numeros/erros.h"
#include "ui/comum/na_tela.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

const QString TituloDaAplicacao = QStringLiteral(DOWNLINK_TITULO);

namespace {

ObservadorDialogos &observador()
{
    static ObservadorDialogos atual;
    return atual;
}

void centraNaTelaPrincipal(QMessageBox &caixa)
{
    // The box has not been shown yet, so it is sized to its contents first; the offset below
    // depends on that size. On an available area of 1920x1080 at 0,0, a 300x120 box goes to
    // 959-149, 539-59, that is 810,480.
    caixa.adjustSize();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    caixa.move(tela.center() - caixa.rect().center());
}

} // namespace

void mostraErro(const QString &mensagem)
{
    const QString texto = QString::fromStdString(mensagemDeErro(mensagem.toStdString()));
    if (observador().erro) {
        observador().erro(texto);
        return;
    }
    QApplication::beep();
    QMessageBox caixa(QMessageBox::Critical, TituloDaAplicacao, texto, QMessageBox::Ok);
    // Has to come before exec(): it installs a filter that acts on the box's showing.
    abreNaTela(caixa);
    caixa.exec();
}

void mostraAviso(const QString &mensagem)
{
    if (observador().aviso) {
        observador().aviso(mensagem);
        return;
    }
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Warning"), mensagem, QMessageBox::Ok);
    caixa.setEscapeButton(QMessageBox::Ok);
    caixa.setDefaultButton(QMessageBox::Ok);
    centraNaTelaPrincipal(caixa);
    caixa.exec();
}

void mostraAvisoSelecionavel(const QString &mensagem)
{
    if (observador().aviso) {
        observador().aviso(mensagem);
        return;
    }
    QMessageBox caixa(QMessageBox::Information, TituloDaAplicacao, mensagem, QMessageBox::Ok);
    caixa.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    abreNaTela(caixa);
    caixa.exec();
}

void observaDialogos(ObservadorDialogos novo)
{
    // Replaces both functions at once, so a kind left empty in `novo` goes back to its box.
    observador() = std::move(novo);
}
