/*
 * Converts the small settings files between their record text and the values in memory, without
 * touching the disk. The format functions gather values into one record; the parse functions split
 * the bytes into fields and read them back by position. A field's position is therefore its only
 * identity, and each format and parse pair must change together. The parsers that fill a caller's
 * structure report a partial read, while those for a single value return nothing when it is
 * unusable.
 */
#include "services/settings/settingsfiles.h"

#include "common/cp1252.h"
#include "common/writeform.h"

#include <vector>

namespace tess::settings {

using writeform::Field;
using writeform::Value;

namespace {

Value flagValue(SettingFlag flag) { return Value::flag(isOn(flag)); }

// The limit counts Windows-1252 bytes, one per character, so a cut cannot split a character. It
// applies on writing after the conversion and on reading before it.
std::string_view bounded(std::string_view bytes) { return bytes.substr(0, MaxTextFieldBytes); }

// Texts are UTF-8 in memory and Windows-1252 in the files.
Value textValue(const std::string& utf8) { return Value::text(bounded(cp1252::fromUtf8(utf8))); }

std::string encodeRecord(const std::vector<Value>& values)
{
    return writeform::formatRecord(values);
}

std::vector<Field> decodeFields(std::string_view bytes)
{
    return writeform::parseFields(bytes);
}

std::string textOf(const Field& field) { return cp1252::toUtf8(bounded(field.text)); }

// Reads field `index` as a flag into `target`; false when it cannot.
bool readFlag(const std::vector<Field>& fields, std::size_t index, SettingFlag& target)
{
    // A missing field leaves `target` as it was, so an older or shortened file keeps the value the
    // caller put there.
    if (index >= fields.size())
        return false;
    const auto flag = writeform::asFlag(fields[index]);
    if (!flag)
        return false;
    target = toFlag(*flag);
    return true;
}

// Unlike readFlag, this fails only when the field is missing: an empty text is a valid value and
// replaces the old one.
bool readText(const std::vector<Field>& fields, std::size_t index, std::string& target)
{
    if (index >= fields.size())
        return false;
    target = textOf(fields[index]);
    return true;
}

}  // namespace

std::string formatOrvCfg(const ShellSettings& s)
{
    return encodeRecord({flagValue(s.TooltipsOn), flagValue(s.TrayAtLaunch),
                         flagValue(s.StartWithWindows), flagValue(s.SoundOn),
                         flagValue(s.GradientBackground), flagValue(s.NotesActive),
                         flagValue(s.PersonalPageOn), textValue(s.PersonalHelpFile),
                         textValue(s.PersonalHelpPage), flagValue(s.PrintMenuDropDown)});
}

ReadOutcome parseOrvCfg(std::string_view bytes, ShellSettings& s)
{
    const auto fields = decodeFields(bytes);
    bool complete = true;
    // `&=` does not short-circuit, so the later fields are still read after a failure. A record of
    // six valid flags fills positions 0 to 5, leaves the other four settings alone and gives
    // Partial; the caller should set its defaults beforehand.
    complete &= readFlag(fields, 0, s.TooltipsOn);
    complete &= readFlag(fields, 1, s.TrayAtLaunch);
    complete &= readFlag(fields, 2, s.StartWithWindows);
    complete &= readFlag(fields, 3, s.SoundOn);
    complete &= readFlag(fields, 4, s.GradientBackground);
    complete &= readFlag(fields, 5, s.NotesActive);
    complete &= readFlag(fields, 6, s.PersonalPageOn);
    complete &= readText(fields, 7, s.PersonalHelpFile);
    complete &= readText(fields, 8, s.PersonalHelpPage);
    complete &= readFlag(fields, 9, s.PrintMenuDropDown);
    // Reduces the setting to two states, including a value the caller had set before a record that
    // lacks this field.
    if (s.SoundOn != FlagOn)
        s.SoundOn = FlagOff;
    return complete ? ReadOutcome::Complete : ReadOutcome::Partial;
}

std::string formatMoniteurCfg(std::uint8_t reducedSize)
{
    return encodeRecord({Value::number(reducedSize)});
}

std::optional<std::uint8_t> parseMoniteurCfg(std::string_view bytes)
{
    const auto fields = decodeFields(bytes);
    if (fields.empty())
        return std::nullopt;
    const auto number = writeform::asNumber(fields.front());
    // The range is tested before the cast because -1 or 256 has no 8-bit unsigned value; such a
    // file counts as holding no setting.
    if (!number || *number < 0 || *number > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(*number);
}

std::string formatPractitionerCfg(const PractitionerIdentity& identity)
{
    return encodeRecord({textValue(identity.name), textValue(identity.commune)});
}

ReadOutcome parsePractitionerCfg(std::string_view bytes, PractitionerIdentity& identity)
{
    const auto fields = decodeFields(bytes);
    bool complete = readText(fields, 0, identity.name);
    complete &= readText(fields, 1, identity.commune);
    return complete ? ReadOutcome::Complete : ReadOutcome::Partial;
}

std::string formatScoreIni(int tab)
{
    return encodeRecord({Value::number(tab)});
}

std::string formatCalcIni(std::string_view path)
{
    return encodeRecord({textValue(std::string(path))});
}

std::optional<std::string> parseCalcIni(std::string_view bytes)
{
    const auto fields = decodeFields(bytes);
    // An empty first field is treated like an empty file, so a returned path comes from a field
    // that held text.
    if (fields.empty() || fields.front().text.empty())
        return std::nullopt;
    return textOf(fields.front());
}

}  // namespace tess::settings
