#pragma once

#include "Text.h"

#include <vector>

namespace descriptions {

struct DescriptionEntry {
    const char* name;
    fw::Text (*getter)();
};

// The 171 script functions with their description getters.
const std::vector<DescriptionEntry>& descriptionTable();

} // namespace descriptions
