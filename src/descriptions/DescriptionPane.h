#pragma once

#include "Text.h"
#include "Window.h"

namespace descriptions {

// Shows the description of `name` in the description pane from its first line; the empty text
// for a name the table does not hold.
void setUpDescription(fw::Window& window, const fw::Text& name);

} // namespace descriptions
