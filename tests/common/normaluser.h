#pragma once
// Permission tests mean something only for a normal user: root reads
// unreadable files and writes into read-only folders, so such a test run as
// root would pass without showing anything. ./test.sh runs the suite as an
// unprivileged user; run as root, a permission test fails and says why
// instead of skipping itself.
//   GoogleTest: ASSERT_FALSE(tess::test::runningAsRoot()) << tess::test::RootMessage;
//   Qt Test:    QVERIFY2(!tess::test::runningAsRoot(), tess::test::RootMessage);

#include <unistd.h>

namespace tess::test {

inline constexpr const char* RootMessage =
    "test de droits : à lancer en utilisateur ordinaire (./test.sh le fait) ; root passe outre les droits";

inline bool runningAsRoot() { return ::geteuid() == 0; }

}  // namespace tess::test
