#pragma once

#include "Text.h"

namespace browser {

// The page name of a script function in the online documentation: its words in lower case
// joined by "_", a run of capitals and digits as one word; eight names have fixed page names.
fw::Text functionPageName(const fw::Text& name);

// The root address of the online documentation, fixed at build time, without a trailing "/".
const fw::Text& webBase();

} // namespace browser
