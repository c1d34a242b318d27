#pragma once

#include "Application.h"
#include "MenuItem.h"

// The application object: the framework's application with the signature line limit.
class App : public fw::Application {
public:
    // The longest signature line in characters: 0 until App's Open, 73 from then on.
    fw::Int32 maxCharsPerLine = 0;

    void Event_Open();
    void Event_EnableMenuItems();
    // The About menu handler: opens a new About window; always false.
    bool _HelpAbout_Action();
};

// Process-wide accessors of the shared objects.
namespace global {

// The registered application object.
App& App();
// The About item of the application's menu bar, or null when it holds none.
fw::AboutMenuItem* HelpAbout();

} // namespace global
