/*
 * Runs the main window of a satellite link calculator: it takes the satellite, orbit, frequency,
 * EIRP and station values and shows the resulting figures and two signal meters. A changed field
 * runs its handler, which stores the number in contexto_.dados, corrects it if needed and calls
 * calcula(); that hands the shared state to the free ::calcula, shows what came back and emits
 * calculou. Choosing a satellite writes the fields, which feed the state by the same path.
 * Construction builds and connects the widgets; FormCreate() must run afterwards to load the
 * starting values and seed the flicker of the meters.
 */
#include "Unit1.h"

#include "acessibilidade.h"
#include "calculo_enlace.h"
#include "campos.h"
#include "contexto.h"
#include "dados_enlace.h"
#include "dialogos.h"
#include "estilo.h"
#include "extendido.h"
#include "medidor.h"
#include "relatando.h"
#include "texto_numerico.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "ui_Unit1.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <utility>

namespace {

// The timer is a child of dono, which deletes it, and it is returned stopped; the caller decides
// when to start it.
QTimer *criaTemporizador(QObject &dono, const char *nome, int intervalo)
{
    auto *timer = new QTimer(&dono);
    timer->setObjectName(QLatin1String(nome));
    timer->setInterval(intervalo);
    return timer;
}

} // namespace

TForm1::TForm1(ContextoDoEnlace &contexto) : contexto_(contexto), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setFont(fonteDoPrograma());
    setFixedSize(size());
    for (const SatelitePreset &satelite : Satelites)
        ui->ComboBox1->addItem(QString::fromUtf8(satelite.nome));
    // The list completes typed text itself, and selects the entry it finds.
    ui->ComboBox1->setCompleter(nullptr);
    // Must come before conecta(), which connects the three timers. Two of them already run by
    // then, but no timeout is delivered until the event loop turns.
    criaTemporizadores();
    for (QProgressBar *barra : {ui->ProgressBar1, ui->ProgressBar2})
        preparaMedidor(*barra);
    instalaFiltros();
    instalaAtalhos();
    nomeiaParaLeitoresDeTela();
    temporizaDicas(*this);
    conecta();
    ui->ComboBox1->setFocus();
}

// Defined here, where ui_Unit1.h is included, because unique_ptr needs the complete Ui::TForm1 to
// delete it.
TForm1::~TForm1() = default;

void TForm1::criaTemporizadores()
{
    // The intervals of Timer1 and Timer2 hold for the first tick; after that oscila() draws a new
    // one each time. Timer3 is left stopped until armaTimer3() starts it.
    Timer1 = criaTemporizador(*this, "Timer1", 100);
    Timer2 = criaTemporizador(*this, "Timer2", 1000);
    // Periodic, so that it stays armed while its own handler runs, as the
    // deferred check expects; the handler disarms it.
    Timer3 = criaTemporizador(*this, "Timer3", 5000);
    Timer1->start();
    Timer2->start();
}

void TForm1::instalaFiltros()
{
    for (QLineEdit *campo : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8})
        filtraTeclasNumericas(*campo);
    observaEventos(*ui->ComboBox1, [this](QEvent &evento) {
        if (evento.type() != QEvent::KeyPress)
            return false;
        // The key press arrives before the textEdited it causes, so completaLista() can tell a
        // typed character from another kind of edit. Returning false lets the key go on to the
        // list.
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
        // The window owns the shortcut, and the key runs the same handler as the matching button.
        auto *atalho = new QShortcut(tecla, this);
        connect(atalho, &QShortcut::activated, this, relatando(this, handler));
    }
}

void TForm1::nomeiaParaLeitoresDeTela()
{
    // Edit8 has no caption label of its own, so it takes its name from the button beside it, and
    // the list gets a literal one.
    const std::pair<QWidget *, QString> campos[] = {
        {ui->Edit6, ui->StaticText3->text()},        {ui->Edit5, ui->StaticText2->text()},
        {ui->Edit7, ui->StaticText4->text()},        {ui->Edit8, ui->SpeedButton1->text()},
        {ui->Edit1, ui->StaticText14->text()},       {ui->Edit2, ui->StaticText15->text()},
        {ui->Edit4, ui->StaticText20->text()},       {ui->Edit3, ui->StaticText18->text()},
        {ui->ComboBox1, QStringLiteral("Satélite")},
    };
    for (const auto &[campo, legenda] : campos)
        nomeiaPelaLegenda(*campo, legenda);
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
}

void TForm1::conecta()
{
    // activated reports only a choice by the user, not setCurrentIndex(), so code that changes the
    // index calls ComboBox1Change() itself.
    connect(ui->ComboBox1, &QComboBox::activated, this, relatando(this, &TForm1::ComboBox1Change));
    // textEdited is not emitted by setText(), so completaLista() can rewrite the box without
    // calling itself.
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, relatando(this, &TForm1::completaLista));
    // textChanged, unlike textEdited, also fires when the program writes a different text. The
    // window relies on this: a setText() on a field stores the value and recalculates, while
    // writing the same text does nothing.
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
    connect(Timer1, &QTimer::timeout, this, relatando(this, &TForm1::Timer1Timer));
    connect(Timer2, &QTimer::timeout, this, relatando(this, &TForm1::Timer2Timer));
    connect(Timer3, &QTimer::timeout, this, relatando(this, &TForm1::Timer3Timer));
}

void TForm1::FormCreate()
{
    valoresIniciais(contexto_.dados);
    ui->ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    // The clock gives a different seed from run to run, so the meters do not repeat the same
    // sequence of intervals.
    aleatorio_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void TForm1::calcula()
{
    // Declared outside the try so that the handler can still show the results reached before the
    // exception.
    TTextosResultado resultado;
    try {
        ::calcula(contexto_.dados, ui->ComboBox1->currentIndex(), contexto_.separador, resultado);
    } catch (...) {
        mostraResultados(resultado);
        emit calculou();
        // The listeners of calculou have been told and the partial results are on screen; the same
        // exception now goes on to the caller.
        throw;
    }
    mostraResultados(resultado);
    emit calculou();
}

// What a run reached; a label or bar it did not reach keeps what it showed.
void TForm1::mostraResultados(const TTextosResultado &resultado)
{
    // The position in this array is the index into resultado.textos, so the order must match the
    // one ::calcula fills in.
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

void TForm1::mostraAlturas()
{
    {
        // With signals blocked, Edit5Change() and Edit6Change() do not run: the stored heights are
        // not replaced by their rounded text, and Timer3 is not armed. The inner block ends the
        // blocking before the single calculation below.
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
    // Clearing the index also clears the text, so the name has to be written second. From then on
    // indiceDaLista() returns -1.
    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->lineEdit()->setText(nome);
}

QStringList TForm1::textosDaEstacao() const
{
    // Gain, cable loss, connector loss, additional loss: Edit4 comes before Edit3.
    // escreveEstacao() must keep the same order for the texts to return to their fields.
    return {ui->Edit1->text(), ui->Edit2->text(), ui->Edit4->text(), ui->Edit3->text()};
}

void TForm1::escreveEstacao(const QStringList &textos)
{
    const std::array<QLineEdit *, 4> campos = {ui->Edit1, ui->Edit2, ui->Edit4, ui->Edit3};
    // A shorter list leaves the remaining fields as they are, and surplus texts are ignored.
    for (std::size_t i = 0; i < campos.size() && i < static_cast<std::size_t>(textos.size()); ++i)
        campos[i]->setText(textos[static_cast<qsizetype>(i)]);
}

void TForm1::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // The native window may not exist before the widget is shown, hence the test here and not in
    // the constructor. The flag keeps later showings from adding a second observer.
    if (!vigiaExposicao_ && windowHandle()) {
        vigiaExposicao_ = true;
        observaEventos(*windowHandle(), [this](QEvent &e) {
            if (e.type() == QEvent::Expose)
                oscilaSoSeVisivel();
            return false;
        });
    }
}

// The meters flicker only while the window can be seen: minimised or hidden,
// it costs nothing, and the flicker goes on as before when it is seen again.
void TForm1::oscilaSoSeVisivel()
{
    const bool visivel = windowHandle()->isExposed();
    for (QTimer *timer : {Timer1, Timer2}) {
        if (!visivel)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    }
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
    // Both heights enter the state before Edit5 is written, so the check in Edit5Change() compares
    // the new perigee with the new apogee, not with that of the previous satellite.
    aplicaSatelite(dados, ui->ComboBox1->currentIndex());
    // Each field whose text changes reads it back, so the state holds the
    // values as shown.
    ui->Edit5->setText(fixo(dados.perigeu, 8, 0));
    ui->Edit6->setText(fixo(dados.apogeu, 8, 0));
    ui->Edit7->setText(fixo(dados.frequencia, 8, 3));
    ui->Edit8->setText(fixo(dados.eirp, 3, 2));
    // Needed when no text changed and so no handler ran. If all four texts change, this is the
    // fifth calculation.
    calcula();
    if (dados.orbitaVisivel)
        contexto_.Form6->close();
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
    // Reading the flag also clears it, so a later edit made without a key press is not taken for
    // typing.
    const bool digitou = std::exchange(digitouNaLista_, false);
    // Every entry begins with the empty text, so an emptied box would otherwise select the first
    // one.
    const int indice = texto.isEmpty() ? -1 : ui->ComboBox1->findText(texto, Qt::MatchStartsWith);
    // Must be worked out before setCurrentIndex() below makes the two equal.
    const bool mudou = indice != ui->ComboBox1->currentIndex();

    ui->ComboBox1->setCurrentIndex(indice); // also writes the entry's text
    if (indice >= 0 && digitou) {
        caixa.setText(ui->ComboBox1->itemText(indice));
        // With 3 characters typed of a 10-character entry, the selection starts at 3 and covers
        // the other 7.
        caixa.setSelection(static_cast<int>(texto.size()), static_cast<int>(caixa.text().size() - texto.size()));
    } else {
        // setCurrentIndex() has replaced the text, so what the user left in the box and the cursor
        // are put back.
        caixa.setText(texto);
        caixa.setCursorPosition(cursor);
    }
    // While the text still matches the same entry nothing is reapplied, so values edited by hand
    // in the other fields survive.
    if (mudou || indice < 0)
        ComboBox1Change();
}

void TForm1::Edit1Change()
{
    trataLimitado(*ui->Edit1, contexto_.dados.ganhoAntena);
}

void TForm1::Edit2Change()
{
    trataPerda(*ui->Edit2, contexto_.dados.perdaCabo);
}

void TForm1::Edit3Change()
{
    trataPerda(*ui->Edit3, contexto_.dados.perdaAdicional);
}

void TForm1::Edit4Change()
{
    trataPerda(*ui->Edit4, contexto_.dados.perdaConectores);
}

void TForm1::Edit5Change()
{
    TDadosEnlace &dados = contexto_.dados;
    guardaObrigatorio(*ui->Edit5, dados.perigeu, QStringLiteral("O perigeu não pode ser negativo e nem nulo !"), {},
                      contexto_.separador);
    // Equal heights are accepted. With an apogee of 800, typing 900 puts "800" in the field; that
    // setText() runs this handler again, which stores 800, finds it not greater than 800 and so
    // ends the recursion before the warning appears.
    if (dados.perigeu > dados.apogeu) {
        ui->Edit5->setText(ui->Edit6->text());
        mostraAviso(QStringLiteral("O perigeu não pode ser maior que o apogeu !"));
    }
    calcula();
}

void TForm1::Edit6Change()
{
    if (guardaObrigatorio(*ui->Edit6, contexto_.dados.apogeu,
                          QStringLiteral("O apogeu não pode ser negativo e nem nulo !"), {}, contexto_.separador))
        armaTimer3();
    calcula();
}

void TForm1::Edit7Change()
{
    guardaObrigatorio(*ui->Edit7, contexto_.dados.frequencia,
                      QStringLiteral("A freqüencia não pode ser negativa e nem nula !"), {}, contexto_.separador);
    calcula();
}

void TForm1::Edit8Change()
{
    trataLimitado(*ui->Edit8, contexto_.dados.eirp);
}

void TForm1::Timer1Timer()
{
    oscila(*ui->ProgressBar1, contexto_.dados.sinalPior, contexto_.dados.alternaPior, *Timer1, 1000);
}

void TForm1::Timer2Timer()
{
    oscila(*ui->ProgressBar2, contexto_.dados.sinalMelhor, contexto_.dados.alternaMelhor, *Timer2, 1500);
}

// The apogee is checked only some seconds after it was typed, so that typing
// it digit by digit passes through smaller values without a warning.
void TForm1::Timer3Timer()
{
    const TDadosEnlace &dados = contexto_.dados;
    // The negated form also catches a NaN, for which a plain "less than" would be false.
    if (!(dados.apogeu >= dados.perigeu)) {
        ui->Edit6->setText(ui->Edit5->text());
        mostraAviso(QStringLiteral("O apogeu não pode ser menor que o perigeu !"));
    }
    // Stopped last because the setText() above runs Edit6Change(), which could arm the timer again
    // if it were already stopped.
    Timer3->stop();
}

void TForm1::SpeedButton1Click()
{
    contexto_.mostra(contexto_.Form2);
}

void TForm1::SpeedButton3Click()
{
    contexto_.mostra(contexto_.Form6);
}

void TForm1::SpeedButton4Click()
{
    contexto_.mostra(contexto_.Form3);
}

void TForm1::StaticText9Click()
{
    contexto_.mostra(contexto_.Form4);
}

void TForm1::StaticText10Click()
{
    contexto_.mostra(contexto_.Form5);
}

// Gain and EIRP: empty or a lone minus count as 0, above 100 is cut to 100.
void TForm1::trataLimitado(QLineEdit &campo, float &valor)
{
    guardaOuZero(campo, valor, contexto_.separador);
    limitaA100(campo, valor);
    calcula();
}

// Losses: as gain and EIRP, and a negative loss is refused.
void TForm1::trataPerda(QLineEdit &campo, float &perda)
{
    guardaOuZero(campo, perda, contexto_.separador);
    limitaA100(campo, perda);
    // This step is the only difference from trataLimitado(), where negative values are allowed.
    // calcula() follows the corrections so that it works on the final value.
    recusaNegativa(campo, perda);
    calcula();
}

// Arming while armed leaves the countdown running.
void TForm1::armaTimer3()
{
    // start() on a running timer would restart it. The 5 seconds therefore count from the first
    // change: with changes at 0 and 3 s, the check comes at 5 s.
    if (!Timer3->isActive())
        Timer3->start();
}

// The meter imitates a fading signal: 3 dB above and below the level by
// turns, at random intervals.
void TForm1::oscila(QProgressBar &barra, float sinal, std::uint8_t &alterna, QTimer &timer, int faixaDoIntervalo)
{
    // For a level of 40 the bar shows 43 and 37 in turn. The turn is kept by the caller's alterna,
    // so each meter has its own.
    mostraNivel(barra, static_cast<long double>(sinal) + (alterna ? 3 : -3));
    alterna = alterna ? 0 : 1;
    // A range of 1000 gives 100 to 1099 ms, and 1500 gives 100 to 1599 ms. The range must be at
    // least 1 for the distribution to be valid.
    const int intervalo = std::uniform_int_distribution<int>(0, faixaDoIntervalo - 1)(aleatorio_) + 100;
    // A new interval restarts the countdown; the same one leaves it running.
    if (intervalo != timer.interval())
        timer.setInterval(intervalo);
}

QString TForm1::fixo(float valor, int precisao, int decimais) const
{
    // Uses the separator that the field handlers also pass when reading, so a text written here
    // can be read back.
    return textoFixo(valor, precisao, decimais, contexto_.separador);
}
