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
// A UTF-8 byte-order mark at the very start (files saved by some editors)
// is not part of the first line.
std::vector<std::string> splitLines(std::string_view content);

// Each line followed by CR LF; no lines give an empty text. A line break
// inside a line (pasted text) becomes a space: it would otherwise split the
// value in two and shift every value after it.
std::string joinLines(const std::vector<std::string>& lines);

// `text` with each CR LF, lone CR and lone LF replaced by one space: the
// form of a typed text that is stored in a one-line value.
std::string withoutLineBreaks(std::string_view text);

// `content` without a leading UTF-8 byte-order mark.
std::string_view withoutByteOrderMark(std::string_view content);

}  // namespace tess::lineform
