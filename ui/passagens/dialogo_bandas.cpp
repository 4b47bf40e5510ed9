#include "ui/passagens/dialogo_bandas.h"

#include "model/numeros/texto_numerico.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/na_tela.h"
#include "ui_dialogo_bandas.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int ColunaUsar = 0;

// The value columns follow "Usar", in the order of CamposDaBanda.
int colunaDo(std::size_t campo)
{
    return static_cast<int>(campo) + 1;
}

// The shortest text that reads back to the value kept, so that a row
// opened and closed untouched keeps every value to the last bit.
QString textoDoValor(float valor, char separador)
{
    return QString::fromStdString(formataCurtoSingle(valor, separador));
}

// Six rows and five columns fit any screen: the table takes the room of all
// its cells, which a scroll area's own hint would cut at some 36 lines wide.
void mostraTudo(QTableWidget &tabela)
{
    const int moldura = 2 * tabela.frameWidth();
    tabela.setMinimumSize(tabela.verticalHeader()->sizeHint().width() + tabela.horizontalHeader()->length() + moldura,
                          tabela.horizontalHeader()->sizeHint().height() + tabela.verticalHeader()->length() + moldura);
}

} // namespace

DialogoBandas::DialogoBandas(QWidget *pai) : QDialog(pai), ui(std::make_unique<Ui::DialogoBandas>())
{
    ui->setupUi(this);
    abreNaTela(*this);
    preparaTabela();
    nomeiaPelaLegenda(*ui->tabela, QStringLiteral("Estação por banda"));
    descrevePelaLegenda(*ui->tabela, ui->explicacao->text());
    ui->botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(ui->botoes, &QDialogButtonBox::accepted, this, &DialogoBandas::accept);
    connect(ui->botoes, &QDialogButtonBox::rejected, this, &DialogoBandas::reject);
    connect(ui->tabela, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == ColunaUsar)
            habilitaLinha(item->row());
    });
}

DialogoBandas::~DialogoBandas() = default;

void DialogoBandas::preparaTabela()
{
    QStringList cabecalho{QStringLiteral("Usar")};
    for (const CampoDaBanda campo : CamposDaBanda)
        cabecalho << QString::fromUtf8(nomeDoCampo(campo));
    QStringList bandas;
    for (const Banda banda : Bandas)
        bandas << QString::fromUtf8(nomeDaBanda(banda));
    ui->tabela->setColumnCount(static_cast<int>(cabecalho.size()));
    ui->tabela->setRowCount(static_cast<int>(bandas.size()));
    ui->tabela->setHorizontalHeaderLabels(cabecalho);
    ui->tabela->setVerticalHeaderLabels(bandas);
    for (int linha = 0; linha < ui->tabela->rowCount(); ++linha) {
        auto *usar = new QTableWidgetItem;
        usar->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        usar->setData(Qt::AccessibleTextRole, QStringLiteral("Usar %1").arg(bandas[linha]));
        ui->tabela->setItem(linha, ColunaUsar, usar);
        for (std::size_t campo = 0; campo < CamposDaBanda.size(); ++campo) {
            auto *valor = new QTableWidgetItem;
            valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui->tabela->setItem(linha, colunaDo(campo), valor);
        }
    }
    ui->tabela->resizeColumnsToContents();
    mostraTudo(*ui->tabela);
}

void DialogoBandas::abre(const EstacaoPorBanda &bandas, char separador)
{
    separador_ = separador;
    ui->motivo->hide();
    {
        const QSignalBlocker bloqueio(ui->tabela);
        for (std::size_t i = 0; i < NumeroDeBandas; ++i)
            mostraLinha(static_cast<int>(i), bandas.linhas[i]);
    }
    ui->tabela->setCurrentCell(0, ColunaUsar);
    ui->tabela->setFocus();
    open();
}

// A band without a row shows no values: the main window's are used, and
// figures here would read as if they were the band's.
void DialogoBandas::mostraLinha(int linha, const std::optional<EstacaoDaBanda> &estacao)
{
    for (std::size_t campo = 0; campo < CamposDaBanda.size(); ++campo)
        ui->tabela->item(linha, colunaDo(campo))
            ->setText(estacao ? textoDoValor((*estacao).*quantidadeDoCampo(CamposDaBanda[campo]), separador_)
                              : QString());
    ui->tabela->item(linha, ColunaUsar)->setCheckState(estacao ? Qt::Checked : Qt::Unchecked);
    habilitaLinha(linha);
}

// A row taken into use starts from a row's defaults where it has nothing
// typed yet.
void DialogoBandas::habilitaLinha(int linha)
{
    const bool emUso = usada(linha);
    const EstacaoDaBanda padrao;
    for (std::size_t campo = 0; campo < CamposDaBanda.size(); ++campo) {
        QTableWidgetItem *valor = ui->tabela->item(linha, colunaDo(campo));
        valor->setFlags(emUso ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled : Qt::ItemIsSelectable);
        if (emUso && valor->text().trimmed().isEmpty())
            valor->setText(textoDoValor(padrao.*quantidadeDoCampo(CamposDaBanda[campo]), separador_));
    }
}

bool DialogoBandas::usada(int linha) const
{
    return ui->tabela->item(linha, ColunaUsar)->checkState() == Qt::Checked;
}

void DialogoBandas::recusa(int linha, int coluna, const std::string &motivo)
{
    ui->motivo->setText(QString::fromStdString(motivo));
    ui->motivo->show();
    ui->tabela->setCurrentCell(linha, coluna);
    ui->tabela->setFocus();
}

void DialogoBandas::accept()
{
    EstacaoPorBanda lidas;
    for (std::size_t i = 0; i < NumeroDeBandas; ++i) {
        const int linha = static_cast<int>(i);
        if (!usada(linha))
            continue;
        EstacaoDaBanda estacao;
        for (std::size_t j = 0; j < CamposDaBanda.size(); ++j) {
            const CampoDaBanda campo = CamposDaBanda[j];
            const std::variant<float, QString> lido =
                singleDoTexto(ui->tabela->item(linha, colunaDo(j))->text().trimmed(), separador_);
            if (const QString *motivo = std::get_if<QString>(&lido))
                return recusa(linha, colunaDo(j), recusaDoCampo(Bandas[i], campo, motivo->toStdString()));
            const Veredito veredito = regraDoCampo(campo, std::get<float>(lido));
            if (!veredito.aceito())
                return recusa(linha, colunaDo(j), recusaDoCampo(Bandas[i], campo, veredito.motivo));
            estacao.*quantidadeDoCampo(campo) = std::get<float>(lido);
        }
        lidas.linhas[i] = estacao;
    }
    bandas_ = lidas;
    QDialog::accept();
}
