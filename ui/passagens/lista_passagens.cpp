/*
 * Serves the list of passes to Qt's views as a table model: a row holds a copy of its pass, while
 * times, angles and light are read through a pointer to the agenda. mostra() rebuilds the rows,
 * atualizaCopias() replaces just their copy results, defineAgora() moves the marks as time goes
 * by, and defineRadios() changes the downlink texts, which are kept per satellite. Rows, clocks
 * and marks are parallel vectors indexed by row, so they change together inside a model reset. The
 * agenda given to mostra() has to outlive the rows shown from it.
 */
#include "ui/passagens/lista_passagens.h"

#include "model/numeros/precisoes.h"
#include "model/passagens/textos_das_passagens.h"
#include "model/passagens/textos_do_radio.h"
#include "model/passagens/validade_do_conjunto.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>

#include <limits>

namespace {

// A plain integer, which a QVariant can carry and a sorting proxy can compare.
qint64 milissegundos(Instante instante)
{
    return instante.time_since_epoch().count();
}

} // namespace

// `incluido` is indexed by the satellite's number without a bound check, so it needs an entry for
// each satellite that `passagens` names. Rows keep the order of `passagens`.
void ListaDePassagens::mostra(const AgendaDePassagens &agenda, const std::vector<PassagemDaAgenda> &passagens,
                              const std::vector<bool> &incluido, char separador, Instante agora)
{
    beginResetModel();
    // Kept by address: atualizaCopias() later compares it to tell whether the rows still belong to
    // the agenda it is given.
    agenda_ = &agenda;
    separador_ = separador;
    if (separadorDasDescidas_ != separador_)
        escreveDescidas();
    linhas_.clear();
    relogios_.clear();
    relogioDasLinhas_ = {};
    for (const PassagemDaAgenda &p : passagens) {
        if (!incluido[p.satelite])
            continue;
        linhas_.push_back(p);
        // One clock per row, from that pass's own geometry, so the AOS and the copy times of a row
        // are written by the same clock.
        relogios_.push_back(relogioDaPassagem(agenda.geometria(p).passagem));
        // One row with an offset is enough to set it for the whole list: rows with false, true,
        // false give true.
        relogioDasLinhas_.comDeslocamento |= relogios_.back().comDeslocamento;
    }
    // Marked before the views see the rows: a change of a row's mark after
    // the reset would have them measure every row again.
    marcas_ = marcasEm(agora);
    endResetModel();
}

// Swaps the copy results without a reset, so the views keep their selection and scroll position.
// It returns false when the rows would not be the same passes in the same order; all the checks
// come before the first write, so the list is then untouched and mostra() is needed.
bool ListaDePassagens::atualizaCopias(const AgendaDePassagens &agenda, const std::vector<PassagemDaAgenda> &passagens,
                                      const std::vector<bool> &incluido)
{
    if (&agenda != agenda_)
        return false;
    // Pointers into `passagens`, good for the length of this call.
    std::vector<const PassagemDaAgenda *> novas;
    novas.reserve(linhas_.size());
    for (const PassagemDaAgenda &p : passagens) {
        if (!incluido[p.satelite])
            continue;
        const std::size_t l = novas.size();
        // The size test comes first, as it guards linhas_[l]. With rows (satellite 0, pass 0), (1,
        // 0), (0, 1) and satellite 1 now excluded, the second included pass is (0, 1) against the
        // row (1, 0), and the answer is false.
        if (l == linhas_.size() || linhas_[l].satelite != p.satelite || linhas_[l].passagem != p.passagem)
            return false;
        novas.push_back(&p);
    }
    // Catches the new list being a shorter beginning of the old one, which the loop alone accepts.
    if (novas.size() != linhas_.size())
        return false;
    for (std::size_t l = 0; l < linhas_.size(); ++l)
        linhas_[l].copia = novas[l]->copia;
    // Every margin moves with the budget, and the radio with the choices:
    // one change for the three columns.
    if (!linhas_.empty())
        emit dataChanged(index(0, Copia), index(rowCount() - 1, Descida));
    return true;
}

// Sends no signal of its own: the views learn of the new texts from the dataChanged of
// atualizaCopias() or the reset of mostra(), so one of them should follow.
void ListaDePassagens::defineRadios(std::shared_ptr<const std::vector<RadioDoSatelite>> radios)
{
    radios_ = std::move(radios);
    escreveDescidas();
}

// Every data() of the column would write its text again.
void ListaDePassagens::escreveDescidas()
{
    // Remembers which separator the texts were written with, so mostra() rewrites them just when
    // it differs.
    separadorDasDescidas_ = separador_;
    descidas_.clear();
    // The text of a default radio stands in for satellites beyond the radios' vector, and for all
    // of them while there are no radios.
    semRadio_ = QString::fromStdString(textoDaDescida(RadioDoSatelite{}, separador_));
    if (!radios_)
        return;
    descidas_.reserve(radios_->size());
    for (const RadioDoSatelite &radio : *radios_)
        descidas_.push_back(QString::fromStdString(textoDaDescida(radio, separador_)));
}

// Null without radios or when the satellite is past their end. The pointer goes into the shared
// vector, so it should not be kept across a defineRadios().
const RadioDoSatelite *ListaDePassagens::radio(int linha) const
{
    const std::size_t satelite = passagem(linha).satelite;
    return radios_ && satelite < radios_->size() ? &(*radios_)[satelite] : nullptr;
}

// The radios and their texts stay, being per satellite and not per row. The agenda pointer stays
// too, but with no rows nothing here reads through it.
void ListaDePassagens::limpa()
{
    beginResetModel();
    linhas_.clear();
    relogios_.clear();
    relogioDasLinhas_ = {};
    marcas_.clear();
    proxima_ = -1;
    emCurso_ = -1;
    endResetModel();
}

// Returns the rows whose mark changed, in ascending order. It relies on marcas_ being as long as
// linhas_, which mostra() and limpa() keep.
std::vector<int> ListaDePassagens::defineAgora(Instante agora)
{
    const std::vector<Marca> marcas = marcasEm(agora);
    std::vector<int> mudaram;
    for (std::size_t l = 0; l < linhas_.size(); ++l) {
        if (marcas[l] != marcas_[l]) {
            // Stored before the signal, because a view may call data() while handling it.
            marcas_[l] = marcas[l];
            mudaram.push_back(static_cast<int>(l));
            const QModelIndex celula = index(mudaram.back(), Situacao);
            // The whole row, not just the mark's cell: the bold font of data() depends on the mark
            // in every column.
            emit dataChanged(celula, celula.siblingAtColumn(NumeroDeColunas - 1));
        }
    }
    return mudaram;
}

// Also sets proxima_ and emCurso_ to the first row of each kind, or -1. At 12:00, rows of
// 11:40–11:52, 11:55–12:05, 12:30–12:40 and 13:00–13:10 get Encerrada, EmCurso, Proxima and
// Nenhuma, with emCurso_ 1 and proxima_ 2. Several rows can be in course, but one at most is next:
// the first in row order, which is the earliest only if the rows come in order of time.
std::vector<ListaDePassagens::Marca> ListaDePassagens::marcasEm(Instante agora)
{
    proxima_ = -1;
    emCurso_ = -1;
    std::vector<Marca> marcas(linhas_.size(), Marca::Nenhuma);
    for (std::size_t l = 0; l < linhas_.size(); ++l) {
        const Passagem &p = agenda_->geometria(linhas_[l]).passagem;
        // A pass ending exactly at `agora` is already over.
        if (p.los.instante <= agora)
            marcas[l] = Marca::Encerrada;
        else if (::emCurso(p, agora)) {
            marcas[l] = Marca::EmCurso;
            if (emCurso_ < 0)
                emCurso_ = static_cast<int>(l);
        } else if (proxima_ < 0) {
            marcas[l] = Marca::Proxima;
            proxima_ = static_cast<int>(l);
        }
    }
    return marcas;
}

QString ListaDePassagens::nomeDoSatelite(int linha) const
{
    return QString::fromStdString(satelite(linha).nome);
}

// A valid parent is a cell, and cells of a table have no children.
int ListaDePassagens::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ListaDePassagens::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : NumeroDeColunas;
}

QVariant ListaDePassagens::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return {};
    const int linha = indice.row();
    const int coluna = indice.column();
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return texto(linha, coluna);
    case Qt::UserRole:
        return valor(linha, coluna);
    case Qt::ForegroundRole:
        // A pass with no copy interval has its copy text greyed.
        if (coluna == Copia && !passagem(linha).copia.intervalo)
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::FontRole: {
        const Marca marca = marcas_[static_cast<std::size_t>(linha)];
        if (marca != Marca::EmCurso && marca != Marca::Proxima)
            return {};
        QFont negrito;
        negrito.setBold(true);
        return negrito;
    }
    case Qt::DecorationRole:
        if (coluna == Satelite && conjuntoAntigo(linha))
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::ToolTipRole:
        return dicaDaCelula(linha, coluna);
    case Qt::TextAlignmentRole:
        return coluna == Satelite || coluna == Situacao || coluna == Sol || coluna == Descida
            ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString ListaDePassagens::texto(int linha, int coluna) const
{
    switch (coluna) {
    case Situacao:
        return textoDaMarca(marcas_[static_cast<std::size_t>(linha)]);
    case Satelite:
        return nomeDoSatelite(linha);
    case Descida: {
        const std::size_t satelite = passagem(linha).satelite;
        // Same bound as radio(), but read from the texts already written.
        return satelite < descidas_.size() ? descidas_[satelite] : semRadio_;
    }
    default:
        return QString::fromStdString(textoDaPassagem(linha, coluna));
    }
}

// Covers the columns that texto() does not answer itself; any other gives an empty text.
std::string ListaDePassagens::textoDaPassagem(int linha, int coluna) const
{
    const PassagemDaAgenda &p = passagem(linha);
    const Passagem &g = agenda_->geometria(p).passagem;
    const RelogioDaPassagem &relogio = relogios_[static_cast<std::size_t>(linha)];
    switch (coluna) {
    case Data:
        return textoDaData(g.aos.instante);
    case Aos:
        return relogio.hora(g.aos.instante);
    case Duracao:
        return duracaoDaJanela(g.los.instante - g.aos.instante);
    case ElevacaoMaxima:
        return textoDosGraus(g.tca.elevacao);
    case Azimutes:
        return textoDoAzimute(g.aos.azimute) + " → " + textoDoAzimute(g.los.azimute);
    case Copia:
        return copiaDaJanela(p.copia, relogio);
    case Margem:
        return margemDaJanela(p.copia, separador_);
    case Sol:
        return textoDaLuz(agenda_->iluminacao(p));
    default:
        return {};
    }
}

bool ListaDePassagens::conjuntoAntigo(int linha) const
{
    // The age is taken at the pass, not now, so with one set an early pass can be within validity
    // and a later one outside it.
    return foraDaValidade(agenda_->diasDaEpoca(passagem(linha)));
}

// How old the satellite's set is at the pass, when past its validity.
QVariant ListaDePassagens::dicaDoSatelite(int linha) const
{
    if (!conjuntoAntigo(linha))
        return {};
    return QString::fromStdString(textoDaIdade(agenda_->diasDaEpoca(passagem(linha))))
        + QStringLiteral(": a previsão perde precisão");
}

// The satellite's set when it is old; the downlink's threshold and where its
// figure comes from.
QVariant ListaDePassagens::dicaDaCelula(int linha, int coluna) const
{
    if (coluna == Satelite)
        return dicaDoSatelite(linha);
    const RadioDoSatelite *doSatelite = radio(linha);
    if (coluna != Descida || !doSatelite || !doSatelite->descida())
        return {};
    QStringList linhas{QString::fromStdString(doSatelite->descida()->descricao)};
    // Both values go in one arg() call, so a "%1" inside the first would not be replaced by the
    // second.
    if (doSatelite->limiar)
        linhas << QStringLiteral("C/N0 de %1 ou mais (%2)")
                      .arg(QString::fromStdString(textoComUnidade(Grandeza::Cn0, doSatelite->limiar->cn0, separador_)),
                           QString::fromUtf8(doSatelite->limiar->fonte.data(),
                                             static_cast<qsizetype>(doSatelite->limiar->fonte.size())));
    else
        linhas << QStringLiteral("sem critério: nenhum limiar conhecido para este modo");
    if (doSatelite->eirpPresumida())
        linhas << QStringLiteral("EIRP presumida: nenhuma publicada para este satélite");
    if (doSatelite->soComSol)
        linhas << QStringLiteral("transmite só ao sol");
    return linhas.join(QLatin1Char('\n'));
}

// What a sort by the column orders: a pass not copiable after every
// copiable one.
QVariant ListaDePassagens::valor(int linha, int coluna) const
{
    const PassagemDaAgenda &p = passagem(linha);
    const Passagem &g = agenda_->geometria(p).passagem;
    switch (coluna) {
    case Satelite:
        return nomeDoSatelite(linha);
    case Duracao:
        return milissegundos(g.los.instante) - milissegundos(g.aos.instante);
    case ElevacaoMaxima:
        return g.tca.elevacao;
    case Azimutes:
        return g.aos.azimute;
    case Copia:
        // A pass without a copy gets the largest integer, behind any real start in ascending
        // order.
        return p.copia.intervalo ? milissegundos(p.copia.intervalo->de.instante) : std::numeric_limits<qint64>::max();
    case Margem:
        // Without a criterion there is no margin to compare, so it ranks below any finite one.
        return p.copia.semCriterio ? -std::numeric_limits<double>::infinity()
                                   : static_cast<double>(p.copia.margemMaxima);
    case Sol:
    case Descida:
        return texto(linha, coluna);
    // The remaining columns, the mark, date and AOS among them, sort by the AOS instant, not by
    // their text.
    default:
        return milissegundos(g.aos.instante);
    }
}

QString ListaDePassagens::textoDaMarca(Marca marca)
{
    switch (marca) {
    case Marca::EmCurso:
        return QStringLiteral("em curso");
    case Marca::Proxima:
        return QStringLiteral("próxima");
    case Marca::Encerrada:
        return QStringLiteral("encerrada");
    default:
        return {};
    }
}

// Short titles keep the list narrow; the hint and screen readers say them
// whole.
QVariant ListaDePassagens::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    struct Titulo {
        QString curto;
        QString completo;
    };
    // Indexed by the section, so the entries must follow the order of the column constants; a
    // column added or moved there has to be added or moved here.
    static const Titulo titulos[NumeroDeColunas] = {
        {QStringLiteral("Situação"), QStringLiteral("Situação")},
        {QStringLiteral("Satélite"), QStringLiteral("Satélite")},
        {QStringLiteral("Data"), QStringLiteral("Data do AOS")},
        {QStringLiteral("AOS"), QStringLiteral("AOS, hora local")},
        {QStringLiteral("Duração"), QStringLiteral("Duração, horas, minutos e segundos")},
        {QStringLiteral("Elev. máx."), QStringLiteral("Elevação máxima")},
        {QStringLiteral("Azimutes"), QStringLiteral("Azimute no AOS e no LOS")},
        {QStringLiteral("Sol"), QStringLiteral("Satélite ao sol ou na sombra")},
        {QStringLiteral("Cópia"), QStringLiteral("Cópia no modo da descida")},
        {QStringLiteral("Margem"), QStringLiteral("Melhor margem sobre a C/N0 do modo")},
        {QStringLiteral("Descida"), QStringLiteral("Descida, modo e EIRP com que a passagem é julgada")}};
    // The row headers are left to Qt's default.
    if (orientacao != Qt::Horizontal)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (papel == Qt::DisplayRole)
        return titulos[secao].curto;
    if (papel == Qt::AccessibleTextRole || papel == Qt::ToolTipRole)
        return titulos[secao].completo;
    return {};
}
