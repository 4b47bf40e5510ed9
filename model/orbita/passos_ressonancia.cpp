#include "model/orbita/passos_ressonancia.h"

#include <algorithm>

PassosDaRessonancia::PassosDaRessonancia(const PassosDaRessonancia &outros)
{
    *this = outros;
}

// Steps another thread is writing are not copied: the copy starts empty.
PassosDaRessonancia &PassosDaRessonancia::operator=(const PassosDaRessonancia &outros)
{
    if (this == &outros)
        return *this;
    if (outros.emUso_.test_and_set(std::memory_order_acquire)) {
        primeiro_ = ultimo_ = 0;
        return *this;
    }
    depoisDaEpoca_ = outros.depoisDaEpoca_;
    primeiro_ = outros.primeiro_;
    ultimo_ = outros.ultimo_;
    estados_ = outros.estados_;
    outros.emUso_.clear(std::memory_order_release);
    return *this;
}

std::size_t PassosDaRessonancia::ultimo(bool depoisDaEpoca) const
{
    return depoisDaEpoca == depoisDaEpoca_ ? ultimo_ : 0;
}

std::size_t PassosDaRessonancia::partida(bool depoisDaEpoca, std::size_t passo, EstadoDaRessonancia &estado) const
{
    if (depoisDaEpoca != depoisDaEpoca_ || primeiro_ == 0 || passo < primeiro_)
        return 0;
    const std::size_t guardado = std::min(passo, ultimo_);
    estado = estados_[guardado % Guardados];
    return guardado;
}

void PassosDaRessonancia::guarda(bool depoisDaEpoca, std::size_t passo, const EstadoDaRessonancia &estado)
{
    if (estados_.empty())
        estados_.resize(Guardados);
    if (depoisDaEpoca != depoisDaEpoca_ || primeiro_ == 0 || passo != ultimo_ + 1) {
        depoisDaEpoca_ = depoisDaEpoca;
        primeiro_ = passo;
    }
    ultimo_ = passo;
    estados_[passo % Guardados] = estado;
    if (ultimo_ - primeiro_ == Guardados)
        primeiro_ = primeiro_ + 1;
}
