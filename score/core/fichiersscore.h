#pragma once
// The small files of the risk-score program, in the Line form: score.ini
// (tab to open, written by Orvane), Mess.cfg (notice off) and Score2.cfg
// (the cholesterol unit the SCORE2 page was last used with).

#include "score/core/score2.h"

#include <optional>
#include <string>
#include <string_view>

namespace tess::score {

inline constexpr int kPremierOnglet = 1;
inline constexpr int kDernierOnglet = 5;

// Tab to open from the content of score.ini; tab 1 when the file is
// missing or its first value is not a whole number from 1 to 5.
int ongletInitial(const std::optional<std::string>& contenuScoreIni);

// Notice-off flag from the content of Mess.cfg: on (true) when the first
// value is a whole number other than 0; a missing or unreadable file keeps
// the notice shown.
bool noticeDesactivee(const std::optional<std::string>& contenuMessCfg);

// Bytes of Mess.cfg for a flag: "1\r\n" or "0\r\n".
std::string contenuMessCfg(bool noticeDesactivee);

// Score2.cfg: one line, "g/l" or "mmol/l". A missing or unreadable file,
// or any other value, gives g/l, the unit of French laboratories.
inline constexpr char kFichierUniteScore2[] = "Score2.cfg";
UniteCholesterol uniteRetenue(const std::optional<std::string>& contenuScore2Cfg);
std::string contenuScore2Cfg(UniteCholesterol unite);

}  // namespace tess::score
