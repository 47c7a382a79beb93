#include "common/lineform.h"

namespace tess::lineform {

std::vector<std::string> splitLines(std::string_view content)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const char c = content[pos];
        if (c == '\r' || c == '\n') {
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
        content += line;
        content += "\r\n";
    }
    return content;
}

}  // namespace tess::lineform
