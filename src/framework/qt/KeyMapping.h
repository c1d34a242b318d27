#pragma once

#include "Keyboard.h"

#include <QtCore/qnamespace.h>
#include <functional>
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

// For a widget's event(): hands a Tab or Backtab press to `keyPress` (the widget's
// keyPressEvent), so it goes through the core's key routing rather than Qt's focus chain, which
// QWidget::event runs before keyPressEvent sees the key. True when the event was such a press.
bool routeTabPress(QEvent* event, const std::function<void(QKeyEvent*)>& keyPress);

// Hands a key press to the window's key routing; the event is accepted either way, since the
// core decides what the key does.
void deliverKey(fw::Window* window, QKeyEvent& event);

} // namespace fwqt
