#pragma once

#include "App.h"
#include "Label.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "Resources.h"
#include "Services.h"
#include "Startup.h"
#include "TextArea.h"
#include "Views.h"
#include "wnReference.h"
#include "zqTriangle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Starts the whole program headless, as main does, with stand-ins for the platform: a tick
// clock that moves only when told, held keys set by the test, a browser and a message box that
// record, and the program's own resources. Shuts it down after each test.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    void start(bool shiftHeld = false, bool controlHeld = false) {
        fw::resetServices();
        fw::Services& s = fw::services();
        shiftDown = shiftHeld;
        controlDown = controlHeld;
        s.ticks = [this] { return ticks; };
        s.asyncShiftKey = [this] { return shiftDown; };
        s.asyncControlKey = [this] { return controlDown; };
        s.picture = [this](fw::Int32 id) {
            ++pictureReads;
            return resources::picture(id);
        };
        s.openUrl = [this](const fw::Text& url) {
            opened.push_back(url);
            return true;
        };
        s.messageBox = [this](const fw::Text& m) { messages.push_back(m); };
        s.reportError = [this](const fw::Text& line) { errors.push_back(line); };
        s.setClipboard = [this](const fw::Text& t) { clipboard = t; };
        status = _Main();
        started = true;
    }

    void stop() {
        if (!started) return;
        shutDown();
        fw::resetServices();
        started = false;
    }

    void restart(bool shiftHeld = false, bool controlHeld = false) {
        stop();
        start(shiftHeld, controlHeld);
    }

    App& app() { return global::App(); }
    wnReference& window() { return *app().findImplicitWindow<wnReference>(); }
    template <class T> T& control(const std::string& name) { return window().need<T>(name); }
    fw::ListBox& list(const std::string& name) { return control<fw::ListBox>(name); }
    fw::TextArea& pane(const std::string& name) { return control<fw::TextArea>(name); }
    fw::Label& label(const std::string& name) { return control<fw::Label>(name); }
    zqTriangle& triangle() { return control<zqTriangle>("btOpenCloseAll"); }
    fw::PopupMenu& selector() { return control<fw::PopupMenu>("ppDispatcher"); }

    // The user picks view `row` of the view selector.
    void pickView(int row) { selector().userPick(row); }
    void pickView(browser::View view) { pickView(browser::selectorRow(view)); }
    // A key press with modifiers, routed from the front window.
    void key(const fw::Text& text, fw::Modifiers modifiers = {}) {
        app().frontWindow()->userKey({text, modifiers});
    }
    // Cell 0 of every row of a list.
    std::vector<std::string> rowTexts(const std::string& name) {
        std::vector<std::string> out;
        fw::ListBox& l = list(name);
        for (int i = 0; i < l.listCount(); ++i)
            out.push_back(l.cell(i, 0));
        return out;
    }

    fw::Int32 ticks = 1000;
    bool shiftDown = false;
    bool controlDown = false;
    int pictureReads = 0;
    int status = 0;
    bool started = false;
    std::vector<fw::Text> opened;
    std::vector<fw::Text> messages;
    std::vector<fw::Text> errors;
    fw::Text clipboard;
};

} // namespace testsupport
