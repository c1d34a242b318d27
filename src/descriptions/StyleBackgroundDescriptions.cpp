#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescBackground() { return joinLines({}); }

fw::Text getDescBackgroundPict() { return joinLines({}); }

fw::Text getDescChartBackground() { return joinLines({}); }

fw::Text getDescChartBackgroundPict() { return joinLines({}); }

fw::Text getDescArrowStyle() { return joinLines({}); }

fw::Text getDescBarStyle() { return joinLines({}); }

fw::Text getDescBorderColorScheme() { return joinLines({}); }

fw::Text getDescBorderStyle() { return joinLines({}); }

fw::Text getDescFillColorScale() { return joinLines({}); }

fw::Text getDescFillColorScheme() { return joinLines({}); }

fw::Text getDescFillStyle() { return joinLines({}); }

fw::Text getDescLabelBackground() { return joinLines({}); }

fw::Text getDescLabelOptions() { return joinLines({}); }

fw::Text getDescLabelStyle() { return joinLines({}); }

fw::Text getDescLabelTexts() { return joinLines({}); }

fw::Text getDescLineColorScheme() { return joinLines({}); }

fw::Text getDescLineStyle() { return joinLines({}); }

fw::Text getDescPictureStyle() { return joinLines({}); }

fw::Text getDescShadowStyle() { return joinLines({}); }

fw::Text getDescSymbolColorScheme() { return joinLines({}); }

fw::Text getDescSymbolStyle() { return joinLines({}); }

} // namespace Descriptions
