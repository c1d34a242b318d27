#pragma once

#include "Keyboard.h"
#include "Text.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace drive {

// One line of a scenario.
struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args; // names and words as written
    fw::Text text;                 // decoded TEXT of `key` and `road`
    int row = 0;                   // ROW, N, W
    int row2 = 0;                  // H
    fw::Modifiers modifiers;
};

class ScriptError : public std::exception {
public:
    ScriptError(int line, std::string reason) : line_(line), reason_(std::move(reason)) {}
    int line() const { return line_; }
    // The reason as the error line shows it: the words it quotes are escaped (echoWord).
    const std::string& reason() const { return reason_; }
    const char* what() const noexcept override { return reason_.c_str(); }

private:
    int line_;
    std::string reason_;
};

// Parses a whole scenario; names are checked later against the running program.
std::vector<Command> parseScript(const std::vector<std::string>& lines);

// "\s" a blank, "\xNN" a character by hex code, "" the empty text, anything else as is.
fw::Text decodeKeyText(const std::string& word, int line);
// Names joined by "+"; every name must be one of the modifiers.
fw::Modifiers parseModifiers(const std::string& word, int line);

// `word` as an error line quotes it: escaped, and cut after 80 characters of that
// (fw::echoText). Every word a reason quotes goes through it; the rest of a reason is plain text.
std::string echoWord(const std::string& word);

} // namespace drive
