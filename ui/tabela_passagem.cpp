#include "tabela_passagem.h"

#include "campos.h"

#include <cmath>

namespace {

const QString Traco = QStringLiteral("—");

} // namespace

QStringList cabecalhoDaTabela()
{
    return {QStringLiteral("Elevação (°)"), QStringLiteral("Distância (km)"), QStringLiteral("Atenuação (dB)"),
            QStringLiteral("Sinal (dBm)"),  QStringLiteral("Tensão (µV)"),    QStringLiteral("S meter"),
            QStringLiteral("S/R (dB)"),     QStringLiteral("Doppler (Hz)")};
}

QString textoDaElevacao(long double elevacao, char separador)
{
    return textoFixo(elevacao, 18, elevacao == std::trunc(elevacao) ? 0 : 2, separador);
}

QString textoOuTraco(const std::optional<long double> &valor, int decimais, char separador)
{
    return valor ? textoFixo(*valor, 18, decimais, separador) : Traco;
}

// Distance, path loss and signal with the precisions of the main window's
// labels, so that the rows at its two conditions read as its texts.
QStringList celulasDaLinha(long double elevacao, const CondicaoNaElevacao &c, bool comRuido, char separador)
{
    return {textoDaElevacao(elevacao, separador),
            textoFixo(c.distancia, 7, 2, separador),
            textoFixo(c.atenuacao, 4, 2, separador),
            textoFixo(c.sinal, 4, 2, separador),
            textoFixo(c.microvolts, 6, 3, separador),
            QString::fromStdString(c.sMeter),
            textoOuTraco(comRuido ? std::optional(c.relacaoSinalRuido) : std::nullopt, 2, separador),
            textoOuTraco(c.doppler, 0, separador)};
}

QString textoParaCopiar(const QList<TabelaDaAltura> &tabelas)
{
    QString texto;
    const QString cabecalho = cabecalhoDaTabela().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const TabelaDaAltura &tabela : tabelas) {
        if (!texto.isEmpty())
            texto += QLatin1Char('\n');
        texto += tabela.titulo + QLatin1Char('\n') + cabecalho;
        for (const QStringList &linha : tabela.linhas)
            texto += linha.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return texto;
}
