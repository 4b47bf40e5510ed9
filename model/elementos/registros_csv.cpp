#include "model/elementos/registros_omm.h"
#include "model/formatos/linhas_do_texto.h"

#include <optional>

namespace {

// The fields of a line, trimmed, a quoted field without its quotes; nothing
// when a quote is left open.
std::optional<std::vector<std::string>> camposDaLinha(std::string_view linha)
{
    std::vector<std::string> campos(1);
    bool entreAspas = false;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (entreAspas && c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
            campos.back() += '"';
            ++i;
        } else if (c == '"') {
            entreAspas = !entreAspas;
        } else if (c == ',' && !entreAspas) {
            campos.emplace_back();
        } else {
            campos.back() += c;
        }
    }
    if (entreAspas)
        return std::nullopt;
    for (std::string &campo : campos)
        campo = std::string(semBrancosNaPonta(campo));
    return campos;
}

RegistroOmm registro(const LinhaDoArquivo &cabecalho, const std::vector<std::string> &colunas,
                     const LinhaDoArquivo &linha, int ordem)
{
    RegistroOmm lido;
    lido.ordem = ordem;
    lido.linha = linha.numero;
    lido.linhas = {std::string(semBrancosNoFim(cabecalho.texto)), std::string(semBrancosNoFim(linha.texto))};
    const std::optional<std::vector<std::string>> campos = camposDaLinha(linha.texto);
    if (!campos) {
        lido.erro = "CSV: aspas abertas sem fechamento";
        return lido;
    }
    for (std::size_t i = 0; i < colunas.size() && i < campos->size(); ++i)
        lido.campos[colunas[i]] = (*campos)[i];
    return lido;
}

} // namespace

std::vector<RegistroOmm> registrosCsv(std::string_view texto)
{
    const std::vector<LinhaDoArquivo> linhas = linhasComTexto(texto);
    std::vector<RegistroOmm> registros;
    if (linhas.empty())
        return registros;
    const std::vector<std::string> colunas = camposDaLinha(linhas.front().texto).value_or(std::vector<std::string>());
    for (std::size_t i = 1; i < linhas.size(); ++i)
        registros.push_back(registro(linhas.front(), colunas, linhas[i], static_cast<int>(i)));
    return registros;
}
