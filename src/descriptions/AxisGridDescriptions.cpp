#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescAxisLabelBackground() { return joinLines({}); }

fw::Text getDescAxisLabelOptions() { return joinLines({}); }

fw::Text getDescAxisLabelStyle() { return joinLines({}); }

fw::Text getDescAxisLabelText() { return joinLines({}); }

fw::Text getDescAxisLine() { return joinLines({}); }

fw::Text getDescAxisMajorTickLabelBackground() { return joinLines({}); }

fw::Text getDescAxisMajorTickLabelOptions() { return joinLines({}); }

fw::Text getDescAxisMajorTickLabelStyle() { return joinLines({}); }

fw::Text getDescAxisMajorTickLabelTexts() { return joinLines({}); }

fw::Text getDescAxisMajorTicks() { return joinLines({}); }

fw::Text getDescAxisMinorTickLabelBackground() { return joinLines({}); }

fw::Text getDescAxisMinorTickLabelOptions() { return joinLines({}); }

fw::Text getDescAxisMinorTickLabelStyle() { return joinLines({}); }

fw::Text getDescAxisMinorTickLabelTexts() { return joinLines({}); }

fw::Text getDescAxisMinorTicks() { return joinLines({}); }

fw::Text getDescAxisOptions() { return joinLines({}); }

fw::Text getDescScaling() { return joinLines({}); }

fw::Text getDescScalingOptions() { return joinLines({}); }

fw::Text getDescGridFrame() { return joinLines({}); }

fw::Text getDescGridLocation() { return joinLines({}); }

fw::Text getDescMajorGridLineColors() { return joinLines({}); }

fw::Text getDescMajorGridLinePatterns() { return joinLines({}); }

fw::Text getDescMajorGridLineWidths() { return joinLines({}); }

fw::Text getDescMajorGridStripeColors() { return joinLines({}); }

fw::Text getDescMajorGridStripePatterns() { return joinLines({}); }

fw::Text getDescMinorGridLineColors() { return joinLines({}); }

fw::Text getDescMinorGridLinePatterns() { return joinLines({}); }

fw::Text getDescMinorGridLineWidths() { return joinLines({}); }

fw::Text getDescMinorGridStripeColors() { return joinLines({}); }

fw::Text getDescMinorGridStripePatterns() { return joinLines({}); }

} // namespace Descriptions
