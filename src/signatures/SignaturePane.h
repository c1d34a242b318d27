#pragma once

#include "Text.h"
#include "Window.h"

#include <functional>

namespace signatures {

// Fills the signature pane: first line in view, the signature (or the empty text for a name the
// table does not hold), then its broken form.
void setUpFunctionHeader(fw::Window& window, const fw::Text& name,
                         const std::function<fw::Text(const fw::Text&)>& breakText);

// The "more..." link is visible exactly while the signature pane is not empty.
void functionHeaderTextChanged(fw::Window& window);

} // namespace signatures
