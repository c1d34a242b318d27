#pragma once

#include "Text.h"
#include "Window.h"

namespace examples {

// Shows the example lines of `name` in the examples pane from its first line; the empty text
// for a name the table does not hold.
void setUpExamples(fw::Window& window, const fw::Text& name);

} // namespace examples
