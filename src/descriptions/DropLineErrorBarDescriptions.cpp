#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescDropLineStyle() { return joinLines({}); }

fw::Text getDescDropLineReferenceLine() { return joinLines({}); }

fw::Text getDescDropLineReferencePoint() { return joinLines({}); }

fw::Text getDescDropLineReferenceSeries() { return joinLines({}); }

fw::Text getDescErrorBarData() { return joinLines({}); }

fw::Text getDescErrorBars() { return joinLines({}); }

fw::Text getDescErrorBarStyle() { return joinLines({}); }

fw::Text getDescErrorBarStyle2D() { return joinLines({}); }

} // namespace Descriptions
