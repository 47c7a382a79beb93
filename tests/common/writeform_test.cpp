/*
 * Pins the text format of comma-separated records in both directions. Values built as flags,
 * numbers or texts go through formatRecord and are compared byte for byte; parseFields turns
 * content back into a flat list of fields, each with its text and whether it was quoted. asFlag
 * and asNumber then interpret a field, giving an empty optional when they refuse it. Round trips
 * and seeded noise tie the two directions together.
 */
#include "common/writeform.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using tess::writeform::Field;
using tess::writeform::Value;

TEST(WriteForm, FormatsTheDefaultSettingsRecordByteForByte)
{
    const std::string record = tess::writeform::formatRecord(
        {Value::flag(true), Value::flag(false), Value::flag(false), Value::flag(false),
         Value::flag(false), Value::flag(false), Value::flag(false), Value::text(""),
         Value::text("0"), Value::flag(false)});
    // Keywords stand bare between # signs and texts are quoted, so the text "0" differs from the
    // number 0, and an empty text still shows as a pair of quotes. The record ends in CR LF with
    // no comma before it.
    EXPECT_EQ(record, "#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,\"\",\"0\",#FALSE#\r\n");
}

TEST(WriteForm, FormatsNumbersAsBareDigits)
{
    EXPECT_EQ(tess::writeform::formatRecord({Value::number(3)}), "3\r\n");
    EXPECT_EQ(tess::writeform::formatRecord({Value::number(-12)}), "-12\r\n");
}

TEST(WriteForm, AQuoteInsideATextCannotSplitTheRecord)
{
    const std::string record =
        tess::writeform::formatRecord({Value::text("le \"bon\" fichier"), Value::number(1)});
    // The reader ends a text at the next double quote, so the writer turns inner ones into
    // apostrophes. The change is one way: reading back gives 'bon', not "bon".
    EXPECT_EQ(record, "\"le 'bon' fichier\",1\r\n");
    EXPECT_EQ(tess::writeform::parseFields(record).size(), 2u);
}

// "Martin" CR LF "Nancy" pasted as a name: the record must still read back
// as its two values, the commune where it was.
TEST(WriteForm, ALineBreakInsideATextCannotSplitTheRecord)
{
    const std::string record = tess::writeform::formatRecord(
        {Value::text("Martin\r\nNancy"), Value::text("Toul\nNord")});
    // A CR LF pair becomes one space, not two, and a lone LF becomes one as well.
    EXPECT_EQ(record, "\"Martin Nancy\",\"Toul Nord\"\r\n");
    const auto fields = tess::writeform::parseFields(record);
    // Stops the test here if the count is wrong, since the next line indexes the second field.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].text, "Toul Nord");
}

struct ParseCase {
    const char* name;
    std::string content;
    std::vector<std::pair<std::string, bool>> fields;  // text, quoted
};

// GoogleTest prints a failing parameter through this operator, so the report shows the case name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << c.name; }

class WriteFormParse : public testing::TestWithParam<ParseCase> {};

TEST_P(WriteFormParse, ReadsValuesInOrder)
{
    const auto fields = tess::writeform::parseFields(GetParam().content);
    // The loop indexes both lists with the same i, so a difference in length has to end the test
    // first.
    ASSERT_EQ(fields.size(), GetParam().fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].text, GetParam().fields[i].first) << "value " << i;
        EXPECT_EQ(fields[i].quoted, GetParam().fields[i].second) << "value " << i;
    }
}

// Line ends separate values just as commas do, so two lines of two values give one list of four.
// An empty value counts between commas ("1,,2" gives three) or between a comma and a line end
// ("1," then CR LF gives two), while a blank line adds none. Blanks outside quotes are dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteFormParse,
    testing::Values(
        ParseCase{"settings_line",
                  "#TRUE#,#FALSE#,\"C:\\aide.hlp\",\"0\"\r\n",
                  {{"#TRUE#", false}, {"#FALSE#", false}, {"C:\\aide.hlp", true}, {"0", true}}},
        ParseCase{"comma_inside_quotes", "\"Dupont, Jean\",\"x\"\r\n", {{"Dupont, Jean", true}, {"x", true}}},
        ParseCase{"number_alone", "1\r\n", {{"1", false}}},
        ParseCase{"blanks_around_values", "  1 ,  \"a\"  \r\n", {{"1", false}, {"a", true}}},
        ParseCase{"values_across_lines", "\"0503\",\"Olive\"\r\n\"0603\",\"Colette\"\r\n",
                  {{"0503", true}, {"Olive", true}, {"0603", true}, {"Colette", true}}},
        ParseCase{"empty_value_between_commas", "1,,2", {{"1", false}, {"", false}, {"2", false}}},
        ParseCase{"trailing_comma_gives_empty_value", "1,\r\n", {{"1", false}, {"", false}}},
        ParseCase{"blank_line_is_no_value", "1\r\n\r\n2\r\n", {{"1", false}, {"2", false}}},
        ParseCase{"missing_closing_quote_stops_at_line_end", "\"abc\r\n2",
                  {{"abc", true}, {"2", false}}},
        ParseCase{"text_after_closing_quote_ignored", "\"a\"bc,2", {{"a", true}, {"2", false}}},
        ParseCase{"empty_content", "", {}},
        ParseCase{"lf_only_line_ends", "1\n2\n", {{"1", false}, {"2", false}}},
        ParseCase{"leading_utf8_bom_skipped", "\xEF\xBB\xBF#TRUE#,\"x\"\r\n",
                  {{"#TRUE#", false}, {"x", true}}},
        ParseCase{"leading_utf8_bom_before_a_text", "\xEF\xBB\xBF\"Dupont\"\r\n", {{"Dupont", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlagCase {
    const char* name;
    Field field;
    // Empty when asFlag must refuse the field; number below does the same for asNumber. The two
    // are independent, as a keyword is a flag but not a number.
    std::optional<bool> flag;
    std::optional<long long> number;
};

std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << c.name; }

class WriteFormConvert : public testing::TestWithParam<FlagCase> {};

TEST_P(WriteFormConvert, ReadsFlagsAndNumbers)
{
    EXPECT_EQ(tess::writeform::asFlag(GetParam().field), GetParam().flag);
    EXPECT_EQ(tess::writeform::asNumber(GetParam().field), GetParam().number);
}

// A number also reads as a flag, with 0 false and others true: "-1" gives true and -1, "+4" gives
// true and 4. Quotes make no difference to "0". Twenty nines exceed the long long maximum of about
// 9.2e18, so that field is refused whole rather than clamped.
INSTANTIATE_TEST_SUITE_P(
    Table, WriteFormConvert,
    testing::Values(
        FlagCase{"true_keyword", {"#TRUE#", false}, true, std::nullopt},
        FlagCase{"false_keyword", {"#FALSE#", false}, false, std::nullopt},
        FlagCase{"minus_one_is_true", {"-1", false}, true, -1},
        FlagCase{"zero_is_false", {"0", false}, false, 0},
        FlagCase{"quoted_zero", {"0", true}, false, 0},
        FlagCase{"lower_case_keyword_refused", {"#true#", false}, std::nullopt, std::nullopt},
        FlagCase{"word_refused", {"oui", false}, std::nullopt, std::nullopt},
        FlagCase{"decimal_refused", {"1,5", false}, std::nullopt, std::nullopt},
        FlagCase{"plus_sign", {"+4", false}, true, 4},
        FlagCase{"too_large_refused", {"99999999999999999999", false}, std::nullopt, std::nullopt},
        FlagCase{"empty_refused", {"", false}, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteForm, FormatThenParseGivesTheSameTexts)
{
    // Chosen for what quoting has to protect: the comma in "a, b", the outer spaces of " espace ",
    // which would be trimmed if unquoted, and backslashes, which are plain characters here.
    const std::vector<std::string> texts = {"", "0", "C:\\Program Files\\aide.hlp", "a, b", " espace "};
    std::vector<Value> values;
    for (const auto& t : texts)
        values.push_back(Value::text(t));
    const auto fields = tess::writeform::parseFields(tess::writeform::formatRecord(values));
    ASSERT_EQ(fields.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(fields[i].text, texts[i]);
}

TEST(WriteForm, RandomAndOversizedInputNeverBreaksTheReader)
{
    // A fixed seed gives the same noise on each run, so a failure can be reproduced.
    std::mt19937 random(2024);
    // Mostly characters that mean something to the reader, so that broken quotes and keywords come
    // up often. The last two bytes are negative where char is signed.
    const std::string alphabet = "\",#\r\n TRUEFALS01-9ab\x80\xff";
    for (int round = 0; round < 3000; ++round) {
        std::string noise(random() % 200, '\0');
        for (char& c : noise)
            c = alphabet[random() % alphabet.size()];
        const auto fields = tess::writeform::parseFields(noise);
        // Each value but the last needs a separator of at least one byte, so n bytes hold at most
        // n + 1 values.
        EXPECT_LE(fields.size(), noise.size() + 1);
        for (const auto& f : fields) {
            (void)tess::writeform::asFlag(f);
            (void)tess::writeform::asNumber(f);
        }
    }
    const std::string huge(1 << 20, ',');
    // Each of the 1,048,576 commas closes one empty value. Nothing follows the last comma, not
    // even a line end, so no further value is expected, unlike "1," before CR LF.
    EXPECT_EQ(tess::writeform::parseFields(huge).size(), huge.size());
}

}  // namespace
