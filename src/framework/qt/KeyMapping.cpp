#include "KeyMapping.h"

#include "Guard.h"
#include "Text.h"
#include "Window.h"

#include <QChar>
#include <QKeyEvent>

namespace fwqt {

namespace {

std::optional<char32_t> standIn(int key) {
    using namespace fw::keys;
    switch (key) {
    case Qt::Key_Return:
        return Return;
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tab;
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Delete:
        return Delete;
    case Qt::Key_Escape:
        return Escape;
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_Home:
        return Home;
    case Qt::Key_End:
        return End;
    case Qt::Key_PageUp:
        return PageUp;
    case Qt::Key_PageDown:
        return PageDown;
    case Qt::Key_Help:
    case Qt::Key_Insert:
        return Help;
    default:
        if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return Function;
        return std::nullopt;
    }
}

// Keys that make no press on their own: modifiers, lock keys, the whole dead-key range, and keys
// Qt could not identify.
bool isModifierOnly(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return (key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay) ||
               key == Qt::Key_unknown;
    }
}

fw::Text utf8(const QString& s) {
    return s.toStdString();
}

} // namespace

fw::Modifiers toModifiers(Qt::KeyboardModifiers m) {
    fw::Modifiers out;
    // Command always reads Qt's Control flag. On macOS Qt reports the Command key there and the
    // physical Control key as Meta, so control reads Meta only on macOS.
    out.command = m.testFlag(Qt::ControlModifier);
#ifdef Q_OS_MACOS
    out.control = m.testFlag(Qt::MetaModifier);
#else
    out.control = m.testFlag(Qt::ControlModifier);
#endif
    out.option = m.testFlag(Qt::AltModifier);
    out.shift = m.testFlag(Qt::ShiftModifier);
    return out;
}

std::optional<fw::KeyPress> toKeyPress(const QKeyEvent& event) {
    const int key = event.key();
    if (isModifierOnly(key)) return std::nullopt;
    fw::KeyPress press;
    press.modifiers = toModifiers(event.modifiers());
    if (const auto code = standIn(key)) {
        press.text = fw::Chr(*code);
        if (key >= Qt::Key_F1 && key <= Qt::Key_F35) press.functionKey = key - Qt::Key_F1 + 1;
        return press;
    }
    // Shift alone is not a chord, because the event's text already has it applied.
    const bool chorded =
        event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    if (!chorded) {
        // The character as typed, with Shift and the keyboard layout applied.
        const QString text = event.text();
        // Text that starts with a control character below 32, or with DEL, is not a typed
        // character and falls through to the key code.
        if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) {
            press.text = utf8(text);
            return press;
        }
    }
    // With Command, Control or Alt held the text is a control character or empty: take the
    // character of the key itself.
    if (key >= 0x20 && key <= 0xFF && key != 0x7F) {
        // Key codes in this range match their Latin-1 characters, and Qt gives letters in upper
        // case, so without Shift the letter is lowered: Ctrl+A arrives as 0x41 and becomes "a".
        QChar c(static_cast<char16_t>(key));
        if (!press.modifiers.shift) c = c.toLower();
        press.text = utf8(QString(c));
        return press;
    }
    // Anything else, such as a chorded key outside Latin-1, gives no press.
    return std::nullopt;
}

bool routeTabPress(QEvent* event, const std::function<void(QKeyEvent*)>& keyPress) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* press = static_cast<QKeyEvent*>(event);
    // Only Tab and Backtab presses are taken; every other event goes on to the widget's normal
    // handling.
    if (press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab) return false;
    keyPress(press);
    return true;
}

void deliverKey(fw::Window* window, QKeyEvent& event) {
    // The event is accepted before the null check, so the key never passes up to a parent widget,
    // even when there is no window.
    event.accept();
    if (!window) return;
    // A key that maps to no press is dropped silently.
    if (const auto press = toKeyPress(event)) intoCore([&] { window->userKey(*press); });
}

} // namespace fwqt
