#pragma once

#include <cstddef>
#include <string>

namespace fw {

// Outside text, made fit to echo in one line to a terminal.

// `text` whole up to `characters` characters, otherwise its first `characters` characters, "…"
// and its length in bytes, as in "abc…(1048576 bytes)". A character is a UTF-8 sequence, or a
// byte that starts none.
std::string cutText(const std::string& text, std::size_t characters);

// `text` with the bytes of every character that steers a terminal or hides in the text shown (C0,
// DEL, C1, the bidirectional marks, embeddings, overrides and isolates, the zero-width and other
// invisible format characters, the line and paragraph separators) and every byte that is not part
// of valid UTF-8 written as "\xNN" (hex, upper case), one escape per byte; other text stays as is.
std::string terminalSafe(const std::string& text);

} // namespace fw
