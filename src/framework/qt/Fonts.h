#pragma once

#include <QColor>
#include <QFont>

namespace fw {
class Control;
}

namespace fwqt {

// The control's font: its size in pixels, "System" the general system font, "Courier" the
// fixed-pitch system font, other names by family with a sans-serif fallback.
QFont fontFor(const fw::Control& control);

QColor toQColor(unsigned rgb);
unsigned toRgb(const QColor& color);

} // namespace fwqt
