#include "Driver.h"

#include "App.h"
#include "DisclosureTriangle.h"
#include "Label.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "Resources.h"
#include "Services.h"
#include "Startup.h"
#include "StateJson.h"
#include "TextArea.h"
#include "wnAbout.h"
#include "wnReference.h"

#include <ostream>

namespace drive {

namespace {

class Session;

// The event loop of a headless run: it plays the scenario's commands.
class ScriptLoop : public fw::EventLoop {
public:
    explicit ScriptLoop(Session& session) : session_(session) {}
    int exec() override;
    // The status is ignored: the loop ends only when play returns, at the end of the scenario or
    // at a restart.
    void exit(int) override {}

private:
    Session& session_;
};

class Session {
public:
    Session(std::vector<Command> commands, std::ostream& out)
        : commands_(std::move(commands)), out_(out) {}

    // Each pass installs fresh services and runs _Main until play returns. next_ survives the
    // pass, so after a restart the next pass goes on with the commands that follow it, starting
    // with the keys that command held. The status of the last pass is returned.
    int run() {
        int status = 0;
        fw::Modifiers held;
        for (;;) {
            install(held);
            // Cleared before each pass, so only a restart played during this pass causes another
            // one.
            restart_ = false;
            status = _Main();
            shutDown();
            if (!restart_) break;
            held = restartModifiers_;
        }
        fw::resetServices();
        return status;
    }

    // Plays commands until the scenario ends or asks for a restart.
    void play() {
        while (next_ < commands_.size()) {
            const Command& c = commands_[next_++];
            if (c.verb == "restart") {
                restart_ = true;
                restartModifiers_ = c.modifiers;
                // Cleared so that the pass after a restart prints a final state, even when the
                // command before the restart was "state".
                lastWasState_ = false;
                return;
            }
            lastWasState_ = c.verb == "state";
            if (lastWasState_)
                printState();
            else
                apply(c);
        }
        // A scenario that does not end in "state" still prints its final state once; one that does
        // is not printed twice.
        if (!lastWasState_) printState();
    }

    // Checks the names of every command against the running program.
    void validate() const;

private:
    void install(const fw::Modifiers& held) {
        fw::resetServices();
        fw::Services& s = fw::services();
        // The clock starts again at 0 on every pass, restarts included.
        ticks_ = 0;
        asyncShift_ = held.shift;
        asyncControl_ = held.control;
        s.ticks = [this] { return ticks_; };
        s.asyncShiftKey = [this] { return asyncShift_; };
        s.asyncControlKey = [this] { return asyncControl_; };
        s.picture = [](fw::Int32 id) { return resources::picture(id); };
        s.openUrl = [this](const fw::Text& url) {
            records_.opened.push_back(url);
            return true;
        };
        s.messageBox = [this](const fw::Text& m) { records_.messages.push_back(m); };
        // Reported errors share the message record with message boxes, so a printed state shows
        // both.
        s.reportError = [this](const fw::Text& line) { records_.messages.push_back(line); };
        s.setClipboard = [](const fw::Text&) {};
        // A new loop on each pass; its exec is what plays the commands.
        s.loop = std::make_shared<ScriptLoop>(*this);
    }

    void printState() { out_ << stateJson(records_) << '\n'; }

    wnReference* mainWindow() const {
        fw::Application* app = fw::Application::current();
        return app ? app->findImplicitWindow<wnReference>() : nullptr;
    }

    void apply(const Command& c);

    std::vector<Command> commands_;
    std::ostream& out_;
    std::size_t next_ = 0;
    bool restart_ = false;
    bool lastWasState_ = false;
    fw::Modifiers restartModifiers_;
    fw::Int32 ticks_ = 0;
    bool asyncShift_ = false;
    bool asyncControl_ = false;
    Records records_;
};

int ScriptLoop::exec() {
    session_.play();
    return 0;
}

void Session::apply(const Command& c) {
    fw::Application* app = fw::Application::current();
    wnReference* w = mainWindow();
    if (!app) return;
    const std::string& v = c.verb;
    // The count to add comes in row; adding through uint32 wraps instead of overflowing a signed
    // value: 2147483647 plus 1 gives -2147483648.
    if (v == "ticks") {
        // The tick count is an Int32 that wraps, as the platform's does after about 414 days.
        ticks_ = static_cast<fw::Int32>(static_cast<std::uint32_t>(ticks_) +
                                        static_cast<std::uint32_t>(c.row));
    } else if (v == "hold") {
        asyncShift_ = c.modifiers.shift;
        asyncControl_ = c.modifiers.control;
    } else if (v == "release") {
        asyncShift_ = asyncControl_ = false;
    } else if (v == "menu") {
        app->userChooseItem(c.args[0]);
    } else if (v == "about-press") {
        for (const auto& window : app->openWindows()) {
            if (auto* about = dynamic_cast<wnAbout*>(window.get()); about && about->isOpen()) {
                // Only the first About window found open gets the press, at the point 350,175.
                about->userMouseDown(350, 175);
                break;
            }
        }
    } else if (v == "key") {
        // The key goes to whichever window is in front. Commands after this branch act on the main
        // window and are skipped once it is closed.
        if (fw::Window* front = app->frontWindow()) front->userKey({c.text, c.modifiers});
    } else if (!w) {
        return; // the main window is gone
    } else if (v == "click") {
        w->need<fw::ListBox>(c.args[0]).userClickRow(c.row);
    } else if (v == "dblclick") {
        auto& list = w->need<fw::ListBox>(c.args[0]);
        // A double click is played as a click on the row, then the double click.
        list.userClickRow(c.row);
        list.userDoubleClickRow(c.row);
    } else if (v == "disclose") {
        w->need<fw::ListBox>(c.args[0]).userClickDisclosure(c.row);
    } else if (v == "pick") {
        w->need<fw::PopupMenu>(c.args[0]).userPick(c.row);
    } else if (v == "road") {
        // showFunction runs only while the application accepts input for the main window, and only
        // through dispatch.
        if (app->acceptsInput(w)) app->dispatch([&] { w->showFunction(c.text); });
    } else if (v == "triangle") {
        w->need<fw::DisclosureTriangle>("btOpenCloseAll").userClick();
    } else if (v == "focus") {
        w->need<fw::Control>(c.args[0]).userFocus();
    } else if (v == "hover") {
        auto& label = w->need<fw::Label>(c.args[0]);
        if (c.args[1] == "in")
            label.userMouseEnter();
        else
            label.userMouseExit();
    } else if (v == "press") {
        fw::Control& control = w->need<fw::Control>(c.args[0]);
        // A label gets its own mouse-down at 1,1. Any other control is pressed through the window,
        // one point inside its top-left corner, and only while it is visible.
        if (auto* label = dynamic_cast<fw::Label*>(&control))
            label->userMouseDown(1, 1);
        else if (control.visible())
            w->userMouseDown(control.left() + 1, control.top() + 1);
    } else if (v == "activate") {
        w->userActivate();
    } else if (v == "deactivate") {
        w->userDeactivate();
    } else if (v == "resize") {
        w->userResize(c.row, c.row2);
    }
}

// Runs against the program started by runScenario, with no loop, and throws at the first command
// whose named list, menu, label, control or menu item is missing or of the wrong kind.
void Session::validate() const {
    wnReference* w = mainWindow();
    fw::Application* app = fw::Application::current();
    for (const Command& c : commands_) {
        const std::string& v = c.verb;
        auto needControl = [&](const std::string& name, auto* kind, const char* what) {
            using Kind = std::remove_pointer_t<decltype(kind)>;
            // kind is a typed null pointer that carries only the wanted type: the cast fails for a
            // missing control and for one of another kind. With no main window, every name is
            // missing.
            if (!w || !dynamic_cast<Kind*>(w->control(name)))
                throw ScriptError(c.line, std::string("no ") + what + " named " + echoWord(name));
        };
        if (v == "click" || v == "dblclick" || v == "disclose")
            needControl(c.args[0], static_cast<fw::ListBox*>(nullptr), "list");
        else if (v == "pick") {
            needControl(c.args[0], static_cast<fw::PopupMenu*>(nullptr), "pop-up menu");
            // The selector's rows are fixed: a row past them is no pick.
            if (c.row >= w->need<fw::PopupMenu>(c.args[0]).listCount())
                throw ScriptError(c.line, "row out of range: " + echoWord(c.args[1]));
        } else if (v == "hover")
            needControl(c.args[0], static_cast<fw::Label*>(nullptr), "label");
        else if (v == "focus" || v == "press")
            needControl(c.args[0], static_cast<fw::Control*>(nullptr), "control");
        else if (v == "menu" && !(app && app->menuBar() && app->menuBar()->findItem(c.args[0])))
            throw ScriptError(c.line, "no menu item named " + echoWord(c.args[0]));
    }
}

} // namespace

int runScenario(const std::vector<std::string>& lines, std::ostream& out, std::ostream& err) {
    std::vector<Command> commands;
    try {
        commands = parseScript(lines);
        // Start the program once, without playing anything, to check the scenario's names.
        Session session(commands, out);
        // Only these startup steps run, with no script loop installed, so nothing is played while
        // the names are checked.
        fw::resetServices();
        fw::services().picture = [](fw::Int32 id) { return resources::picture(id); };
        fw::services().reportError = [](const fw::Text&) {};
        try {
            _InitFileTypes();
            _NewAppInstance();
            _ApplicationAddMenuHandlers();
            _MakeDefaultView();
            session.validate();
        } catch (...) {
            // On any failure, the half-started program is shut down and the services are reset
            // before the exception goes on.
            shutDown();
            fw::resetServices();
            throw;
        }
        shutDown();
        // The checking instance is gone before a fresh Session plays from the first command.
        return Session(std::move(commands), out).run();
    } catch (const ScriptError& e) {
        // The words of the script a reason quotes are already escaped (echoWord).
        err << "error: " << e.line() << ": " << e.reason() << '\n';
        // Status 2 marks a script that failed to parse or named something missing; other
        // exceptions are not caught here.
        return 2;
    }
}

} // namespace drive
