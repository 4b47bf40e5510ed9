/*
 * Turns the model formatter's output into Qt texts for the pass table and joins finished cells
 * into the tab-separated text for the clipboard.
 */
#include "ui/perfil/tabela_perfil.h"

#include "ui/comum/tabela_de_textos.h"

QStringList cabecalhoDaTabela()
{
    return listaDeTextos(titulosDoPerfil(true));
}

QStringList celulasDaLinha(const LinhaDoPerfil &linha, AlturaDoPerfil altura, EscalaS escala, char separador)
{
    return listaDeTextos(celulasDoPerfil(linha, altura, escala, separador, false));
}

QString nomeDaLinha(const QStringList &celulas)
{
    // `value(0)` gives an empty text for a row without cells instead of failing.
    return cabecalhoDaTabela().constFirst() + QStringLiteral(": ") + celulas.value(0);
}

QString textoParaCopiar(const QList<TabelaDaAltura> &tabelas)
{
    QString texto;
    const QString cabecalho = cabecalhoDaTabela().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const TabelaDaAltura &tabela : tabelas) {
        // Empty only before the first table, as each table adds at least its title line and the
        // header.
        if (!texto.isEmpty())
            texto += QLatin1Char('\n');
        texto += tabela.titulo + QLatin1Char('\n') + cabecalho;
        for (const QStringList &linha : tabela.linhas)
            texto += linha.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return texto;
}
