/*
 * Turns a core control's text style into a QFont, and converts colours between the core's 0xRRGGBB
 * integers and QColor.
 */
#include "Fonts.h"

#include "Control.h"

#include <QFontDatabase>

namespace fwqt {

QFont fontFor(const fw::Control& control) {
    const QString family = QString::fromStdString(control.textFont());
    QFont font;
    // The comparison ignores case, so "system" also picks the general system font.
    if (family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    } else if (family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    } else {
        font = QFont(family);
        font.setStyleHint(QFont::SansSerif);
    }
    // A size of zero or less keeps the font's default size.
    if (control.textSize() > 0) font.setPixelSize(control.textSize());
    font.setBold(control.bold());
    font.setItalic(control.italic());
    font.setUnderline(control.underline());
    return font;
}

QColor toQColor(unsigned rgb) {
    // Bits above the low 24 are dropped and alpha is made opaque: 0x12FF8000 becomes opaque
    // 0xFF8000.
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | (rgb & 0xFFFFFFu)));
}

unsigned toRgb(const QColor& color) {
    // The alpha byte is masked off, so the result always fits 0xRRGGBB.
    return static_cast<unsigned>(color.rgb()) & 0xFFFFFFu;
}

} // namespace fwqt
