/*
 * Works without any widget: the checks run in a fixed order, the first that applies decides the
 * action, and only the last path computes a text.
 */
#include "calculators/biologie/conversion_core.h"

#include "common/numbers.h"

namespace tess::biologie {

BoxConversion convertBox(std::string_view typed, bool active, double factor, double convSIAS)
{
    BoxConversion result;
    // Tested before `active`, so such a test empties both boxes whichever one changed.
    if (convSIAS == 0) {
        result.action = BoxConversion::Action::EmptyBoth;
        return result;
    }
    if (!active) return result;
    if (typed.empty()) {
        result.action = BoxConversion::Action::EmptyOther;
        return result;
    }
    const auto value = num::parseNumber(typed);
    result.text = value ? num::format0_00(*value * factor) : std::string();
    result.action = result.text.empty() ? BoxConversion::Action::EmptyBoth : BoxConversion::Action::SetOther;
    return result;
}

}  // namespace tess::biologie
