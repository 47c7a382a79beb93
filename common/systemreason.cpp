#include "common/systemreason.h"

#include <cerrno>
#include <cstring>

namespace tess {

std::string systemReason(int error)
{
    switch (error) {
    case ENOENT:
        return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM:
        return "permission refusée";
    case EROFS:
        return "système de fichiers en lecture seule";
    case ENOSPC:
        return "plus de place sur le disque";
    case EISDIR:
        return "c'est un dossier";
    case EFBIG:
        return "fichier trop volumineux";
    case EDQUOT:
        return "quota d'espace disque dépassé";
    case ELOOP:
        return "trop de liens symboliques à suivre";
    case EEXIST:
        return "le fichier existe déjà";
    default:
        return std::strerror(error);
    }
}

std::string systemReason(const std::error_code& error)
{
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return systemReason(error.value());
    return error.message();
}

}  // namespace tess
