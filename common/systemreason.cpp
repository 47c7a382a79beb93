/*
 * Turns error numbers into short French reasons. The overload for std::error_code first checks
 * that the number really is an errno value, then hands it to the switch; other categories get a
 * generic text. The phrases start in lower case and have no final stop, because callers place them
 * inside a longer sentence.
 */
#include "common/systemreason.h"

#include <cerrno>
#include <string>

namespace tess {

std::string systemReason(int error)
{
    // Every reason a file operation can give, in French: the system's own
    // text is English wherever the French locale is not installed.
    switch (error) {
    case ENOENT:
        return "fichier ou dossier introuvable";
    case EACCES:
    // Both codes mean a refusal to the user, so they share one text.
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
    case EIO:
        return "erreur de lecture ou d'écriture sur le disque";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    case ENAMETOOLONG:
        return "nom de fichier trop long";
    case EMFILE:
        return "trop de fichiers ouverts par le programme";
    case ENFILE:
        return "trop de fichiers ouverts sur l'ordinateur";
    case EXDEV:
        return "le fichier ne peut pas passer d'un disque à un autre";
    case EBUSY:
        return "le fichier ou le disque est occupé";
    case ETXTBSY:
        return "le fichier est en cours d'utilisation par un programme";
    case ENOTEMPTY:
        return "le dossier n'est pas vide";
    case EINTR:
        return "opération interrompue";
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so a case of its own would not compile
    // there.
    case EAGAIN:
        return "ressource momentanément indisponible";
    case ENOMEM:
        return "mémoire insuffisante";
    case EFAULT:
        return "adresse mémoire invalide";
    case EINVAL:
        return "argument invalide";
    case EMLINK:
        return "trop de liens vers le fichier";
    case ENXIO:
        return "périphérique ou adresse introuvable";
    case ENODEV:
        return "périphérique introuvable";
    case ESTALE:
        return "le fichier du dossier réseau n'est plus accessible";
    case EOVERFLOW:
        return "valeur trop grande pour le type de données";
    case EBADF:
        return "descripteur de fichier invalide";
    case ENOLCK:
        return "aucun verrou disponible";
    case ENOSYS:
    // ENOTSUP equals EOPNOTSUPP on Linux and is therefore covered by this case.
    case EOPNOTSUPP:
        return "opération non prise en charge";
    case ETIMEDOUT:
        return "délai d'attente dépassé";
    case ECONNREFUSED:
        return "connexion refusée";
    case ENOTCONN:
        return "le dossier partagé n'est pas connecté";
    case EPIPE:
        return "la liaison est rompue";
    default:
        // Zero also ends up here, as "erreur du système n° 0", so call this only after a real
        // failure.
        return "erreur du système n° " + std::to_string(error);
    }
}

std::string systemReason(const std::error_code& error)
{
    // A number has meaning only within its category: 2 is ENOENT in the generic one but something
    // else elsewhere. On POSIX systems the system category carries errno values too, which is why
    // both are accepted.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return systemReason(error.value());
    // For example, std::io_errc::stream gives "erreur n° 1 (iostream)".
    return "erreur n° " + std::to_string(error.value()) + " (" + error.category().name() + ")";
}

}  // namespace tess
