#pragma once
// The names a folder holds, sorted: what a test compares to show that no
// temporary nor scratch file was left behind.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tess::test {

inline std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tess::test
