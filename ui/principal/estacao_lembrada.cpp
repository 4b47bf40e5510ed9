#include "ui/principal/estacao_lembrada.h"

#include "model/enlace/regras_entrada.h"
#include "ui/comum/campos.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/configuracoes.h"
#include "ui/comum/contexto.h"

#include <QSettings>

#include <array>
#include <exception>
#include <utility>

namespace {

// Where a field's text is kept, and what the field takes as typed without
// changing it: gain and losses up to 100 (more is cut to 100), and a loss
// from 0 (less is refused with a warning).
struct CampoLembrado {
    QLatin1StringView chave;
    bool (*tomaSemMudar)(long double valor);
};

bool ganhoTomado(long double ganho)
{
    return ateCem(ganho).aceito();
}

bool perdaTomada(long double perda)
{
    return ateCem(perda).aceito() && perdaNaoNegativa(perda).aceito();
}

// In the order of the texts the fields give.
constexpr std::array<CampoLembrado, 4> Campos = {{{Chaves::GanhoDaAntena, ganhoTomado},
                                                  {Chaves::PerdaNoCabo, perdaTomada},
                                                  {Chaves::PerdaNosConectores, perdaTomada},
                                                  {Chaves::PerdaAdicional, perdaTomada}}};

// Whether typing `texto` into `campo` leaves it as typed and raises nothing:
// no number at all (empty, a lone minus) counts as 0; a number must fit the
// state's single precision and be taken as it is.
bool tomadoComoDigitado(const CampoLembrado &campo, const QString &texto, char separador)
{
    try {
        const std::optional<long double> numero = numeroDoTexto(texto, separador, Destino::Single);
        return !numero || campo.tomaSemMudar(*numero);
    } catch (const std::exception &) {
        return false;
    }
}

// The text kept for `campo` as the field would show it, when there is one
// and the field takes it as typed.
std::optional<QString> textoRestaurado(const QSettings &configuracoes, const CampoLembrado &campo, char separador)
{
    const auto guardado = textoDeNumero(configuracoes.value(campo.chave));
    if (!guardado)
        return std::nullopt;
    QString texto = textoParaMostrar(*guardado, separador);
    if (!tomadoComoDigitado(campo, texto, separador))
        return std::nullopt;
    return texto;
}

// A field's text is kept only when the field takes it as typed: one it
// refused with a warning or an error report is not worth a later start.
void guardaSeTomado(QSettings &configuracoes, const CampoLembrado &campo, const QString &texto, char separador)
{
    if (tomadoComoDigitado(campo, texto, separador))
        configuracoes.setValue(campo.chave, textoParaGuardar(texto, separador));
}

} // namespace

EstacaoLembrada::EstacaoLembrada(ContextoDoEnlace &contexto, std::function<QStringList()> textosDosCampos)
    : contexto_(contexto), textosDosCampos_(std::move(textosDosCampos)), vistos_(textosDosCampos_())
{
    const QSettings configuracoes;
    lembra_ = contexto_.avisosDasConfiguracoes.legiveis(configuracoes)
        && booleanoGuardado(configuracoes, Chaves::LembrarEstacao, false, contexto_.avisosDasConfiguracoes);
}

void EstacaoLembrada::defineLembrar(bool lembrar)
{
    lembra_ = lembrar;
    vistos_ = textosDosCampos_();
    contexto_.avisosDasConfiguracoes.grava([this](QSettings &configuracoes) {
        configuracoes.setValue(Chaves::LembrarEstacao, lembra_);
        for (std::size_t i = 0; i < Campos.size(); ++i) {
            if (lembra_)
                guardaSeTomado(configuracoes, Campos[i], vistos_[static_cast<qsizetype>(i)], contexto_.separador);
            else
                configuracoes.remove(Campos[i].chave);
        }
    });
}

std::optional<QStringList> EstacaoLembrada::restaura()
{
    if (!lembra_)
        return std::nullopt;
    const QSettings configuracoes;
    for (std::size_t i = 0; i < Campos.size(); ++i) {
        const CampoLembrado &campo = Campos[i];
        if (!configuracoes.contains(campo.chave))
            continue;
        if (const auto texto = textoRestaurado(configuracoes, campo, contexto_.separador))
            vistos_[static_cast<qsizetype>(i)] = *texto;
        else
            contexto_.avisosDasConfiguracoes.ignora(configuracoes, campo.chave);
    }
    return vistos_;
}

void EstacaoLembrada::camposMudaram()
{
    const QStringList textos = textosDosCampos_();
    if (!lembra_ || textos == vistos_)
        return;
    const QStringList antes = std::exchange(vistos_, textos);
    contexto_.avisosDasConfiguracoes.grava([&](QSettings &configuracoes) {
        for (std::size_t i = 0; i < Campos.size(); ++i) {
            const auto indice = static_cast<qsizetype>(i);
            if (textos[indice] != antes[indice])
                guardaSeTomado(configuracoes, Campos[i], textos[indice], contexto_.separador);
        }
    });
}
