/*
 * Holds App's event handlers and the global lookups, which require the running fw::Application to
 * be an App.
 */
#include "App.h"

#include "Exceptions.h"
#include "Services.h"
#include "wnAbout.h"

#include <new>

void App::Event_Open() {
    maxCharsPerLine = 73;
}

void App::Event_EnableMenuItems() {
    fw::AboutMenuItem* item = global::HelpAbout();
    if (!item) throw fw::NilObjectException("HelpAbout");
    item->enabled = true;
}

bool App::_HelpAbout_Action() {
    try {
        fw::Window::make<wnAbout>();
    } catch (const std::bad_alloc&) {
        fw::MsgBox("Insufficient memory to continue.");
    }
    return false;
}

namespace global {

::App& App() {
    auto* app = dynamic_cast<::App*>(fw::Application::current());
    if (!app) throw fw::NilObjectException("App");
    return *app;
}

fw::AboutMenuItem* HelpAbout() {
    const auto& bar = App().menuBar();
    // A missing bar, a missing item or an item of another type all give null;
    // Event_EnableMenuItems turns that null into a NilObjectException.
    return bar ? dynamic_cast<fw::AboutMenuItem*>(bar->findItem("HelpAbout")) : nullptr;
}

} // namespace global
