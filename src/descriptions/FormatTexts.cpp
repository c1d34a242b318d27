#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescNumberFormatDefinition() { return joinLines({}); }

fw::Text getDescNumberFormatExamples() { return joinLines({}); }

fw::Text getDescDateTimeFormatDefinition() { return joinLines({}); }

fw::Text getDescDateTimeFormatExamples() { return joinLines({}); }

} // namespace Descriptions
