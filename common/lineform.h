#pragma once
// The "Line form" of the small files: one value per line, written as is,
// without quotes, each line ended by CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace tess::lineform {

// The lines of `content`, without their ends. A line ends at CR LF, and a
// lone LF or lone CR (files edited elsewhere) is accepted as well. A final
// line without its end still counts; the end after the last line does not
// start an empty one, so "a\r\nb\r\n" and "a\r\nb" both give {"a", "b"}.
std::vector<std::string> splitLines(std::string_view content);

// Each line followed by CR LF; no lines give an empty text.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace tess::lineform
