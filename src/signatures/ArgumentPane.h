#pragma once

#include "Graphics.h"
#include "ListBox.h"
#include "Text.h"
#include "Window.h"

namespace signatures {

// Fills the argument list with the rows of `name`, or leaves it empty for a name the table
// does not hold.
void setUpArguments(fw::Window& window, const fw::Text& name);
// Empties the list, scrolls it to the top and adds `count` empty rows with centred middle cells.
void initArguments(fw::Window& window, int count);
// Writes the five texts of one argument into row `row`.
void storeArguments(fw::Window& window, int row, const fw::Text& name, const fw::Text& type,
                    const fw::Text& range, const fw::Text& defaultValue, const fw::Text& note);
// Cell text is black while the list is active, grey while it is not; the list draws it.
bool argumentCellTextPaint(const fw::ListBox& list, fw::Graphics& g);

inline constexpr fw::Color activeTextColor = 0x000000;
inline constexpr fw::Color inactiveTextColor = 0x888888;

} // namespace signatures
