#pragma once

#include "Text.h"

#include <functional>

namespace signatures {

// Breaks a signature into lines of at most maxCharsPerLine() characters, each line but the last
// ending at a ";", continuation lines indented to the first argument. The limit is read afresh
// at each use. Where no ";" lies within the limit, the rest stays unbroken as the last line.
fw::Text breakFunctionHeader(const fw::Text& text, const std::function<int()>& maxCharsPerLine);

// `text` repeated `count` times; the empty text for a count of 0 or less.
fw::Text createChars(const fw::Text& text, int count);

} // namespace signatures
