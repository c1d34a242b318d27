/*
 * Turns scenario lines into Command values, checking each verb's argument count and the shape of
 * its arguments before anything runs. parseScript splits a line into blank-separated words, picks
 * the verb's branch, and fills the shared fields of Command (text, modifiers, row, row2) with the
 * decoded arguments. decodeKeyText, parseModifiers and parseInt do the decoding and throw
 * ScriptError with the line number on the first bad word, and every word an error reason quotes
 * passes through echoWord.
 */
#include "Script.h"

#include "TerminalText.h"

#include <cctype>
#include <cstdint>
#include <sstream>

namespace drive {

namespace {

// Splits on any whitespace, so runs of blanks or tabs give no empty words, and a blank line gives
// no words at all.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// std::stoi throws when there are no digits or the value is outside int; the used check also
// rejects trailing characters, so "12x" fails though stoi alone would read 12.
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

// Counts the arguments after the verb; w must not be empty, which parseScript ensures by skipping
// lines without words first.
void expectCount(const std::vector<std::string>& w, std::size_t min, std::size_t max, int line) {
    if (w.size() - 1 < min || w.size() - 1 > max)
        throw ScriptError(line, "wrong number of arguments for " + echoWord(w[0]));
}

} // namespace

// A word of exactly two quote marks is the only way to write the empty text, since a word never
// contains blanks.
fw::Text decodeKeyText(const std::string& word, int line) {
    if (word == "\"\"") return fw::Text();
    fw::Text out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Any character that is not a backslash, and a lone backslash at the very end of the word,
        // is copied as is.
        if (word[i] != '\\' || i + 1 >= word.size()) {
            out += word[i];
            continue;
        }
        const char next = word[i + 1];
        if (next == 's') {
            out += ' ';
            ++i;
        } else if (next == 'x') {
            // Reads at most six hex digits; further digits stay in the word as ordinary
            // characters. Example: "\x41z" gives digits 2, code 0x41, the character A, then z.
            std::size_t j = i + 2;
            while (j < word.size() && j < i + 2 + 6 &&
                   std::isxdigit(static_cast<unsigned char>(word[j])))
                ++j;
            const std::size_t digits = j - (i + 2);
            const unsigned long code =
                digits < 2 ? 0 : std::stoul(word.substr(i + 2, digits), nullptr, 16);
            // At least two digits, and a character a key can type: no surrogate, nothing past
            // U+10FFFF.
            if (digits < 2 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                throw ScriptError(line, "bad \\x escape in " + echoWord(word));
            out += fw::Chr(static_cast<std::uint32_t>(code));
            // Leaves i on the last digit, so the loop's ++i moves just past the escape.
            i = j - 1;
        } else {
            // An unknown escape keeps its backslash, and the next character is handled on the
            // following pass, so "\n" stays two characters.
            out += word[i];
        }
    }
    return out;
}

// Splits on "+": "cmd+shift" sets command and shift. A leading, trailing or doubled "+" yields an
// empty part and fails; a name given twice just sets the same flag again.
fw::Modifiers parseModifiers(const std::string& word, int line) {
    fw::Modifiers m;
    std::size_t from = 0;
    for (;;) {
        const std::size_t plus = word.find('+', from);
        // With no "+" left, plus is npos and substr takes the rest of the word.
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
    return fw::echoText(word, 80);
}

std::vector<Command> parseScript(const std::vector<std::string>& lines) {
    std::vector<Command> out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Line numbers count from 1 and include skipped blank and comment lines, so errors point
        // at the scenario's own lines.
        const int line = static_cast<int>(n) + 1;
        const std::vector<std::string> w = words(lines[n]);
        // A line is a comment when its first word starts with "#", even without a blank after it.
        if (w.empty() || w[0][0] == '#') continue;
        Command c;
        c.line = line;
        c.verb = w[0];
        c.args.assign(w.begin() + 1, w.end());
        const std::string& v = c.verb;
        // These four take a name and a row; the name stays in args as written.
        if (v == "click" || v == "dblclick" || v == "disclose" || v == "pick") {
            expectCount(w, 2, 2, line);
            c.row = parseInt(w[2], line);
            // -1 is the space below a list's rows; a disclosure control or a pick is on a row.
            // Rows past the end of a list are only known while the scenario runs.
            if (c.row < (v == "click" || v == "dblclick" ? -1 : 0))
                throw ScriptError(line, "row out of range: " + echoWord(w[2]));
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
            // For ticks, row carries the count N; for resize, row and row2 carry the width and
            // height.
            c.row = parseInt(w[1], line);
            // The clock only moves forward.
            if (c.row < 0) throw ScriptError(line, "negative tick count: " + echoWord(w[1]));
        } else if (v == "resize") {
            expectCount(w, 2, 2, line);
            c.row = parseInt(w[1], line);
            c.row2 = parseInt(w[2], line);
            if (c.row < 0 || c.row2 < 0)
                throw ScriptError(line, "negative size: " + echoWord(w[c.row < 0 ? 1 : 2]));
        } else if (v == "hover") {
            expectCount(w, 2, 2, line);
            // Only the word is checked here; it stays in args and is not decoded.
            if (w[2] != "in" && w[2] != "out") throw ScriptError(line, "hover takes in or out");
        } else if (v == "focus" || v == "press" || v == "menu") {
            expectCount(w, 1, 1, line);
        } else if (v == "triangle" || v == "release" || v == "activate" || v == "deactivate" ||
                   v == "about-press" || v == "state") {
            expectCount(w, 0, 0, line);
        } else {
            // Any verb not listed is an error, so a misspelt verb stops the whole script at parse
            // time.
            throw ScriptError(line, "unknown command: " + echoWord(v));
        }
        out.push_back(std::move(c));
    }
    return out;
}

} // namespace drive
