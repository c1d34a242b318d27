#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescAddArc() { return joinLines({}); }

fw::Text getDescAddArrow() { return joinLines({}); }

fw::Text getDescAddEllipse() { return joinLines({}); }

fw::Text getDescAddFrame() { return joinLines({}); }

fw::Text getDescAddLine() { return joinLines({}); }

fw::Text getDescAddOval() { return joinLines({}); }

fw::Text getDescAddPath() { return joinLines({}); }

fw::Text getDescAddPicture() { return joinLines({}); }

fw::Text getDescAddPolygon() { return joinLines({}); }

fw::Text getDescAddPolyline() { return joinLines({}); }

fw::Text getDescAddRect() { return joinLines({}); }

fw::Text getDescAddRoundFrame() { return joinLines({}); }

fw::Text getDescAddRoundRect() { return joinLines({}); }

fw::Text getDescAddSlice() { return joinLines({}); }

fw::Text getDescAddSmoothPolygon() { return joinLines({}); }

fw::Text getDescAddSmoothPolyline() { return joinLines({}); }

fw::Text getDescAddSymbol() { return joinLines({}); }

fw::Text getDescAddText() { return joinLines({}); }

} // namespace Descriptions
