/*
 * Turns the three notes into the bytes of a quoted text file and of a one-line number file and
 * back again, and keeps both files in step with memory. Loading starts from default records and
 * lays over them whatever parses, so bad input costs a value and not the load. Saving goes through
 * a format function to write(), which decides by File::held and File::last whether the disk is
 * touched. Both fields are set by load(), so load() has to run before the first save.
 */
#include "desk/postit/postitfiles.h"

#include "common/atomicfile.h"
#include "common/cp1252.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tess::postit {

namespace {

const std::string CrLf = "\r\n";

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// "\n" (and a lone "\r") of the text in memory become CR LF in the file;
// a double quote is doubled.
std::string inQuotes(std::string_view utf8)
{
    std::string out = "\"";
    // Going byte by byte is sound in UTF-8: a quote, CR or LF byte cannot occur inside a
    // multi-byte character.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r') {
            // The LF of a CR LF pair is swallowed together with its CR, or one line break would be
            // written as two.
            out += CrLf;
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += CrLf;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// CR LF, lone CR and lone LF inside a text all become "\n".
std::string withNewlines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Skips a line end (CR LF, CR or LF) at `pos`.
void skipLineEnd(std::string_view bytes, std::size_t& pos)
{
    if (pos < bytes.size() && bytes[pos] == '\r')
        ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n')
        ++pos;
}

// The end of the bytes counts as the end of a field, so a last line without CR LF still closes its
// value, and a caller may pass a position just past the last byte.
bool endsField(std::string_view bytes, std::size_t pos)
{
    return pos >= bytes.size() || bytes[pos] == ',' || isLineEnd(bytes[pos]);
}

// The whole text has to be a number: from_chars takes no leading '+', so that is stepped over
// first, and leftovers as in "12a" give nullopt. Parsing into a long long lets the range test see
// the true value: 40000 parses, exceeds the 32767 of an int16_t and is refused instead of
// wrapping.
template <typename Int>
std::optional<Int> asInteger(std::string_view text)
{
    long long value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(value);
}

std::optional<float> asSize(std::string_view text)
{
    float value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    // The fixed format takes no exponent, so "1e3" stops at the 'e' and is refused because `end`
    // is not `last`. "inf" and "nan" do parse, hence the isfinite test.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last || first == last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The result is a view into the same bytes and must not outlive them; a blank text gives an empty
// view.
std::string_view trimmed(std::string_view text)
{
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// to_chars writes the shortest digits that read back as the same float, with a point whatever the
// locale; a decimal comma would split the value in two in the settings line.
std::string formatSize(float size)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, size);
    return error == std::errc() ? std::string(buffer, end) : std::string("15.75");
}

}  // namespace

std::string formatTexts(const Notes& notes)
{
    std::string utf8;
    for (const NoteRecord& note : notes) {
        // A note without a date writes nothing before the comma, not even quotes, which
        // readTextFields takes back as nullopt.
        if (note.date)
            utf8 += inQuotes(*note.date);
        utf8 += ',';
        utf8 += inQuotes(note.text);
        utf8 += CrLf;
    }
    return cp1252::fromUtf8(utf8);
}

// One flat list comes back: commas and line ends both just close a field, so three lines of two
// fields give six entries. A blank line therefore adds an absent field, and a line break inside
// quotes belongs to the value.
std::vector<std::optional<std::string>> readTextFields(std::string_view bytes, bool olderForm)
{
    std::vector<std::optional<std::string>> fields;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Spaces before a value are not part of it.
        while (pos < bytes.size() && (bytes[pos] == ' ' || bytes[pos] == '\t'))
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '"') {
            std::string value;
            ++pos;
            // A text whose closing quote never comes runs to the end of the bytes, and what was
            // gathered is still kept as a field.
            while (pos < bytes.size()) {
                const char c = bytes[pos];
                if (c != '"') {
                    value += c;
                    ++pos;
                } else if (!olderForm && pos + 1 < bytes.size() && bytes[pos + 1] == '"') {
                    value += '"';  // written twice
                    pos += 2;
                } else if (endsField(bytes, pos + 1)) {
                    ++pos;  // the closing quote
                    break;
                } else {
                    value += '"';  // a single quote inside the text: older file
                    ++pos;
                }
            }
            fields.push_back(withNewlines(cp1252::toUtf8(value)));
        } else {
            const std::size_t start = pos;
            // Without an opening quote the value runs to the next comma or line end, and quotes
            // met on the way are ordinary characters.
            while (!endsField(bytes, pos))
                ++pos;
            const std::string_view value = trimmed(bytes.substr(start, pos - start));
            fields.push_back(value.empty() ? std::nullopt
                                           : std::optional(cp1252::toUtf8(value)));
        }
        // Here `pos` is at a comma, at a line end or past the last byte, so each pass moves on and
        // the loop must end. A comma that is the very last byte opens no further field.
        if (pos < bytes.size() && bytes[pos] == ',')
            ++pos;
        else
            skipLineEnd(bytes, pos);
    }
    return fields;
}

void readTexts(std::string_view bytes, Notes& notes)
{
    // Our files always hold six fields. When they do not read as six, the
    // file may be the older program's, where a text ending with a double
    // quote ends with two of them: read that way if it then gives six.
    auto fields = readTextFields(bytes, false);
    // For example, a text written as "dit "non"" by the older rule ends with two quotes that the
    // first reading takes for one doubled quote. It then runs on into the next line, and fewer
    // than six fields come out.
    if (fields.size() != 2 * NoteCount) {
        // The second reading replaces the first only when it gives exactly six; otherwise the
        // first stands, and its fields are used as far as they go.
        auto older = readTextFields(bytes, true);
        if (older.size() == 2 * NoteCount)
            fields = std::move(older);
    }
    // Even indexes are dates and odd ones texts: field 3 is the text of notes[1]. Fields beyond
    // the sixth are ignored.
    for (std::size_t i = 0; i < fields.size() && i < 2 * NoteCount; ++i) {
        NoteRecord& note = notes[i / 2];
        const std::optional<std::string>& field = fields[i];
        if (i % 2 == 0) {
            // A quoted but blank date counts as no date, so a note never holds a date made of
            // spaces only.
            if (field && field->find_first_not_of(' ') != std::string::npos)
                note.date = *field;
            else
                note.date.reset();
        } else {
            note.text = field.value_or(std::string());
        }
    }
}

// Values are grouped by kind, not by note. The order of these loops has to match the cases of
// readSettings, as nothing in the line names a value.
std::string formatSettings(const Notes& notes)
{
    std::string line;
    const auto add = [&line](const std::string& value) {
        if (!line.empty())
            line += ',';
        line += value;
    };
    for (const NoteRecord& n : notes)
        add(formatSize(n.textSize));
    for (const NoteRecord& n : notes)
        add(std::to_string(n.top));
    for (const NoteRecord& n : notes)
        add(std::to_string(n.left));
    for (const NoteRecord& n : notes)
        add(std::to_string(n.height));
    for (const NoteRecord& n : notes)
        add(std::to_string(n.width));
    for (const NoteRecord& n : notes)
        add(std::to_string(n.alwaysVisible));
    return line + CrLf;
}

void readSettings(std::string_view bytes, Notes& notes)
{
    // Only the first line holds the settings.
    std::size_t end = 0;
    while (end < bytes.size() && !isLineEnd(bytes[end]))
        ++end;
    const std::string_view line = bytes.substr(0, end);

    std::vector<std::string_view> values;
    std::size_t start = 0;
    // The `<=` lets an empty value after a last comma count as one, and an empty line give a
    // single blank value. When no comma is left, `comma` is the line's length and `start` passes
    // it, which ends the loop.
    while (start <= line.size() && values.size() < 6 * NoteCount) {
        const std::size_t comma = std::min(line.find(',', start), line.size());
        values.push_back(trimmed(line.substr(start, comma - start)));
        start = comma + 1;
    }
    // The quotient picks the kind and the remainder the note: value 7 gives 7 / 3 = 2, the left
    // edge, and 7 % 3 = 1, the second note. A value that fails to parse still uses up its index,
    // so those after it keep their places.
    for (std::size_t i = 0; i < values.size(); ++i) {
        NoteRecord& note = notes[i % NoteCount];
        switch (i / NoteCount) {
        case 0:
            if (const auto size = asSize(values[i]))
                note.textSize = boundedTextSize(*size);
            break;
        case 1:
            if (const auto v = asInteger<std::int16_t>(values[i]))
                note.top = *v;
            break;
        case 2:
            if (const auto v = asInteger<std::int16_t>(values[i]))
                note.left = *v;
            break;
        case 3:
            if (const auto v = asInteger<std::int16_t>(values[i]))
                note.height = *v;
            break;
        case 4:
            if (const auto v = asInteger<std::int16_t>(values[i]))
                note.width = *v;
            break;
        default:
            if (const auto v = asInteger<std::int32_t>(values[i]))
                note.alwaysVisible = *v;
            break;
        }
    }
}

PostItFiles::PostItFiles(std::filesystem::path folder)
{
    m_texts.path = folder / "Post-It.txt";
    m_settings.path = folder / "Post-It.cfg";
}

std::optional<std::string> PostItFiles::read(File& file)
{
    files::ReadResult result = files::readWholeFile(file.path, ReadLimit);
    // A missing file is not held, since there is nothing to lose by creating it.
    file.held = !result.whole() && result.status != files::ReadStatus::Missing;
    file.reason = std::move(result.error);
    // An empty `last` matches no formatted content, so unless load() fills it again the next save
    // is not skipped as unchanged.
    file.last.clear();
    // The part read of a file that is too long is still handed back and shown, while `held` keeps
    // the file from being replaced by that part.
    if (result.status == files::ReadStatus::Read || result.status == files::ReadStatus::TooLarge)
        return std::move(result.bytes);
    return std::nullopt;
}

Notes PostItFiles::load(bool* settingsFound)
{
    Notes notes = defaultNotes();
    if (const auto texts = read(m_texts)) {
        readTexts(*texts, notes);
        // What is kept is our own form of the notes, not the bytes read: saving unchanged notes
        // then compares equal even if the file was written the older way.
        if (!m_texts.held)
            m_texts.last = formatTexts(notes);
    }
    // The settings line is rewritten whole at the first move or key, so
    // that a line written by hand takes our form; the texts are rewritten
    // only when a note changes.
    const auto settings = read(m_settings);
    if (settings) {
        readSettings(*settings, notes);
        if (!m_settings.held)
            m_settings.last = *settings;
    }
    // True as soon as bytes came back, even if none of the values in them could be used.
    if (settingsFound)
        *settingsFound = settings.has_value();
    return notes;
}

std::vector<PostItFiles::HeldFile> PostItFiles::heldFiles() const
{
    std::vector<HeldFile> held;
    for (const File* file : {&m_texts, &m_settings})
        if (file->held)
            held.push_back({file->path.filename().string(), file->reason});
    return held;
}

std::vector<std::string> PostItFiles::heldFileMessages() const
{
    std::vector<std::string> messages;
    for (const File* file : {&m_texts, &m_settings}) {
        if (!file->held)
            continue;
        const bool texts = file == &m_texts;
        // Stays empty when both files are held, so that the message promises no saving that will
        // not take place.
        std::string saved;
        if (texts && !m_settings.held)
            saved = " Leur taille, leur position, la taille de leur texte et leur réglage « Toujours visible » "
                    "seront enregistrés normalement dans Post-It.cfg.";
        else if (!texts && !m_texts.held)
            saved = " Leurs textes et leurs dates d'affichage seront enregistrés normalement dans Post-It.txt.";
        messages.push_back(
            "Le fichier " + file->path.filename().string() + " des Post-It existe mais n'a pas pu être lu en entier (" +
            file->reason + ").\n\nPour ne pas perdre ce qu'il contient, il ne sera pas remplacé pendant cette "
            "session : " +
            (texts ? "les textes et les dates d'affichage des Post-It ne seront pas enregistrés."
                   : "la taille, la position, la taille du texte et le réglage « Toujours visible » des Post-It ne "
                     "seront pas enregistrés.") +
            saved + "\n\nVérifiez ses droits d'accès et sa taille, puis relancez Orvane.");
    }
    return messages;
}

PostItFiles::Result PostItFiles::saveTexts(const Notes& notes)
{
    return write(m_texts, formatTexts(notes));
}

PostItFiles::Result PostItFiles::saveSettings(const Notes& notes)
{
    return write(m_settings, formatSettings(notes));
}

// The tests go from no write at all, to nothing new, to a real write. Result::held tells a refusal
// from a failed write, and a skipped write counts as ok.
PostItFiles::Result PostItFiles::write(File& file, const std::string& bytes)
{
    if (file.held)
        return {false, true, file.reason};
    // A file removed behind the program's back is written again.
    if (bytes == file.last && files::fileExists(file.path))
        return {};
    // Called after both early returns, so a save that writes nothing does not trigger it, and
    // before the write, while the old content is still on disk.
    if (m_beforeChange)
        m_beforeChange();
    const files::WriteResult written = files::writeFileAtomically(file.path, bytes);
    if (!written)
        return {false, false, written.error};
    // Updated only after success: following a failed write, the next save with the same bytes
    // tries again.
    file.last = bytes;
    return {};
}

}  // namespace tess::postit
