// Both readers fed with random and mutated files: they never fail, and a
// text written and read back is the text itself (run under ASan/UBSan).

#include "common/cp1252.h"
#include "desk/postit/postitfiles.h"

#include <gtest/gtest.h>

#include <random>

namespace tess::postit {
namespace {

// Drives the two note readers with generated input. One helper makes raw bytes, and another builds
// whole notes from them, which the formatters turn into file text. That text reaches the readers
// either damaged by a few random edits or untouched; only the untouched case compares values,
// since a damaged file has no known right answer. Fixed seeds make a failing run repeatable with
// the same build.
std::string randomBytes(std::mt19937& random, std::size_t maxLength)
{
    // Mostly the characters that mean something to the readers.
    static const std::string alphabet = "\",\r\n 0123456789.-+/abcdefé\x80\x81\x9C\xFF\t";
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string bytes(length(random), '\0');
    for (char& c : bytes)
        c = (random() % 4 == 0) ? static_cast<char>(anyByte(random)) : alphabet[pick(random)];
    return bytes;
}

// Applies one to four edits, each at a position within what the earlier ones left. The loop stops
// once the string is empty, because the modulo by its size would divide by zero.
std::string mutate(std::mt19937& random, std::string bytes)
{
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 4) {
        case 0: bytes.erase(at, 1 + random() % 3); break;
        // The index stays within the four characters, so the literal's terminating zero is never
        // inserted.
        case 1: bytes.insert(at, 1, "\",\r\n"[random() % 4]); break;
        case 2: bytes[at] = static_cast<char>(random() % 256); break;
        // Cuts off the tail, as in a file written only in part; position 0 leaves nothing and ends
        // the loop.
        default: bytes.resize(at); break;
        }
    }
    return bytes;
}

Notes randomNotes(std::mt19937& random)
{
    Notes notes = defaultNotes();
    for (NoteRecord& note : notes) {
        // Text of Windows-1252 characters with "\n" as its only line break,
        // as the note's text box gives it.
        std::string text = randomBytes(random, 40);
        for (char& c : text)
            if (c == '\r')
                c = '\n';
        note.text = cp1252::toUtf8(text);
        if (random() % 2)
            note.date = "0" + std::to_string(1 + random() % 9) + "/0" + std::to_string(1 + random() % 9) + "/2025";
        // Sizes run from 6 to 71.25. Whole and quarter values are exact in binary, so the reloaded
        // float can be compared with ASSERT_EQ.
        note.textSize = 6.0f + static_cast<float>(random() % 66) + (random() % 2 ? 0.25f : 0.0f);
        note.top = static_cast<std::int16_t>(random());
        note.left = static_cast<std::int16_t>(random());
        note.alwaysVisible = (random() % 2) ? -1 : -2;
    }
    return notes;
}

TEST(PostItFuzz, ReadersAcceptAnyBytes)
{
    std::mt19937 random(20240620);
    for (int i = 0; i < 20000; ++i) {
        const std::string bytes = randomBytes(random, 200);
        Notes notes = defaultNotes();
        readTexts(bytes, notes);
        readSettings(bytes, notes);
        for (const NoteRecord& note : notes) {
            EXPECT_GE(note.textSize, MinTextSize);
            EXPECT_LE(note.textSize, MaxTextSize);
        }
        // Whatever was read can be written again.
        EXPECT_FALSE(formatTexts(notes).empty());
        EXPECT_FALSE(formatSettings(notes).empty());
    }
}

TEST(PostItFuzz, MutatedFilesStillRead)
{
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const Notes original = randomNotes(random);
        Notes notes = defaultNotes();
        // No expectation follows: the test passes if neither reader throws, crashes or trips a
        // sanitizer.
        readTexts(mutate(random, formatTexts(original)), notes);
        readSettings(mutate(random, formatSettings(original)), notes);
    }
}

TEST(PostItFuzz, RandomNotesSurviveSaveAndLoad)
{
    std::mt19937 random(1515);
    for (int i = 0; i < 5000; ++i) {
        const Notes original = randomNotes(random);
        // Starts from the defaults and not from the original, so random positions that match must
        // have come through the file text.
        Notes read = defaultNotes();
        readTexts(formatTexts(original), read);
        readSettings(formatSettings(original), read);
        for (int k = 0; k < NoteCount; ++k) {
            ASSERT_EQ(read[k].text, original[k].text) << "iteration " << i;
            ASSERT_EQ(read[k].date, original[k].date);
            ASSERT_EQ(read[k].textSize, original[k].textSize);
            ASSERT_EQ(read[k].top, original[k].top);
            ASSERT_EQ(read[k].left, original[k].left);
            ASSERT_EQ(read[k].alwaysVisible, original[k].alwaysVisible);
        }
    }
}

}  // namespace
}  // namespace tess::postit
