#include "TerminalText.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace fw;

namespace {

// Every byte of `bytes` as "\xNN".
std::string escaped(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
    }
    return out;
}

} // namespace

TEST(TerminalText, EscapesWhatHidesOrSteersAndNoNeighbour) {
    // The edges of each escaped range, inside and outside.
    const struct {
        std::uint32_t code;
        bool escaped;
    } cases[] = {
        {0x00, true},      {0x1F, true},    {0x20, false},                    // C0
        {0x5B, false},     {0x5C, true},    {0x5D, false},                    // backslash
        {0x7E, false},     {0x7F, true},    {0x9F, true},    {0xA0, false},   // DEL, C1
        {0xAC, false},     {0xAD, true},    {0xAE, false},                    // soft hyphen
        {0x034E, false},   {0x034F, true},  {0x0350, false},                  // grapheme joiner
        {0x061B, false},   {0x061C, true},  {0x061D, false},                  // Arabic letter mark
        {0x115E, false},   {0x115F, true},  {0x1160, true},  {0x1161, false}, // Hangul fillers
        {0x17B3, false},   {0x17B4, true},  {0x17B5, true},  {0x17B6, false}, // Khmer vowels
        {0x180A, false},   {0x180B, true},  {0x180F, true},  {0x1810, false}, // Mongolian
        {0x200A, false},   {0x200B, true},  {0x200F, true},  {0x2010, false}, // zero-width, marks
        {0x2027, false},   {0x2028, true},  {0x202E, true},  {0x202F, false}, // separators
        {0x205F, false},   {0x2060, true},  {0x206F, true},  {0x2070, false}, // joiner, isolates
        {0x2064, true},    {0x2065, true},  {0x2066, true},                   // inside that range
        {0x3163, false},   {0x3164, true},  {0x3165, false},                  // Hangul filler
        {0xFDFF, false},   {0xFE00, true},  {0xFE0F, true},  {0xFE10, false}, // variation selectors
        {0xFEFE, false},   {0xFEFF, true},  {0xFF01, false},                  // byte-order mark
        {0xFF9F, false},   {0xFFA0, true},  {0xFFA1, false},                  // halfwidth filler
        {0xFFEF, false},   {0xFFF0, true},  {0xFFFB, true},  {0xFFFC, false}, // annotation marks
        {0x1BC9F, false},  {0x1BCA0, true}, {0x1BCA3, true}, {0x1BCA4, false}, // shorthand
        {0x1D172, false},  {0x1D173, true}, {0x1D17A, true}, {0x1D17B, false}, // musical
        {0xDFFFF, false},  {0xE0000, true}, {0xE0FFF, true}, {0xE1000, false}, // tags
        {0x10FFFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string shown = c.escaped ? escaped(Chr(c.code)) : Chr(c.code);
        EXPECT_EQ(terminalSafe("a" + Chr(c.code) + "b"), "a" + shown + "b");
    }
    EXPECT_EQ(terminalSafe(" ~\xC2\xA0\xE2\x80\xA6\xF0\x9F\x99\x82"),
              " ~\xC2\xA0\xE2\x80\xA6\xF0\x9F\x99\x82");
    // An escape typed as text does not echo as the character it names.
    EXPECT_EQ(terminalSafe("\\xE2\\x80\\xAE"), "\\x5CxE2\\x5Cx80\\x5CxAE");
}

TEST(TerminalText, EscapesEveryByteThatIsNotUtf8) {
    const struct {
        std::string text, safe;
    } cases[] = {
        {"a\x80"
         "b",
         "a\\x80b"},                                  // stray continuation byte
        {"\xFF\xFE", "\\xFF\\xFE"},                   // bytes that start nothing
        {"\xC0\xAF", "\\xC0\\xAF"},                   // overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\xE2\x86", "\\xE2\\x86"},                   // cut at the end
        {"\xE2\x86"
         "a",
         "\\xE2\\x86a"}, // cut before a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.safe);
        EXPECT_EQ(terminalSafe(c.text), c.safe);
    }
}

TEST(TerminalText, EchoIsCutAfterTheGivenNumberOfCharactersOfTheEscapedText) {
    const std::string e3 = "\xC3\xA9\xC3\xA9\xC3\xA9";
    const struct {
        std::string text;
        std::size_t characters;
        std::string echo;
    } cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc\u2026(4 bytes)"},
        {"", 0, ""},
        {"a", 0, "\u2026(1 bytes)"},
        {e3, 3, e3},
        {e3 + "x", 3, e3 + "\u2026(7 bytes)"},
        // A byte that starts no sequence is one escape of four characters, never split.
        {"\xFF\xFF\xFF\xFF", 15, "\\xFF\\xFF\\xFF\u2026(4 bytes)"},
        {"\xE2\x86\xE2\x86", 4, "\\xE2\u2026(4 bytes)"},
        {"\xE2\x86\xE2\x86", 3, "\u2026(4 bytes)"},
        {std::string(1 << 20, 'a'), 2, "aa\u2026(1048576 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.echo);
        EXPECT_EQ(echoText(c.text, c.characters), c.echo);
    }
}

TEST(TerminalText, EchoKeepsWholeCharactersAndWholeEscapes) {
    std::string overrides, sixteen;
    for (int i = 0; i < 5000; ++i)
        overrides += "\xE2\x80\xAE";
    for (int i = 0; i < 16; ++i)
        sixteen += "\\xE2\\x80\\xAE";
    EXPECT_EQ(echoText(overrides, 200), sixteen + "\u2026(15000 bytes)");

    // Plain and escaped characters: the echo takes them whole while they fit.
    const std::string text = "a\xE2\x80\xAE\xC3\xA9\x1B\\b";
    const std::string cut = "\u2026(9 bytes)";
    const struct {
        std::size_t characters;
        std::string echo;
    } cases[] = {
        {0, cut},
        {1, "a" + cut},
        {12, "a" + cut},
        {13, "a\\xE2\\x80\\xAE" + cut},
        {14, "a\\xE2\\x80\\xAE\xC3\xA9" + cut},
        {17, "a\\xE2\\x80\\xAE\xC3\xA9" + cut},
        {18, "a\\xE2\\x80\\xAE\xC3\xA9\\x1B" + cut},
        {22, "a\\xE2\\x80\\xAE\xC3\xA9\\x1B\\x5C" + cut},
        {23, "a\\xE2\\x80\\xAE\xC3\xA9\\x1B\\x5Cb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        EXPECT_EQ(echoText(text, c.characters), c.echo);
    }
}
