#pragma once

#include "Text.h"

#include <initializer_list>

namespace Descriptions {

// The lines joined by the platform line ending, with none after the last line.
inline fw::Text joinLines(std::initializer_list<const char*> lines) {
    fw::Text out;
    bool first = true;
    for (const char* line : lines) {
        if (!first) out += fw::EndOfLine();
        out += line;
        first = false;
    }
    return out;
}

} // namespace Descriptions
