/*
 * Implements the UTF-8 text helpers, whose positions are 1-based character indexes turned into
 * byte offsets by byteOffset. byteOffset steps over one well-formed sequence at a time and treats
 * any other byte as a single character. codePoints decodes with that same stepping, and
 * appendCodePoint encodes, substituting U+FFFD for what has no valid form. Comparison folds ASCII
 * letters only and works byte by byte. The field functions split on a literal separator, and the
 * two array classes wrap a vector with 0-based, bounds-checked access that throws
 * OutOfBoundsException.
 */
#include "Text.h"

#include "Exceptions.h"

#include <algorithm>

namespace fw {

namespace {

// Only ASCII letters fold; the bytes of multi-byte sequences are 0x80 or above and pass through
// unchanged.
std::uint32_t fold(std::uint32_t c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Byte offset of the code point with 0-based index `index`, or s.size() past the end.
std::size_t byteOffset(const Text& s, int index) {
    std::size_t pos = 0;
    for (int i = 0; i < index && pos < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[pos]);
        std::size_t n = 1;
        // Lead bytes F0-F4 claim four bytes, any other byte from E0 up claims three, and C2-DF
        // claim two; ASCII, continuation bytes, C0 and C1 count as one.
        if (b >= 0xF0 && b <= 0xF4)
            n = 4;
        else if (b >= 0xE0)
            n = 3;
        else if (b >= 0xC2 && b <= 0xDF)
            n = 2;
        // Accept the sequence only when its continuation bytes are present.
        for (std::size_t k = 1; k < n; ++k) {
            // A truncated or broken sequence falls back to one byte, so the walk always advances
            // and never reads past the end.
            if (pos + k >= s.size() || (static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) {
                n = 1;
                break;
            }
        }
        pos += n;
    }
    return std::min(pos, s.size());
}

} // namespace

std::vector<std::uint32_t> codePoints(const Text& s) {
    std::vector<std::uint32_t> out;
    // Every code point takes at least one byte, so s.size() bounds the count.
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        // A 4-byte window is enough for one sequence, and byteOffset(…, 1) gives its length, 1 to
        // 4, with the same validation as the position functions.
        const std::size_t next = byteOffset(s.substr(pos, 4), 1) + pos;
        const auto b0 = static_cast<unsigned char>(s[pos]);
        const std::size_t n = next - pos;
        std::uint32_t c = 0xFFFD;
        // A lone byte at 0x80 or above is malformed and yields U+FFFD; for C3 A9, n is 2 and c =
        // (0x03 << 6) | 0x29 = 0xE9.
        if (n == 1)
            c = b0 < 0x80 ? b0 : 0xFFFD;
        else if (n == 2)
            c = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[pos + 1]) & 0x3Fu);
        else if (n == 3)
            c = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[pos + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(s[pos + 2]) & 0x3Fu);
        else
            c = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(s[pos + 1]) & 0x3Fu) << 12) |
                ((static_cast<unsigned char>(s[pos + 2]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(s[pos + 3]) & 0x3Fu);
        out.push_back(c);
        pos = next;
    }
    return out;
}

void appendCodePoint(Text& out, std::uint32_t c) {
    // Values past U+10FFFF and UTF-16 surrogates have no UTF-8 form, so they are written as U+FFFD
    // (EF BF BD).
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Example: U+20AC gives E2, then 0x80 | 0x02 = 82, then 0x80 | 0x2C = AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool TextEquals(const Text& a, const Text& b) {
    return TextCompare(a, b) == 0;
}

int TextCompare(const Text& a, const Text& b) {
    // ASCII fast path: folding only touches A-Z, and UTF-8 byte order equals code point order.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = fold(static_cast<unsigned char>(a[i]));
        const auto cb = fold(static_cast<unsigned char>(b[i]));
        // Example: "abc" against "ABD" is equal up to 'c' (0x63) and 'd' (0x64), so the result is
        // -1.
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // Equal over the shorter length: the shorter text sorts first, so "ab" < "ABC" and "ab" equals
    // "AB".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int Len(const Text& s) {
    // Counts every byte that is not a continuation byte (10xxxxxx); for valid UTF-8 that is one
    // per code point.
    int n = 0;
    for (const char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

Text Left(const Text& s, int n) {
    if (n <= 0) return Text();
    // byteOffset stops at the end, so an n past the length returns all of s.
    return s.substr(0, byteOffset(s, n));
}

Text Right(const Text& s, int n) {
    if (n <= 0) return Text();
    const int len = Len(s);
    if (n >= len) return s;
    // Example: "héllo" with n = 2 has length 5; index 3 starts at byte 4 (h 1, é 2, l 1), giving
    // "lo".
    return s.substr(byteOffset(s, len - n));
}

Text Mid(const Text& s, int start) {
    if (start < 1) start = 1;
    // A start past the end gives offset s.size() and so empty text.
    return s.substr(byteOffset(s, start - 1));
}

Text Mid(const Text& s, int start, int length) {
    if (length <= 0) return Text();
    if (start < 1) {
        // The characters before position 1 are taken off the length: Mid("abcdef", -1, 4) keeps 4
        // - 2 = 2 and gives "ab".
        length += start - 1;
        start = 1;
        if (length <= 0) return Text();
    }
    const std::size_t from = byteOffset(s, start - 1);
    // The end is measured from `from`, so only `length` characters after it are walked.
    const std::size_t to = from + byteOffset(s.substr(from), length);
    return s.substr(from, to - from);
}

int InStr(const Text& s, const Text& sub) {
    return InStr(1, s, sub);
}

int InStr(int start, const Text& s, const Text& sub) {
    if (start < 1) start = 1;
    const std::size_t from = byteOffset(s, start - 1);
    if (from > s.size()) return 0;
    const std::size_t found = s.find(sub, from);
    if (found == Text::npos) return 0;
    // The byte index of the match becomes a 1-based position by counting the characters before it;
    // an empty sub matches at the start position.
    return Len(s.substr(0, found)) + 1;
}

Text Lowercase(const Text& s) {
    Text out = s;
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + ('a' - 'A'));
    return out;
}

std::uint32_t Asc(const Text& s) {
    if (s.empty()) return 0;
    // Four bytes hold the longest sequence; a malformed first byte gives U+FFFD.
    return codePoints(s.substr(0, 4)).front();
}

Text Chr(std::uint32_t code) {
    Text out;
    appendCodePoint(out, code);
    return out;
}

Text Str(Int32 value) {
    return std::to_string(value);
}

int CountFields(const Text& s, const Text& sep) {
    // Empty text has no fields; an empty separator leaves the whole text as one field.
    if (s.empty()) return 0;
    if (sep.empty()) return 1;
    int n = 1;
    // Each search resumes after the previous match, so separators never overlap: "a,,b" with ","
    // gives 3 fields, and "a," gives 2.
    for (std::size_t pos = s.find(sep); pos != Text::npos; pos = s.find(sep, pos + sep.size()))
        ++n;
    return n;
}

Text NthField(const Text& s, const Text& sep, int n) {
    // Fields are 1-based; asking past the last field gives empty text.
    if (n < 1 || s.empty()) return Text();
    if (sep.empty()) return n == 1 ? s : Text();
    std::size_t begin = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t pos = s.find(sep, begin);
        if (pos == Text::npos) return Text();
        begin = pos + sep.size();
    }
    const std::size_t end = s.find(sep, begin);
    return s.substr(begin, end == Text::npos ? Text::npos : end - begin);
}

TextArray Split(const Text& s, const Text& sep) {
    TextArray out;
    const int n = CountFields(s, sep);
    // Gives exactly CountFields entries, empty fields included; empty text gives an empty array.
    for (int i = 1; i <= n; ++i)
        out.Append(NthField(s, sep, i));
    return out;
}

const Text& EndOfLine() {
    // Built once on first use; every caller gets a reference to the same text.
    static const Text eol = "\n";
    return eol;
}

void TextArray::Insert(int pos, const Text& v) {
    // pos may equal Count(), which appends.
    if (pos < 0 || pos > Count()) throw OutOfBoundsException("TextArray::Insert");
    items_.insert(items_.begin() + pos, v);
}

int TextArray::IndexOf(const Text& v) const {
    // The first match under TextEquals, so ASCII case is ignored.
    for (int i = 0; i < Count(); ++i)
        if (TextEquals(items_[static_cast<std::size_t>(i)], v)) return i;
    return -1;
}

void TextArray::Sort() {
    // Stable, so texts equal apart from ASCII case, such as "b" and "B", keep their relative
    // order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Text& a, const Text& b) { return TextCompare(a, b) < 0; });
}

const Text& TextArray::operator[](int i) const {
    if (i < 0 || i >= Count()) throw OutOfBoundsException("TextArray index");
    return items_[static_cast<std::size_t>(i)];
}

Text& TextArray::operator[](int i) {
    if (i < 0 || i >= Count()) throw OutOfBoundsException("TextArray index");
    return items_[static_cast<std::size_t>(i)];
}

void IntArray::Insert(int pos, int v) {
    if (pos < 0 || pos > Count()) throw OutOfBoundsException("IntArray::Insert");
    items_.insert(items_.begin() + pos, v);
}

int IntArray::IndexOf(int v) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)] == v) return i;
    return -1;
}

int IntArray::operator[](int i) const {
    if (i < 0 || i >= Count()) throw OutOfBoundsException("IntArray index");
    return items_[static_cast<std::size_t>(i)];
}

int& IntArray::operator[](int i) {
    if (i < 0 || i >= Count()) throw OutOfBoundsException("IntArray index");
    return items_[static_cast<std::size_t>(i)];
}

} // namespace fw
