#include "ui/passagens/passagem_escolhida.h"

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
    preparaTabelaDeTextos(campos_.passos, listaDeTextos(cabecalhoDosPassos()));
    connect(&campos_.abas, &QTabWidget::currentChanged, this, relatando(this, &PassagemEscolhida::mostraPassos));
}

void PassagemEscolhida::mostra(int linha, std::vector<PontoDoOrcamento> percurso,
                               const std::optional<IntervaloDeCopia> &copia, long double ruido, Instante agora)
{
    linha_ = linha;
    percurso_ = std::move(percurso);
    campos_.graficoTempo.mostra(percurso_, copia, ruido);
    campos_.ceu.mostra(percurso_, copia);
    defineAgora(agora);
    mostraPassos();
}

void PassagemEscolhida::defineAgora(Instante agora)
{
    campos_.graficoTempo.defineAgora(agora);
    campos_.ceu.defineAgora(agora);
}

QList<QStringList> PassagemEscolhida::linhasDosPassos() const
{
    QList<QStringList> linhas;
    const RelogioDaPassagem relogio = relogioDoPercurso(percurso_);
    for (const PontoDoOrcamento &ponto : percurso_)
        linhas << listaDeTextos(celulasDoPasso(ponto, contexto_.separador, relogio));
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
    if (campos_.abas.currentWidget()->isAncestorOf(&campos_.passos))
        preencheTabelaDeTextos(campos_.passos, linhasDosPassos());
}
