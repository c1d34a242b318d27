#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescNoteImageQuality() { return joinLines({}); }

fw::Text getDescNoteTexts() { return joinLines({}); }

fw::Text getDescNoteComments() { return joinLines({}); }

fw::Text getDescNoteFilePathSyntax() { return joinLines({}); }

fw::Text getDescNoteDeprecations() { return joinLines({}); }

} // namespace Descriptions
