#include "ui/passagens/dialogo_radio.h"

#include "model/numeros/precisoes.h"
#include "model/numeros/texto_numerico.h"
#include "model/passagens/textos_do_radio.h"
#include "model/transmissores/transmissores_embutidos.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/na_tela.h"
#include "ui_dialogo_radio.h"

#include <QPushButton>

namespace {

QString frequenciaECriterio(const Transmissor &descida, const PadroesDoRadio &padroes, char separador)
{
    return QString::fromStdString(textoDaFrequencia(descida, separador) + " "
                                  + nomeDoCriterio(descida, limiarDaDescida(descida, padroes), separador));
}

// "145,800 MHz FM (voz) — Mode V FM voice (inativo)": what tells one
// downlink from another, and whether SatNOGS still counts on it.
QString opcaoDaDescida(const Transmissor &descida, const PadroesDoRadio &padroes, char separador)
{
    QString texto = frequenciaECriterio(descida, padroes, separador);
    if (!descida.descricao.empty())
        texto += QStringLiteral(" — ") + QString::fromStdString(descida.descricao);
    if (descida.situacao == SituacaoDoTransmissor::Inativo)
        texto += QStringLiteral(" (inativo)");
    else if (descida.situacao == SituacaoDoTransmissor::Invalido)
        texto += QStringLiteral(" (inválido)");
    return texto;
}

} // namespace

DialogoRadio::DialogoRadio(QWidget *pai) : QDialog(pai), ui(std::make_unique<Ui::DialogoRadio>())
{
    ui->setupUi(this);
    abreNaTela(*this);
    nomeiaPelaLegenda(*ui->descida, QStringLiteral("Descida"));
    nomeiaPelaLegenda(*ui->eirp, QStringLiteral("EIRP"), QStringLiteral("dBm"));
    filtraTeclasNumericas(*ui->eirp);
    ui->botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(ui->botoes, &QDialogButtonBox::accepted, this, &DialogoRadio::accept);
    connect(ui->botoes, &QDialogButtonBox::rejected, this, &DialogoRadio::reject);
}

DialogoRadio::~DialogoRadio() = default;

void DialogoRadio::abre(const QString &nome, long catalogo, const RadioDoSatelite &radio,
                        const EscolhaDoSatelite &escolha, const PadroesDoRadio &padroes, char separador)
{
    escolha_ = escolha;
    separador_ = separador;
    ui->satelite->setText(QStringLiteral("%1, catálogo %2").arg(nome).arg(catalogo));
    ui->motivo->hide();
    mostraDescidas(radio, escolha, padroes);
    mostraEirp(catalogo, escolha, padroes);
    descrevePelaLegenda(*ui->eirp, ui->explicacao->text());
    adjustSize();
    if (ui->descida->isEnabled())
        ui->descida->setFocus();
    else
        ui->botoes->button(QDialogButtonBox::Ok)->setFocus();
    open();
}

// "Padrão (…)" first: with no choice kept, the satellite follows its
// default downlink as the transmitters are updated, instead of holding to
// one that may go inactive or leave the list.
void DialogoRadio::mostraDescidas(const RadioDoSatelite &radio, const EscolhaDoSatelite &escolha,
                                  const PadroesDoRadio &padroes)
{
    ui->descida->clear();
    const bool temDescidas = !radio.descidas.empty();
    ui->descida->setEnabled(temDescidas);
    if (!temDescidas) {
        ui->descida->addItem(QStringLiteral("nenhuma conhecida"));
        return;
    }
    const std::optional<std::size_t> padrao = descidaPadrao(radio.descidas, padroes);
    ui->descida->addItem(
        QStringLiteral("Padrão (%1)").arg(frequenciaECriterio(radio.descidas[*padrao], padroes, separador_)));
    for (const Transmissor &descida : radio.descidas)
        ui->descida->addItem(opcaoDaDescida(descida, padroes, separador_), QString::fromStdString(descida.uuid));
    const bool escolhida = escolha.descida && radio.descida() && radio.descida()->uuid == *escolha.descida;
    ui->descida->setCurrentIndex(escolhida ? static_cast<int>(*radio.escolhida) + 1 : 0);
}

// Empty, the EIRP is the built-in list's for a satellite it has, otherwise
// the one assumed for all; with no downlink known, the main window's.
void DialogoRadio::mostraEirp(long catalogo, const EscolhaDoSatelite &escolha, const PadroesDoRadio &padroes)
{
    ui->eirp->setText(escolha.eirp ? QString::fromStdString(formataCurtoSingle(*escolha.eirp, separador_)) : QString());
    ui->eirp->setEnabled(ui->descida->isEnabled());
    if (!ui->eirp->isEnabled()) {
        ui->eirp->setPlaceholderText(QStringLiteral("da janela principal"));
        ui->explicacao->setText(
            QStringLiteral("Sem descida conhecida: o satélite é julgado pelo rádio da janela principal."));
        return;
    }
    const TransmissorEmbutido *embutido = transmissorEmbutidoDo(catalogo);
    const QString usada = QString::fromStdString(
        textoComUnidade(Grandeza::EirpDoSatelite, embutido ? embutido->eirp : padroes.eirpPresumida, separador_));
    if (embutido) {
        ui->eirp->setPlaceholderText(QStringLiteral("da lista, %1").arg(usada));
        ui->explicacao->setText(QStringLiteral("Vazio, vale a EIRP da lista de satélites do programa, %1.").arg(usada));
    } else {
        ui->eirp->setPlaceholderText(QStringLiteral("presumida, %1").arg(usada));
        ui->explicacao->setText(
            QStringLiteral(
                "Ninguém publicou a EIRP deste satélite: vazio, vale a presumida para todo satélite sem uma, %1.")
                .arg(usada));
    }
}

void DialogoRadio::recusa(const QString &motivo)
{
    ui->motivo->setText(nomeDaLegenda(ui->rotuloEirp->text().remove(QLatin1Char('&'))) + QStringLiteral(": ") + motivo);
    ui->motivo->show();
    ui->eirp->setFocus();
}

void DialogoRadio::accept()
{
    if (!ui->descida->isEnabled())
        return QDialog::accept();
    EscolhaDoSatelite escolha;
    if (const QVariant uuid = ui->descida->currentData(); uuid.isValid())
        escolha.descida = uuid.toString().toStdString();
    if (const QString texto = ui->eirp->text().trimmed(); !texto.isEmpty()) {
        const std::variant<float, QString> lido = singleDoTexto(texto, separador_);
        if (const QString *motivo = std::get_if<QString>(&lido))
            return recusa(*motivo);
        const Veredito veredito = ateCem(std::get<float>(lido));
        if (!veredito.aceito())
            return recusa(QString::fromUtf8(veredito.motivo));
        escolha.eirp = std::get<float>(lido);
    }
    escolha_ = escolha;
    QDialog::accept();
}
