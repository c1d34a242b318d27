#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescCurveFitting() { return joinLines({}); }

fw::Text getDescCurveFittingLineStyle() { return joinLines({}); }

fw::Text getDescCurveFittingOptions() { return joinLines({}); }

fw::Text getDescMovingAverage() { return joinLines({}); }

fw::Text getDescMovingAverageLineStyle() { return joinLines({}); }

fw::Text getDescMovingAverageOptions() { return joinLines({}); }

} // namespace Descriptions
