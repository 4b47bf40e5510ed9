#include "ui/passagens/textos_das_passagens.h"

#include "model/numeros/precisoes.h"
#include "model/numeros/texto_numerico.h"

#include <algorithm>
#include <cmath>

QDateTime horaLocal(Instante instante)
{
    return QDateTime::fromMSecsSinceEpoch(instante.time_since_epoch().count(), Qt::LocalTime);
}

QString textoDaHora(Instante instante)
{
    return horaLocal(instante).toString(QStringLiteral("HH:mm:ss"));
}

QString textoDaData(Instante instante)
{
    return horaLocal(instante).toString(QStringLiteral("dd/MM/yyyy"));
}

QString textoDaDuracao(std::chrono::milliseconds duracao)
{
    const auto segundos = std::chrono::round<std::chrono::seconds>(duracao).count();
    const QLatin1Char zero('0');
    if (segundos < 3600)
        return QStringLiteral("%1:%2").arg(segundos / 60, 2, 10, zero).arg(segundos % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600)
        .arg(segundos / 60 % 60, 2, 10, zero)
        .arg(segundos % 60, 2, 10, zero);
}

QString textoDaContagem(std::chrono::milliseconds falta)
{
    const auto segundos = std::max<long long>(std::chrono::ceil<std::chrono::seconds>(falta).count(), 0);
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, zero)
        .arg(segundos / 60 % 60, 2, 10, zero)
        .arg(segundos % 60, 2, 10, zero);
}

QString textoDosGraus(double graus)
{
    return QStringLiteral("%1°").arg(std::lround(graus));
}

QString textoDoAzimute(double graus)
{
    return QStringLiteral("%1°").arg(std::lround(graus) % 360);
}

QString textoDaCopia(const VereditoDeCopia &veredito)
{
    if (!veredito.intervalo)
        return QStringLiteral("não copiável");
    return QStringLiteral("de %1 a %2")
        .arg(textoDaHora(veredito.intervalo->de.instante), textoDaHora(veredito.intervalo->ate.instante));
}

QString textoDaMargem(long double margem, char separador)
{
    const QString valor = QString::fromStdString(formataFixo(std::fabs(margem), 18, 1, separador));
    return QStringLiteral("%1%2 dB").arg(margem < 0 ? QStringLiteral("−") : QStringLiteral("+"), valor);
}

QStringList cabecalhoDosPassos()
{
    return {QStringLiteral("Hora"),           QStringLiteral("Azimute (°)"),  QStringLiteral("Elevação (°)"),
            QStringLiteral("Distância (km)"), QStringLiteral("Sinal (dBm)"),  QStringLiteral("S/N (dB)"),
            QStringLiteral("C/N0 (dB-Hz)"),   QStringLiteral("Doppler (Hz)"), QStringLiteral("Sintonia (MHz)")};
}

QStringList celulasDoPasso(const PontoDoOrcamento &ponto, char separador)
{
    const auto fixo = [separador](long double valor, int decimais) {
        return QString::fromStdString(formataFixo(valor, 18, decimais, separador));
    };
    const auto de = [separador](Grandeza grandeza, long double valor) {
        return QString::fromStdString(textoDe(grandeza, valor, separador));
    };
    return {textoDaHora(ponto.instante),
            fixo(ponto.visada.azimute, 1),
            fixo(ponto.visada.elevacao, 1),
            de(Grandeza::Distancia, ponto.visada.distancia),
            de(Grandeza::Sinal, ponto.sinal),
            de(Grandeza::RelacaoSinalRuido, ponto.relacaoSinalRuido),
            fixo(ponto.cn0, 1),
            de(Grandeza::Doppler, ponto.doppler),
            fixo(ponto.frequencia, 6)};
}

QString textoTabulado(const QStringList &cabecalho, const QList<QStringList> &linhas)
{
    QString texto = cabecalho.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList &linha : linhas)
        texto += linha.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return texto;
}

QString descricaoDaPassagem(const std::vector<PontoDoOrcamento> &percurso, const std::optional<IntervaloDeCopia> &copia)
{
    if (percurso.empty())
        return {};
    const auto maisAlto = std::max_element(percurso.begin(), percurso.end(), [](const auto &a, const auto &b) {
        return a.visada.elevacao < b.visada.elevacao;
    });
    const QString passagem =
        QStringLiteral("Passagem das %1 às %2, do azimute %3 ao %4, elevação máxima %5")
            .arg(textoDaHora(percurso.front().instante), textoDaHora(percurso.back().instante),
                 textoDoAzimute(percurso.front().visada.azimute), textoDoAzimute(percurso.back().visada.azimute),
                 textoDosGraus(maisAlto->visada.elevacao));
    if (!copia)
        return passagem + QStringLiteral("; não copiável.");
    return passagem
        + QStringLiteral("; copiável das %1 às %2.")
              .arg(textoDaHora(copia->de.instante), textoDaHora(copia->ate.instante));
}
