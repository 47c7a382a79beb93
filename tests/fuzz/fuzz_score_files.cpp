// score.ini (written by Orvane, read by score), Mess.cfg and Score2.cfg
// (written and read by score): any bytes give a tab of the window, a flag
// and a cholesterol unit; what each
// writer writes, the reader takes back; a number the writer would write
// after spaces or a BOM is still read.

#include "tests/fuzz/fuzzcheck.h"

#include "score/core/fichiersscore.h"
#include "services/settings/settingsfiles.h"

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string contenu(reinterpret_cast<const char*>(data), size);
    const int onglet = score::ongletInitial(contenu);
    FUZZ_CHECK(onglet >= score::kPremierOnglet && onglet <= score::kDernierOnglet);
    const bool desactivee = score::noticeDesactivee(contenu);
    const score::UniteCholesterol unite = score::uniteRetenue(contenu);

    // What the writers write is read back.
    FUZZ_CHECK(score::ongletInitial(settings::formatScoreIni(onglet)) == onglet);
    FUZZ_CHECK(score::noticeDesactivee(score::contenuMessCfg(desactivee)) == desactivee);
    FUZZ_CHECK(score::uniteRetenue(score::contenuScore2Cfg(unite)) == unite);
    const int demande = size > 0 ? static_cast<std::int8_t>(data[0]) : 0;
    const int attendu = demande >= score::kPremierOnglet && demande <= score::kDernierOnglet ? demande : score::kPremierOnglet;
    FUZZ_CHECK(score::ongletInitial(settings::formatScoreIni(demande)) == attendu);

    // The same file behind a byte-order mark reads the same.
    if (!contenu.starts_with("\xEF\xBB\xBF")) {
        FUZZ_CHECK(score::ongletInitial("\xEF\xBB\xBF" + contenu) == onglet);
        FUZZ_CHECK(score::noticeDesactivee("\xEF\xBB\xBF" + contenu) == desactivee);
        FUZZ_CHECK(score::uniteRetenue("\xEF\xBB\xBF" + contenu) == unite);
    }
    // No file: the first tab, the notice shown.
    FUZZ_CHECK(score::ongletInitial(std::nullopt) == score::kPremierOnglet && !score::noticeDesactivee(std::nullopt));
    FUZZ_CHECK(score::uniteRetenue(std::nullopt) == score::UniteCholesterol::GrammesParLitre);
    return 0;
}
