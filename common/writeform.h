#pragma once
// The "Write form" of the small settings files: values separated by commas,
// texts in double quotes, flags as #TRUE# / #FALSE#, numbers as their
// digits, each record ended by CR LF.
//
//   #TRUE#,#FALSE#,"C:\aide.hlp","0",#FALSE#<CR><LF>
//
// These functions work on text already decoded (UTF-8); the file's bytes
// are Windows-1252 and pass through common/cp1252.h at the file's edge.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess::writeform {

// One value to write.
class Value {
public:
    static Value text(std::string_view text);  // written "text"
    static Value flag(bool on);                // written #TRUE# or #FALSE#
    static Value number(long long number);     // written as its digits

    const std::string& written() const { return m_written; }

private:
    explicit Value(std::string written) : m_written(std::move(written)) {}
    std::string m_written;
};

// One record: the values joined by commas, ended by CR LF. A double quote
// inside a text cannot be represented in this form (a reader would end the
// text there); it is written as an apostrophe so that the record still
// reads back as the same number of values. A line break inside a text
// (pasted) would end the record there: it is written as a space.
std::string formatRecord(const std::vector<Value>& values);

// One value as read back.
struct Field {
    std::string text;     // without the quotes; unquoted values are trimmed
    bool quoted = false;  // the value was a quoted text
};

// Reads every value of `content`, record after record, in order, as a
// sequential reader of the form does: a comma or a line end separates
// values, a quoted text runs to its closing quote (commas included), an
// unquoted value runs to the next comma or line end. A text whose closing
// quote is missing runs to the end of its line. A UTF-8 byte-order mark at
// the very start is skipped. Never fails.
std::vector<Field> parseFields(std::string_view content);

// A field read as a flag: #TRUE#, #FALSE#, or a whole number (non-zero is
// true), quoted or not. Anything else: nothing.
std::optional<bool> asFlag(const Field& field);

// A field read as a whole number: optional sign and decimal digits only,
// within the range of long long. Anything else: nothing.
std::optional<long long> asNumber(const Field& field);

}  // namespace tess::writeform
