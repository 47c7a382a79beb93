#pragma once
// Peak expiratory flow (DEP): which reference table to read, the heights
// offered, the theoretical value among the rows read, and the result text
// with its verdict. The rows come from the database; nothing here reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess::peakflow {

enum class Category { Homme, Femme, Enfant };

// The age list: "15", "20", ... "85" (15 entries, index 0 to 14).
std::vector<std::string> ageEntries();

// Selection_Table: "H" or "F" followed by index x 5 + 15, or "ENF" for a
// child (the age is not used). An index outside the list gives "".
std::string selectionTable(Category category, int ageIndex);

// Liste_Taille: the heights of the category, and which one to choose: the
// height chosen before when the new list holds it, else the first.
struct HeightList {
    std::vector<std::string> heights;
    int chosenIndex = 0;
};
HeightList listeTaille(Category category, std::string_view previousHeight);

// One row of a reference table, fields as stored (text).
struct ReferenceRow {
    std::string taille;
    std::string dep;
};

// The DEP of the first row whose Taille equals the height text, or nothing.
std::optional<std::string> theoreticalFor(const std::vector<ReferenceRow>& rows, std::string_view height);

// A measured value typed by the user, rounded to a whole number (halves to
// the even neighbour). Empty, non-numeric, negative or beyond the 32-bit
// range: nothing (the click is ignored).
std::optional<std::int32_t> readMeasured(std::string_view answer);

struct Rgb {
    unsigned char r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

struct ResultInput {
    Category category = Category::Homme;
    std::string ageEntry;      // the chosen age entry
    std::string heightEntry;   // the chosen height entry
    std::string theoretical;   // Txt1, empty when no row matched
    std::string measured;      // Txt2, empty when no measure
};

struct Result {
    enum class Action {
        Clear,      // no measure: Txt3 emptied and white
        KeepAsIs,   // no usable theoretical value: Txt3 unchanged
        Show,       // text, colours
    };
    Action action = Action::Clear;
    long long percent = 0;
    std::string text;  // Txt3, CR LF line breaks
    std::string verdict;
    Rgb background;
    Rgb textColour{0, 0, 0};
};

// Inscrit_Resultat.
Result inscritResultat(const ResultInput& input);

}  // namespace tess::peakflow
