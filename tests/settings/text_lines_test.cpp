// The one way text files are cut into lines and numbers are read from them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "settings/text_lines.h"

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

// Collects every line with its number; returning true asks for the next line.
Lines lines_of(std::string_view text) {
    Lines lines;
    for_each_line(text, [&](int number, std::string_view line) {
        lines.emplace_back(number, std::string(line));
        return true;
    });
    return lines;
}

// The cases show that a byte order mark is dropped and whitespace around a line is trimmed. A \r\n
// pair counts as one line end, so a\n\r\nb has one empty line between. A last line without an end
// is still taken, a final end adds no empty line, and empty text gives no lines.
TEST(TextLines, EveryLineEndAndTheByteOrderMarkAreTakenAlike) {
    const struct {
        std::string_view text;
        Lines lines;
    } cases[] = {
        {"a\nb", {{1, "a"}, {2, "b"}}},
        {"a\r\nb\r\n", {{1, "a"}, {2, "b"}}},
        {"a\rb\r", {{1, "a"}, {2, "b"}}},
        {"\xEF\xBB\xBF a = 1 \t\n\n\tb", {{1, "a = 1"}, {2, ""}, {3, "b"}}},
        {"a\n\r\nb", {{1, "a"}, {2, ""}, {3, "b"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(lines_of(c.text), c.lines);
    }
}

TEST(TextLines, AFalseTakeStopsAtItsLine) {
    int last = 0;
    // The callback returns false at b, so c is never reached, the last number seen is 2, and
    // for_each_line itself returns false.
    EXPECT_FALSE(for_each_line("a\nb\nc\n", [&](int number, std::string_view line) {
        last = number;
        return line != "b";
    }));
    EXPECT_EQ(last, 2);
    // at_line puts the line number in front of a message in the form shown.
    EXPECT_EQ(at_line(12, "no number"), "line 12: no number");
}

TEST(TextLines, NamesMatchWhateverTheCase) {
    EXPECT_TRUE(same_name("Daily", "daily"));
    EXPECT_TRUE(same_name("POPULATION", "population"));
    EXPECT_FALSE(same_name("day", "days"));
    EXPECT_FALSE(same_name("d@y", "d`y"));  // a bit apart, but no letters
}

TEST(TextLines, ANumberIsOneWholeDecimalNumber) {
    const struct {
        std::string_view text;
        bool one_number;  // not_one_number gives no reason
        bool finite;      // read_one_number takes it
        double value;
    } cases[] = {
        {"2.5", true, true, 2.5},  {"+3", true, true, 3},         {"-1e-3", true, true, -0.001},
        {".5", true, true, 0.5},   {"5.", true, true, 5},         {"1E+2", true, true, 100},
        {"2,5", false, false, 0},  {"1_0", false, false, 0},      {"0x10", false, false, 0},
        {"1e", false, false, 0},   {"", false, false, 0},         {"3 = 4", false, false, 0},
        {"inf", true, false, 0},   {"-Infinity", true, false, 0}, {"NaN", true, false, 0},
        {"1e999", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // A text can be one number and still be refused by read_one_number: inf, NaN and 1e999
        // (which overflows) are not finite.
        EXPECT_EQ(not_one_number(c.text) == nullptr, c.one_number);
        double value = 0;
        EXPECT_EQ(read_one_number(c.text, &value), c.finite);
        // The value is checked only when the read succeeds.
        if (c.finite) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(TextLines, TextIsUtf8WithoutNuls) {
    // Two-byte UTF-8 sequences are taken as text alongside ASCII.
    EXPECT_TRUE(is_text("r0 = 2.5\n# \xC3\xA9t\xC3\xA9\n"));
    EXPECT_FALSE(is_text(std::string_view("a\0b", 3)));
    EXPECT_FALSE(is_text("\xE9t\xE9"));         // Latin-1
    EXPECT_FALSE(is_text("\xC0\xAF"));          // an overlong slash
    EXPECT_FALSE(is_text("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(is_text("\xF4\x90\x80\x80"));  // past U+10FFFF
    EXPECT_FALSE(is_text("\xE2\x82"));          // cut short
}

}  // namespace
