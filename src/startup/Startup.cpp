/*
 * Starts and stops the application. _Main runs the start-up steps in order: it creates the App
 * held in appSlot, binds its Open and EnableMenuItems events and the HelpAbout handler, touches
 * global::wnReference(), and then runs the event loop. shutDown releases the About picture,
 * windows and menu, unregisters the application, and destroys the App last.
 */
#include "Startup.h"

#include "App.h"
#include "Exceptions.h"
#include "Menu.h"
#include "Services.h"
#include "wnAbout.h"
#include "wnReference.h"

#include <memory>

namespace {

// The application object, kept for the whole run.
std::unique_ptr<App>& appSlot() {
    // This is a function-local static, so the App lives until shutDown resets it or the program
    // ends.
    static std::unique_ptr<App> app;
    return app;
}

} // namespace

void _InitFileTypes() {}

void _NewAppInstance() {
    appSlot() = std::make_unique<App>();
    App* app = appSlot().get();
    if (!app) throw fw::NilObjectException("App");
    app->setMenuBar(global::Menu());
    app->registerApplication();
    // The lambdas capture the raw pointer, so they stay usable only while appSlot() still holds
    // the App.
    app->Open.bind([app] { app->Event_Open(); });
    app->EnableMenuItems.bind([app] { app->Event_EnableMenuItems(); });
}

void _ApplicationAddMenuHandlers() {
    App& app = global::App();
    app.addMenuHandler("HelpAbout", [&app] { return app._HelpAbout_Action(); });
}

void _MakeDefaultView() {
    (void)global::wnReference();
}

int _Main() {
    try {
        _InitFileTypes();
        _NewAppInstance();
        _ApplicationAddMenuHandlers();
        _MakeDefaultView();
        return global::App().run();
    } catch (...) {
        // When no fw::Application is current, the failure goes to fw::services() instead, and the
        // exit status is 1.
        if (fw::Application* app = fw::Application::current()) {
            app->reportUnhandledException(std::current_exception());
            return app->exitStatus();
        }
        fw::services().reportError("Unhandled exception during start-up");
        return 1;
    }
}

void shutDown() {
    global::releaseAbout();
    if (fw::Application* app = fw::Application::current()) {
        app->releaseImplicitWindows();
        app->releaseOpenWindows();
    }
    global::releaseMenu();
    fw::Application::unregister();
    // The App is destroyed only after the windows, the menu and the registration have been
    // released.
    appSlot().reset();
}
