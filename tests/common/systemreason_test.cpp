/*
 * Pins the French wording that tess::systemReason gives for system errors. A table pairs errno
 * values with their exact text, and each pair is asked twice, as a bare number and as a
 * std::error_code, so that both overloads stay in step. A second test covers what the table leaves
 * out: numbers with no wording of their own, and codes from the system and iostream categories.
 */
#include "common/systemreason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace {

struct Reason {
    int error;
    // Compared with the whole returned text, so a change of accent, apostrophe or spacing fails
    // the row.
    const char* french;
};

class SystemReason : public testing::TestWithParam<Reason> {};

TEST_P(SystemReason, EveryReasonOfAFileOperationIsInFrench)
{
    EXPECT_EQ(tess::systemReason(GetParam().error), GetParam().french);
    // The generic category carries errno values, so the code built from the same number must give
    // the same words as the number alone.
    EXPECT_EQ(tess::systemReason(std::error_code(GetParam().error, std::generic_category())),
              GetParam().french);
}

// Two errors may share one wording: EACCES and EPERM both read "permission refusée", and ENOSYS
// and EOPNOTSUPP both read "opération non prise en charge". No name generator is passed, so
// GoogleTest numbers the rows from 0 in table order, and a row inserted in the middle renames
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Errors, SystemReason,
    testing::Values(Reason{ENOENT, "fichier ou dossier introuvable"},
                    Reason{EACCES, "permission refusée"},
                    Reason{EPERM, "permission refusée"},
                    Reason{EROFS, "système de fichiers en lecture seule"},
                    Reason{ENOSPC, "plus de place sur le disque"},
                    Reason{EISDIR, "c'est un dossier"},
                    Reason{EFBIG, "fichier trop volumineux"},
                    Reason{EDQUOT, "quota d'espace disque dépassé"},
                    Reason{ELOOP, "trop de liens symboliques à suivre"},
                    Reason{EEXIST, "le fichier existe déjà"},
                    Reason{EIO, "erreur de lecture ou d'écriture sur le disque"},
                    Reason{ENOTDIR, "un élément du chemin n'est pas un dossier"},
                    Reason{ENAMETOOLONG, "nom de fichier trop long"},
                    Reason{EMFILE, "trop de fichiers ouverts par le programme"},
                    Reason{ENFILE, "trop de fichiers ouverts sur l'ordinateur"},
                    Reason{EXDEV, "le fichier ne peut pas passer d'un disque à un autre"},
                    Reason{EBUSY, "le fichier ou le disque est occupé"},
                    Reason{ETXTBSY, "le fichier est en cours d'utilisation par un programme"},
                    Reason{ENOTEMPTY, "le dossier n'est pas vide"},
                    Reason{EINTR, "opération interrompue"},
                    Reason{EAGAIN, "ressource momentanément indisponible"},
                    Reason{ENOMEM, "mémoire insuffisante"},
                    Reason{EFAULT, "adresse mémoire invalide"},
                    Reason{EINVAL, "argument invalide"},
                    Reason{EMLINK, "trop de liens vers le fichier"},
                    Reason{ENXIO, "périphérique ou adresse introuvable"},
                    Reason{ENODEV, "périphérique introuvable"},
                    Reason{ESTALE, "le fichier du dossier réseau n'est plus accessible"},
                    Reason{EOVERFLOW, "valeur trop grande pour le type de données"},
                    Reason{EBADF, "descripteur de fichier invalide"},
                    Reason{ENOLCK, "aucun verrou disponible"},
                    Reason{ENOSYS, "opération non prise en charge"},
                    Reason{EOPNOTSUPP, "opération non prise en charge"},
                    Reason{ETIMEDOUT, "délai d'attente dépassé"},
                    Reason{ENOTCONN, "le dossier partagé n'est pas connecté"}));

TEST(SystemReasonOther, AnyOtherReasonIsAFrenchSentenceWithItsNumber)
{
    // An error no file operation gives: never the system's English text.
    EXPECT_EQ(tess::systemReason(EHOSTUNREACH), "erreur du système n° " + std::to_string(EHOSTUNREACH));
    // 0xBEEF is 48879, so the sentence ends in that decimal number, not in hexadecimal.
    EXPECT_EQ(tess::systemReason(0xBEEF), "erreur du système n° " + std::to_string(0xBEEF));
    // std::filesystem reports in the system's category.
    EXPECT_EQ(tess::systemReason(std::error_code(EROFS, std::system_category())),
              "système de fichiers en lecture seule");
    // io_errc::stream has the value 1 in the category named "iostream". The 1 must not be looked
    // up as an errno value, hence a wording without "du système" and with the category name in
    // brackets.
    const std::string other = tess::systemReason(std::make_error_code(std::io_errc::stream));
    EXPECT_EQ(other, "erreur n° 1 (iostream)");
}

}  // namespace
