#pragma once

#include <cstddef>
#include <string>

namespace fw {

// Outside text, made fit to echo in one line to a terminal.

// `text` with every character that could steer a terminal, or change what the text around it
// reads as without showing itself, written as "\xNN" (hex, upper case), one escape per byte: the
// controls (C0, DEL, C1), the line and paragraph separators, the interlinear annotation marks,
// every character Unicode calls default ignorable (the bidirectional marks, embeddings, overrides
// and isolates, zero-width spaces and joiners, variation selectors, tags, fillers, ...), every
// byte that is not part of valid UTF-8, and the backslash itself, so that no text can pass for an
// escape. Other text stays as is.
std::string terminalSafe(const std::string& text);

// terminalSafe(text), whole if it is at most `characters` characters long (an escape counts its
// four); otherwise as much of it as fits, ended between two characters of `text`, then "…" and
// the length of `text` in bytes, as in "abc…(1048576 bytes)".
std::string echoText(const std::string& text, std::size_t characters);

} // namespace fw
