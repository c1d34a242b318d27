#include "Script.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>

namespace drive {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

int parseInt(const std::string& word, int line) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        throw ScriptError(line, "not a number: " + echoWord(word));
    }
    if (used != word.size()) throw ScriptError(line, "not a number: " + echoWord(word));
    return value;
}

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

// Characters that steer a terminal or reorder the text shown around them.
bool isControl(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

void expectCount(const std::vector<std::string>& w, std::size_t min, std::size_t max, int line) {
    if (w.size() - 1 < min || w.size() - 1 > max)
        throw ScriptError(line, "wrong number of arguments for " + echoWord(w[0]));
}

} // namespace

fw::Text decodeKeyText(const std::string& word, int line) {
    if (word == "\"\"") return fw::Text();
    fw::Text out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '\\' || i + 1 >= word.size()) {
            out += word[i];
            continue;
        }
        const char next = word[i + 1];
        if (next == 's') {
            out += ' ';
            ++i;
        } else if (next == 'x') {
            std::size_t j = i + 2;
            while (j < word.size() && j < i + 2 + 6 &&
                   std::isxdigit(static_cast<unsigned char>(word[j])))
                ++j;
            if (j - (i + 2) < 2) throw ScriptError(line, "bad \\x escape in " + echoWord(word));
            out += fw::Chr(
                static_cast<std::uint32_t>(std::stoul(word.substr(i + 2, j - i - 2), nullptr, 16)));
            i = j - 1;
        } else {
            out += word[i];
        }
    }
    return out;
}

fw::Modifiers parseModifiers(const std::string& word, int line) {
    fw::Modifiers m;
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = word.find('+', from);
        const std::string part = word.substr(from, plus - from);
        if (part.empty())
            throw ScriptError(line, "empty modifier in " + echoWord(word));
        else if (part == "cmd")
            m.command = true;
        else if (part == "ctrl")
            m.control = true;
        else if (part == "option" || part == "alt")
            m.option = true;
        else if (part == "shift")
            m.shift = true;
        else
            throw ScriptError(line, "unknown modifier: " + echoWord(part));
        if (plus == std::string::npos) return m;
        from = plus + 1;
    }
}

std::string echoWord(const std::string& word) {
    constexpr int shown = 80;
    std::size_t end = 0;
    for (int n = 0; n < shown && end < word.size(); ++n)
        end += std::max<std::size_t>(utf8At(word, end).size, 1);
    if (end == word.size()) return word;
    return word.substr(0, end) + "\xE2\x80\xA6(" + std::to_string(word.size()) + " bytes)"; // "…"
}

std::string terminalSafe(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8At(text, at);
        const std::size_t size = std::max<std::size_t>(c.size, 1);
        if (c.size == 0 || isControl(c.code)) {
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

std::vector<Command> parseScript(const std::vector<std::string>& lines) {
    std::vector<Command> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int line = static_cast<int>(n) + 1;
        const std::vector<std::string> w = words(lines[n]);
        if (w.empty() || w[0][0] == '#') continue;
        Command c;
        c.line = line;
        c.verb = w[0];
        c.args.assign(w.begin() + 1, w.end());
        const std::string& v = c.verb;
        if (v == "click" || v == "dblclick" || v == "disclose" || v == "pick") {
            expectCount(w, 2, 2, line);
            c.row = parseInt(w[2], line);
        } else if (v == "road") {
            expectCount(w, 1, 1, line);
            c.text = decodeKeyText(w[1], line);
        } else if (v == "key") {
            expectCount(w, 1, 2, line);
            c.text = decodeKeyText(w[1], line);
            if (w.size() == 3) c.modifiers = parseModifiers(w[2], line);
        } else if (v == "hold") {
            expectCount(w, 1, 1, line);
            c.modifiers = parseModifiers(w[1], line);
        } else if (v == "restart") {
            expectCount(w, 0, 1, line);
            if (w.size() == 2) c.modifiers = parseModifiers(w[1], line);
        } else if (v == "ticks") {
            expectCount(w, 1, 1, line);
            c.row = parseInt(w[1], line);
            // The clock only moves forward.
            if (c.row < 0) throw ScriptError(line, "negative tick count: " + echoWord(w[1]));
        } else if (v == "resize") {
            expectCount(w, 2, 2, line);
            c.row = parseInt(w[1], line);
            c.row2 = parseInt(w[2], line);
        } else if (v == "hover") {
            expectCount(w, 2, 2, line);
            if (w[2] != "in" && w[2] != "out") throw ScriptError(line, "hover takes in or out");
        } else if (v == "focus" || v == "press" || v == "menu") {
            expectCount(w, 1, 1, line);
        } else if (v == "triangle" || v == "release" || v == "activate" || v == "deactivate" ||
                   v == "about-press" || v == "state") {
            expectCount(w, 0, 0, line);
        } else {
            throw ScriptError(line, "unknown command: " + echoWord(v));
        }
        out.push_back(std::move(c));
    }
    return out;
}

} // namespace drive
