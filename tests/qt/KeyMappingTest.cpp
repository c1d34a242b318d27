/*
 * Feeds synthetic Qt key presses through fwqt::toKeyPress and checks the key text, the function
 * key number and the modifier flags the core receives. Each KeyCase pairs a Qt key, its modifiers
 * and Qt's own text with the expected core text. A case with no expected text must yield no key
 * press at all.
 */
#include "KeyMapping.h"

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text; // what Qt delivers
    // Left empty when the key must be swallowed, as for lone modifier keys, dead keys and media
    // keys.
    std::optional<std::string> expected;
    // Stays 0 for every key that is not a function key; the F-key rows share one key text and
    // differ only in this number.
    int functionKey = 0; // which function key the core is told
};

} // namespace

TEST(KeyMapping, KeysBecomeTheCoresKeyTexts) {
    // A default-constructed KeyboardModifiers has no flags set.
    const Qt::KeyboardModifiers none;
    const KeyCase cases[] = {
        {Qt::Key_A, none, "a", "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_Space, none, " ", " "},
        {Qt::Key_Adiaeresis, none, "\xC3\xA4", "\xC3\xA4"},
        // With Control held Qt's text is a control character: the key's own letter counts.
        {Qt::Key_W, Qt::ControlModifier, "\x17", "w"},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, "\x17", "W"},
        {Qt::Key_1, Qt::AltModifier, "", "1"},
        {Qt::Key_Left, none, "", "\x1c"},
        {Qt::Key_Down, Qt::ShiftModifier, "", "\x1f"},
        {Qt::Key_Return, none, "\r", "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\x03"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "\t"},
        {Qt::Key_Escape, none, "\x1b", "\x1b"},
        {Qt::Key_Delete, none, "\x7f", "\x7f"},
        {Qt::Key_PageDown, none, "", "\x0c"},
        {Qt::Key_F5, none, "", "\x10", 5},
        {Qt::Key_F4, Qt::ShiftModifier, "", "\x10", 4},
        {Qt::Key_F1, none, "", "\x10", 1},
        {Qt::Key_F35, none, "", "\x10", 35},
        {Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt},
        {Qt::Key_Control, Qt::ControlModifier, "", std::nullopt},
        {Qt::Key_CapsLock, none, "", std::nullopt},
        {Qt::Key_Dead_Acute, none, "", std::nullopt},
        {Qt::Key_MediaPlay, none, "", std::nullopt},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        const auto press = fwqt::toKeyPress(event);
        SCOPED_TRACE(c.key);
        // ASSERT rather than EXPECT, so a missing press never reaches the dereferences below.
        ASSERT_EQ(press.has_value(), c.expected.has_value());
        if (press) {
            EXPECT_EQ(press->text, *c.expected);
            EXPECT_EQ(press->functionKey, c.functionKey);
        }
    }
}

TEST(KeyMapping, CommandIsControlAndShiftIsKept) {
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier,
                          QString());
    const auto press = fwqt::toKeyPress(event);
    ASSERT_TRUE(press);
    // Control held in Qt comes out as the core's command flag, and Shift is kept alongside it.
    EXPECT_TRUE(press->modifiers.command);
    EXPECT_TRUE(press->modifiers.shift);
    EXPECT_FALSE(press->modifiers.option);
#ifndef Q_OS_MACOS
    // Outside macOS the same Control press also sets the core's control flag, so both flags are
    // true there.
    EXPECT_TRUE(press->modifiers.control);
#endif
}
