#pragma once

#include "MenuItem.h"

#include <memory>

// The one menu bar of the program: File, Edit and Help, built once by the constructor.
class Menu : public fw::MenuBar {
public:
    Menu();

    void Untitled0(); // the File menu
    void Untitled2(); // the Edit menu
    void Untitled3(); // the Help menu
};

namespace global {

// The shared menu bar, created on the first call.
std::shared_ptr<::Menu> Menu();
// Empties the shared slot (the last step of the shut-down).
void releaseMenu();

} // namespace global
