/*
 * Builds a four-digit key from a day and month and returns the name on the first calendar line
 * that carries it. Nothing is cached: saintOfTheDay reads the file again at each call.
 */
#include "services/settings/saintcalendar.h"

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/lineform.h"

#include <cstdio>

namespace tess::settings {

std::string saintKey(unsigned day, unsigned month)
{
    char key[16];
    // The remainders hold each part to two digits, so the key is four characters long.
    std::snprintf(key, sizeof key, "%02u%02u", day % 100, month % 100);
    return key;
}

std::optional<std::string> findSaint(std::string_view bytes, std::string_view key)
{
    for (const auto& line : lineform::splitLines(bytes)) {
        if (line.size() < 1 + key.size() || line.compare(1, key.size(), key) != 0)
            continue;
        if (line.size() < 10)
            return std::string();
        // The positions are fixed: `"0503","Olive"` has 14 characters, so 5 are taken from offset
        // 8, leaving out the final quote.
        return cp1252::toUtf8(std::string_view(line).substr(8, line.size() - 9));
    }
    return std::nullopt;
}

std::optional<std::string> saintOfTheDay(const std::filesystem::path& saintsFile,
                                         unsigned day, unsigned month)
{
    const auto bytes = files::readFile(saintsFile);
    if (!bytes)
        return std::nullopt;
    return findSaint(*bytes, saintKey(day, month));
}

}  // namespace tess::settings
