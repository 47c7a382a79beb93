/*
 * Splits text into lines and joins lines back into text. Both ways treat CR LF as one break, and
 * joinLines cleans each value first so that splitLines later finds the same number of lines.
 */
#include "common/lineform.h"

namespace tess::lineform {

// The result points into the caller's buffer and lives no longer than it. Content shorter than the
// mark is returned unchanged, since substr stops at the end.
std::string_view withoutByteOrderMark(std::string_view content)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (content.substr(0, mark.size()) == mark)
        content.remove_prefix(mark.size());
    return content;
}

std::string withoutLineBreaks(std::string_view text)
{
    std::string single;
    single.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            single += ' ';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            single += c;
        }
    }
    return single;
}

std::vector<std::string> splitLines(std::string_view content)
{
    content = withoutByteOrderMark(content);
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const char c = content[pos];
        if (c == '\r' || c == '\n') {
            // Two breaks in a row give an empty line, which keeps later values in their places:
            // "a\r\n\r\nb" gives "a", "" and "b".
            lines.emplace_back(content.substr(start, pos - start));
            ++pos;
            if (c == '\r' && pos < content.size() && content[pos] == '\n')
                ++pos;
            start = pos;
        } else {
            ++pos;
        }
    }
    if (start < content.size())
        lines.emplace_back(content.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string content;
    for (const auto& line : lines) {
        content += withoutLineBreaks(line);
        content += "\r\n";
    }
    return content;
}

}  // namespace tess::lineform
