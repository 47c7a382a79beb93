/*
 * Assembles the French out-of-range sentence, adding a space before the unit only when there is
 * one.
 */
#include "common/rangemessage.h"

#include "common/numbers.h"

namespace tess::num {

std::string rangeMessage(const Range& range)
{
    std::string message(range.subject);
    message += range.feminine ? " doit être comprise entre " : " doit être compris entre ";
    // Bounds must be finite: formatPlain gives empty text for infinities.
    message += formatPlain(range.low);
    message += " et ";
    message += formatPlain(range.high);
    if (!range.unit.empty()) {
        message += ' ';
        message += range.unit;
    }
    message += " !";
    return message;
}

}  // namespace tess::num
