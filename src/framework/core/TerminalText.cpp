#include "TerminalText.h"

#include <algorithm>
#include <cstdint>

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
    static const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    std::uint32_t code = lead & (0x7F >> size);
    if (text.size() - at < size) return {0, 0};
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        code = code << 6 | (next & 0x3F);
    }
    if (code < least[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
    return {size, code};
}

// Characters that steer a terminal, reorder the text shown around them, or show nothing at all
// (a byte-order mark, zero-width spaces and joiners, invisible operators, line separators).
bool needsEscape(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2064) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0xFEFF;
}

} // namespace

std::string cutText(const std::string& text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < characters && end < text.size(); ++n)
        end += std::max<std::size_t>(utf8At(text, end).size, 1);
    if (end == text.size()) return text;
    return text.substr(0, end) + "\xE2\x80\xA6(" + std::to_string(text.size()) + " bytes)"; // "…"
}

std::string terminalSafe(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8At(text, at);
        const std::size_t size = std::max<std::size_t>(c.size, 1);
        if (c.size == 0 || needsEscape(c.code)) {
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
