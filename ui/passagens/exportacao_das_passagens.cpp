#include "ui/passagens/exportacao_das_passagens.h"

#include "model/passagens/calendario.h"
#include "model/passagens/textos_das_passagens.h"
#include "model/passagens/textos_do_radio.h"
#include "ui/comum/contexto.h"
#include "ui/comum/escolha_de_arquivo.h"
#include "ui/comum/relatando.h"
#include "ui/comum/tabela_de_textos.h"
#include "ui/graficos/imagem_com_legenda.h"
#include "ui/graficos/legenda_da_imagem.h"
#include "ui/passagens/lista_passagens.h"
#include "ui/passagens/modo_das_passagens.h"
#include "ui/passagens/passagem_escolhida.h"
#include "ui/receptor/receptor_compartilhado.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>

#include <vector>

ExportacaoDasPassagens::ExportacaoDasPassagens(QWidget &janela, const Botoes &botoes, const Origens &origens,
                                               ContextoDoEnlace &contexto)
    : janela_(janela), origens_(origens), contexto_(contexto)
{
    connect(&botoes.copiar, &QPushButton::clicked, this, relatando(this, &ExportacaoDasPassagens::copiaTabela));
    connect(&botoes.exportar, &QPushButton::clicked, this,
            relatando(this, &ExportacaoDasPassagens::exportaCalendarioEscolhido));
    connect(&botoes.salvar, &QPushButton::clicked, this,
            relatando(this, &ExportacaoDasPassagens::salvaImagemEscolhida));
    // A shortcut of its own: the button's would take its mnemonic's place.
    connect(new QShortcut(QKeySequence::Copy, &janela_), &QShortcut::activated, this,
            relatando(this, &ExportacaoDasPassagens::copiaTabela));
}

QString ExportacaoDasPassagens::textoParaCopiar() const
{
    if (origens_.escolhida.passosEmFoco())
        return textoTabulado(origens_.escolhida.cabecalhoDosPassos(), origens_.escolhida.linhasDosPassos());
    return textoDaLista();
}

QString ExportacaoDasPassagens::textoDaLista() const
{
    const QAbstractItemModel &ordenada = origens_.ordenada;
    QStringList cabecalho;
    for (int c = 0; c < ordenada.columnCount(); ++c)
        cabecalho << ordenada.headerData(c, Qt::Horizontal).toString();
    return textoTabulado(cabecalho, celulasDoModelo(ordenada));
}

void ExportacaoDasPassagens::copiaTabela()
{
    QGuiApplication::clipboard()->setText(textoParaCopiar());
}

std::optional<QString> ExportacaoDasPassagens::exportaCalendario(const QString &arquivo) const
{
    const ListaDePassagens &lista = origens_.lista;
    std::vector<PassagemDoCalendario> copiaveis;
    for (int l = 0; l < lista.rowCount(); ++l) {
        const PassagemDaAgenda &p = lista.passagem(l);
        const SateliteDaAgenda &satelite = lista.satelite(l);
        if (p.copia.intervalo)
            copiaveis.push_back({satelite.nome, satelite.catalogo, lista.geometria(l).passagem, p.copia});
    }
    const auto falhou = [&arquivo](const QString &causa) {
        return QStringLiteral("Não foi possível exportar o calendário em %1: %2.")
            .arg(QDir::toNativeSeparators(arquivo), causa);
    };
    if (copiaveis.empty())
        return falhou(QStringLiteral("nenhuma passagem da lista é copiável"));
    const std::string texto = calendario(eventosDasPassagens(copiaveis, contexto_.separador), contexto_.agora());
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(texto.data(), static_cast<qint64>(texto.size())) < 0
        || !saida.commit())
        return falhou(saida.errorString());
    return std::nullopt;
}

void ExportacaoDasPassagens::exportaCalendarioEscolhido()
{
    salvaEmArquivoEscolhido(&janela_,
                            {QStringLiteral("Exportar iCalendar"), QStringLiteral("dialogoExportarCalendario"),
                             QStringLiteral("Calendário iCalendar (*.ics)"), QStringLiteral("ics"),
                             QStringLiteral("passagens.ics")},
                            [this](const QString &arquivo) { return exportaCalendario(arquivo); });
}

std::optional<QString> ExportacaoDasPassagens::salvaImagem(const QString &arquivo) const
{
    const auto falhou = [&arquivo](const QString &causa) {
        return QStringLiteral("Não foi possível salvar a imagem em %1: %2.")
            .arg(QDir::toNativeSeparators(arquivo), causa);
    };
    const int linha = origens_.escolhida.linha();
    if (linha < 0)
        return falhou(QStringLiteral("nenhuma passagem escolhida na lista"));
    const ListaDePassagens &lista = origens_.lista;
    const Passagem &passagem = lista.geometria(linha).passagem;
    // A satellite judged by its own downlink names it in place of the mode.
    const RadioDoSatelite *radio = lista.radio(linha);
    const Transmissor *descida = radio ? radio->descida() : nullptr;
    const QString modo =
        descida ? QString::fromStdString(textoDaDescida(*radio, contexto_.separador)) : origens_.modo.texto();
    const RelogioDaPassagem relogio = relogioDaPassagem(passagem);
    const QString assunto =
        QStringLiteral("%1, passagem de %2 às %3, elevação máxima %4, cópia %5 (%6)")
            .arg(lista.nomeDoSatelite(linha), QString::fromStdString(textoDaData(passagem.aos.instante)),
                 QString::fromStdString(relogio.hora(passagem.aos.instante)),
                 QString::fromStdString(textoDosGraus(passagem.tca.elevacao)),
                 QString::fromStdString(copiaDaJanela(lista.passagem(linha).copia, relogio)), modo);
    const float frequencia =
        descida ? static_cast<float>(descida->centroDaDescida() / 1e6L) : contexto_.dados.frequencia;
    const AssuntoDaImagem legenda{assunto, frequencia, origens_.receptor.ajustes(), contexto_.agora(),
                                  contexto_.separador};
    if (const auto causa = gravaPng(origens_.escolhida.imagem(legendaDaImagem(legenda)), arquivo))
        return falhou(*causa);
    return std::nullopt;
}

void ExportacaoDasPassagens::salvaImagemEscolhida()
{
    salvaEmArquivoEscolhido(&janela_, pedidoDeImagemPng(),
                            [this](const QString &arquivo) { return salvaImagem(arquivo); });
}
