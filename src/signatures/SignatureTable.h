#pragma once

#include "Text.h"

#include <vector>

namespace signatures {

struct SignatureEntry {
    const char* name;
    const char* signature;
};

// The 171 signatures, by name in alphabetical order.
const std::vector<SignatureEntry>& signatureTable();

// The signature stored under `name` (letter case ignored), or the empty text.
fw::Text signatureOf(const fw::Text& name);

} // namespace signatures
