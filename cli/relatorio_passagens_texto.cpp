#include "cli/relatorio_passagens.h"

#include "model/numeros/precisoes.h"
#include "model/numeros/texto_numerico.h"

#include <QDateTime>
#include <QStringList>

namespace {

QDateTime local(Instante instante)
{
    return QDateTime::fromMSecsSinceEpoch(instante.time_since_epoch().count(), Qt::LocalTime);
}

// "-03:00": the local offset from UTC at that instant.
QString deslocamento(const QDateTime &quando)
{
    const int minutos = quando.offsetFromUtc() / 60;
    const int absoluto = minutos < 0 ? -minutos : minutos;
    return QStringLiteral("%1%2:%3")
        .arg(minutos < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absoluto / 60, 2, 10, QLatin1Char('0'))
        .arg(absoluto % 60, 2, 10, QLatin1Char('0'));
}

QString hora(Instante instante)
{
    return local(instante).toString(QStringLiteral("HH:mm:ss"));
}

QString dataEHora(Instante instante)
{
    const QDateTime quando = local(instante);
    return quando.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + deslocamento(quando);
}

QString duracao(std::chrono::milliseconds tempo)
{
    const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(tempo).count();
    return QStringLiteral("%1 min %2 s").arg(segundos / 60).arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

QString numero(long double valor, int decimais, char separador, const char *unidade)
{
    return QString::fromStdString(formataFixo(valor, 18, decimais, separador, {}, unidade));
}

QString copia(const VereditoDeCopia &veredito)
{
    if (!veredito.intervalo)
        return QStringLiteral("não copiável");
    return QStringLiteral("cópia de %1 a %2")
        .arg(hora(veredito.intervalo->de.instante), hora(veredito.intervalo->ate.instante));
}

QString linhaDaPassagem(const RelatorioDasPassagens &r, const PassagemDoSatelite &entrada)
{
    const PassagemPrevista &prevista = *entrada.prevista;
    const Passagem &p = prevista.passagem;
    const char s = r.separador;
    QStringList campos{
        QString::fromStdString(entrada.satelite),
        dataEHora(p.aos.instante),
        duracao(p.los.instante - p.aos.instante),
        QStringLiteral("máx ") + numero(p.tca.elevacao, 1, s, "°"),
        QStringLiteral("az %1 → %2").arg(numero(p.aos.azimute, 0, s, "°"), numero(p.los.azimute, 0, s, "°")),
        copia(prevista.copia),
        QStringLiteral("margem ") + numero(prevista.copia.margemMaxima, 1, s, " dB"),
    };
    if (p.sempreVisivel)
        campos << QStringLiteral("sempre visível");
    return campos.join(QStringLiteral("  ")) + QLatin1Char('\n');
}

QString linhaDoPasso(const PontoDoOrcamento &ponto, char s)
{
    const QStringList campos{
        QStringLiteral("   ") + hora(ponto.instante),
        QStringLiteral("az ") + numero(ponto.visada.azimute, 1, s, "°"),
        QStringLiteral("el ") + numero(ponto.visada.elevacao, 1, s, "°"),
        QString::fromStdString(textoComUnidade(Grandeza::Distancia, ponto.visada.distancia, s)),
        QString::fromStdString(textoComUnidade(Grandeza::Sinal, ponto.sinal, s)),
        QString::fromStdString(textoDaLeituraS(ponto.sMeter, "S 0", s)),
        QStringLiteral("S/N ")
            + QString::fromStdString(textoComUnidade(Grandeza::RelacaoSinalRuido, ponto.relacaoSinalRuido, s)),
        QStringLiteral("C/N0 ") + numero(ponto.cn0, 1, s, " dB-Hz"),
        QStringLiteral("Doppler ") + QString::fromStdString(textoComUnidade(Grandeza::Doppler, ponto.doppler, s)),
        numero(ponto.frequencia, 6, s, " MHz"),
    };
    return campos.join(QStringLiteral("  ")) + QLatin1Char('\n');
}

QString cabecalho(const RelatorioDasPassagens &r)
{
    const char s = r.separador;
    return QStringLiteral(
               "Passagens sobre %1 (%2, %3, %4) de %5 a %6, acima de %7.\nCópia em %8: C/N0 de %9 ou mais.\n\n")
        .arg(QString::fromStdString(r.locator), numero(r.estacao.latitude, 4, s, "°"),
             numero(r.estacao.longitude, 4, s, "°"), numero(r.estacao.altitude, 0, s, " m"),
             QString::fromStdString(escreveInstante(r.inicio)), QString::fromStdString(escreveInstante(r.fim)),
             numero(r.elevacaoMinima, 1, s, "°"), QString::fromStdString(r.modo), numero(r.limiar, 1, s, " dB-Hz"));
}

} // namespace

QString relatorioDasPassagensTexto(const RelatorioDasPassagens &r)
{
    QString texto = cabecalho(r);
    if (r.passagens.empty())
        texto += QStringLiteral("Nenhuma passagem no intervalo.\n");
    for (const PassagemDoSatelite &entrada : r.passagens) {
        if (!entrada.prevista) {
            texto += QStringLiteral("%1  erro: %2\n")
                         .arg(QString::fromStdString(entrada.satelite), QString::fromStdString(*entrada.erro));
            continue;
        }
        texto += linhaDaPassagem(r, entrada);
        for (const PontoDoOrcamento &ponto : entrada.prevista->percurso)
            texto += linhaDoPasso(ponto, r.separador);
    }
    return texto;
}
