#include "ui/passagens/elementos_das_passagens.h"

#include "model/elementos/juncao_de_conjuntos.h"
#include "model/textos/motivo_do_sistema.h"
#include "model/transmissores/elementos_ou_transmissores.h"
#include "rede/motivos_de_recusa.h"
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
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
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

QString motivoDaLeitura(int erro)
{
    return QString::fromStdString(motivoDoSistema(erro, Acesso::Leitura));
}

// The text of `arquivo`, or why it cannot be used. Only a regular file is
// opened: a FIFO or a device could hold the window for ever. The size is
// checked on what is read too, as the file may grow in between.
std::variant<std::string, QString> textoDoArquivo(const QString &arquivo)
{
    if (QFileInfo(arquivo).isDir())
        return QStringLiteral("é uma pasta, não um arquivo");
    if (const std::optional<QString> motivo = motivoDoArquivoIncomum(arquivo))
        return *motivo;
    // Opened by the C library, whose errno tells a missing file from a loop
    // of symbolic links or a file without permission to read.
    std::FILE *aberto = std::fopen(QFile::encodeName(arquivo).constData(), "rb");
    if (!aberto)
        return motivoDaLeitura(errno);
    QFile arquivoAberto;
    arquivoAberto.open(aberto, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    constexpr auto maximo = static_cast<qint64>(TamanhoMaximoDosConjuntos);
    const QString grande =
        QStringLiteral("o arquivo passa de %1 MB, muito mais que um arquivo de elementos").arg(maximo / (1024 * 1024));
    if (arquivoAberto.size() > maximo)
        return grande;
    const QByteArray dados = arquivoAberto.read(maximo + 1);
    if (arquivoAberto.error() != QFileDevice::NoError)
        return QStringLiteral("não foi possível ler o arquivo (%1)").arg(motivoDaLeitura(errno));
    if (dados.size() > maximo)
        return grande;
    if (!eTexto(dados))
        return QStringLiteral("o arquivo não é de texto");
    return dados.toStdString();
}

// Why the sets `lidos` of a file cannot take the place of the ones kept;
// nothing when one of them reads.
std::optional<QString> recusaDosConjuntos(const std::vector<ConjuntoLido> &lidos)
{
    if (lidos.empty())
        return QStringLiteral("o arquivo não traz nenhum conjunto de elementos");
    // A page of the tracking service's site saved in its place reads as
    // sets that all fail.
    if (std::none_of(lidos.begin(), lidos.end(), [](const ConjuntoLido &c) { return c.orbita.has_value(); }))
        return QStringLiteral("nenhum conjunto de elementos do arquivo se lê (linha %1: %2)")
            .arg(lidos.front().linha)
            .arg(QString::fromStdString(lidos.front().erro.value_or(std::string())));
    return std::nullopt;
}

// The sets or transmitters of a file's `conteudo` into `lido`, or why they
// cannot be used.
std::optional<QString> leConteudo(const std::string &conteudo, ElementosOuTransmissores &lido)
{
    if (const std::optional<std::string> recusa = recusaDoArquivo(conteudo))
        return QString::fromStdString(*recusa);
    try {
        lido = leElementosOuTransmissores(conteudo);
    } catch (const ErroTransmissores &erro) {
        return QString::fromUtf8(erro.what());
    }
    if (const auto *transmissores = std::get_if<TransmissoresLidos>(&lido)) {
        if (const std::optional<std::string> nenhum = recusaDosTransmissores(*transmissores))
            return QString::fromStdString(*nenhum);
        return std::nullopt;
    }
    return recusaDosConjuntos(std::get<std::vector<ConjuntoLido>>(lido));
}

QListWidgetItem *itemDoConjunto(const ConjuntoLido &conjunto, const QString &nome, bool marcado)
{
    auto *item = new QListWidgetItem(nome);
    if (!conjunto.orbita) {
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    }
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return item;
}

QString nomeDe(const ConjuntoLido &conjunto)
{
    return QString::fromStdString(nomeDoConjunto(conjunto));
}

// A satellite's box is kept by its catalogue number, which its next set
// keeps under another name.
QString chaveDaMarca(const ConjuntoLido &conjunto)
{
    return QString::number(conjunto.orbita->catalogo);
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

// "5 conjuntos, elementos de 12 dias".
QString resumoDos(const std::vector<ConjuntoLido> &conjuntos, Instante agora)
{
    std::optional<double> maisNovo;
    for (const ConjuntoLido &conjunto : conjuntos) {
        if (!conjunto.sgp4)
            continue;
        const double idade = conjunto.sgp4->minutosDesdeAEpoca(agora) / 1440;
        maisNovo = std::min(maisNovo.value_or(idade), idade);
    }
    QString resumo =
        QStringLiteral("%1 %2").arg(conjuntos.size()).arg(conjuntos.size() == 1 ? "conjunto" : "conjuntos");
    if (maisNovo)
        resumo += QStringLiteral(", ") + dias(*maisNovo);
    return resumo;
}

// "1 234 transmissores".
QString quantosTransmissores(const std::vector<Transmissor> &transmissores)
{
    return QStringLiteral("%1 %2")
        .arg(transmissores.size())
        .arg(transmissores.size() == 1 ? "transmissor" : "transmissores");
}

// The records of a transmitters file that were refused: how many, and the
// first's reason; the others were taken.
QStringList recusasDosTransmissores(const QString &arquivo, const std::vector<std::string> &recusas)
{
    if (recusas.empty())
        return {};
    return {QStringLiteral("%1: %2 %3 recusados (%4)")
                .arg(QDir::toNativeSeparators(arquivo))
                .arg(recusas.size())
                .arg(recusas.size() == 1 ? "registro" : "registros")
                .arg(QString::fromStdString(recusas.front()))};
}

// "há 3 h": how long ago, in the largest whole unit.
QString haQuanto(const QDateTime &quando, const QDateTime &agora)
{
    const qint64 minutos = std::max<qint64>(quando.secsTo(agora), 0) / 60;
    if (minutos < 1)
        return QStringLiteral("há menos de 1 min");
    if (minutos < 60)
        return QStringLiteral("há %1 min").arg(minutos);
    if (minutos < 24 * 60)
        return QStringLiteral("há %1 h").arg(minutos / 60);
    const qint64 diasInteiros = minutos / (24 * 60);
    return QStringLiteral("há %1 %2").arg(diasInteiros).arg(diasInteiros == 1 ? "dia" : "dias");
}

// A source as the line under the list names it: a file by its name, a
// server by its host and, for a long URL, the query that tells its group
// ("celestrak.org/…?GROUP=amateur&FORMAT=csv").
QString nomeCurtoDa(const QUrl &url)
{
    if (url.isLocalFile())
        return url.fileName();
    constexpr qsizetype Longo = 48;
    const QString consulta = url.hasQuery() ? QLatin1Char('?') + url.query() : QString();
    const QString inteiro = url.host() + url.path() + consulta;
    if (inteiro.size() <= Longo)
        return inteiro;
    return url.host() + QStringLiteral("/…") + (url.hasQuery() ? consulta : QLatin1Char('/') + url.fileName());
}

} // namespace

ElementosDasPassagens::ElementosDasPassagens(QListWidget &lista, QLabel &idade, QLabel &mensagem,
                                             std::vector<ConjuntosDaFonte> fontes, ContextoDoEnlace &contexto)
    : lista_(lista), idade_(idade), mensagem_(mensagem), contexto_(contexto), fontes_(std::move(fontes))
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
    for (const QString &chave : configuracoes.value(Chaves::SatelitesExcluidos).toStringList())
        marcas_.insert(chave, false);
    for (const QString &chave : configuracoes.value(Chaves::SatelitesMarcados).toStringList())
        marcas_.insert(chave, true);
    todosPorPadrao_ =
        configuracoes.contains(Chaves::SatelitesExcluidos) && !configuracoes.contains(Chaves::SatelitesMarcados);
    colados_ = leConjuntos(configuracoes.value(Chaves::ConjuntoColado).toString().toStdString());
    for (const QLatin1StringView chave : {Chaves::ArquivoDeElementos, Chaves::ArquivoDeTransmissores})
        if (const QString arquivo = configuracoes.value(chave).toString(); !arquivo.isEmpty())
            leArquivo(arquivo);
    reune();
}

std::optional<QString> ElementosDasPassagens::abreArquivo(const QString &arquivo)
{
    const ArquivoLido lido = leArquivo(arquivo);
    if (lido.falha)
        return lido.falha;
    if (lido.transmissores) {
        contexto_.avisosDasConfiguracoes.grava([this](QSettings &configuracoes) {
            configuracoes.setValue(Chaves::ArquivoDeTransmissores, arquivoDeTransmissores_);
        });
        juntaTransmissores();
        mostraIdade();
        emit transmissoresMudaram();
        return std::nullopt;
    }
    contexto_.avisosDasConfiguracoes.grava(
        [this](QSettings &configuracoes) { configuracoes.setValue(Chaves::ArquivoDeElementos, arquivo_); });
    reune();
    emit conjuntosMudaram();
    return std::nullopt;
}

// A file of SatNOGS DB's transmitters is told by its content, as the forms
// of element sets are.
ElementosDasPassagens::ArquivoLido ElementosDasPassagens::leArquivo(const QString &arquivo)
{
    auto texto = textoDoArquivo(arquivo);
    ElementosOuTransmissores lido;
    if (const std::string *conteudo = std::get_if<std::string>(&texto))
        if (const std::optional<QString> falha = leConteudo(*conteudo, lido))
            texto = *falha;
    if (const QString *falha = std::get_if<QString>(&texto)) {
        const QString mensagem = QStringLiteral("Não foi possível usar %1: %2. Os elementos de antes continuam.")
                                     .arg(QDir::toNativeSeparators(arquivo), *falha);
        mostraMensagem(mensagem);
        return {mensagem, false};
    }
    if (auto *transmissores = std::get_if<TransmissoresLidos>(&lido)) {
        arquivoDeTransmissores_ = QFileInfo(arquivo).absoluteFilePath();
        doArquivoDeTransmissores_ = std::move(transmissores->transmissores);
        mostraRecusas(recusasDosTransmissores(arquivo, transmissores->recusas));
        return {std::nullopt, true};
    }
    arquivo_ = QFileInfo(arquivo).absoluteFilePath();
    doArquivo_ = std::get<std::vector<ConjuntoLido>>(std::move(lido));
    mensagem_.hide();
    return {std::nullopt, false};
}

void ElementosDasPassagens::cola(const ConjuntoLido &conjunto)
{
    colados_ = {conjunto};
    contexto_.avisosDasConfiguracoes.grava([&conjunto](QSettings &configuracoes) {
        configuracoes.setValue(Chaves::ConjuntoColado, QString::fromStdString(conjunto.texto()));
    });
    reune();
    emit conjuntosMudaram();
}

void ElementosDasPassagens::defineFontes(std::vector<ConjuntosDaFonte> fontes)
{
    fontes_ = std::move(fontes);
    reune();
    emit conjuntosMudaram();
}

void ElementosDasPassagens::juntaTransmissores()
{
    transmissores_ = doArquivoDeTransmissores_;
    for (const ConjuntosDaFonte &fonte : fontes_)
        transmissores_.insert(transmissores_.end(), fonte.transmissores.begin(), fonte.transmissores.end());
}

void ElementosDasPassagens::mostraFontes(std::vector<ConjuntosDaFonte> fontes)
{
    fontes_ = std::move(fontes);
    juntaTransmissores();
    mostraIdade();
}

void ElementosDasPassagens::mostraRecusas(const QStringList &recusas)
{
    if (recusas.isEmpty())
        return mensagem_.hide();
    mostraMensagem(recusas.join(QLatin1Char('\n')) + QStringLiteral("\nOs elementos de antes continuam."));
}

void ElementosDasPassagens::reune()
{
    juntaTransmissores();
    std::vector<std::vector<ConjuntoLido>> origens{doArquivo_};
    for (const ConjuntosDaFonte &fonte : fontes_)
        origens.push_back(fonte.conjuntos);
    conjuntos_ = colados_;
    const std::vector<ConjuntoLido> juntos = juntaConjuntos(origens);
    conjuntos_.insert(conjuntos_.end(), juntos.begin(), juntos.end());
    preencheLista();
    mostraIdade();
}

void ElementosDasPassagens::preencheLista()
{
    const QSignalBlocker semAvisar(lista_);
    lista_.clear();
    incluidos_.clear();
    const auto queSeLeem =
        std::count_if(conjuntos_.begin(), conjuntos_.end(), [](const ConjuntoLido &c) { return c.orbita.has_value(); });
    const bool porPadrao = todosPorPadrao_ || queSeLeem <= ListaCurta;
    for (const ConjuntoLido &conjunto : conjuntos_) {
        const bool marcado = conjunto.orbita && marcadoAoMostrar(conjunto, porPadrao);
        QListWidgetItem *item = itemDoConjunto(conjunto, nomeDe(conjunto), marcado);
        lista_.addItem(item);
        incluidos_.push_back(marcado);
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

// A satellite met for the first time keeps the box it is first shown with
// for the rest of the run: a list that grows longer does not untick it.
bool ElementosDasPassagens::marcadoAoMostrar(const ConjuntoLido &conjunto, bool porPadrao)
{
    for (const QString &chave : {chaveDaMarca(conjunto), nomeDe(conjunto)}) {
        if (const auto marca = marcas_.constFind(chave); marca != marcas_.cend())
            return marca.value();
    }
    marcas_.insert(chaveDaMarca(conjunto), porPadrao);
    return porPadrao;
}

bool ElementosDasPassagens::nenhumMarcado() const
{
    return std::any_of(conjuntos_.begin(), conjuntos_.end(), [](const ConjuntoLido &c) { return c.orbita.has_value(); })
        && std::none_of(incluidos_.begin(), incluidos_.end(), [](bool incluido) { return incluido; });
}

void ElementosDasPassagens::marcaMudou(QListWidgetItem *item)
{
    const auto linha = static_cast<std::size_t>(lista_.row(item));
    const bool marcado = item->checkState() == Qt::Checked;
    if (incluidos_[linha] == marcado)
        return;
    anotaMarca(linha, marcado);
    guardaMarcas();
}

void ElementosDasPassagens::defineMarcados(const std::vector<int> &linhas, bool marcados)
{
    bool mudou = false;
    {
        const QSignalBlocker semAvisar(lista_);
        for (const int linha : linhas) {
            const auto indice = static_cast<std::size_t>(linha);
            if (!conjuntos_[indice].orbita || incluidos_[indice] == marcados)
                continue;
            lista_.item(linha)->setCheckState(marcados ? Qt::Checked : Qt::Unchecked);
            anotaMarca(indice, marcados);
            mudou = true;
        }
    }
    if (mudou)
        guardaMarcas();
}

// A name an older run kept becomes the number.
void ElementosDasPassagens::anotaMarca(std::size_t linha, bool marcado)
{
    const ConjuntoLido &conjunto = conjuntos_[linha];
    incluidos_[linha] = marcado;
    marcas_.remove(nomeDe(conjunto));
    marcas_.insert(chaveDaMarca(conjunto), marcado);
}

// Every box met is kept, those the user left as first shown too: the next
// run, whatever its list's length, shows them as the user saw them; and
// satellites left out of another file stay left out.
void ElementosDasPassagens::guardaMarcas()
{
    QStringList marcados;
    QStringList excluidos;
    for (auto marca = marcas_.cbegin(); marca != marcas_.cend(); ++marca)
        (marca.value() ? marcados : excluidos) << marca.key();
    marcados.sort();
    excluidos.sort();
    todosPorPadrao_ = false;
    contexto_.avisosDasConfiguracoes.grava([&](QSettings &configuracoes) {
        configuracoes.setValue(Chaves::SatelitesExcluidos, excluidos);
        configuracoes.setValue(Chaves::SatelitesMarcados, marcados);
    });
    emit inclusaoMudou();
}

// The newest epoch of each origin says how far its predictions can be
// trusted.
void ElementosDasPassagens::mostraIdade()
{
    const Instante agora = contexto_.agora();
    QStringList linhas;
    QStringList urls;
    if (!colados_.empty())
        linhas << QStringLiteral("colado: %1").arg(resumoDos(colados_, agora));
    if (!arquivo_.isEmpty())
        linhas << QStringLiteral("%1: %2").arg(QFileInfo(arquivo_).fileName(), resumoDos(doArquivo_, agora));
    if (!arquivoDeTransmissores_.isEmpty())
        linhas << QStringLiteral("%1: %2").arg(QFileInfo(arquivoDeTransmissores_).fileName(),
                                               quantosTransmissores(doArquivoDeTransmissores_));
    for (const ConjuntosDaFonte &fonte : fontes_) {
        linhas << linhaDaFonte(fonte, agora);
        urls << fonte.url.toDisplayString();
    }
    idade_.setText(linhas.isEmpty() ? QStringLiteral("nenhum conjunto de elementos") : linhas.join(QLatin1Char('\n')));
    idade_.setToolTip(urls.join(QLatin1Char('\n')));
}

QString ElementosDasPassagens::linhaDaFonte(const ConjuntosDaFonte &fonte, Instante agora) const
{
    const QString nome = nomeCurtoDa(fonte.url);
    if (!fonte.falha.isEmpty())
        return QStringLiteral("%1: %2").arg(nome, fonte.falha);
    if (!fonte.guardada || !fonte.guardada->ultimaMudanca.isValid())
        return QStringLiteral("%1: ainda não baixada").arg(nome);
    QString linha = QStringLiteral("%1: %2").arg(
        nome,
        fonte.transmissores.empty() ? resumoDos(fonte.conjuntos, agora) : quantosTransmissores(fonte.transmissores));
    if (fonte.guardada->ultimaConfirmacao.isValid())
        linha += QStringLiteral(", atualizada %1").arg(haQuanto(fonte.guardada->ultimaConfirmacao, emUtc(agora)));
    return linha;
}

void ElementosDasPassagens::mostraMensagem(const QString &mensagem)
{
    mensagem_.setText(mensagem);
    mensagem_.show();
}
