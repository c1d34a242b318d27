#pragma once

#include "Application.h"
#include "DisclosureTriangle.h"
#include "Label.h"
#include "ListBox.h"
#include "MenuItem.h"
#include "PopupMenu.h"
#include "Services.h"
#include "TextArea.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace coretest {

// A window whose layout and controls a test describes with callables.
class TestWindow : public fw::Window {
public:
    using Step = std::function<void(TestWindow&)>;
    explicit TestWindow(Step createControls = {}, Step layout = {})
        : layout_(std::move(layout)), createControls_(std::move(createControls)) {}

    template <class T>
    T& add(const fw::Text& name, fw::Int32 left = 0, fw::Int32 top = 0, fw::Int32 width = 100,
           fw::Int32 height = 100) {
        auto owned = std::make_unique<T>();
        T& c = *owned;
        addControl(name, std::move(owned));
        c.setBounds(left, top, width, height);
        return c;
    }

    // Set by the destructor, so a test can see when the window is really gone.
    bool* destroyedFlag = nullptr;
    ~TestWindow() override {
        if (destroyedFlag) *destroyedFlag = true;
    }

protected:
    void layout() override {
        if (layout_) layout_(*this);
    }
    void createControls() override {
        if (createControls_) createControls_(*this);
    }

private:
    Step layout_;
    Step createControls_;
};

// One control of each kind, in this creation order: ls (hierarchical list), tx, st, pp, bt, ls2.
inline void addStandardControls(TestWindow& w) {
    auto& ls = w.add<fw::ListBox>("ls", 10, 10, 200, 180);
    ls.hierarchical = true;
    w.add<fw::TextArea>("tx", 220, 10, 200, 100);
    w.add<fw::Label>("st", 220, 120, 100, 20);
    w.add<fw::PopupMenu>("pp", 220, 150, 150, 20).setInitialValue("Alpha\rBeta\r-\rGamma");
    w.add<fw::DisclosureTriangle>("bt", 5, 5, 12, 20);
    w.add<fw::ListBox>("ls2", 10, 200, 200, 80);
}

// Sets up a registered application with recording services and takes it down afterwards.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        fw::resetServices();
        fw::Keyboard::setCommandIsControl(false);
        fw::services().reportError = [this](const fw::Text& line) { errors.push_back(line); };
        fw::services().setClipboard = [this](const fw::Text& text) { clipboard.push_back(text); };
        app.registerApplication();
    }
    ~CoreTest() override {
        app.releaseOpenWindows();
        fw::Application::unregister();
        fw::resetServices();
        fw::Keyboard::setCommandIsControl(false);
    }

    TestWindow& makeStandard() { return fw::Window::make<TestWindow>(addStandardControls); }

    // Records what a handler saw, in order.
    std::function<void()> note(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> log;
    std::vector<fw::Text> errors;
    std::vector<fw::Text> clipboard;
    fw::Application app; // last, so it goes first: its windows hold handlers that use the above
};

template <class T = fw::MenuItem>
std::shared_ptr<T> menuItem(const fw::Text& name, const fw::Text& text,
                            const fw::Text& shortcut = "", bool autoEnable = true) {
    auto item = std::make_shared<T>();
    item->name = name;
    item->text = text;
    item->keyboardShortcut = shortcut;
    item->autoEnable = autoEnable;
    return item;
}

inline fw::KeyPress key(const fw::Text& text, fw::Modifiers modifiers = {}) {
    return fw::KeyPress{text, modifiers};
}
inline fw::KeyPress special(char32_t code, fw::Modifiers modifiers = {}) {
    return fw::KeyPress{fw::Chr(code), modifiers};
}
inline fw::Modifiers cmd() {
    fw::Modifiers m;
    m.command = true;
    return m;
}
inline fw::Modifiers shift() {
    fw::Modifiers m;
    m.shift = true;
    return m;
}

} // namespace coretest
