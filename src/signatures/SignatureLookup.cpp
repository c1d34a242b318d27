/*
 * Finds a signature by a linear scan of signatureTable() and returns the first match under
 * fw::TextEquals, or an empty text when nothing matches.
 */
#include "SignatureTable.h"

namespace signatures {

fw::Text signatureOf(const fw::Text& name) {
    for (const SignatureEntry& entry : signatureTable())
        if (fw::TextEquals(name, entry.name)) return entry.signature;
    return fw::Text();
}

} // namespace signatures
