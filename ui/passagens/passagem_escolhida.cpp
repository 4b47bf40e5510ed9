#include "ui/passagens/passagem_escolhida.h"

#include "model/acompanhamento/medido_nos_passos.h"
#include "model/numeros/precisoes.h"
#include "model/passagens/textos_das_passagens.h"
#include "ui/comum/contexto.h"
#include "ui/comum/relatando.h"
#include "ui/comum/tabela_de_textos.h"
#include "ui/graficos/ceu_da_passagem.h"
#include "ui/graficos/grafico_tempo_passagem.h"
#include "ui/graficos/imagem_com_legenda.h"

#include <QTabWidget>
#include <QTableWidget>

#include <utility>

PassagemEscolhida::PassagemEscolhida(const Campos &campos, ContextoDoEnlace &contexto)
    : campos_(campos), contexto_(contexto)
{
    preparaTabelaDeTextos(campos_.passos, cabecalhoDosPassos());
    connect(&campos_.abas, &QTabWidget::currentChanged, this, relatando(this, &PassagemEscolhida::mostraPassos));
}

void PassagemEscolhida::mostra(int linha, std::vector<PontoDoOrcamento> percurso,
                               const std::optional<IntervaloDeCopia> &copia, long double ruido, Instante agora)
{
    linha_ = linha;
    percurso_ = std::move(percurso);
    medidoNosPassos_.reset();
    campos_.graficoTempo.mostra(percurso_, copia, ruido);
    campos_.ceu.mostra(percurso_, copia);
    defineAgora(agora);
    mostraPassos();
}

void PassagemEscolhida::mostraMedicao(const std::vector<Medicao> *medicoes, EscalaS escala)
{
    medidoNosPassos_.reset();
    if (medicoes) {
        std::vector<Instante> passos;
        passos.reserve(percurso_.size());
        for (const PontoDoOrcamento &ponto : percurso_)
            passos.push_back(ponto.instante);
        medidoNosPassos_ = medidoNosPassos(passos, *medicoes);
    }
    campos_.graficoTempo.mostraMedido(medicoes ? *medicoes : std::vector<Medicao>{}, escala);
    mostraPassos();
}

void PassagemEscolhida::defineAgora(Instante agora)
{
    campos_.graficoTempo.defineAgora(agora);
    campos_.ceu.defineAgora(agora);
}

QStringList PassagemEscolhida::cabecalhoDosPassos() const
{
    QStringList titulos = listaDeTextos(::cabecalhoDosPassos());
    if (medidoNosPassos_) {
        const std::string_view dbm = unidade(Grandeza::Sinal);
        titulos << QStringLiteral("Medido (%1)").arg(QString::fromUtf8(dbm.data(), static_cast<qsizetype>(dbm.size())));
    }
    return titulos;
}

QList<QStringList> PassagemEscolhida::linhasDosPassos() const
{
    QList<QStringList> linhas;
    const RelogioDaPassagem relogio = relogioDoPercurso(percurso_);
    for (std::size_t i = 0; i < percurso_.size(); ++i) {
        QStringList celulas = listaDeTextos(celulasDoPasso(percurso_[i], contexto_.separador, relogio));
        if (medidoNosPassos_) {
            const std::optional<long double> &medido = (*medidoNosPassos_)[i];
            celulas << (medido ? QString::fromStdString(textoDe(Grandeza::Sinal, *medido, contexto_.separador))
                               : QString());
        }
        linhas << celulas;
    }
    return linhas;
}

bool PassagemEscolhida::passosEmFoco() const
{
    return campos_.passos.hasFocus();
}

QImage PassagemEscolhida::imagem(const QString &legenda) const
{
    return imagemComLegenda({&campos_.graficoTempo, &campos_.ceu}, legenda);
}

void PassagemEscolhida::mostraPassos()
{
    if (!campos_.abas.currentWidget()->isAncestorOf(&campos_.passos))
        return;
    const QStringList cabecalho = cabecalhoDosPassos();
    if (campos_.passos.columnCount() != cabecalho.size())
        preparaTabelaDeTextos(campos_.passos, cabecalho);
    preencheTabelaDeTextos(campos_.passos, linhasDosPassos());
}
