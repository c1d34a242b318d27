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

TEST(TerminalText, EscapesEveryCharacterOfTheHiddenRangesAndNoNeighbour) {
    struct Range {
        std::uint32_t first, last;
    };
    const Range ranges[] = {
        {0x00, 0x1F},     // C0
        {0x7F, 0x9F},     // DEL, C1
        {0x061C, 0x061C}, // Arabic letter mark
        {0x200B, 0x200F}, // zero-width space and joiners, directional marks
        {0x2028, 0x202E}, // line and paragraph separators, bidirectional embeddings and overrides
        {0x2060, 0x2064}, // word joiner, invisible operators
        {0x2066, 0x2069}, // bidirectional isolates
        {0xFEFF, 0xFEFF}, // byte-order mark, zero-width no-break space
    };
    for (const Range& r : ranges) {
        for (std::uint32_t code = r.first; code <= r.last; ++code) {
            SCOPED_TRACE(code);
            EXPECT_EQ(terminalSafe("a" + Chr(code) + "b"), "a" + escaped(Chr(code)) + "b");
        }
        if (r.first > 0) {
            EXPECT_EQ(terminalSafe(Chr(r.first - 1)), Chr(r.first - 1));
        }
        EXPECT_EQ(terminalSafe(Chr(r.last + 1)), Chr(r.last + 1));
    }
    EXPECT_EQ(terminalSafe(" ~\xC2\xA0\xE2\x80\xA6\xF0\x9F\x99\x82"),
              " ~\xC2\xA0\xE2\x80\xA6\xF0\x9F\x99\x82");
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

TEST(TerminalText, CutsAfterTheGivenNumberOfCharacters) {
    const std::string e3 = "\xC3\xA9\xC3\xA9\xC3\xA9";
    const struct {
        std::string text;
        std::size_t characters;
        std::string cut;
    } cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc\u2026(4 bytes)"},
        {"", 0, ""},
        {"a", 0, "\u2026(1 bytes)"},
        {e3, 3, e3},
        {e3 + "x", 3, e3 + "\u2026(7 bytes)"},
        // A byte that starts no sequence counts as one character and is never split from its text.
        {"\xFF\xFF\xFF\xFF", 3, "\xFF\xFF\xFF\u2026(4 bytes)"},
        {"\xE2\x86\xE2\x86", 1, "\xE2\u2026(4 bytes)"},
        {std::string(1 << 20, 'a'), 2, "aa\u2026(1048576 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        EXPECT_EQ(cutText(c.text, c.characters), c.cut);
    }
}
