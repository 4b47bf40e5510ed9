#include "cli/guarda_das_passagens.h"

#include "cli/entrada_saida.h"
#include "model/textos/motivo_do_sistema.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include <unistd.h>

namespace {

class GuardaNaMemoria : public GuardaDasPassagens {
public:
    TrechoGuardado guarda(std::string_view texto) override
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        const TrechoGuardado trecho{texto_.size(), texto.size()};
        texto_.append(texto);
        return trecho;
    }

    void le(const TrechoGuardado &trecho, std::string &texto) override
    {
        texto.assign(texto_, trecho.inicio, trecho.tamanho);
    }

private:
    std::mutex mutex_;
    std::string texto_;
};

std::string pastaTemporaria()
{
    const char *pasta = std::getenv("TMPDIR");
    return pasta && *pasta ? pasta : "/tmp";
}

// Each text takes its place at the end under the lock, and is written there
// outside it: the threads write at once, each to its own bytes.
class GuardaEmArquivo : public GuardaDasPassagens {
public:
    GuardaEmArquivo() : pasta_(pastaTemporaria())
    {
        std::string nome = pasta_ + "/downlink-calc-XXXXXX";
        arquivo_ = mkstemp(nome.data());
        if (arquivo_ < 0)
            falha(Acesso::Escrita);
        // Unlinked at once: nothing is left behind, however the run ends.
        unlink(nome.c_str());
    }
    GuardaEmArquivo(const GuardaEmArquivo &) = delete;
    GuardaEmArquivo &operator=(const GuardaEmArquivo &) = delete;
    ~GuardaEmArquivo() override { close(arquivo_); }

    TrechoGuardado guarda(std::string_view texto) override
    {
        TrechoGuardado trecho{0, texto.size()};
        {
            const std::lock_guard<std::mutex> trava(mutex_);
            trecho.inicio = fim_;
            fim_ += texto.size();
        }
        for (std::size_t escrito = 0; escrito < texto.size();) {
            const ssize_t n = pwrite(arquivo_, texto.data() + escrito, texto.size() - escrito,
                                     static_cast<off_t>(trecho.inicio + escrito));
            if (n < 0 && errno != EINTR)
                falha(Acesso::Escrita);
            escrito += n < 0 ? 0 : static_cast<std::size_t>(n);
        }
        return trecho;
    }

    void le(const TrechoGuardado &trecho, std::string &texto) override
    {
        texto.resize(trecho.tamanho);
        for (std::size_t lido = 0; lido < texto.size();) {
            const ssize_t n =
                pread(arquivo_, texto.data() + lido, texto.size() - lido, static_cast<off_t>(trecho.inicio + lido));
            if (n == 0)
                errno = EIO;
            if (n <= 0 && errno != EINTR)
                falha(Acesso::Leitura);
            lido += n < 0 ? 0 : static_cast<std::size_t>(n);
        }
    }

private:
    [[noreturn]] void falha(Acesso acesso) const
    {
        throw ErroDeEntradaOuSaida("não foi possível guardar as passagens num arquivo temporário em '" + pasta_
                                   + "': " + motivoDoSistema(errno, acesso));
    }

    std::string pasta_;
    int arquivo_ = -1;
    std::mutex mutex_;
    std::uint64_t fim_ = 0;
};

} // namespace

std::unique_ptr<GuardaDasPassagens> guardaNaMemoria()
{
    return std::make_unique<GuardaNaMemoria>();
}

std::unique_ptr<GuardaDasPassagens> guardaEmArquivo()
{
    return std::make_unique<GuardaEmArquivo>();
}
