/*
 * Writes records of quoted texts, flags and whole numbers separated by commas, and reads them
 * back. Value's factories produce the written form and formatRecord joins those into one line.
 * parseFields cuts content into raw fields, and asNumber and asFlag interpret a field when the
 * caller asks. Commas and line ends separate fields alike, so the resulting list does not show
 * where one record stops and the next begins.
 */
#include "common/writeform.h"

#include "common/lineform.h"

#include <charconv>

namespace tess::writeform {

Value Value::text(std::string_view text)
{
    std::string written = "\"";
    // A quoted field ends at the next double quote and has no escape, so inner ones become
    // apostrophes: dit "oui" is written "dit 'oui'". Line breaks become spaces because they would
    // end the field too.
    for (char c : lineform::withoutLineBreaks(text))
        written += (c == '"') ? '\'' : c;
    written += '"';
    return Value(std::move(written));
}

Value Value::flag(bool on)
{
    return Value(on ? "#TRUE#" : "#FALSE#");
}

Value Value::number(long long number)
{
    return Value(std::to_string(number));
}

std::string formatRecord(const std::vector<Value>& values)
{
    // An empty list gives only CR LF, which parseFields skips as a blank line.
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += ',';
        line += values[i].written();
    }
    line += "\r\n";
    return line;
}

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Skips the separator after a value: blanks, then one comma, or the line end.
void skipSeparator(std::string_view content, std::size_t& pos)
{
    while (pos < content.size() && isBlank(content[pos]))
        ++pos;
    if (pos >= content.size())
        return;
    if (content[pos] == ',') {
        ++pos;
    } else if (content[pos] == '\r') {
        ++pos;
        if (pos < content.size() && content[pos] == '\n')
            ++pos;
    } else if (content[pos] == '\n') {
        ++pos;
    }
}

}  // namespace

std::vector<Field> parseFields(std::string_view content)
{
    content = lineform::withoutByteOrderMark(content);
    std::vector<Field> fields;
    std::size_t pos = 0;
    while (pos < content.size()) {
        // Must be worked out before the blanks are skipped, since that moves `pos` away from the
        // line start.
        const bool atLineStart = pos == 0 || isLineEnd(content[pos - 1]);
        while (pos < content.size() && isBlank(content[pos]))
            ++pos;
        if (pos >= content.size())
            break;
        Field field;
        if (content[pos] == '"') {
            field.quoted = true;
            const std::size_t start = ++pos;
            // Commas belong to a quoted text, but a line end closes it, so a missing closing quote
            // cannot swallow the following lines.
            while (pos < content.size() && content[pos] != '"' && !isLineEnd(content[pos]))
                ++pos;
            field.text = std::string(content.substr(start, pos - start));
            if (pos < content.size() && content[pos] == '"')
                ++pos;
            // Anything between the closing quote and the separator is ignored.
            while (pos < content.size() && content[pos] != ',' && !isLineEnd(content[pos]))
                ++pos;
        } else {
            const std::size_t start = pos;
            while (pos < content.size() && content[pos] != ',' && !isLineEnd(content[pos]))
                ++pos;
            field.text = std::string(trimmed(content.substr(start, pos - start)));
        }
        // A blank line between records is not a value.
        const bool emptyLine = atLineStart && !field.quoted && field.text.empty() &&
                               pos < content.size() && isLineEnd(content[pos]);
        // Has to come after the blank-line test, which looks at the character under `pos`.
        // Stepping over the separator also ensures that the loop advances on an empty value:
        // "1,,2" gives three fields, the middle one empty.
        skipSeparator(content, pos);
        if (!emptyLine)
            fields.push_back(std::move(field));
    }
    return fields;
}

std::optional<long long> asNumber(const Field& field)
{
    // Quoted fields keep their inner blanks, and from_chars does not skip them.
    std::string_view s = trimmed(field.text);
    // from_chars accepts a minus sign but not a plus.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Refuses numbers too large for long long, and trailing text such as "12abc".
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<bool> asFlag(const Field& field)
{
    const std::string_view s = trimmed(field.text);
    if (s == "#TRUE#")
        return true;
    if (s == "#FALSE#")
        return false;
    // Numbers count as flags too: 0 is false, while 1 and -1 are true.
    if (const auto number = asNumber(field))
        return *number != 0;
    return std::nullopt;
}

}  // namespace tess::writeform
