#include "ui/passagens/dialogo_fontes.h"

#include "rede/motivos_de_recusa.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/na_tela.h"
#include "ui/passagens/fontes_de_elementos.h"
#include "ui_dialogo_fontes.h"

#include <QPushButton>

namespace {

QListWidgetItem *itemDaFonte(const QString &texto)
{
    auto *item = new QListWidgetItem(texto);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

} // namespace

DialogoFontes::DialogoFontes(QWidget *pai) : QDialog(pai), ui(std::make_unique<Ui::DialogoFontes>())
{
    ui->setupUi(this);
    abreNaTela(*this);
    const QFontMetrics medidas = ui->fontes->fontMetrics();
    ui->fontes->setMinimumWidth(medidas.horizontalAdvance(FontesPadrao.front().toString() + QStringLiteral("MMMM")));
    nomeiaPelaLegenda(*ui->fontes, QStringLiteral("Fontes"));
    ui->botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    ui->botoes->button(QDialogButtonBox::RestoreDefaults)->setText(QStringLiteral("Restaurar padrão"));
    connect(ui->botoes, &QDialogButtonBox::accepted, this, &DialogoFontes::accept);
    connect(ui->botoes, &QDialogButtonBox::rejected, this, &DialogoFontes::reject);
    connect(ui->botoes->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] { mostraUrls(FontesPadrao); });
    connect(ui->adicionar, &QPushButton::clicked, this, &DialogoFontes::adiciona);
    connect(ui->remover, &QPushButton::clicked, this, &DialogoFontes::remove);
}

DialogoFontes::~DialogoFontes() = default;

void DialogoFontes::abre(const QList<QUrl> &urls, bool atualizaAoAbrir)
{
    mostraUrls(urls);
    ui->atualizarAoAbrir->setChecked(atualizaAoAbrir);
    ui->fontes->setFocus();
    open();
}

bool DialogoFontes::atualizaAoAbrir() const
{
    return ui->atualizarAoAbrir->isChecked();
}

void DialogoFontes::mostraUrls(const QList<QUrl> &urls)
{
    ui->motivo->hide();
    ui->fontes->clear();
    for (const QUrl &url : urls)
        ui->fontes->addItem(itemDaFonte(url.toString()));
    ui->fontes->setCurrentRow(0);
}

// A new source starts as the scheme most sources have, its text open for
// typing.
void DialogoFontes::adiciona()
{
    QListWidgetItem *item = itemDaFonte(QStringLiteral("https://"));
    ui->fontes->addItem(item);
    ui->fontes->setCurrentItem(item);
    ui->fontes->editItem(item);
}

void DialogoFontes::remove()
{
    delete ui->fontes->currentItem();
}

void DialogoFontes::recusa(int linha, const QString &motivo)
{
    ui->motivo->setText(motivo);
    ui->motivo->show();
    ui->fontes->setCurrentRow(linha);
    ui->fontes->setFocus();
}

void DialogoFontes::accept()
{
    QList<QUrl> urls;
    for (int linha = 0; linha < ui->fontes->count(); ++linha) {
        const QString texto = ui->fontes->item(linha)->text().trimmed();
        if (texto.isEmpty())
            continue;
        const QUrl url(texto, QUrl::StrictMode);
        if (const std::optional<QString> motivo = motivoDaUrl(url))
            return recusa(linha, QStringLiteral("%1: %2").arg(texto, *motivo));
        if (urls.contains(url))
            return recusa(linha, QStringLiteral("%1: fonte repetida").arg(texto));
        urls << url;
    }
    urls_ = urls;
    QDialog::accept();
}
