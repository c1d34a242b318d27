#pragma once

#include "Text.h"

namespace fw {

// Key texts of keys without a printable character: one fixed character outside 32..126 each.
namespace keys {
inline constexpr char32_t Home = 1;
inline constexpr char32_t Enter = 3;
inline constexpr char32_t End = 4;
inline constexpr char32_t Help = 5;
inline constexpr char32_t Backspace = 8;
inline constexpr char32_t Tab = 9;
inline constexpr char32_t PageUp = 11;
inline constexpr char32_t PageDown = 12;
inline constexpr char32_t Return = 13;
inline constexpr char32_t Function = 16;
inline constexpr char32_t Escape = 27;
inline constexpr char32_t Left = 28;
inline constexpr char32_t Right = 29;
inline constexpr char32_t Up = 30;
inline constexpr char32_t Down = 31;
inline constexpr char32_t Delete = 127;
} // namespace keys

struct Modifiers {
    bool command = false;
    bool control = false;
    bool option = false;
    bool shift = false;
};

// One key press: its text (never empty for a real key) and the modifiers held. Every function
// key has the text keys::Function; which one it is, 1 for F1 to 35 for F35, is in functionKey
// (0 for any other key, and for a function key whose number is not known).
struct KeyPress {
    Text text;
    Modifiers modifiers;
    int functionKey = 0;
};

// Keyboard state: the modifiers of the event being dispatched, and the keys' physical state now.
class Keyboard {
public:
    static bool commandKey() { return current().command; }
    static bool controlKey() { return current().control; }
    static bool optionKey() { return current().option; }
    static bool altKey() { return current().option; }
    static bool shiftKey() { return current().shift; }
    static bool asyncShiftKey();
    static bool asyncControlKey();

    // True where Command and Control are one key (Linux, Windows); shortcuts then ignore Control.
    static bool commandIsControl();
    static void setCommandIsControl(bool value);

    // Sets the current event's modifiers for the lifetime of the scope.
    class EventScope {
    public:
        explicit EventScope(const Modifiers& modifiers);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Modifiers saved_;
    };

private:
    static Modifiers& current();
};

} // namespace fw
