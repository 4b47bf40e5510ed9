#include "cli/sinais_de_parada.h"

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the handler, read by the loop; a handler may touch nothing
// else.
std::array<int, 2> par = {-1, -1};

void aoSinal(int sinal)
{
    const unsigned char byte = static_cast<unsigned char>(sinal);
    [[maybe_unused]] const ssize_t escrito = ::write(par[0], &byte, 1);
}

void instala(void (*tratador)(int))
{
    struct sigaction acao = {};
    acao.sa_handler = tratador;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGINT, &acao, nullptr);
    sigaction(SIGTERM, &acao, nullptr);
}

} // namespace

SinaisDeParada::SinaisDeParada(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, par.data()) != 0)
        return;
    notificador_ = std::make_unique<QSocketNotifier>(par[1], QSocketNotifier::Read);
    connect(notificador_.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        if (::read(par[1], &byte, 1) == 1)
            emit parou(byte);
    });
    instala(aoSinal);
}

SinaisDeParada::~SinaisDeParada()
{
    if (!notificador_)
        return;
    instala(SIG_DFL);
    notificador_.reset();
    ::close(par[0]);
    ::close(par[1]);
    par = {-1, -1};
}
