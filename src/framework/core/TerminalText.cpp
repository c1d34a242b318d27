/*
 * Makes text safe to echo on a terminal. echoText walks the UTF-8 sequences with utf8At and copies
 * ordinary characters, but writes every byte of an invalid sequence, or of a character in
 * escapedRanges, as \xHH. It stops with a marker once the character budget runs out. terminalSafe
 * is echoText with no budget.
 */
#include "TerminalText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace fw {

namespace {

struct Utf8Char {
    std::size_t size; // 0: the byte at `at` starts no valid sequence
    std::uint32_t code;
};

// The well-formed UTF-8 sequence at `at`; overlong forms, surrogates, code points past U+10FFFF,
// stray continuation bytes and cut sequences are none.
Utf8Char utf8At(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, lead};
    std::size_t size = 0;
    if ((lead & 0xE0) == 0xC0)
        size = 2;
    else if ((lead & 0xF0) == 0xE0)
        size = 3;
    else if ((lead & 0xF8) == 0xF0)
        size = 4;
    else
        return {0, 0};
    // least[size] is the smallest code point that needs that many bytes; anything smaller is an
    // overlong form.
    static const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // 0x7F >> size masks the lead's payload bits. Size 2 keeps 5 bits, size 3 keeps 4 and size 4
    // keeps 3.
    std::uint32_t code = lead & (0x7F >> size);
    // This is checked before any continuation byte is read, so a sequence cut at the end never
    // reads past the text.
    if (text.size() - at < size) return {0, 0};
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        code = code << 6 | (next & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below least[2] = 0x80, so it is rejected as
    // overlong.
    if (code < least[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
    return {size, code};
}

struct CodeRange {
    std::uint32_t first, last;
};

// What terminalSafe escapes, in order: C0, the backslash, DEL and C1, the line and paragraph
// separators and the interlinear annotation marks, and the characters of Unicode's
// Default_Ignorable_Code_Point (DerivedCoreProperties.txt).
constexpr CodeRange escapedRanges[] = {
    {0x0000, 0x001F}, {0x005C, 0x005C}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},
    {0x2028, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool needsEscape(std::uint32_t code) {
    const auto after =
        std::upper_bound(std::begin(escapedRanges), std::end(escapedRanges), code,
                         [](std::uint32_t c, const CodeRange& r) { return c < r.first; });
    // upper_bound finds the first range that starts above code. Because the ranges are sorted and
    // disjoint, only the range before it can hold code. For example, 0x200D lands after {0x200B,
    // 0x200F}, which holds it.
    return after != std::begin(escapedRanges) && code <= std::prev(after)->last;
}

} // namespace

std::string terminalSafe(const std::string& text) {
    return echoText(text, std::numeric_limits<std::size_t>::max());
}

std::string echoText(const std::string& text, std::size_t characters) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t shown = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8At(text, at);
        // An invalid byte advances by one, so decoding resumes at the very next byte.
        const std::size_t size = std::max<std::size_t>(c.size, 1);
        const bool escape = c.size == 0 || needsEscape(c.code);
        // Each escaped byte costs four characters for "\xHH". A kept character counts as one,
        // whatever its byte length.
        const std::size_t width = escape ? 4 * size : 1;
        // Subtracting shown from characters instead of adding to shown avoids overflow with
        // terminalSafe's maximum budget. For example, with a budget of 2, "\x01ab" needs 4 and
        // returns only the ellipsis and "(3 bytes)".
        if (width > characters - shown)
            return out + "\xE2\x80\xA6(" + std::to_string(text.size()) + " bytes)"; // "…"
        shown += width;
        if (escape) {
            for (std::size_t i = at; i < at + size; ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                out += "\\x";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            }
        } else {
            out.append(text, at, size);
        }
        at += size;
    }
    return out;
}

} // namespace fw
