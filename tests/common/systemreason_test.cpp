#include "common/systemreason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

struct Reason {
    int error;
    const char* french;
};

class SystemReason : public testing::TestWithParam<Reason> {};

TEST_P(SystemReason, CommonReasonsAreInFrench)
{
    EXPECT_EQ(tess::systemReason(GetParam().error), GetParam().french);
    EXPECT_EQ(tess::systemReason(std::error_code(GetParam().error, std::generic_category())),
              GetParam().french);
}

INSTANTIATE_TEST_SUITE_P(Errors, SystemReason,
                         testing::Values(Reason{ENOENT, "fichier ou dossier introuvable"},
                                         Reason{EACCES, "permission refusée"},
                                         Reason{EPERM, "permission refusée"},
                                         Reason{EROFS, "système de fichiers en lecture seule"},
                                         Reason{ENOSPC, "plus de place sur le disque"},
                                         Reason{EISDIR, "c'est un dossier"},
                                         Reason{EFBIG, "fichier trop volumineux"},
                                         Reason{EDQUOT, "quota d'espace disque dépassé"},
                                         Reason{ELOOP, "trop de liens symboliques à suivre"},
                                         Reason{EEXIST, "le fichier existe déjà"}));

TEST(SystemReasonRare, ARareReasonKeepsTheSystemsText)
{
    EXPECT_EQ(tess::systemReason(EXDEV), std::strerror(EXDEV));
    // std::filesystem reports in the system's category.
    EXPECT_EQ(tess::systemReason(std::error_code(EROFS, std::system_category())),
              "système de fichiers en lecture seule");
}

}  // namespace
