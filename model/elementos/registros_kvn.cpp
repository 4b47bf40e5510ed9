#include "model/elementos/registros_omm.h"
#include "model/formatos/linhas_do_texto.h"

namespace {

// The value without a unit in brackets after it: "15.5 [rev/day]".
std::string_view semUnidade(std::string_view valor)
{
    if (!valor.empty() && valor.back() == ']') {
        const auto abre = valor.rfind('[');
        if (abre != std::string_view::npos)
            return semBrancosNaPonta(valor.substr(0, abre));
    }
    return valor;
}

void leLinha(const LinhaDoArquivo &linha, RegistroOmm &registro)
{
    const std::string_view texto = semBrancosNaPonta(linha.texto);
    const auto igual = texto.find('=');
    const std::string_view chave = semBrancosNaPonta(texto.substr(0, igual));
    if (chave == "COMMENT" || texto.substr(0, 8) == "COMMENT ")
        return;
    if (igual == std::string_view::npos || chave.empty()) {
        if (!registro.erro)
            registro.erro = "KVN, linha " + std::to_string(linha.numero) + ": a linha não é CHAVE = valor";
        return;
    }
    registro.campos[std::string(chave)] = std::string(semUnidade(semBrancosNaPonta(texto.substr(igual + 1))));
}

bool abreMensagem(const LinhaDoArquivo &linha)
{
    const std::string_view texto = semBrancosNaPonta(linha.texto);
    return semBrancosNaPonta(texto.substr(0, texto.find('='))) == "CCSDS_OMM_VERS";
}

} // namespace

std::vector<RegistroOmm> registrosKvn(std::string_view texto)
{
    std::vector<RegistroOmm> registros;
    for (const LinhaDoArquivo &linha : linhasComTexto(texto)) {
        if (registros.empty() || (abreMensagem(linha) && registros.back().campos.count("CCSDS_OMM_VERS"))) {
            registros.emplace_back();
            registros.back().ordem = static_cast<int>(registros.size());
            registros.back().linha = linha.numero;
        }
        registros.back().linhas.emplace_back(semBrancosNoFim(linha.texto));
        leLinha(linha, registros.back());
    }
    return registros;
}
