#pragma once

#include <exception>
#include <utility>

namespace fwqt {

// Reports an exception that escaped a call into the core and ends the run.
void reportUnhandled(std::exception_ptr error) noexcept;
// The same, from the next turn of the event loop: for calls made while Qt paints.
void reportUnhandledLater(std::exception_ptr error) noexcept;

// Runs a call into the core so that no exception ever crosses a Qt frame.
template <class F> void intoCore(F&& call) noexcept {
    try {
        std::forward<F>(call)();
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
}

} // namespace fwqt
