#pragma once

#include "Text.h"

#include <exception>
#include <functional>
#include <memory>

namespace fw {

class Picture;
class Window;

// Runs the event loop for Application::run and stops it for Application::quit.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual int exec() = 0;
    virtual void exit(int status) = 0;
};

// Creates the on-screen peer of a window when the window is shown.
class PeerFactory {
public:
    virtual ~PeerFactory() = default;
    virtual void createPeer(Window& window) = 0;
};

// The replaceable services of the platform: the real program installs its toolkit's, tests and
// the driver install fakes. Every member has a headless default.
struct Services {
    std::function<Int32()> ticks;        // 1/60 s since start, monotonic
    std::function<Int32()> currentYear;  // local date's year
    std::function<bool()> asyncShiftKey; // physical state now
    std::function<bool()> asyncControlKey;
    std::function<std::shared_ptr<Picture>(Int32 id)> picture; // application resources
    std::function<bool(const Text& url)> openUrl;              // hand an address to the browser
    std::function<void(const Text& message)> messageBox;
    std::function<void(const Text& text)> setClipboard;
    std::function<void(const Text& line)> reportError; // unhandled-exception report
    std::shared_ptr<EventLoop> loop;
    std::shared_ptr<PeerFactory> peers;
};

// The installed services. resetServices() restores the headless defaults.
Services& services();
void resetServices();

Int32 Ticks();
void MsgBox(const Text& message);

// Hands an absolute http or https address to the browser; refuses anything else.
bool ShowURL(const Text& url);
bool isWebAddress(const Text& url);

class Date {
public:
    Date();
    Int32 Year() const { return year_; }

private:
    Int32 year_;
};

} // namespace fw
