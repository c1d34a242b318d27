#pragma once

#include "Text.h"

#include <vector>

namespace examples {

struct ExampleEntry {
    const char* name;
    std::vector<const char*> lines;
};

// The example lines of the 171 script functions.
const std::vector<ExampleEntry>& exampleTable();

// The entry's lines joined by the line ending, none after the last; the empty text for an
// entry without lines and for a name the table does not hold (letter case ignored).
fw::Text exampleTextOf(const fw::Text& name);

} // namespace examples
