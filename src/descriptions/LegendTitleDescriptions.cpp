#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescLegendBackground() { return joinLines({}); }

fw::Text getDescLegendOptions() { return joinLines({}); }

fw::Text getDescLegendStyle() { return joinLines({}); }

fw::Text getDescLegendTexts() { return joinLines({}); }

fw::Text getDescLegendTitle() { return joinLines({}); }

fw::Text getDescTitleBackground() { return joinLines({}); }

fw::Text getDescTitleOptions() { return joinLines({}); }

fw::Text getDescTitleStyle() { return joinLines({}); }

fw::Text getDescTitleSubStyle() { return joinLines({}); }

fw::Text getDescTitleText() { return joinLines({}); }

} // namespace Descriptions
