// A long random session: every window driven by thousands of seeded random
// events, as an impatient user would, with the program's promises checked
// after each step. The checks take the rules from the program itself (the
// model's reading of a text, its key filter and its link budget) and hold
// for whatever a field's own rule decides. A failure prints its seed and the
// last steps; DOWNLINK_SEED replays it and DOWNLINK_EVENTS sets the number
// of events.
#include "model/enlace/dados_enlace.h"
#include "model/enlace/regras_entrada.h"
#include "model/numeros/erros.h"
#include "model/numeros/leitura_campo.h"
#include "model/numeros/texto_numerico.h"
#include "tests/ui/apoio.h"
#include "ui/janelas/Unit1.h"
#include "ui/janelas/Unit2.h"
#include "ui/janelas/Unit3.h"
#include "ui/janelas/Unit4.h"
#include "ui/janelas/Unit5.h"
#include "ui/janelas/Unit6.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

// The run of the test command; DOWNLINK_SEED picks another.
constexpr std::uint64_t SementePadrao = 1;
// Under the sanitizers every allocation costs many times more, so their pass
// runs a shorter session.
#if defined(__SANITIZE_ADDRESS__)
#define DOWNLINK_SANITIZADO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOWNLINK_SANITIZADO 1
#endif
#endif
#ifdef DOWNLINK_SANITIZADO
constexpr int NumeroDeEventos = 3000;
#else
constexpr int NumeroDeEventos = 20000;
#endif
// Steps remembered for the report of a failure.
constexpr std::size_t Rastro = 40;

// ------------------------------------------------------------ randomness

class Aleatorio {
public:
    explicit Aleatorio(std::uint64_t semente) : gerador_(semente) {}

    // 0 to n - 1; the same sequence on every platform for a seed.
    int ate(int n) { return static_cast<int>(gerador_() % static_cast<std::uint64_t>(n)); }
    int entre(int de, int a) { return de + ate(a - de + 1); }
    bool chance(int porCento) { return ate(100) < porCento; }

    template <typename T>
    const T &um(const std::vector<T> &opcoes)
    {
        return opcoes[static_cast<std::size_t>(ate(static_cast<int>(opcoes.size())))];
    }

    // An index into `pesos`, each chosen in proportion to its weight.
    int pesado(const std::vector<int> &pesos)
    {
        int total = 0;
        for (int p : pesos)
            total += p;
        int sorteio = ate(total);
        for (std::size_t i = 0; i < pesos.size(); ++i) {
            if (sorteio < pesos[i])
                return static_cast<int>(i);
            sorteio -= pesos[i];
        }
        return 0;
    }

private:
    std::mt19937_64 gerador_;
};

// Texts a user types or pastes: ordinary values, the edges of the single
// range, what the conversion refuses, and the cases the rules single out.
const std::vector<QString> &textosNotaveis()
{
    static const std::vector<QString> textos = {
        "0",
        "1",
        "3",
        "-1",
        "-3",
        "27",
        "30",
        "100",
        "101",
        "-100",
        "600",
        "650",
        "145,9",
        "145,900",
        "6370",
        "-6370",
        "-12740",
        "-6369",
        "35000",
        "406700",
        "1000000",
        "-",
        "-0",
        "-0,0",
        ",",
        ".",
        "-,",
        ",5",
        "5,",
        "1,5",
        "1.5",
        "12,5",
        "0,001",
        "0,25",
        "12345",
        "1,235E4",
        "-999,9",
        "99,999",
        "100,004",
        "100,0000001",
        "1e38",
        "-1e38",
        "1e39",
        "-1e39",
        "3,4028235e38",
        "3,4028236e38",
        "3,403E38",
        "1e-45",
        "-1e-45",
        "1e-46",
        "-1e-50",
        "1e-4950",
        "1e499",
        "1e5000",
        "1e4932",
        "1e4933",
        "9999999999999999999999",
        "-9999999999999999999999",
        "99999999999999999999999999999999999999999",
        "1E",
        "1e+",
        "1e-",
        "1e",
        " 3 ",
        "+7",
        "- 3",
        "--5",
        "5-",
        "1 000",
        "e5",
        "1,2,3",
        "1..2",
        "00012",
        "abc",
        "x",
        "NaN",
        "inf",
        "0x10",
        "1e3",
        "1,5E-2",
        "½",
        "é",
        " ",
        "  -  ",
    };
    return textos;
}

QString digitos(Aleatorio &a, int de, int ate)
{
    QString s;
    for (int n = a.entre(de, ate); n > 0; --n)
        s += QChar(u'0' + a.ate(10));
    return s;
}

// A number-like text: blanks, sign, digits, either separator, exponent.
QString numeroAleatorio(Aleatorio &a)
{
    QString s;
    if (a.chance(10))
        s += u' ';
    if (a.chance(35))
        s += a.chance(80) ? u'-' : u'+';
    s += digitos(a, a.chance(10) ? 0 : 1, a.chance(15) ? 25 : 5);
    if (a.chance(45)) {
        s += a.chance(80) ? u',' : u'.';
        s += digitos(a, 0, 8);
    }
    if (a.chance(25)) {
        s += a.chance(50) ? u'e' : u'E';
        if (a.chance(50))
            s += a.chance(60) ? u'-' : u'+';
        s += digitos(a, 0, 4);
    }
    if (a.chance(8))
        s += u' ';
    return s;
}

QString textoAleatorio(Aleatorio &a)
{
    return a.chance(55) ? a.um(textosNotaveis()) : numeroAleatorio(a);
}

// One typed character: mostly what the fields accept, sometimes not.
QChar caractereAleatorio(Aleatorio &a)
{
    static const QString teclas = QStringLiteral("0123456789012345678901234567890123456789,,,...----+eEEe  ax%");
    return teclas.at(a.ate(static_cast<int>(teclas.size())));
}

// The list's typed texts: beginnings of its entries in any case, and some
// that begin none.
const std::vector<QString> &textosDaLista()
{
    static const std::vector<QString> textos = {
        "a",        "A", "ao",  "AO-5", "ao-7",         "f", "FO",  "s", "SO-5", "ari", "o",        "OUT", "n", "Na l",
        "na lua !", "e", "EME", "v",    "VO-52 Hamsat", "x", "xyz", "1", " ",    "-",   "outro...", "z",
    };
    return textos;
}

// ------------------------------------------------------------ fields

struct Campo {
    Campo(QString n, QWidget *j, QLineEdit *e, float TDadosEnlace::*q)
        : nome(std::move(n)), janela(j), edicao(e), quantidade(q)
    {
    }

    QString nome;
    QWidget *janela;
    QLineEdit *edicao;
    float TDadosEnlace::*quantidade;

    // The texts the field announced as changed during the current step, in
    // the order the announcements finished (an inner rewrite first): each is
    // a text its handler read.
    QStringList anunciados;
};

// What a field's handler makes of a text by the model's reading rules: an
// empty text or a lone minus, which the field's own rule stands in for; a
// number, as stored; or a text that is no number, with the error report it
// brings.
struct Leitura {
    enum class Tipo { VazioOuMenos, Numero, Erro };
    Tipo tipo;
    float valor = 0;
    QString erro;
};

Leitura le(const QString &texto, char separador)
{
    try {
        const std::optional<long double> numero = leNumero(texto.toStdString(), separador, Destino::Single);
        if (!numero)
            return {Leitura::Tipo::VazioOuMenos, 0, {}};
        return {Leitura::Tipo::Numero, static_cast<float>(*numero), {}};
    } catch (const std::exception &erro) {
        return {Leitura::Tipo::Erro, 0, QString::fromStdString(mensagemDeErro(erro.what()))};
    }
}

bool leComo(const QString &texto, float valor, char separador)
{
    const Leitura leitura = le(texto, separador);
    return leitura.tipo == Leitura::Tipo::Numero && leitura.valor == valor;
}

// Whether `agora` is what the cap at 100 leaves of the text `dado`: a number
// the rule refuses, replaced by the rule's substitute.
bool cortadoACem(const QString &dado, const QString &agora, char separador)
{
    const Leitura lida = le(dado, separador);
    if (lida.tipo != Leitura::Tipo::Numero)
        return false;
    const Veredito corte = ateCem(lida.valor);
    return !corte.aceito() && leComo(agora, static_cast<float>(corte.valor), separador);
}

bool mesmosBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The reports of the three arithmetic errors, which the orbit window's
// drawing and the EIRP dialog's result may raise as well.
bool ehErroAritmetico(const QString &relato)
{
    static const QStringList aritmeticos = [] {
        QStringList mensagens;
        for (const std::string &m :
             {std::string(EZeroDivide().what()), std::string(EInvalidOp().what()), std::string(EOverflow().what())})
            mensagens << QString::fromStdString(mensagemDeErro(m));
        return mensagens;
    }();
    return aritmeticos.contains(relato);
}

// The main window's inputs, which only its fields, the list, "Aceita", the
// deferred check and the sliders may change.
constexpr std::array<std::pair<const char *, float TDadosEnlace::*>, 8> EntradasPrincipais = {{
    {"apogeu", &TDadosEnlace::apogeu},
    {"perigeu", &TDadosEnlace::perigeu},
    {"frequencia", &TDadosEnlace::frequencia},
    {"eirp", &TDadosEnlace::eirp},
    {"ganhoAntena", &TDadosEnlace::ganhoAntena},
    {"perdaCabo", &TDadosEnlace::perdaCabo},
    {"perdaConectores", &TDadosEnlace::perdaConectores},
    {"perdaAdicional", &TDadosEnlace::perdaAdicional},
}};

// The text `campo` should hold after one more key: the selection replaced,
// or the text inserted at the cursor; backspace erases the selection or the
// character before the cursor.
QString depoisDaTecla(const QLineEdit &campo, const std::optional<QString> &inserido)
{
    QString texto = campo.text();
    if (campo.hasSelectedText()) {
        texto.remove(campo.selectionStart(), campo.selectionLength());
        return inserido ? texto.insert(campo.selectionStart(), *inserido) : texto;
    }
    const int cursor = campo.cursorPosition();
    if (inserido)
        return texto.insert(cursor, *inserido);
    return cursor > 0 ? texto.remove(cursor - 1, 1) : texto;
}

QString mostra(const QString &texto)
{
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

// Kinds of step, for the checks that depend on what the user did.
enum class Tipo {
    Edicao,      // a key or a paste in a field
    Lista,       // a choice or a key in the satellite list
    Olhar,       // opening, activating or closing a window, "Cancela", a meter tick
    Orbita,      // a slider of the orbit window
    Aceita,      // the EIRP dialog's "Aceita"
    Conferencia, // Timer3, the deferred apogee check
};

// What the checks compare with: the state, the fields, the result labels and
// the window in front before a step.
struct Antes {
    TDadosEnlace dados;
    std::vector<QString> textos;
    std::vector<bool> lidos; // the text read as the field's quantity
    QStringList resultados;
    QWidget *ativa;
};

// What the checks compare with after a step: what the link budget gives for
// the state now, and the result labels.
struct Depois {
    CalculoDoEstado calculo;
    QStringList resultados;
};

// ------------------------------------------------------------ the session

class Sessao {
public:
    explicit Sessao(std::uint64_t semente) : semente_(semente), a_(semente)
    {
        const JanelasDoEnlace &j = janelas();
        separador_ = contexto().separador;
        janelas_ = {j.Form1, j.Form2, j.Form3, j.Form4, j.Form5, j.Form6};

        timer1_ = controle<QTimer>(j.Form1, "Timer1");
        timer2_ = controle<QTimer>(j.Form1, "Timer2");
        timer3_ = controle<QTimer>(j.Form1, "Timer3");
        // The session gives the ticks itself, so that a seed replays the same
        // run whatever the machine's speed: the meters' timers stop (their
        // handler only changes the interval, which starts no stopped timer)
        // and the deferred check keeps its armed state but never comes due.
        timer1_->stop();
        timer2_->stop();
        timer3_->setInterval(24 * 3600 * 1000);

        lista_ = programa_.lista();
        barras_ = {controle<QProgressBar>(j.Form1, "ProgressBar1"), controle<QProgressBar>(j.Form1, "ProgressBar2")};
        QWidget *const janelasDosCampos[] = {j.Form1, j.Form2};
        for (const CampoDeEntrada &c : camposDeEntrada()) {
            QWidget *janela = janelasDosCampos[c.janela - 1];
            campos_.emplace_back(QStringLiteral("Form%1.%2").arg(c.janela).arg(QLatin1String(c.nome)), janela,
                                 controle<QLineEdit>(janela, c.nome), c.quantidade);
        }
        // Connected after the windows' own handlers, so each announcement is
        // recorded once the handler it started has finished.
        for (Campo &c : campos_) {
            Campo *campo = &c;
            QObject::connect(c.edicao, &QLineEdit::textChanged, &contexto_,
                             [this, campo](const QString &texto) { anunciou(*campo, texto); });
        }
    }

    Sessao(const Sessao &) = delete;
    Sessao &operator=(const Sessao &) = delete;

    // Runs `eventos` random events; returns what went wrong, or nothing.
    QString executa(int eventos)
    {
        if (QString problema = garanteAtiva(janelas().Form1); !problema.isEmpty())
            return problema;
        for (evento_ = 1; evento_ <= eventos; ++evento_) {
            if (QString problema = eventoAleatorio(); !problema.isEmpty())
                return relatorio(problema);
        }
        return {};
    }

    QString resumo(qint64 milissegundos) const
    {
        return QStringLiteral("random session: seed %1, %2 events in %3 steps (%4 window activations), %5 warnings, "
                              "%6 error reports, %7 ms")
            .arg(semente_)
            .arg(evento_ - 1)
            .arg(passos_)
            .arg(ativacoes_)
            .arg(programa_.avisos.size())
            .arg(programa_.erros.size())
            .arg(milissegundos);
    }

private:
    ContextoDoEnlace &contexto() { return programa_.contexto(); }
    const JanelasDoEnlace &janelas() const { return programa_.janelas(); }
    TDadosEnlace &dados() { return contexto().dados; }

    Campo &campo(const QString &nome)
    {
        for (Campo &c : campos_)
            if (c.nome == nome)
                return c;
        qFatal("no field %s", qPrintable(nome));
    }

    QString relatorio(const QString &problema) const
    {
        QString texto = QStringLiteral("%1\n  at event %2 of seed %3; replay with DOWNLINK_SEED=%3\n  last steps:")
                            .arg(problema)
                            .arg(evento_)
                            .arg(semente_);
        for (const QString &passo : rastro_)
            texto += QStringLiteral("\n    ") + passo;
        return texto;
    }

    // A handler of the main window's fields that read its text ends with a
    // calculation, which the state as the handler left it gives.
    void anunciou(Campo &campo, const QString &texto)
    {
        campo.anunciados << texto;
        if (campo.janela == janelas().Form1 && le(texto, separador_).tipo != Leitura::Tipo::Erro)
            calculosDoPasso_.push_back(programa_.calculoDoEstado());
    }

    QStringList avisosDoPasso() const { return programa_.avisos.mid(inicioDoPasso_.first); }
    QStringList errosDoPasso() const { return programa_.erros.mid(inicioDoPasso_.second); }

    // ------------------------------------------------ steps and checks

    // One thing the user does; the checks follow at once.
    QString passo(Tipo tipo, const QString &descricao, const std::function<QString()> &acao)
    {
        ++passos_;
        rastro_.push_back(QStringLiteral("#%1 %2").arg(evento_).arg(descricao));
        if (rastro_.size() > Rastro)
            rastro_.pop_front();
        for (Campo &c : campos_)
            c.anunciados.clear();
        calculosDoPasso_.clear();
        inicioDoPasso_ = {programa_.avisos.size(), programa_.erros.size()};
        Antes antes{dados(), {}, {}, programa_.resultadosMostrados(), QApplication::activeWindow()};
        for (const Campo &c : campos_) {
            antes.textos.push_back(c.edicao->text());
            antes.lidos.push_back(leComo(c.edicao->text(), dados().*c.quantidade, separador_));
        }

        QString problema;
        try {
            problema = acao();
        } catch (const std::exception &erro) {
            return QStringLiteral("an exception escaped the error report: %1").arg(QString::fromUtf8(erro.what()));
        } catch (...) {
            return QStringLiteral("an exception of unknown type escaped the error report");
        }
        if (!problema.isEmpty())
            return problema;
        return confere(tipo, antes);
    }

    QString confere(Tipo tipo, const Antes &antes)
    {
        const Depois depois{programa_.calculoDoEstado(), programa_.resultadosMostrados()};
        using Verificacao = QString (Sessao::*)(Tipo, const Antes &, const Depois &);
        for (Verificacao verificacao :
             {&Sessao::conferePerdasEBarras, &Sessao::confereResultados, &Sessao::confereRelatos, &Sessao::confereOlhar,
              &Sessao::confereOrbitaVisivel, &Sessao::confereConferenciaDoApogeu, &Sessao::confereAceita,
              &Sessao::confereCampos}) {
            if (QString problema = (this->*verificacao)(tipo, antes, depois); !problema.isEmpty())
                return problema;
        }
        return {};
    }

    // No loss is ever negative, and the bars stay within their range.
    QString conferePerdasEBarras(Tipo, const Antes &, const Depois &)
    {
        const TDadosEnlace &d = dados();
        const std::initializer_list<std::pair<const char *, float>> perdas = {
            {"perdaCabo", d.perdaCabo},
            {"perdaConectores", d.perdaConectores},
            {"perdaAdicional", d.perdaAdicional},
            {"perdaAcoplamento", d.perdaAcoplamento},
        };
        for (const auto &[nome, perda] : perdas)
            if (!perdaNaoNegativa(perda).aceito())
                return QStringLiteral("the loss %1 is %2").arg(QLatin1String(nome)).arg(double(perda));

        for (const QProgressBar *barra : barras_) {
            const int posicao = barra->value();
            if (posicao < barra->minimum() || posicao > barra->maximum())
                return QStringLiteral("%1 sits at %2, outside %3 to %4")
                    .arg(barra->objectName())
                    .arg(posicao)
                    .arg(barra->minimum())
                    .arg(barra->maximum());
        }
        return {};
    }

    // The results follow the inputs at once. Each calculation writes the
    // labels it reaches, up to the arithmetic error that may stop it: every
    // label shows the text of the last calculation of the step that reached
    // it, the state as it is now giving the last; a label that none reached
    // keeps the text it had before the step.
    QString confereResultados(Tipo, const Antes &antes, const Depois &depois)
    {
        QStringList esperados = antes.resultados;
        const auto escreve = [&esperados](const CalculoDoEstado &calculo) {
            for (int i = 0; i < NumeroDeResultados; ++i)
                if (const auto &texto = calculo.resultado.textos[static_cast<std::size_t>(i)])
                    esperados[i] = QString::fromStdString(*texto);
        };
        for (const CalculoDoEstado &calculo : calculosDoPasso_)
            escreve(calculo);
        escreve(depois.calculo);
        for (int i = 0; i < NumeroDeResultados; ++i)
            if (depois.resultados[i] != esperados[i])
                return QStringLiteral("Label%1 shows %2 where the calculations give %3")
                    .arg(6 + i)
                    .arg(mostra(depois.resultados[i]), mostra(esperados[i]));
        return {};
    }

    // Every error report of the step has a cause the step shows, and each
    // cause is reported once. A field's handler that read a text that is no
    // number reports the reading error. A handler of the main window's fields
    // that read its text ends with a calculation, which reports the
    // arithmetic error that stops it. A step's own calculation of the state
    // as it is now (a list change, "Aceita", a slider's notice; two for a
    // wheel notch) reports its error too. The orbit window's drawing and the
    // EIRP dialog's result may raise the arithmetic errors as well, while one
    // of them is in front.
    QString confereRelatos(Tipo tipo, const Antes &antes, const Depois &depois)
    {
        QStringList restantes = errosDoPasso();
        const auto naoRelatado = [this](const QString &causa, const QString &relato) {
            return QStringLiteral("%1 but %2 was not reported; reports: %3")
                .arg(causa, mostra(relato), errosDoPasso().join(QStringLiteral(" | ")));
        };
        for (const Campo &c : campos_) {
            for (const QString &texto : c.anunciados) {
                const Leitura leitura = le(texto, separador_);
                if (leitura.tipo == Leitura::Tipo::Erro && !restantes.removeOne(leitura.erro))
                    return naoRelatado(QStringLiteral("%1 read %2").arg(c.nome, mostra(texto)), leitura.erro);
            }
        }
        for (const CalculoDoEstado &calculo : calculosDoPasso_) {
            const QString relato = relatoDe(calculo);
            if (!relato.isEmpty() && !restantes.removeOne(relato))
                return naoRelatado(QStringLiteral("a field's handler calculated into an error"), relato);
        }
        const auto [minimo, maximo] = calculosProprios(tipo);
        if (const QString relato = relatoDe(depois.calculo); !relato.isEmpty()) {
            int proprios = 0;
            while (proprios < maximo && restantes.removeOne(relato))
                ++proprios;
            if (proprios < minimo)
                return naoRelatado(QStringLiteral("the step calculated the state into an error"), relato);
        }
        const auto auxiliar = [this](const QWidget *janela) {
            return janela == janelas().Form2 || janela == janelas().Form6;
        };
        const bool auxiliarAFrente = auxiliar(antes.ativa) || auxiliar(QApplication::activeWindow());
        for (const QString &relato : restantes)
            if (!auxiliarAFrente || !ehErroAritmetico(relato))
                return QStringLiteral("unexpected error report %1; reports: %2")
                    .arg(mostra(relato), errosDoPasso().join(QStringLiteral(" | ")));
        return {};
    }

    // The report of the error that stopped a calculation; empty when none did.
    static QString relatoDe(const CalculoDoEstado &calculo)
    {
        return calculo.erro ? QString::fromStdString(mensagemDeErro(*calculo.erro)) : QString();
    }

    // How many calculations of the state as it is now a kind of step runs of
    // its own, besides its fields' handlers: at least, at most.
    static std::pair<int, int> calculosProprios(Tipo tipo)
    {
        switch (tipo) {
        case Tipo::Lista:
            return {0, 1};
        case Tipo::Aceita:
            return {1, 1};
        case Tipo::Orbita:
            return {0, 2};
        default:
            return {0, 0};
        }
    }

    // Looking at a window, closing one or a meter tick changes no input,
    // and rewrites no field that already showed its quantity.
    QString confereOlhar(Tipo tipo, const Antes &antes, const Depois &)
    {
        if (tipo != Tipo::Olhar)
            return {};
        const TDadosEnlace &d = dados();
        for (const auto &[nome, entrada] : EntradasPrincipais)
            if (!mesmosBits(antes.dados.*entrada, d.*entrada))
                return QStringLiteral("%1 changed from %2 to %3 without an edit")
                    .arg(QLatin1String(nome))
                    .arg(double(antes.dados.*entrada), 0, 'g', 9)
                    .arg(double(d.*entrada), 0, 'g', 9);
        for (std::size_t i = 0; i < campos_.size(); ++i)
            if (antes.lidos[i] && campos_[i].edicao->text() != antes.textos[i])
                return QStringLiteral("%1 was rewritten from %2 to %3 although it showed its quantity")
                    .arg(campos_[i].nome, mostra(antes.textos[i]), mostra(campos_[i].edicao->text()));
        return {};
    }

    // The orbit window is marked visible only while it is.
    QString confereOrbitaVisivel(Tipo, const Antes &, const Depois &)
    {
        if (dados().orbitaVisivel && !janelas().Form6->isVisible())
            return QStringLiteral("orbitaVisivel is set while the orbit window is closed");
        return {};
    }

    // The deferred check puts the perigee's text into the apogee field
    // when the apogee lies below, warns, and disarms; an apogee entry
    // that reads as a number arms it.
    QString confereConferenciaDoApogeu(Tipo tipo, const Antes &antes, const Depois &)
    {
        const Campo &apogeu = campo("Form1.Edit6");
        if (tipo == Tipo::Conferencia) {
            if (timer3_->isActive())
                return QStringLiteral("Timer3 stays armed after its tick");
            const bool copiou = apogeu.edicao->text() == campo("Form1.Edit5").edicao->text();
            const Veredito ordem = apogeuDesdeOPerigeu(antes.dados.apogeu, antes.dados.perigeu);
            if (!ordem.aceito() && (!avisosDoPasso().contains(QString::fromUtf8(ordem.motivo)) || !copiou))
                return QStringLiteral("the deferred check let the apogee %1 stay below the perigee %2")
                    .arg(double(antes.dados.apogeu), 0, 'g', 9)
                    .arg(double(antes.dados.perigeu), 0, 'g', 9);
        } else if (!apogeu.anunciados.isEmpty() && !timer3_->isActive()) {
            const QString texto = apogeu.edicao->text();
            if (le(texto, separador_).tipo == Leitura::Tipo::Numero)
                return QStringLiteral("the apogee entry %1 left Timer3 disarmed").arg(mostra(texto));
        }
        return {};
    }

    // "Aceita" hands the new EIRP over as the text of the EIRP field,
    // which the field's handler may only cut by the cap at 100.
    QString confereAceita(Tipo tipo, const Antes &, const Depois &)
    {
        if (tipo != Tipo::Aceita)
            return {};
        const Campo &eirp = campo("Form1.Edit8");
        const QString entregue = programa_.fixo(dados().novaEirp, 4, 2);
        const QString texto = eirp.edicao->text();
        if (texto != entregue && !(cortadoACem(entregue, texto, separador_) && !eirp.anunciados.isEmpty()))
            return QStringLiteral("\"Aceita\" left %1 in the EIRP field for the new EIRP %2")
                .arg(mostra(texto), mostra(entregue));
        return {};
    }

    // A field whose handler ran holds what its text reads as: the number;
    // for an empty text or a lone minus, what the field's rule keeps, with
    // its warning when it refuses one. A quantity of the EIRP dialog changes behind its field only
    // by a preset.
    QString confereCampos(Tipo tipo, const Antes &antes, const Depois &)
    {
        for (const Campo &c : campos_) {
            const QString texto = c.edicao->text();
            const float quantidade = dados().*c.quantidade;
            const auto problema = [&](const QString &motivo) {
                return QStringLiteral("%1 shows %2 while the state holds %3: %4")
                    .arg(c.nome, mostra(texto))
                    .arg(double(quantidade), 0, 'g', 9)
                    .arg(motivo);
            };
            if (c.anunciados.isEmpty()) {
                if (c.janela == janelas().Form2 && tipo != Tipo::Lista
                    && !mesmosBits(antes.dados.*c.quantidade, quantidade))
                    return problema(QStringLiteral("it changed from %1 behind the field")
                                        .arg(double(antes.dados.*c.quantidade), 0, 'g', 9));
                continue;
            }
            const Leitura leitura = le(texto, separador_);
            if (leitura.tipo == Leitura::Tipo::Numero && leitura.valor != quantidade)
                return problema(QStringLiteral("it reads as %1").arg(double(leitura.valor), 0, 'g', 9));
            if (leitura.tipo != Leitura::Tipo::VazioOuMenos)
                continue;
            const Veredito semNumero = valorDoCampo(c.quantidade, std::nullopt);
            if (quantidade != semNumero.valor)
                return problema(
                    QStringLiteral("an empty text or a lone minus holds %1").arg(double(semNumero.valor), 0, 'g', 9));
            if (!semNumero.aceito() && !avisosDoPasso().contains(QString::fromUtf8(semNumero.motivo)))
                return problema(QStringLiteral("an empty text or a lone minus came without its warning"));
        }
        return {};
    }

    // ------------------------------------------------ windows

    // The window comes to the front as a click on it would bring it.
    QString garanteAtiva(QWidget *janela)
    {
        if (QApplication::activeWindow() == janela)
            return {};
        ++ativacoes_;
        return passo(Tipo::Olhar, QStringLiteral("activate %1").arg(nome(janela)),
                     [this, janela] { return ativa(janela) ? QString() : naoAtivou(janela); });
    }

    QString naoAtivou(const QWidget *janela) const
    {
        return QStringLiteral("%1 did not become the active window").arg(nome(janela));
    }

    QString nome(const QWidget *janela) const
    {
        for (std::size_t i = 0; i < janelas_.size(); ++i)
            if (janelas_[i] == janela)
                return QStringLiteral("Form%1").arg(i + 1);
        return QStringLiteral("?");
    }

    // The main window's button or heading that opens each auxiliary window.
    static const char *abridor(int numeroDaJanela)
    {
        switch (numeroDaJanela) {
        case 2:
            return "SpeedButton1";
        case 3:
            return "SpeedButton4";
        case 4:
            return "StaticText9";
        case 5:
            return "StaticText10";
        default:
            return "SpeedButton3";
        }
    }

    QString abre(int numeroDaJanela)
    {
        QWidget *janela = janelas_[static_cast<std::size_t>(numeroDaJanela - 1)];
        if (QString problema = garanteAtiva(janelas().Form1); !problema.isEmpty())
            return problema;
        const char *botao = abridor(numeroDaJanela);
        const QString descricao =
            QStringLiteral("click %1 to open Form%2").arg(QLatin1String(botao)).arg(numeroDaJanela);
        return passo(Tipo::Olhar, descricao, [this, janela, botao] {
            return programa_.abre(janela, QLatin1String(botao)) ? QString() : naoAtivou(janela);
        });
    }

    // The window is open and in front, opened from the main window if need be.
    QString abertaEAtiva(int numeroDaJanela)
    {
        QWidget *janela = janelas_[static_cast<std::size_t>(numeroDaJanela - 1)];
        if (!janela->isVisible())
            return abre(numeroDaJanela);
        return garanteAtiva(janela);
    }

    std::vector<QWidget *> visiveis(bool comPrincipal)
    {
        std::vector<QWidget *> abertas;
        for (QWidget *janela : janelas_)
            if (janela->isVisible() && (comPrincipal || janela != janelas().Form1))
                abertas.push_back(janela);
        return abertas;
    }

    // ------------------------------------------------ typing

    // One key in a field, with the checks that what was typed arrived: a key
    // the numeric key filter lets through always arrives, one it refuses may
    // be swallowed, leaving the text as it was; the handler saw the new text,
    // which stays unless a rule replaced it (with a warning, or the cap at 100).
    QString tecla(Campo &c, std::optional<QChar> caractere)
    {
        QLineEdit *e = c.edicao;
        const bool recusavel = caractere && !filtroTecla(caractere->unicode());
        const QString antes = e->text();
        const std::optional<QString> inserido = caractere ? std::optional<QString>(*caractere) : std::nullopt;
        const QString esperado = depoisDaTecla(*e, inserido);
        const QString nomeDaTecla =
            caractere ? QStringLiteral("key '%1'").arg(*caractere) : QStringLiteral("backspace");
        const QString descricao =
            QStringLiteral("%1: %2 at %3 in %4").arg(c.nome, nomeDaTecla, ondeEsta(*e), mostra(antes));
        return passo(Tipo::Edicao, descricao, [&] {
            if (caractere)
                QTest::keyClick(e, caractere->toLatin1());
            else
                QTest::keyClick(e, Qt::Key_Backspace);
            if (recusavel && c.anunciados.isEmpty() && e->text() == antes)
                return QString();
            return chegou(c, esperado);
        });
    }

    // Delete, cut, undo or redo: what they leave is known for the first two;
    // undo and redo bring back some earlier text, which the handler reads.
    QString teclaDeEdicao(Campo &c)
    {
        QLineEdit *e = c.edicao;
        struct Atalho {
            const char *nome;
            Qt::Key tecla;
            Qt::KeyboardModifiers modificadores;
        };
        static const std::vector<Atalho> atalhos = {
            {"delete", Qt::Key_Delete, Qt::NoModifier},
            {"cut", Qt::Key_X, Qt::ControlModifier},
            {"undo", Qt::Key_Z, Qt::ControlModifier},
            {"redo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        };
        const Atalho &atalho = a_.um(atalhos);
        std::optional<QString> esperado;
        if (atalho.tecla == Qt::Key_Delete) {
            QString texto = e->text();
            if (e->hasSelectedText())
                texto.remove(e->selectionStart(), e->selectionLength());
            else
                texto.remove(e->cursorPosition(), 1);
            esperado = texto;
        } else if (atalho.tecla == Qt::Key_X) {
            esperado = e->hasSelectedText() ? depoisDaTecla(*e, QString()) : e->text();
        }
        const QString descricao = QStringLiteral("%1: %2 at %3 in %4")
                                      .arg(c.nome, QLatin1String(atalho.nome), ondeEsta(*e), mostra(e->text()));
        return passo(Tipo::Edicao, descricao, [&] {
            QTest::keyClick(e, atalho.tecla, atalho.modificadores);
            if (esperado)
                return chegou(c, *esperado);
            // Whatever came back, the handler saw it.
            if (c.anunciados.size() == 1 && c.anunciados.last() != e->text())
                return QStringLiteral("%1's handler read %2 but the field shows %3")
                    .arg(c.nome, mostra(c.anunciados.last()), mostra(e->text()));
            return QString();
        });
    }

    static QString ondeEsta(const QLineEdit &e)
    {
        if (e.hasSelectedText())
            return QStringLiteral("selection %1+%2").arg(e.selectionStart()).arg(e.selectionLength());
        return QString::number(e.cursorPosition());
    }

    // Ctrl+V of `texto` over the selection or at the cursor.
    QString cola(Campo &c, const QString &texto)
    {
        QLineEdit *e = c.edicao;
        const QString esperado = depoisDaTecla(*e, texto);
        const QString descricao = QStringLiteral("%1: paste %2 into %3").arg(c.nome, mostra(texto), mostra(e->text()));
        return passo(Tipo::Edicao, descricao, [&] {
            QGuiApplication::clipboard()->setText(texto);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            return chegou(c, esperado);
        });
    }

    QString chegou(const Campo &c, const QString &esperado)
    {
        const QString agora = c.edicao->text();
        if (c.anunciados.isEmpty()) {
            if (agora != esperado)
                return QStringLiteral("%1 shows %2 instead of %3").arg(c.nome, mostra(agora), mostra(esperado));
            return {};
        }
        if (c.anunciados.last() != esperado)
            return QStringLiteral("%1's handler read %2 instead of the typed %3")
                .arg(c.nome, mostra(c.anunciados.last()), mostra(esperado));
        if (c.anunciados.size() == 1 && agora != esperado)
            return QStringLiteral("%1 shows %2 instead of %3").arg(c.nome, mostra(agora), mostra(esperado));
        if (c.anunciados.size() > 1 && avisosDoPasso().isEmpty() && !cortadoACem(esperado, agora, separador_))
            return QStringLiteral("%1 replaced the typed %2 by %3 without a warning")
                .arg(c.nome, mostra(esperado), mostra(agora));
        return {};
    }

    // A click in the field: the cursor somewhere, a part selected, or all.
    void posicionaCursor(QLineEdit *e)
    {
        const int tamanho = static_cast<int>(e->text().size());
        const int sorteio = a_.ate(100);
        if (sorteio < 35)
            e->setCursorPosition(a_.entre(0, tamanho));
        else if (sorteio < 45 && tamanho > 0) {
            const int inicio = a_.entre(0, tamanho - 1);
            e->setSelection(inicio, a_.entre(1, tamanho - inicio));
        } else if (sorteio < 55)
            e->selectAll();
    }

    // A field of `janela` (the main window or the EIRP dialog), mostly the
    // one the user last worked in.
    Campo &campoDe(QWidget *janela)
    {
        if (ultimoCampo_ && ultimoCampo_->janela == janela && a_.chance(60))
            return *ultimoCampo_;
        std::vector<Campo *> daJanela;
        for (Campo &c : campos_)
            if (c.janela == janela)
                daJanela.push_back(&c);
        ultimoCampo_ = a_.um(daJanela);
        return *ultimoCampo_;
    }

    enum class Edicao { Tecla, Texto, Cola, Apaga };

    QString editaCampo(QWidget *janela, Edicao edicao)
    {
        if (janela == janelas().Form2) {
            if (QString problema = abertaEAtiva(2); !problema.isEmpty() || !janelas().Form2->isVisible())
                return problema;
        } else if (QString problema = garanteAtiva(janela); !problema.isEmpty()) {
            return problema;
        }
        Campo &c = campoDe(janela);
        QLineEdit *e = c.edicao;
        e->setFocus();
        switch (edicao) {
        case Edicao::Tecla:
            posicionaCursor(e);
            if (a_.chance(8))
                return teclaDeEdicao(c);
            return tecla(c, a_.chance(15) ? std::nullopt : std::optional<QChar>(caractereAleatorio(a_)));
        case Edicao::Texto: {
            e->selectAll();
            const QString texto = textoAleatorio(a_);
            if (texto.isEmpty())
                return tecla(c, std::nullopt);
            for (QChar ch : texto) {
                if (ch.unicode() > 127)
                    continue; // typed only by composing; pasted instead
                if (QString problema = tecla(c, ch); !problema.isEmpty())
                    return problema;
            }
            return {};
        }
        case Edicao::Cola: {
            if (a_.chance(70))
                e->selectAll();
            else
                posicionaCursor(e);
            QString texto = textoAleatorio(a_);
            if (texto.isEmpty())
                texto = QStringLiteral("0");
            return cola(c, texto);
        }
        case Edicao::Apaga:
            e->selectAll();
            return tecla(c, std::nullopt);
        }
        return {};
    }

    // ------------------------------------------------ the list

    QString escolheNaLista()
    {
        if (QString problema = garanteAtiva(janelas().Form1); !problema.isEmpty())
            return problema;
        const int indice = a_.ate(NumeroDeSatelites);
        return passo(Tipo::Lista, QStringLiteral("choose list entry %1").arg(indice), [this, indice] {
            escolhe(lista_, indice);
            return presetCarregado();
        });
    }

    QString digitaNaLista(bool textoInteiro)
    {
        if (QString problema = garanteAtiva(janelas().Form1); !problema.isEmpty())
            return problema;
        lista_->setFocus();
        QLineEdit *caixa = lista_->lineEdit();
        if (textoInteiro) {
            caixa->selectAll();
            for (QChar ch : a_.um(textosDaLista()))
                if (QString problema = teclaNaLista(ch); !problema.isEmpty())
                    return problema;
            return {};
        }
        posicionaCursor(caixa);
        if (a_.chance(30))
            return passo(Tipo::Lista, QStringLiteral("list: backspace in %1").arg(mostra(caixa->text())), [this] {
                QTest::keyClick(lista_, Qt::Key_Backspace);
                return QString();
            });
        if (a_.chance(15)) {
            // The arrow keys step through the entries, each a choice.
            const Qt::Key seta = a_.chance(50) ? Qt::Key_Up : Qt::Key_Down;
            const QString descricao = QStringLiteral("list: %1 from entry %2")
                                          .arg(seta == Qt::Key_Up ? "up" : "down")
                                          .arg(lista_->currentIndex());
            return passo(Tipo::Lista, descricao, [this, seta] {
                const int antes = lista_->currentIndex();
                QTest::keyClick(lista_, seta);
                if (lista_->currentIndex() != antes && lista_->currentIndex() >= 0)
                    return presetCarregado();
                return QString();
            });
        }
        return teclaNaLista(a_.chance(50) ? QChar(u'a' + a_.ate(26)) : caractereAleatorio(a_));
    }

    // The list's entry is loaded: its fields show the preset and read back as
    // its very values.
    QString presetCarregado()
    {
        const int indice = lista_->currentIndex();
        const SatelitePreset &preset = Satelites[static_cast<std::size_t>(indice)];
        const TDadosEnlace &d = dados();
        if (d.apogeu != preset.apogeu || d.perigeu != preset.perigeu || d.frequencia != preset.frequencia
            || d.potenciaPA != preset.potenciaPA || d.eirp != preset.eirp
            || (indice == IndiceEME && d.ganhoAntenaSat != GanhoAntenaSatEME))
            return QStringLiteral("the list shows %1 but its preset is not loaded").arg(QString::fromUtf8(preset.nome));
        return {};
    }

    // A typed character completes the text to the first entry it begins,
    // ignoring case, which becomes the selected one with the rest of its text
    // selected; text that begins no entry stays as typed, with no entry.
    QString teclaNaLista(QChar ch)
    {
        QLineEdit *caixa = lista_->lineEdit();
        const QString digitado = depoisDaTecla(*caixa, QString(ch));
        int entrada = -1;
        for (int i = 0; i < lista_->count() && entrada < 0; ++i)
            if (lista_->itemText(i).startsWith(digitado, Qt::CaseInsensitive))
                entrada = i;
        const QString descricao =
            QStringLiteral("list: key '%1' in %2 at %3").arg(ch).arg(mostra(caixa->text()), ondeEsta(*caixa));
        return passo(Tipo::Lista, descricao, [this, caixa, ch, digitado, entrada] {
            const int indiceAntes = lista_->currentIndex();
            QTest::keyClick(lista_, ch.toLatin1());
            const QString esperado = entrada < 0 ? digitado : lista_->itemText(entrada);
            const bool restoSelecionado = caixa->selectionStart() == digitado.size()
                && caixa->selectionLength() == esperado.size() - digitado.size();
            const bool completou = entrada < 0 || restoSelecionado || esperado.size() == digitado.size();
            if (lista_->currentIndex() != entrada || caixa->text() != esperado || !completou)
                return QStringLiteral("typing %1 into the list left %2 (at %3) with entry %4, not %5 with entry %6")
                    .arg(mostra(digitado), mostra(caixa->text()), ondeEsta(*caixa))
                    .arg(lista_->currentIndex())
                    .arg(mostra(esperado))
                    .arg(entrada);
            if (entrada >= 0 && entrada != indiceAntes)
                return presetCarregado();
            return QString();
        });
    }

    // ------------------------------------------------ the orbit window

    QSlider *deslizador() { return controle<QSlider>(janelas().Form6, a_.chance(50) ? "TrackBar1" : "TrackBar2"); }

    enum class Movimento { Tecla, Arrasto, Trilha, Roda };

    // A move is made of steps, each one notice of the slider and so one
    // state of the heights: the press of a key, each of its repeats and its
    // release; the press of the thumb with its first position, each further
    // position and the release; the press on the track and its release; a
    // wheel notch.
    QString moveDeslizador(Movimento movimento)
    {
        if (QString problema = abertaEAtiva(6); !problema.isEmpty() || !janelas().Form6->isVisible())
            return problema;
        QSlider *s = deslizador();
        s->setFocus();
        const auto emS = [s](const QString &oQue) {
            return QStringLiteral("%1 at %2: %3").arg(s->objectName()).arg(s->value()).arg(oQue);
        };
        switch (movimento) {
        case Movimento::Tecla: {
            static const std::vector<Qt::Key> teclas = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                                        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key k = a_.um(teclas);
            const int repeticoes = a_.chance(10) ? a_.entre(1, 4) : 0;
            const QString nomeDaTecla = QKeySequence(k).toString();
            // A held key repeats with releases and presses marked as repeats.
            const auto envia = [s, k](QEvent::Type tipo, bool repetida) {
                QKeyEvent evento(tipo, k, Qt::NoModifier, QString(), repetida);
                QApplication::sendEvent(s, &evento);
            };
            if (QString problema = passo(Tipo::Orbita, emS(QStringLiteral("press key %1").arg(nomeDaTecla)),
                                         [envia] {
                                             envia(QEvent::KeyPress, false);
                                             return QString();
                                         });
                !problema.isEmpty())
                return problema;
            for (int r = 0; r < repeticoes; ++r) {
                if (QString problema = passo(Tipo::Orbita, emS(QStringLiteral("repeat key %1").arg(nomeDaTecla)),
                                             [envia] {
                                                 envia(QEvent::KeyRelease, true);
                                                 envia(QEvent::KeyPress, true);
                                                 return QString();
                                             });
                    !problema.isEmpty())
                    return problema;
            }
            return passo(Tipo::Orbita, emS(QStringLiteral("release key %1").arg(nomeDaTecla)), [envia] {
                envia(QEvent::KeyRelease, false);
                return QString();
            });
        }
        case Movimento::Arrasto: {
            // Mostly anywhere, also past the ends; sometimes a nudge.
            std::vector<int> posicoes;
            for (int n = a_.entre(1, 3); n > 0; --n)
                posicoes.push_back(a_.chance(30) ? s->value() + a_.entre(-3, 3)
                                                 : a_.entre(s->minimum() - 5, s->maximum() + 5));
            for (std::size_t i = 0; i < posicoes.size(); ++i) {
                const int p = posicoes[i];
                const QString oQue =
                    QString::fromLatin1(i == 0 ? "press the thumb and drag to %1" : "drag to %1").arg(p);
                if (QString problema = passo(Tipo::Orbita, emS(oQue),
                                             [s, p] {
                                                 s->setSliderDown(true);
                                                 s->setSliderPosition(p);
                                                 return QString();
                                             });
                    !problema.isEmpty())
                    return problema;
            }
            return passo(Tipo::Orbita, emS(QStringLiteral("release the thumb")), [s] {
                s->setSliderDown(false);
                return QString();
            });
        }
        case Movimento::Trilha: {
            const QPoint ponto(a_.entre(0, s->width() - 1), s->height() / 2);
            if (QString problema = passo(Tipo::Orbita, emS(QStringLiteral("press at x %1").arg(ponto.x())),
                                         [s, ponto] {
                                             QTest::mousePress(s, Qt::LeftButton, {}, ponto);
                                             return QString();
                                         });
                !problema.isEmpty())
                return problema;
            return passo(Tipo::Orbita, emS(QStringLiteral("release at x %1").arg(ponto.x())), [s, ponto] {
                QTest::mouseRelease(s, Qt::LeftButton, {}, ponto);
                return QString();
            });
        }
        case Movimento::Roda: {
            const int giro = a_.chance(50) ? 120 : -120;
            return passo(Tipo::Orbita, emS(QStringLiteral("wheel %1").arg(giro)), [s, giro] {
                const QPointF centro(s->width() / 2.0, s->height() / 2.0);
                QWheelEvent roda(centro, s->mapToGlobal(centro), QPoint(), QPoint(0, giro), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(s, &roda);
                return QString();
            });
        }
        }
        return {};
    }

    // ------------------------------------------------ the EIRP dialog's buttons

    QString botaoDoDialogo(bool aceita)
    {
        if (QString problema = abertaEAtiva(2); !problema.isEmpty() || !janelas().Form2->isVisible())
            return problema;
        const char *botao = aceita ? "SpeedButton2" : "SpeedButton1";
        const QString descricao = aceita ? QStringLiteral("Form2: Aceita") : QStringLiteral("Form2: Cancela");
        return passo(aceita ? Tipo::Aceita : Tipo::Olhar, descricao, [this, botao] {
            QTest::mouseClick(controle<QToolButton>(janelas().Form2, botao), Qt::LeftButton);
            // An error abandons the handler before it closes the dialog.
            if (janelas().Form2->isVisible() && errosDoPasso().isEmpty())
                return QStringLiteral("the EIRP dialog stays open after %1").arg(QLatin1String(botao));
            return QString();
        });
    }

    // ------------------------------------------------ windows and timers

    QString fecha()
    {
        const std::vector<QWidget *> abertas = visiveis(false);
        if (abertas.empty())
            return abre(a_.entre(2, 6));
        QWidget *janela = a_.um(abertas);
        return passo(Tipo::Olhar, QStringLiteral("close %1").arg(nome(janela)), [janela] {
            janela->close();
            return QString();
        });
    }

    QString ativaOutra() { return garanteAtiva(a_.um(visiveis(true))); }

    QString tique(QTimer *timer, Tipo tipo)
    {
        return passo(tipo, QStringLiteral("tick of %1").arg(timer->objectName()), [timer] {
            dispara(timer);
            return QString();
        });
    }

    // ------------------------------------------------ the mix

    QString eventoAleatorio()
    {
        enum Evento {
            TeclaPrincipal,
            TextoPrincipal,
            ColaPrincipal,
            ApagaPrincipal,
            TeclaDialogo,
            TextoDialogo,
            ColaDialogo,
            ApagaDialogo,
            EscolheLista,
            TextoLista,
            TeclaLista,
            TeclaDeslizador,
            ArrastaDeslizador,
            TrilhaDeslizador,
            RodaDeslizador,
            Aceita,
            Cancela,
            Abre,
            Fecha,
            AtivaOutra,
            Tique1,
            Tique2,
            Tique3,
        };
        static const std::vector<int> pesosBase = {
            24, 10, 5, 3, 8, 5, 2, 1, 3, 3, 2, 4, 3, 1, 1, 2, 1, 5, 3, 3, 4, 4, 2,
        };
        QWidget *principal = janelas().Form1;
        QWidget *dialogo = janelas().Form2;
        // A user works a while in the window in front before moving on, so
        // the events of the active window weigh more.
        std::vector<int> pesos = pesosBase;
        const auto reforca = [&pesos](int de, int ate, int fator) {
            for (int i = de; i <= ate; ++i)
                pesos[static_cast<std::size_t>(i)] *= fator;
        };
        QWidget *ativa = QApplication::activeWindow();
        if (ativa == principal) {
            reforca(TeclaPrincipal, TeclaLista, 4);
        } else if (ativa == dialogo) {
            reforca(TeclaDialogo, ApagaDialogo, 12);
            reforca(Aceita, Cancela, 3);
        } else if (ativa == janelas().Form6) {
            reforca(TeclaDeslizador, RodaDeslizador, 8);
        }
        switch (a_.pesado(pesos)) {
        case TeclaPrincipal:
            return editaCampo(principal, Edicao::Tecla);
        case TextoPrincipal:
            return editaCampo(principal, Edicao::Texto);
        case ColaPrincipal:
            return editaCampo(principal, Edicao::Cola);
        case ApagaPrincipal:
            return editaCampo(principal, Edicao::Apaga);
        case TeclaDialogo:
            return editaCampo(dialogo, Edicao::Tecla);
        case TextoDialogo:
            return editaCampo(dialogo, Edicao::Texto);
        case ColaDialogo:
            return editaCampo(dialogo, Edicao::Cola);
        case ApagaDialogo:
            return editaCampo(dialogo, Edicao::Apaga);
        case EscolheLista:
            return escolheNaLista();
        case TextoLista:
            return digitaNaLista(true);
        case TeclaLista:
            return digitaNaLista(false);
        case TeclaDeslizador:
            return moveDeslizador(Movimento::Tecla);
        case ArrastaDeslizador:
            return moveDeslizador(Movimento::Arrasto);
        case TrilhaDeslizador:
            return moveDeslizador(Movimento::Trilha);
        case RodaDeslizador:
            return moveDeslizador(Movimento::Roda);
        case Aceita:
            return botaoDoDialogo(true);
        case Cancela:
            return botaoDoDialogo(false);
        case Abre:
            return abre(a_.entre(2, 6));
        case Fecha:
            return fecha();
        case AtivaOutra:
            return ativaOutra();
        case Tique1:
            return tique(timer1_, Tipo::Olhar);
        case Tique2:
            return tique(timer2_, Tipo::Olhar);
        case Tique3:
            // A disarmed timer does not tick.
            if (!timer3_->isActive())
                return tique(timer1_, Tipo::Olhar);
            return tique(timer3_, Tipo::Conferencia);
        }
        return {};
    }

    std::uint64_t semente_;
    Aleatorio a_;
    ProgramaDeTeste programa_;
    char separador_ = ',';
    std::array<QWidget *, 6> janelas_{};
    QTimer *timer1_ = nullptr;
    QTimer *timer2_ = nullptr;
    QTimer *timer3_ = nullptr;
    QComboBox *lista_ = nullptr;
    std::array<QProgressBar *, 2> barras_{};
    std::deque<Campo> campos_;
    Campo *ultimoCampo_ = nullptr;
    QObject contexto_;

    std::pair<qsizetype, qsizetype> inicioDoPasso_; // the first warning and error report of the step
    std::vector<CalculoDoEstado> calculosDoPasso_;  // of the main window's field handlers, in order
    int evento_ = 0;
    int ativacoes_ = 0;
    long long passos_ = 0;
    std::deque<QString> rastro_;
};

// A whole number from the environment, or `padrao` when the variable is not
// set; nothing when it is set to something else.
std::optional<std::uint64_t> doAmbiente(const char *variavel, std::uint64_t padrao)
{
    if (!qEnvironmentVariableIsSet(variavel))
        return padrao;
    bool ok = false;
    const std::uint64_t valor = qEnvironmentVariable(variavel).trimmed().toULongLong(&ok, 0);
    if (!ok)
        return std::nullopt;
    return valor;
}

} // namespace

class SessaoAleatoria : public QObject {
    Q_OBJECT

private slots:
    void sessaoAleatoria();
};

void SessaoAleatoria::sessaoAleatoria()
{
    const std::optional<std::uint64_t> semente = doAmbiente("DOWNLINK_SEED", SementePadrao);
    QVERIFY2(semente, "DOWNLINK_SEED is not a whole number");
    const std::optional<std::uint64_t> eventos = doAmbiente("DOWNLINK_EVENTS", NumeroDeEventos);
    QVERIFY2(eventos && *eventos <= 10000000, "DOWNLINK_EVENTS is not a number of events");

    QElapsedTimer relogio;
    relogio.start();
    Sessao sessao(*semente);
    const QString problema = sessao.executa(static_cast<int>(*eventos));
    qInfo().noquote() << sessao.resumo(relogio.elapsed());
    if (!problema.isEmpty()) {
        // The whole report, longer than a failure message may be.
        qInfo().noquote() << problema;
        const QString falha = QStringLiteral("random session failed with seed %1; replay with DOWNLINK_SEED=%1");
        QFAIL(qPrintable(falha.arg(*semente)));
    }
}

int main(int argc, char *argv[])
{
    return executaSuite<SessaoAleatoria>(argc, argv);
}

#include "tst_sessao_aleatoria.moc"
