/*
 * Looks a name up in the example table and joins that entry's lines into one text.
 */
#include "ExampleTable.h"

namespace examples {

fw::Text exampleTextOf(const fw::Text& name) {
    for (const ExampleEntry& entry : exampleTable()) {
        if (!fw::TextEquals(name, entry.name)) continue;
        fw::Text out;
        for (std::size_t i = 0; i < entry.lines.size(); ++i) {
            // Endings go only between lines, so three lines give two endings.
            if (i > 0) out += fw::EndOfLine();
            out += entry.lines[i];
        }
        return out;
    }
    return fw::Text();
}

} // namespace examples
