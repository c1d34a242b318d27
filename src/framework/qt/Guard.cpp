/*
 * Reports exceptions that escaped calls into the core, either at once or from a later turn of the
 * Qt event loop.
 */
#include "Guard.h"

#include "Application.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <iostream>

namespace fwqt {

void reportUnhandled(std::exception_ptr error) noexcept {
    try {
        // The running application takes the error when there is one; otherwise the error is
        // rethrown only so its message can be printed to standard error.
        if (fw::Application* app = fw::Application::current()) {
            app->reportUnhandledException(error);
            return;
        }
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::cerr << "Unhandled exception: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "Unhandled exception\n";
    }
}

void reportUnhandledLater(std::exception_ptr error) noexcept {
    try {
        // The lambda holds its own copy of the exception_ptr, which keeps the exception alive
        // until the queued call runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [error] {
                // Only the first failure is reported; the run is ending already.
                fw::Application* app = fw::Application::current();
                if (!app || !app->quitRequested()) reportUnhandled(error);
            },
            Qt::QueuedConnection);
    } catch (...) {
        // If the call cannot be queued, the error is reported at once instead.
        reportUnhandled(error);
    }
}

} // namespace fwqt
