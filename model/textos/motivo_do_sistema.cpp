#include "model/textos/motivo_do_sistema.h"

#include <cerrno>
#include <cstring>

std::string motivoDoSistema(int erro, Acesso acesso)
{
    switch (erro) {
    case ENOENT:
        return "o arquivo não existe";
    case ELOOP:
        return "há um ciclo de ligações simbólicas";
    case EACCES:
        return acesso == Acesso::Leitura ? "sem permissão de leitura" : "sem permissão de escrita";
    case EPERM:
        return "operação não permitida";
    case EISDIR:
        return "é um diretório";
    case ENOTDIR:
        return "uma parte do caminho não é um diretório";
    case ENAMETOOLONG:
        return "o nome do arquivo é longo demais";
    case ENOSPC:
        return "não há espaço no dispositivo";
    case EDQUOT:
        return "a cota de disco acabou";
    case EROFS:
        return "o sistema de arquivos é só de leitura";
    case EFBIG:
        return "o arquivo ficaria grande demais";
    case EIO:
        return "erro de entrada e saída";
    case EBADF:
        return "o canal não está aberto";
    case EPIPE:
        return "quem lia a saída a fechou";
    case EMFILE:
    case ENFILE:
        return "arquivos abertos demais";
    case ENXIO:
    case ENODEV:
        return "o dispositivo não existe";
    case ENOMEM:
        return "memória insuficiente";
    case EINTR:
        return "interrompido por um sinal";
    case EAGAIN:
        return "o canal não bloqueante não está pronto";
    default:
        return "erro do sistema " + std::to_string(erro) + " (" + std::strerror(erro) + ")";
    }
}
