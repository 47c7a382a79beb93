#pragma once
// The two value boxes of the biology conversion page: what typing in one
// of them does to the pair, given the coefficients of the chosen test.

#include <string>
#include <string_view>

namespace tess::biologie {

struct BoxConversion {
    enum class Action {
        Nothing,     // the box typed in is not the active one
        EmptyBoth,   // test without conversion, or not a number
        EmptyOther,  // the box typed in is empty
        SetOther,    // text goes into the other box ("0.00")
    };
    Action action = Action::Nothing;
    std::string text;
};

// `typed` is the text of the box that changed, `active` whether that box
// is the one entered last, `factor` the coefficient towards the other box
// (ConvASSI or ConvSIAS) and `convSIAS` the test's SI-to-old coefficient,
// whose 0 marks a test without conversion in both directions.
BoxConversion convertBox(std::string_view typed, bool active, double factor, double convSIAS);

}  // namespace tess::biologie
