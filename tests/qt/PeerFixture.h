/*
 * Builds the fixture behind the Qt peer tests: a Qt platform, a registered application with a
 * three-menu bar, and a TestWindow with one control of each kind. Every handler of the window
 * appends a line to the shared Log, so a test reads the order of events off one vector. peer() and
 * frame() reach the Qt widget behind a core control through its observer. SetUp clears the log
 * after the window is made, and TearDown releases the windows before it resets the platform, then
 * the application, and finally unregisters the application.
 */
#pragma once

#include "Application.h"
#include "DisclosureTriangle.h"
#include "Label.h"
#include "ListBox.h"
#include "MenuItem.h"
#include "PopupMenu.h"
#include "QtPlatform.h"
#include "Services.h"
#include "TextArea.h"
#include "Window.h"

#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qttest {

// Every event the test window's handlers see, in order.
using Log = std::vector<std::string>;

// Builds a plain menu item; passing false for autoEnable leaves its enabled state to the
// EnableMenuItems handler.
inline std::shared_ptr<fw::MenuItem> item(const char* name, const char* text,
                                          const char* shortcut = "", bool autoEnable = true) {
    auto i = std::make_shared<fw::MenuItem>();
    i->name = name;
    i->text = text;
    i->keyboardShortcut = shortcut;
    i->autoEnable = autoEnable;
    return i;
}

// A window holding one control of each kind, with handlers that write to a log.
class TestWindow : public fw::Window {
public:
    explicit TestWindow(Log& log) : log_(log) {}

    fw::PopupMenu* popup = nullptr;
    fw::ListBox* list = nullptr;
    fw::TextArea* pane = nullptr;
    fw::DisclosureTriangle* triangle = nullptr;
    fw::Label* link = nullptr;
    fw::Label* caption = nullptr;

protected:
    void layout() override {
        // The bar given to the window is the application's, which SetUp installs before the window
        // is made.
        setMenuBar(fw::Application::require().menuBar());
        minWidth = 200;
        minHeight = 150;
        maxWidth = 500;
        setWidth(400);
        setHeight(300);
        setTitle("Test");
    }

    void createControls() override {
        popup = add<fw::PopupMenu>("popup", 10, 10, 150, 22);
        // Rows are separated by "\r", so "-" is row 2, the row the control peer test treats as
        // Qt's separator.
        popup->setInitialValue("One\rTwo\r-\rThree");
        popup->setListIndex(0);
        popup->Change.bind([this] { note("PopupChange " + std::to_string(popup->listIndex())); });

        list = add<fw::ListBox>("list", 10, 40, 150, 200);
        list->hierarchical = true;
        list->defaultRowHeight = 18;
        list->setLocks(true, true, false, true);
        list->addFolder("Axes");
        list->addFolder("Bars");
        list->addRow("Plain");
        list->Change.bind([this] { note("Change " + std::to_string(list->listIndex())); });
        list->DoubleClick.bind([this] { note("DoubleClick"); });
        // The two children added here appear directly below the expanded folder; the peer test
        // sees row count 3 grow to 5, with "child a" at row 1.
        list->ExpandRow.bind([this](int row) {
            note("Expand " + std::to_string(row));
            list->addRow("child a");
            list->addRow("child b");
        });
        list->CollapseRow.bind([this](int row) {
            note("Collapse " + std::to_string(row));
            // Removing row + 1 twice drops the two children, which relies on them still sitting
            // directly below the folder.
            list->removeRow(row + 1);
            list->removeRow(row + 1);
        });
        list->KeyDown.bind([this](const fw::Text& key) {
            note("ListKey " + key);
            // Returning false leaves the key unhandled, so it goes on to the window's KeyDown as
            // well, giving "ListKey b" followed by "WindowKey b".
            return false;
        });

        pane = add<fw::TextArea>("pane", 170, 40, 200, 100);
        pane->TextChange.bind([this] { note("TextChange"); });

        triangle = add<fw::DisclosureTriangle>("triangle", 170, 10, 12, 20);
        triangle->Action.bind(
            [this] { note(triangle->value() ? "Action open" : "Action closed"); });

        link = add<fw::Label>("link", 250, 10, 60, 16);
        link->setText("more...");
        link->MouseDown.bind([this](fw::Int32 x, fw::Int32 y) {
            note("LinkDown " + std::to_string(x) + "," + std::to_string(y));
            // Returning true marks the press as handled by the link.
            return true;
        });
        link->MouseEnter.bind([this] { note("Enter"); });
        link->MouseExit.bind([this] { note("Exit"); });

        // The caption binds no handlers at all, so a press on it reaches the window's MouseDown.
        caption = add<fw::Label>("caption", 170, 160, 100, 16);
        caption->setText("Caption");

        KeyDown.bind([this](const fw::Text& key) {
            note("WindowKey " + key);
            return false;
        });
        MouseDown.bind([this](fw::Int32 x, fw::Int32 y) {
            note("WindowDown " + std::to_string(x) + "," + std::to_string(y));
            return false;
        });
        Resizing.bind([this] {
            note("Resizing " + std::to_string(width()) + "x" + std::to_string(height()));
        });
    }

private:
    template <class C> C* add(const char* name, int left, int top, int width, int height) {
        auto control = std::make_unique<C>();
        C* raw = control.get();
        // addControl takes ownership; the raw pointer kept in `raw` stays valid only while the
        // window holds the control.
        addControl(name, std::move(control));
        raw->setBounds(left, top, width, height);
        raw->setTextSize(12);
        return raw;
    }
    void note(std::string entry) { log_.push_back(std::move(entry)); }

    Log& log_;
};

// The Qt platform over a test application whose menu bar has File > Quit, Edit > Copy and
// Tools > Run; Run is enabled only while `runEnabled` is set.
class PeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<fwqt::QtPlatform>();
        // Errors reported by the framework are collected in `errors` instead of being reported
        // elsewhere.
        fw::services().reportError = [this](const fw::Text& line) { errors.push_back(line); };
        app_ = std::make_unique<fw::Application>();
        auto bar = std::make_shared<fw::MenuBar>();
        auto file = item("FileMenu", "&File");
        auto quit = std::make_shared<fw::QuitMenuItem>();
        quit->name = "FileQuit";
        quit->text = "Quit";
        quit->keyboardShortcut = "Cmd+Q";
        quit->autoEnable = true;
        file->append(quit);
        auto edit = item("EditMenu", "&Edit");
        edit->append(item("EditCopy", "Copy", "Cmd+C"));
        auto tools = item("ToolsMenu", "&Tools");
        // Run is the only item that is not auto-enabled, so its state comes only from `runEnabled`
        // through the handler below.
        tools->append(item("ToolsRun", "Run", "Cmd+R", false));
        tools->append(item("ToolsSep", "-"));
        tools->append(item("ToolsOther", "Other"));
        bar->append(file);
        bar->append(edit);
        bar->append(tools);
        app_->setMenuBar(bar);
        app_->registerApplication();
        app_->EnableMenuItems.bind([this] {
            // Each enabling pass copies `runEnabled` to Run and `toolsEnabled` to the Tools menu.
            if (auto* run = app_->menuBar()->findItem("ToolsRun")) run->enabled = runEnabled;
            if (auto* menu = app_->menuBar()->findItem("ToolsMenu")) menu->enabled = toolsEnabled;
        });
        app_->addMenuHandler("ToolsRun", [this] {
            log.push_back("Run");
            return true;
        });
        window = &fw::Window::make<TestWindow>(log);
        // Cleared so that events raised while the window is built, such as the popup's initial
        // selection, do not appear in the tests' expected logs.
        log.clear();
    }

    void TearDown() override {
        app_->releaseOpenWindows();
        platform_.reset();
        app_.reset();
        fw::Application::unregister();
    }

    template <class W> W* peer(const fw::Control* control) const {
        // Yields null when the control has no observer of type W, because dynamic_cast of a
        // pointer gives null on a mismatch.
        return dynamic_cast<W*>(control->observer());
    }
    QMainWindow* frame() const { return dynamic_cast<QMainWindow*>(window->observer()); }
    fw::Application& app() const { return *app_; }

    Log log;
    std::vector<fw::Text> errors;
    bool runEnabled = false;
    // Starts true, so Tools and its items stay enabled until a test turns it off.
    bool toolsEnabled = true;
    TestWindow* window = nullptr;

private:
    std::unique_ptr<fwqt::QtPlatform> platform_;
    std::unique_ptr<fw::Application> app_;
};

} // namespace qttest
