#include "tests/ui/apoio.h"

#include "model/numeros/extendido.h"
#include "model/numeros/texto_numerico.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/dialogos.h"
#include "ui/janelas/Unit1.h"
#include "ui/janelas/Unit3.h"
#include "ui/passagens/calculo_da_agenda.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPointer>
#include <QProgressBar>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

constexpr int PrimeiroRotulo = 6; // Label6 shows the first result

QString nomeDoRotulo(int resultado)
{
    return QStringLiteral("Label%1").arg(PrimeiroRotulo + resultado);
}

// A bar shows a level beyond its range as empty or full.
int naFaixaDaBarra(std::int64_t posicao)
{
    return static_cast<int>(std::clamp<std::int64_t>(posicao, -130, -3));
}

// Where a flicker tick puts a bar: `oscilacao` dB off the level, clamped to
// the bar's range before rounding.
int posicaoOscilando(float sinal, int oscilacao)
{
    const long double nivel = std::clamp<long double>(static_cast<long double>(sinal) + oscilacao, -130, -3);
    return static_cast<int>(extendido::arredonda(nivel));
}

QtMessageHandler mensagensDoQt = nullptr;

void semAvisoDeRaise(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (tipo == QtWarningMsg && mensagem == QLatin1String("This plugin does not support raise()"))
        return;
    mensagensDoQt(tipo, contexto, mensagem);
}

} // namespace

ConfiguracoesTemporarias::ConfiguracoesTemporarias()
{
    if (!pasta_.isValid())
        qFatal("no temporary folder for the settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta_.filePath(QStringLiteral("config")));
    qputenv("XDG_CACHE_HOME", pasta_.filePath(QStringLiteral("cache")).toLocal8Bit());
    // Port 9 (discard) on loopback: nothing listens there, the refusal is
    // immediate.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    limpaConfiguracoes();
}

void limpaConfiguracoes()
{
    QSettings configuracoes;
    configuracoes.clear();
    configuracoes.setValue(Chaves::AtualizarAoAbrir, false);
}

QString texto(const QWidget *janela, const QString &nome)
{
    QWidget *alvo = controle(janela, nome);
    if (auto *edicao = qobject_cast<QLineEdit *>(alvo))
        return edicao->text();
    if (auto *caixa = qobject_cast<QComboBox *>(alvo))
        return caixa->currentText();
    if (auto *barra = qobject_cast<QProgressBar *>(alvo))
        return QString::number(barra->value());
    if (auto *rotulo = qobject_cast<QLabel *>(alvo))
        return rotulo->text();
    qFatal("%s in %s shows no text", qPrintable(nome), qPrintable(janela->objectName()));
}

void digita(QLineEdit *campo, const QString &texto)
{
    campo->setFocus();
    campo->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(campo, Qt::Key_Backspace);
    else
        QTest::keyClicks(campo, texto);
}

void escolhe(QComboBox *lista, int indice)
{
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

void escolheComOMouse(QComboBox *lista, int indice)
{
    lista->showPopup();
    QAbstractItemView *vista = lista->view();
    const QModelIndex entrada = vista->model()->index(indice, 0);
    vista->scrollTo(entrada);
    const QRect linha = vista->visualRect(entrada);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, linha.center());
}

void dispara(QTimer *timer)
{
    if (!QMetaObject::invokeMethod(timer, "timeout"))
        qFatal("cannot fire %s", qPrintable(timer->objectName()));
}

void esperaOCalculo(CalculoDaAgenda &calculo)
{
    QDeadlineTimer prazo(std::chrono::minutes(1));
    for (;;) {
        QCoreApplication::sendPostedEvents(&calculo, QEvent::MetaCall);
        if (!calculo.emCurso())
            return;
        if (prazo.hasExpired())
            qFatal("the passes are not found within a minute");
        QThread::msleep(1);
    }
}

void esperaAsPassagens(const QWidget *janela)
{
    esperaOCalculo(*controle<CalculoDaAgenda>(janela, QStringLiteral("calculo")));
}

bool esperaAtiva(QWidget *janela)
{
    const auto estaAtiva = [janela] { return QApplication::activeWindow() == janela; };
    for (int vez = 0; vez < 50 && !estaAtiva(); ++vez)
        QCoreApplication::processEvents();
    return estaAtiva() || QTest::qWaitForWindowActive(janela);
}

bool ativa(QWidget *janela)
{
    janela->activateWindow();
    return esperaAtiva(janela);
}

const std::vector<CampoDeEntrada> &camposDeEntrada()
{
    static const std::vector<CampoDeEntrada> campos = {
        {1, "Edit1", &TDadosEnlace::ganhoAntena},    {1, "Edit2", &TDadosEnlace::perdaCabo},
        {1, "Edit3", &TDadosEnlace::perdaAdicional}, {1, "Edit4", &TDadosEnlace::perdaConectores},
        {1, "Edit5", &TDadosEnlace::perigeu},        {1, "Edit6", &TDadosEnlace::apogeu},
        {1, "Edit7", &TDadosEnlace::frequencia},     {1, "Edit8", &TDadosEnlace::eirp},
        {2, "Edit1", &TDadosEnlace::potenciaPA},     {2, "Edit2", &TDadosEnlace::perdaAcoplamento},
        {2, "Edit3", &TDadosEnlace::ganhoAntenaSat},
    };
    return campos;
}

// Watches every widget shown for a message box and takes it from its own
// event loop, once that runs: a stray one, shown while the boxes are
// observed, goes into the error reports and is dismissed; a real one is
// recorded and closed with the key a user would press.
class ProgramaDeTeste::ApanhaCaixas : public QObject {
public:
    explicit ApanhaCaixas(ProgramaDeTeste &programa) : programa_(programa) { qApp->installEventFilter(this); }

    std::optional<Qt::Key> teclaDasCaixasReais;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            if (auto *caixa = qobject_cast<QMessageBox *>(alvo))
                QTimer::singleShot(0, this, [this, caixa = QPointer<QMessageBox>(caixa)] { apanha(caixa); });
        }
        return false;
    }

private:
    void apanha(QMessageBox *caixa)
    {
        if (!caixa)
            return;
        if (!teclaDasCaixasReais) {
            programa_.erros << QStringLiteral("stray message box \"%1\": %2").arg(caixa->windowTitle(), caixa->text());
            caixa->done(QMessageBox::Cancel);
            return;
        }
        programa_.caixas << caixa->windowTitle() << caixa->text() << QString::number(caixa->icon())
                         << QString::number(caixa->buttons().size());
        QTest::keyClick(caixa, *teclaDasCaixasReais);
    }

    ProgramaDeTeste &programa_;
};

ProgramaDeTeste::ProgramaDeTeste() : apanhaCaixas_(std::make_unique<ApanhaCaixas>(*this))
{
    mensagensDoQt = qInstallMessageHandler(semAvisoDeRaise);
    observaDialogos(
        {[this](const QString &erro) { erros << erro; }, [this](const QString &aviso) { avisos << aviso; }});
    observaNavegador([this](const QUrl &endereco) { enderecos << endereco; });
    programa_ = std::make_unique<Programa>();
    programa_->mostraJanelaPrincipal();
    if (!ativa(principal()))
        qFatal("the main window does not become active");
    for (int i = 0; i < NumeroDeResultados; ++i)
        rotulos_.push_back(controle<QLabel>(principal(), nomeDoRotulo(i)));
}

ProgramaDeTeste::~ProgramaDeTeste()
{
    programa_.reset();
    observaDialogos({});
    observaNavegador({});
    qInstallMessageHandler(mensagensDoQt);
}

QWidget *ProgramaDeTeste::principal()
{
    return janelas().Form1;
}

QComboBox *ProgramaDeTeste::lista()
{
    return controle<QComboBox>(principal(), QStringLiteral("ComboBox1"));
}

void ProgramaDeTeste::mostraCaixasReais(Qt::Key tecla)
{
    observaDialogos({});
    apanhaCaixas_->teclaDasCaixasReais = tecla;
}

bool ProgramaDeTeste::abre(QWidget *janela, const QString &abridor)
{
    QTest::mouseClick(controle(principal(), abridor), Qt::LeftButton);
    return esperaAtiva(janela);
}

bool ProgramaDeTeste::reativa(QWidget *janela)
{
    return ativa(principal()) && ativa(janela);
}

QString ProgramaDeTeste::fixo(long double valor, int precisao, int decimais)
{
    return QString::fromStdString(formataFixo(valor, precisao, decimais, contexto().separador));
}

QStringList ProgramaDeTeste::resultadosMostrados()
{
    QStringList textos;
    for (const QLabel *rotulo : rotulos_)
        textos << rotulo->text();
    return textos;
}

CalculoDoEstado ProgramaDeTeste::calculoDoEstado()
{
    TDadosEnlace copia = dados();
    CalculoDoEstado calculo;
    try {
        calcula(copia, lista()->currentIndex(), contexto().separador, calculo.resultado);
    } catch (const std::exception &erro) {
        calculo.erro = erro.what();
    }
    return calculo;
}

QStringList ProgramaDeTeste::resultadosDoEstado()
{
    QStringList esperados;
    for (const auto &t : calculoDoEstado().resultado.textos)
        esperados << QString::fromStdString(t.value_or(""));
    return esperados;
}

QStringList ProgramaDeTeste::resultadosDiferentes()
{
    const TTextosResultado esperado = calculoDoEstado().resultado;
    QStringList diferencas;
    for (int i = 0; i < NumeroDeResultados; ++i) {
        const QString nome = nomeDoRotulo(i);
        if (const auto &calculado = esperado.textos[static_cast<std::size_t>(i)]) {
            const QString textoCalculado = QString::fromStdString(*calculado);
            if (texto(principal(), nome) != textoCalculado)
                diferencas << nome + ": " + texto(principal(), nome) + " != " + textoCalculado;
        }
    }
    // A flicker tick may have come since: the bar then stands 3 dB above or
    // below the level, as the meter shows it.
    const float sinais[] = {dados().sinalPior, dados().sinalMelhor};
    for (int i = 0; i < 2; ++i) {
        const QString nome = QStringLiteral("ProgressBar%1").arg(1 + i);
        if (const auto &calculada = esperado.barras[static_cast<std::size_t>(i)]) {
            const QString posicao = QString::number(naFaixaDaBarra(*calculada));
            QStringList aceitas = {posicao};
            for (const int oscilacao : {3, -3})
                aceitas << QString::number(posicaoOscilando(sinais[i], oscilacao));
            if (!aceitas.contains(texto(principal(), nome)))
                diferencas << nome + ": " + texto(principal(), nome) + " != " + posicao;
        }
    }
    return diferencas;
}
