#include "radio/aparelhos_hamlib.h"

#include <cmath>

namespace {

void semValor(const AoFeito &retorno, const ResultadoHamlib &r)
{
    retorno(r.erro);
}

// The answer's value number `i` read as a number, else why not.
std::optional<double> numeroDa(const ConexaoHamlib &conexao, const ResultadoHamlib &r, qsizetype i, QString &erro)
{
    erro = r.erro;
    if (!r.resposta)
        return std::nullopt;
    const QStringList &valores = r.resposta->valores;
    bool lido = false;
    const double valor = i < valores.size() ? valores[i].toDouble(&lido) : 0;
    if (!lido || !std::isfinite(valor)) {
        erro = QStringLiteral("%1 respondeu «%2» onde se esperava um número")
                   .arg(conexao.nome(), valores.value(i).left(40));
        return std::nullopt;
    }
    return valor;
}

} // namespace

RadioHamlib::RadioHamlib(TemposDaConexao tempos, QObject *parent)
    : QObject(parent), conexao_(QStringLiteral("rigctld"), tempos, this)
{
}

void RadioHamlib::leFrequencia(AoLido<std::int64_t> retorno)
{
    conexao_.pede(QStringLiteral("f"), [this, retorno](const ResultadoHamlib &r) {
        QString erro;
        const std::optional<double> hz = numeroDa(conexao_, r, 0, erro);
        retorno(hz ? std::optional<std::int64_t>(std::llround(*hz)) : std::nullopt, erro);
    });
}

void RadioHamlib::defineFrequencia(std::int64_t hertz, AoFeito retorno)
{
    conexao_.pede(QStringLiteral("F %1").arg(hertz), [retorno](const ResultadoHamlib &r) { semValor(retorno, r); });
}

void RadioHamlib::defineModo(const QString &modo, int largura, AoFeito retorno)
{
    conexao_.pede(QStringLiteral("M %1 %2").arg(modo).arg(largura),
                  [retorno](const ResultadoHamlib &r) { semValor(retorno, r); });
}

void RadioHamlib::ligaSplit(AoFeito retorno)
{
    conexao_.pede(QStringLiteral("S 1 VFOB"), [retorno](const ResultadoHamlib &r) { semValor(retorno, r); });
}

void RadioHamlib::defineSubida(std::int64_t hertz, AoFeito retorno)
{
    conexao_.pede(QStringLiteral("I %1").arg(hertz), [retorno](const ResultadoHamlib &r) { semValor(retorno, r); });
}

void RadioHamlib::leNivel(AoLido<double> retorno)
{
    conexao_.pede(QStringLiteral("l STRENGTH"), [this, retorno](const ResultadoHamlib &r) {
        QString erro;
        const std::optional<double> db = numeroDa(conexao_, r, 0, erro);
        retorno(db, erro);
    });
}

RotorHamlib::RotorHamlib(TemposDaConexao tempos, QObject *parent)
    : QObject(parent), conexao_(QStringLiteral("rotctld"), tempos, this)
{
}

void RotorHamlib::definePosicao(const PosicaoDoRotor &posicao, AoFeito retorno)
{
    conexao_.pede(QStringLiteral("P %1 %2").arg(posicao.azimute, 0, 'f', 1).arg(posicao.elevacao, 0, 'f', 1),
                  [retorno, posicao](const ResultadoHamlib &r) {
                      // Hamlib says only "invalid parameter" of an elevation
                      // past the rotator's limit.
                      if (r.codigo != 0 && posicao.elevacao > 90)
                          retorno(r.erro + QStringLiteral("; além de 90° de elevação, só um rotor que vá a 180°"));
                      else
                          semValor(retorno, r);
                  });
}

void RotorHamlib::lePosicao(AoLido<PosicaoDoRotor> retorno)
{
    conexao_.pede(QStringLiteral("p"), [this, retorno](const ResultadoHamlib &r) {
        QString erro;
        const std::optional<double> az = numeroDa(conexao_, r, 0, erro);
        const std::optional<double> el = az ? numeroDa(conexao_, r, 1, erro) : std::nullopt;
        retorno(el ? std::optional<PosicaoDoRotor>(PosicaoDoRotor{*az, *el}) : std::nullopt, erro);
    });
}

QString modoDoRadio(const std::string &modo, bool transponder)
{
    const QString m = QString::fromStdString(modo).toUpper();
    if (m == QLatin1String("CW") || m == QLatin1String("USB") || m == QLatin1String("LSB"))
        return m;
    if (transponder || m == QLatin1String("SSB"))
        return QStringLiteral("USB");
    // Phase-shift keyed data is heard as a tone in the upper sideband.
    if (m.contains(QLatin1String("PSK")))
        return QStringLiteral("PKTUSB");
    return QStringLiteral("FM");
}
