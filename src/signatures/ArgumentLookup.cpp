/*
 * Finds a function's argument entry by scanning the whole table in order with fw::TextEquals and
 * returning the first match, or null when nothing matches.
 */
#include "ArgumentTable.h"

namespace signatures {

const ArgumentEntry* argumentsOf(const fw::Text& name) {
    for (const ArgumentEntry& entry : argumentTable())
        if (fw::TextEquals(name, entry.name)) return &entry;
    return nullptr;
}

} // namespace signatures
