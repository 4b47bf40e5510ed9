#include "ui/passagens/elementos_das_passagens.h"

#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/configuracoes.h"
#include "ui/comum/contexto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QStringDecoder>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <variant>

namespace {

bool eTexto(const QByteArray &dados)
{
    if (dados.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString texto = utf8(dados);
    return !utf8.hasError();
}

// The text of `arquivo`, or why it cannot be used. The size is checked on
// what is read too: a pipe or a special file has none beforehand.
std::variant<std::string, QString> textoDoArquivo(const QString &arquivo)
{
    const QFileInfo info(arquivo);
    if (!info.exists())
        return QStringLiteral("o arquivo não existe");
    if (info.isDir())
        return QStringLiteral("é uma pasta, não um arquivo");
    QFile arquivoAberto(arquivo);
    if (!arquivoAberto.open(QIODevice::ReadOnly))
        return QStringLiteral("não foi possível abrir o arquivo (%1)").arg(arquivoAberto.errorString());
    constexpr auto maximo = static_cast<qint64>(TamanhoMaximoDosConjuntos);
    const QString grande =
        QStringLiteral("o arquivo passa de %1 MB, muito mais que um arquivo de elementos").arg(maximo / (1024 * 1024));
    if (arquivoAberto.size() > maximo)
        return grande;
    const QByteArray dados = arquivoAberto.read(maximo + 1);
    if (arquivoAberto.error() != QFileDevice::NoError)
        return QStringLiteral("não foi possível ler o arquivo (%1)").arg(arquivoAberto.errorString());
    if (dados.size() > maximo)
        return grande;
    if (!eTexto(dados))
        return QStringLiteral("o arquivo não é de texto");
    return dados.toStdString();
}

QListWidgetItem *itemDoConjunto(const ConjuntoLido &conjunto, const QString &nome, bool excluido)
{
    auto *item = new QListWidgetItem(nome);
    if (!conjunto.orbita) {
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    }
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(excluido ? Qt::Unchecked : Qt::Checked);
    return item;
}

QString nomeDe(const ConjuntoLido &conjunto)
{
    return QString::fromStdString(nomeDoConjunto(conjunto));
}

// A satellite left out is kept by its catalogue number, which its next set
// keeps under another name; kept names (of older runs) still match.
QString chaveDeExclusao(const ConjuntoLido &conjunto)
{
    return conjunto.orbita ? QString::number(conjunto.orbita->catalogo) : nomeDe(conjunto);
}

bool excluido(const QSet<QString> &excluidos, const ConjuntoLido &conjunto)
{
    return excluidos.contains(chaveDeExclusao(conjunto)) || excluidos.contains(nomeDe(conjunto));
}

// Where a radio amateur looks a satellite up: "catálogo 25544, 1998-067A".
QString identificacaoDe(const ConjuntoLido &conjunto)
{
    if (!conjunto.orbita)
        return {};
    const QString catalogo = QStringLiteral("catálogo %1").arg(conjunto.orbita->catalogo);
    if (conjunto.orbita->designador.empty())
        return catalogo;
    return QStringLiteral("%1, %2").arg(catalogo, QString::fromStdString(conjunto.orbita->designador));
}

// What the list says of a set besides its name: its error, or how old it
// is; its hint adds its catalogue number.
void marca(QListWidgetItem &item, const ConjuntoLido &conjunto, const QString &observacao)
{
    const QString nome = nomeDe(conjunto);
    item.setText(observacao.isEmpty() ? nome : QStringLiteral("%1 — %2").arg(nome, observacao));
    QStringList dica{identificacaoDe(conjunto), observacao};
    dica.removeAll(QString());
    item.setToolTip(dica.join(QLatin1Char('\n')));
    item.setIcon(observacao.isEmpty() ? QIcon() : QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

QString dias(double quantos)
{
    const long inteiros = std::lround(std::floor(quantos));
    if (inteiros < 1)
        return QStringLiteral("elementos de hoje");
    return QStringLiteral("elementos de %1 %2").arg(inteiros).arg(inteiros == 1 ? "dia" : "dias");
}

} // namespace

ElementosDasPassagens::ElementosDasPassagens(QListWidget &lista, QLabel &idade, QLabel &mensagem,
                                             ContextoDoEnlace &contexto)
    : lista_(lista), idade_(idade), mensagem_(mensagem), contexto_(contexto)
{
    mensagem_.hide();
    leGuardados();
    connect(&lista_, &QListWidget::itemChanged, this, &ElementosDasPassagens::marcaMudou);
}

void ElementosDasPassagens::leGuardados()
{
    QSettings configuracoes;
    if (!contexto_.avisosDasConfiguracoes.legiveis(configuracoes))
        return;
    const QStringList excluidos = configuracoes.value(Chaves::SatelitesExcluidos).toStringList();
    excluidos_ = QSet<QString>(excluidos.begin(), excluidos.end());
    colados_ = leConjuntos(configuracoes.value(Chaves::ConjuntoColado).toString().toStdString());
    const QString arquivo = configuracoes.value(Chaves::ArquivoDeElementos).toString();
    if (!arquivo.isEmpty())
        leArquivo(arquivo);
    juntaConjuntos();
}

std::optional<QString> ElementosDasPassagens::abreArquivo(const QString &arquivo)
{
    if (const auto falha = leArquivo(arquivo))
        return falha;
    contexto_.avisosDasConfiguracoes.grava(
        [this](QSettings &configuracoes) { configuracoes.setValue(Chaves::ArquivoDeElementos, arquivo_); });
    juntaConjuntos();
    emit conjuntosMudaram();
    return std::nullopt;
}

std::optional<QString> ElementosDasPassagens::leArquivo(const QString &arquivo)
{
    auto texto = textoDoArquivo(arquivo);
    std::vector<ConjuntoLido> lidos;
    if (const std::string *conteudo = std::get_if<std::string>(&texto)) {
        const std::optional<std::string> recusa = recusaDoArquivo(*conteudo);
        lidos = recusa ? std::vector<ConjuntoLido>() : leConjuntos(*conteudo);
        if (recusa)
            texto = QString::fromStdString(*recusa);
        else if (lidos.empty())
            texto = QStringLiteral("o arquivo não traz nenhum conjunto de elementos");
        // A page of the tracking service's site saved in its place reads as
        // sets that all fail.
        else if (std::none_of(lidos.begin(), lidos.end(), [](const ConjuntoLido &c) { return c.orbita.has_value(); }))
            texto = QStringLiteral("nenhum conjunto de elementos do arquivo se lê (linha %1: %2)")
                        .arg(lidos.front().linha)
                        .arg(QString::fromStdString(lidos.front().erro.value_or(std::string())));
    }
    if (const QString *falha = std::get_if<QString>(&texto)) {
        const QString mensagem = QStringLiteral("Não foi possível usar %1: %2. Os elementos de antes continuam.")
                                     .arg(QDir::toNativeSeparators(arquivo), *falha);
        mostraMensagem(mensagem);
        return mensagem;
    }
    arquivo_ = QFileInfo(arquivo).absoluteFilePath();
    doArquivo_ = std::move(lidos);
    mensagem_.hide();
    return std::nullopt;
}

void ElementosDasPassagens::cola(const ConjuntoLido &conjunto)
{
    colados_ = {conjunto};
    contexto_.avisosDasConfiguracoes.grava([&conjunto](QSettings &configuracoes) {
        configuracoes.setValue(Chaves::ConjuntoColado, QString::fromStdString(conjunto.texto()));
    });
    juntaConjuntos();
    emit conjuntosMudaram();
}

void ElementosDasPassagens::juntaConjuntos()
{
    conjuntos_ = colados_;
    conjuntos_.insert(conjuntos_.end(), doArquivo_.begin(), doArquivo_.end());
    preencheLista();
    mostraIdade();
}

void ElementosDasPassagens::preencheLista()
{
    const QSignalBlocker semAvisar(lista_);
    lista_.clear();
    incluidos_.clear();
    for (const ConjuntoLido &conjunto : conjuntos_) {
        const bool deFora = excluido(excluidos_, conjunto);
        QListWidgetItem *item = itemDoConjunto(conjunto, nomeDe(conjunto), deFora);
        lista_.addItem(item);
        incluidos_.push_back(conjunto.orbita && !deFora);
        marca(*item, conjunto, QString::fromStdString(conjunto.erro.value_or(std::string())));
    }
}

void ElementosDasPassagens::mostraSituacao(const AgendaDePassagens &agenda)
{
    const QSignalBlocker semAvisar(lista_);
    const auto &satelites = agenda.satelites();
    for (std::size_t i = 0; i < satelites.size() && i < static_cast<std::size_t>(lista_.count()); ++i) {
        const SateliteDaAgenda &s = satelites[i];
        QString observacao;
        if (s.erro)
            observacao = QString::fromStdString(*s.erro);
        else if (s.antigo())
            observacao =
                QStringLiteral("época a %1 dias do início: a previsão perde precisão").arg(std::lround(s.diasDaEpoca));
        marca(*lista_.item(static_cast<int>(i)), conjuntos_[i], observacao);
    }
}

// Satellites left out of another file stay left out.
void ElementosDasPassagens::marcaMudou(QListWidgetItem *item)
{
    const auto linha = static_cast<std::size_t>(lista_.row(item));
    const ConjuntoLido &conjunto = conjuntos_[linha];
    incluidos_[linha] = item->checkState() == Qt::Checked;
    excluidos_.remove(nomeDe(conjunto));
    if (incluidos_[linha])
        excluidos_.remove(chaveDeExclusao(conjunto));
    else
        excluidos_.insert(chaveDeExclusao(conjunto));
    QStringList excluidos(excluidos_.begin(), excluidos_.end());
    excluidos.sort();
    contexto_.avisosDasConfiguracoes.grava(
        [&](QSettings &configuracoes) { configuracoes.setValue(Chaves::SatelitesExcluidos, excluidos); });
    emit inclusaoMudou();
}

// The newest epoch says how far the predictions can be trusted.
void ElementosDasPassagens::mostraIdade()
{
    const Instante agora = contexto_.agora();
    std::optional<double> maisNovo;
    for (const ConjuntoLido &conjunto : conjuntos_) {
        if (!conjunto.sgp4)
            continue;
        const double idade = conjunto.sgp4->minutosDesdeAEpoca(agora) / 1440;
        maisNovo = std::min(maisNovo.value_or(idade), idade);
    }
    QStringList partes;
    if (!arquivo_.isEmpty())
        partes << QFileInfo(arquivo_).fileName();
    partes << QStringLiteral("%1 %2").arg(conjuntos_.size()).arg(conjuntos_.size() == 1 ? "conjunto" : "conjuntos");
    if (maisNovo)
        partes << dias(*maisNovo);
    idade_.setText(partes.join(QStringLiteral(", ")));
}

void ElementosDasPassagens::mostraMensagem(const QString &mensagem)
{
    mensagem_.setText(mensagem);
    mensagem_.show();
}
