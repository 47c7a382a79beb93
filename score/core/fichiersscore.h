#pragma once
// The two small files of the risk-score program, in the Line form:
// score.ini (tab to open, written by Orvane) and Mess.cfg (notice off).

#include <optional>
#include <string>
#include <string_view>

namespace tess::score {

inline constexpr int kPremierOnglet = 1;
inline constexpr int kDernierOnglet = 4;

// Tab to open from the content of score.ini; tab 1 when the file is
// missing or its first value is not a whole number from 1 to 4.
int ongletInitial(const std::optional<std::string>& contenuScoreIni);

// Notice-off flag from the content of Mess.cfg: on (true) when the first
// value is a whole number other than 0; a missing or unreadable file keeps
// the notice shown.
bool noticeDesactivee(const std::optional<std::string>& contenuMessCfg);

// Bytes of Mess.cfg for a flag: "1\r\n" or "0\r\n".
std::string contenuMessCfg(bool noticeDesactivee);

}  // namespace tess::score
