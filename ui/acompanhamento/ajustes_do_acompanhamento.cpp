/*
 * Moves the settings for following a pass between QSettings and AjustesDoAcompanhamento. Loading
 * starts from the struct's usual values and lets one Leitura overwrite them field by field, so a
 * key that is missing or refused leaves its usual value in place. Saving writes the same keys in a
 * form that loading parses again: addresses as text, the cycle in seconds and the step as numbers
 * with a point.
 */
#include "ui/acompanhamento/ajustes_do_acompanhamento.h"

#include "model/numeros/texto_numerico.h"
#include "ui/comum/chaves_das_configuracoes.h"
#include "ui/comum/configuracoes.h"

#include <QSettings>

#include <optional>
#include <string>
#include <variant>

namespace {

// A kept value that cannot be used is reported; the caller keeps its usual
// one.
class Leitura {
public:
    // Keeps references only, so the settings and the warnings must outlive the reader.
    Leitura(const QSettings &configuracoes, AvisosDasConfiguracoes &avisos)
        : configuracoes_(configuracoes), avisos_(avisos)
    {
    }

    void endereco(QLatin1StringView chave, int portaPadrao, EnderecoDoDaemon &endereco) const
    {
        if (!configuracoes_.contains(chave))
            return;
        // The parser gives either an address or something else. Only an address is copied out, so
        // a refused text leaves `endereco` as the caller set it.
        const auto lido = leEnderecoDoDaemon(configuracoes_.value(chave).toString().toStdString(), portaPadrao);
        if (const auto *valido = std::get_if<EnderecoDoDaemon>(&lido))
            endereco = *valido;
        else
            ignora(chave);
    }

    void booleano(QLatin1StringView chave, bool &valor) const
    {
        // The value already in `valor` goes in with the key, so the usual setting takes part in
        // what comes back.
        valor = booleanoGuardado(configuracoes_, chave, valor, avisos_);
    }

    void ciclo(std::chrono::milliseconds &ciclo) const
    {
        if (!configuracoes_.contains(Chaves::CicloDoAcompanhamento))
            return;
        // The kept number is in seconds. A text that is no number becomes -1, which is meant to
        // fail the cycle's rule and so end in the same report as a number out of range.
        const CicloLido lido = leCiclo(numeroGuardado(configuracoes_, Chaves::CicloDoAcompanhamento).value_or(-1));
        if (lido.ciclo)
            ciclo = *lido.ciclo;
        else
            ignora(Chaves::CicloDoAcompanhamento);
    }

    void passoDoRotor(double &limiar) const
    {
        if (!configuracoes_.contains(Chaves::PassoDoRotor))
            return;
        const double graus = numeroGuardado(configuracoes_, Chaves::PassoDoRotor).value_or(-1);
        // The rule returns the reason for a refusal, so a result that holds something means the
        // step is not taken.
        if (recusaDoLimiarDoRotor(graus))
            ignora(Chaves::PassoDoRotor);
        else
            limiar = graus;
    }

private:
    void ignora(QLatin1StringView chave) const { avisos_.ignora(configuracoes_, chave); }

    const QSettings &configuracoes_;
    AvisosDasConfiguracoes &avisos_;
};

QString textoDoNumero(long double valor)
{
    // The point is fixed here, whatever decimal sign the window uses, so the kept text does not
    // change with it.
    return QString::fromStdString(formataCurto(valor, '.'));
}

} // namespace

AjustesDoAcompanhamento ajustesDoAcompanhamentoGuardados(AvisosDasConfiguracoes &avisos)
{
    AjustesDoAcompanhamento ajustes;
    const QSettings configuracoes;
    // With unreadable settings no key is tried, and the caller gets the usual values whole.
    if (!avisos.legiveis(configuracoes))
        return ajustes;
    const Leitura leitura(configuracoes, avisos);
    leitura.endereco(Chaves::EnderecoDoRigctld, PortaDoRigctld, ajustes.radio);
    leitura.booleano(Chaves::UsarRigctld, ajustes.usaRadio);
    leitura.endereco(Chaves::EnderecoDoRotctld, PortaDoRotctld, ajustes.rotor);
    leitura.booleano(Chaves::UsarRotctld, ajustes.usaRotor);
    leitura.ciclo(ajustes.ciclo);
    leitura.passoDoRotor(ajustes.opcoesDoRotor.limiar);
    leitura.booleano(Chaves::RotorAlemDoZenite, ajustes.opcoesDoRotor.alemDoZenite);
    return ajustes;
}

void guardaAjustesDoAcompanhamento(const AjustesDoAcompanhamento &ajustes, AvisosDasConfiguracoes &avisos)
{
    avisos.grava([&ajustes](QSettings &configuracoes) {
        configuracoes.setValue(Chaves::EnderecoDoRigctld, QString::fromStdString(textoDoEndereco(ajustes.radio)));
        configuracoes.setValue(Chaves::UsarRigctld, ajustes.usaRadio);
        configuracoes.setValue(Chaves::EnderecoDoRotctld, QString::fromStdString(textoDoEndereco(ajustes.rotor)));
        configuracoes.setValue(Chaves::UsarRotctld, ajustes.usaRotor);
        // Converting to a duration in long double seconds keeps the fraction: 1500 ms is written
        // as 1.5, where whole seconds would lose the half.
        configuracoes.setValue(Chaves::CicloDoAcompanhamento,
                               textoDoNumero(std::chrono::duration<long double>(ajustes.ciclo).count()));
        configuracoes.setValue(Chaves::PassoDoRotor, textoDoNumero(ajustes.opcoesDoRotor.limiar));
        configuracoes.setValue(Chaves::RotorAlemDoZenite, ajustes.opcoesDoRotor.alemDoZenite);
    });
}
