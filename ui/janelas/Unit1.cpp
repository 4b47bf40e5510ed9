#include "ui/janelas/Unit1.h"

#include "model/enlace/calculo_enlace.h"
#include "model/enlace/dados_enlace.h"
#include "model/numeros/extendido.h"
#include "model/numeros/texto_numerico.h"
#include "ui/comum/aceleracoes.h"
#include "ui/comum/acessibilidade.h"
#include "ui/comum/campos.h"
#include "ui/comum/contexto.h"
#include "ui/comum/dialogos.h"
#include "ui/comum/estilo.h"
#include "ui/comum/relatando.h"
#include "ui/comum/teclado.h"
#include "ui/janelas/medidor.h"
#include "ui/janelas/oscilacao_medidor.h"
#include "ui_Unit1.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

TForm1::TForm1(ContextoDoEnlace &contexto) : contexto_(contexto), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setFont(fonteDoPrograma());
    setFixedSize(size());
    for (const SatelitePreset &satelite : Satelites)
        ui->ComboBox1->addItem(QString::fromUtf8(satelite.nome));
    // The list completes typed text itself, and selects the entry it finds.
    ui->ComboBox1->setCompleter(nullptr);
    for (QProgressBar *barra : {ui->ProgressBar1, ui->ProgressBar2})
        preparaMedidor(*barra);
    oscilacao_ = new OscilacaoDosMedidores(*this, *ui->ProgressBar1, *ui->ProgressBar2, contexto_.dados);
    criaTimer3();
    instalaFiltros();
    instalaAtalhos();
    nomeiaParaLeitoresDeTela();
    temporizaDicas(*this);
    conecta();
    ui->ComboBox1->setFocus();
}

TForm1::~TForm1() = default;

// Periodic, so that it stays armed while its own handler runs, as the
// deferred check expects; the handler disarms it.
void TForm1::criaTimer3()
{
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(5000);
}

void TForm1::instalaFiltros()
{
    for (QLineEdit *campo : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8}) {
        filtraTeclasNumericas(*campo);
        pintaOProprioFundo(*campo);
    }
    pintaOProprioFundo(*ui->ComboBox1->lineEdit());
    observaEventos(*ui->ComboBox1, [this](QEvent &evento) {
        if (evento.type() != QEvent::KeyPress)
            return false;
        digitouNaLista_ = caractereDigitado(static_cast<const QKeyEvent &>(evento)).has_value();
        return false;
    });
    aoClicar(*ui->StaticText9, relatando(this, &TForm1::StaticText9Click));
    aoClicar(*ui->StaticText10, relatando(this, &TForm1::StaticText10Click));
}

// Keys for the windows the buttons open; the tab order stays the buttons'.
void TForm1::instalaAtalhos()
{
    const std::pair<QKeySequence, void (TForm1::*)()> atalhos[] = {
        {QKeySequence(Qt::Key_F1), &TForm1::SpeedButton4Click},
        {QKeySequence(Qt::CTRL | Qt::Key_E), &TForm1::SpeedButton1Click},
        {QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::SpeedButton3Click},
    };
    for (const auto &[tecla, handler] : atalhos) {
        auto *atalho = new QShortcut(tecla, this);
        connect(atalho, &QShortcut::activated, this, relatando(this, handler));
    }
    daPrioridadeAosAtalhos(*this);
}

void TForm1::nomeiaParaLeitoresDeTela()
{
    struct Campo {
        QWidget *campo;
        QString legenda, unidade;
    };
    const Campo campos[] = {
        {ui->Edit6, ui->StaticText3->text(), ui->StaticText5->text()},
        {ui->Edit5, ui->StaticText2->text(), ui->StaticText28->text()},
        {ui->Edit7, ui->StaticText4->text(), ui->StaticText29->text()},
        {ui->Edit8, ui->SpeedButton1->text(), ui->StaticText30->text()},
        {ui->Edit1, ui->StaticText14->text(), ui->StaticText16->text()},
        {ui->Edit2, ui->StaticText15->text(), ui->StaticText17->text()},
        {ui->Edit4, ui->StaticText20->text(), ui->StaticText21->text()},
        {ui->Edit3, ui->StaticText18->text(), ui->StaticText19->text()},
        {ui->ComboBox1, QStringLiteral("Satélite"), {}},
        {ui->ComboBox1->lineEdit(), QStringLiteral("Satélite"), {}},
    };
    for (const auto &[campo, legenda, unidade] : campos)
        nomeiaPelaLegenda(*campo, legenda, unidade);
    // Under AT-SPI Qt names a list by its value: its description says what
    // it is.
    descrevePelaLegenda(*ui->ComboBox1, QStringLiteral("Satélite"));
    // The voltage and the S reading are captioned "ou :"; their hints say
    // what they are.
    const std::pair<QWidget *, QString> resultados[] = {
        {ui->Label6, ui->StaticText22->text()},          {ui->Label7, ui->StaticText1->text()},
        {ui->Label8, ui->StaticText7->text()},           {ui->Label9, ui->StaticText8->text()},
        {ui->Label10, ui->Label10->toolTip()},           {ui->Label11, ui->Label11->toolTip()},
        {ui->Label12, ui->StaticText23->text()},         {ui->Label13, ui->StaticText11->text()},
        {ui->Label14, ui->StaticText12->text()},         {ui->Label15, ui->StaticText13->text()},
        {ui->Label16, ui->Label16->toolTip()},           {ui->Label17, ui->Label17->toolTip()},
        {ui->ProgressBar1, ui->ProgressBar1->toolTip()}, {ui->ProgressBar2, ui->ProgressBar2->toolTip()},
    };
    for (const auto &[valor, legenda] : resultados)
        descrevePelaLegenda(*valor, legenda);
    anunciaComoBotao(*ui->StaticText9);
    anunciaComoBotao(*ui->StaticText10);
    anunciaComoJanela(*this, PapelDaJanela::Janela);
}

void TForm1::conecta()
{
    connect(ui->ComboBox1, &QComboBox::activated, this, relatando(this, &TForm1::ComboBox1Change));
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, relatando(this, &TForm1::completaLista));
    connect(ui->Edit1, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit1Change));
    connect(ui->Edit2, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit2Change));
    connect(ui->Edit3, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit3Change));
    connect(ui->Edit4, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit4Change));
    connect(ui->Edit5, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit5Change));
    connect(ui->Edit6, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit6Change));
    connect(ui->Edit7, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit7Change));
    connect(ui->Edit8, &QLineEdit::textChanged, this, relatando(this, &TForm1::Edit8Change));
    connect(ui->SpeedButton1, &QToolButton::clicked, this, relatando(this, &TForm1::SpeedButton1Click));
    connect(ui->SpeedButton3, &QToolButton::clicked, this, relatando(this, &TForm1::SpeedButton3Click));
    connect(ui->SpeedButton4, &QToolButton::clicked, this, relatando(this, &TForm1::SpeedButton4Click));
    connect(Timer3, &QTimer::timeout, this, relatando(this, &TForm1::Timer3Timer));
    // After the handlers, so that a text they cut or refuse is announced as
    // they leave it.
    for (QLineEdit *estacao : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4})
        connect(estacao, &QLineEdit::textChanged, this, &TForm1::estacaoMudou);
}

void TForm1::FormCreate()
{
    valoresIniciais(contexto_.dados);
    ui->ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    oscilacao_->semeia();
}

void TForm1::calcula()
{
    TTextosResultado resultado;
    try {
        ::calcula(contexto_.dados, ui->ComboBox1->currentIndex(), contexto_.separador, resultado);
    } catch (...) {
        mostraResultados(resultado);
        emit calculou();
        throw;
    }
    mostraResultados(resultado);
    emit calculou();
}

// What a run reached; a label or bar it did not reach keeps what it showed.
void TForm1::mostraResultados(const TTextosResultado &resultado)
{
    const std::array<QLabel *, NumeroDeResultados> rotulos = {ui->Label6,  ui->Label7,  ui->Label8,  ui->Label9,
                                                              ui->Label10, ui->Label11, ui->Label12, ui->Label13,
                                                              ui->Label14, ui->Label15, ui->Label16, ui->Label17};
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        if (const auto &texto = resultado.textos[i]) {
            rotulos[i]->setText(QString::fromStdString(*texto));
            // A result label grows to the right from its left edge.
            rotulos[i]->resize(rotulos[i]->sizeHint().width(), rotulos[i]->height());
        }
    }
    const std::array<QProgressBar *, 2> barras = {ui->ProgressBar1, ui->ProgressBar2};
    for (std::size_t i = 0; i < barras.size(); ++i) {
        if (const auto &posicao = resultado.barras[i])
            mostraNivel(*barras[i], static_cast<long double>(*posicao));
    }
}

void TForm1::escreveEirp(const QString &texto)
{
    ui->Edit8->setText(texto);
}

void TForm1::aceitaEirp(const QString &texto)
{
    escreveEirp(texto);
    calcula();
}

void TForm1::mostraAlturas()
{
    {
        const QSignalBlocker perigeu(ui->Edit5);
        const QSignalBlocker apogeu(ui->Edit6);
        ui->Edit5->setText(fixo(contexto_.dados.perigeu, 8, 0));
        ui->Edit6->setText(fixo(contexto_.dados.apogeu, 8, 0));
    }
    calcula();
}

QString TForm1::textoDaLista() const
{
    return ui->ComboBox1->currentText();
}

int TForm1::indiceDaLista() const
{
    return ui->ComboBox1->currentIndex();
}

void TForm1::mostraNomeSemPreset(const QString &nome)
{
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->lineEdit()->setText(nome);
}

QStringList TForm1::textosDaEstacao() const
{
    return {ui->Edit1->text(), ui->Edit2->text(), ui->Edit4->text(), ui->Edit3->text()};
}

void TForm1::escreveEstacao(const QStringList &textos)
{
    const std::array<QLineEdit *, 4> campos = {ui->Edit1, ui->Edit2, ui->Edit4, ui->Edit3};
    for (std::size_t i = 0; i < campos.size() && i < static_cast<std::size_t>(textos.size()); ++i)
        campos[i]->setText(textos[static_cast<qsizetype>(i)]);
}

void TForm1::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LocaleChange)
        contexto_.atualizaSeparador();
    QWidget::changeEvent(evento);
}

void TForm1::ComboBox1Change()
{
    TDadosEnlace &dados = contexto_.dados;
    aplicaSatelite(dados, ui->ComboBox1->currentIndex());
    // Each field whose text changes reads it back, so the state holds the
    // values as shown.
    ui->Edit5->setText(fixo(dados.perigeu, 8, 0));
    ui->Edit6->setText(fixo(dados.apogeu, 8, 0));
    ui->Edit7->setText(fixo(dados.frequencia, 8, 3));
    ui->Edit8->setText(fixo(dados.eirp, 3, 2));
    calcula();
    emit presetAplicado();
}

// After an edit of the list's box: the first entry beginning with the text,
// ignoring case, becomes the selected one; a typed character also fills in
// the rest of the entry, selected so that further typing replaces it. Text
// that begins no entry leaves nothing selected.
void TForm1::completaLista()
{
    QLineEdit &caixa = *ui->ComboBox1->lineEdit();
    const QString texto = caixa.text();
    const int cursor = caixa.cursorPosition();
    const bool digitou = std::exchange(digitouNaLista_, false);
    const int indice = texto.isEmpty() ? -1 : ui->ComboBox1->findText(texto, Qt::MatchStartsWith);
    const bool mudou = indice != ui->ComboBox1->currentIndex();

    ui->ComboBox1->setCurrentIndex(indice); // also writes the entry's text
    if (indice >= 0 && digitou) {
        caixa.setText(ui->ComboBox1->itemText(indice));
        caixa.setSelection(static_cast<int>(texto.size()), static_cast<int>(caixa.text().size() - texto.size()));
    } else {
        caixa.setText(texto);
        caixa.setCursorPosition(cursor);
    }
    if (mudou || indice < 0)
        ComboBox1Change();
}

void TForm1::Edit1Change()
{
    trataLimitado(*ui->Edit1, &TDadosEnlace::ganhoAntena);
}

void TForm1::Edit2Change()
{
    trataPerda(*ui->Edit2, &TDadosEnlace::perdaCabo);
}

void TForm1::Edit3Change()
{
    trataPerda(*ui->Edit3, &TDadosEnlace::perdaAdicional);
}

void TForm1::Edit4Change()
{
    trataPerda(*ui->Edit4, &TDadosEnlace::perdaConectores);
}

void TForm1::Edit5Change()
{
    TDadosEnlace &dados = contexto_.dados;
    guardaDoCampo(*ui->Edit5, dados, &TDadosEnlace::perigeu, TextoDaRecusa::Vazio, contexto_.separador);
    // The apogee's text stands in for the perigee's, and its handler reads it.
    if (const Veredito ordem = perigeuAteOApogeu(dados.perigeu, dados.apogeu); !ordem.aceito()) {
        ui->Edit5->setText(ui->Edit6->text());
        mostraAviso(QString::fromUtf8(ordem.motivo));
    }
    calcula();
}

void TForm1::Edit6Change()
{
    if (guardaDoCampo(*ui->Edit6, contexto_.dados, &TDadosEnlace::apogeu, TextoDaRecusa::Vazio, contexto_.separador))
        armaTimer3();
    calcula();
}

void TForm1::Edit7Change()
{
    guardaDoCampo(*ui->Edit7, contexto_.dados, &TDadosEnlace::frequencia, TextoDaRecusa::Vazio, contexto_.separador);
    calcula();
}

void TForm1::Edit8Change()
{
    trataLimitado(*ui->Edit8, &TDadosEnlace::eirp);
}

// The apogee is checked only some seconds after it was typed, so that typing
// it digit by digit passes through smaller values without a warning.
void TForm1::Timer3Timer()
{
    const TDadosEnlace &dados = contexto_.dados;
    // The perigee's text, not its value, stands in for the apogee's.
    if (const Veredito ordem = apogeuDesdeOPerigeu(dados.apogeu, dados.perigeu); !ordem.aceito()) {
        ui->Edit6->setText(ui->Edit5->text());
        mostraAviso(QString::fromUtf8(ordem.motivo));
    }
    Timer3->stop();
}

void TForm1::SpeedButton1Click()
{
    emit pedeEirp();
}

void TForm1::SpeedButton3Click()
{
    emit pedeOrbita();
}

void TForm1::SpeedButton4Click()
{
    emit pedeAjuda();
}

void TForm1::StaticText9Click()
{
    emit pedePiorCondicao();
}

void TForm1::StaticText10Click()
{
    emit pedeMelhorCondicao();
}

// Gain and EIRP: empty or a lone minus count as 0, above 100 is cut to 100.
void TForm1::trataLimitado(QLineEdit &campo, float TDadosEnlace::*quantidade)
{
    guardaDoCampo(campo, contexto_.dados, quantidade, TextoDaRecusa::Substituto, contexto_.separador);
    limitaA100(campo, contexto_.dados.*quantidade, contexto_.separador);
    calcula();
}

// Losses: as gain and EIRP, and a negative loss is refused.
void TForm1::trataPerda(QLineEdit &campo, float TDadosEnlace::*perda)
{
    guardaDoCampo(campo, contexto_.dados, perda, TextoDaRecusa::Substituto, contexto_.separador);
    limitaA100(campo, contexto_.dados.*perda, contexto_.separador);
    recusaNegativa(campo, contexto_.dados.*perda, contexto_.separador);
    calcula();
}

// Arming while armed leaves the countdown running.
void TForm1::armaTimer3()
{
    if (!Timer3->isActive())
        Timer3->start();
}

QString TForm1::fixo(float valor, int precisao, int decimais) const
{
    return textoFixo(valor, precisao, decimais, contexto_.separador);
}
