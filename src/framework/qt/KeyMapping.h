#pragma once

#include "Keyboard.h"

#include <QtCore/qnamespace.h>
#include <optional>

class QEvent;
class QKeyEvent;

namespace fw {
class Window;
}

namespace fwqt {

fw::Modifiers toModifiers(Qt::KeyboardModifiers modifiers);

// The core's key press for a Qt key event; nothing for modifier-only presses, dead keys and
// keys that give neither a character nor one of the fixed stand-ins.
std::optional<fw::KeyPress> toKeyPress(const QKeyEvent& event);

// Tab and Backtab presses, which QWidget::event consumes before keyPressEvent sees them.
bool isTabPress(const QEvent& event);

// Hands a key press to the window's key routing; the event is accepted either way, since the
// core decides what the key does.
void deliverKey(fw::Window* window, QKeyEvent& event);

} // namespace fwqt
