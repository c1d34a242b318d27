#pragma once

#include "App.h"
#include "ArgumentTable.h"
#include "ControlPeer.h"
#include "DescriptionTable.h"
#include "ExampleTable.h"
#include "PageName.h"
#include "QtPlatform.h"
#include "Resources.h"
#include "Services.h"
#include "ShownPixels.h"
#include "SignatureTable.h"
#include "Startup.h"
#include "TextArea.h"
#include "Views.h"
#include "WindowPeer.h"
#include "wnAbout.h"
#include "wnReference.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw {
inline void PrintTo(const TextScroll& top, std::ostream* out) {
    *out << "line " << top.line << ", wrapped line " << top.offset;
}
} // namespace fw

namespace guitest {

// The program's event loop for tests: it returns at once, so that _Main comes back after the
// Open events and the test drives the widgets; a quit is only recorded.
class ReturningLoop : public fw::EventLoop {
public:
    int exec() override { return 0; }
    void exit(int status) override { exits.push_back(status); }

    std::vector<int> exits;
};

// Starts the whole program on the Qt platform as main does, with a tick clock that moves only
// when told, a browser, message box and error report that record, and Qt's own clipboard.
// Input goes through the window system: Qt picks the widget under the pointer and the widget
// with the keyboard focus, as for a user. Shuts the program down after each test.
class QtProgramTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { stop(); }

    void start() {
        QGuiApplication::clipboard()->clear();
        platform_ = std::make_unique<fwqt::QtPlatform>();
        fw::Services& s = fw::services();
        s.picture = resources::picture;
        s.ticks = [this] { return ticks; };
        s.openUrl = [this](const fw::Text& url) {
            opened.push_back(url);
            return true;
        };
        s.messageBox = [this](const fw::Text& m) { messages.push_back(m); };
        s.reportError = [this](const fw::Text& line) { errors.push_back(line); };
        loop_ = std::make_shared<ReturningLoop>();
        s.loop = loop_;
        status = _Main();
        started_ = true;
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()));
        frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    }

    void stop() {
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(messages.empty()) << messages.front();
        errors.clear();
        messages.clear();
        if (started_) shutDown();
        started_ = false;
        platform_.reset();
    }

    void restart() {
        stop();
        start();
    }

    App& app() const { return global::App(); }
    wnReference& window() const { return *app().findImplicitWindow<wnReference>(); }
    bool quitRequested() const { return app().quitRequested(); }
    const std::vector<int>& loopExits() const { return loop_->exits; }

    // The widgets of the main window.
    QMainWindow* frame() const {
        return dynamic_cast<QMainWindow*>(&fwqt::WindowPeer::of(window())->frame());
    }
    template <class W> W& widget(const std::string& name) const {
        const fw::Control* control = &window().need<fw::Control>(name);
        fwqt::ControlPeer* peer = fwqt::WindowPeer::of(window())->peerOf(control);
        W* w = peer ? dynamic_cast<W*>(&peer->widget()) : nullptr;
        if (!w) throw std::runtime_error("no widget for " + name);
        return *w;
    }
    QTreeView& view(const std::string& name) const { return widget<QTreeView>(name); }
    QPlainTextEdit& textPane(const std::string& name) const { return widget<QPlainTextEdit>(name); }
    QComboBox& selector() const { return widget<QComboBox>("ppDispatcher"); }
    QToolButton& triangleButton() const { return widget<QToolButton>("btOpenCloseAll"); }
    QLabel& linkLabel() const { return widget<QLabel>("stWebLink"); }
    // The About window's frame while it is open.
    QWidget* aboutDialog() const {
        for (const auto& w : app().openWindows())
            if (auto* about = dynamic_cast<wnAbout*>(w.get()))
                if (auto* peer = fwqt::WindowPeer::of(*about)) return &peer->frame();
        return nullptr;
    }

    // The core's controls.
    fw::ListBox& list(const std::string& name) const { return window().need<fw::ListBox>(name); }
    fw::TextArea& pane(const std::string& name) const { return window().need<fw::TextArea>(name); }

    // What the widgets show: a view's rows (cell 0), one of its cells, its selected row (-1 for
    // none, -2 for several), and a text pane's text as stored (U+00A0 kept, paragraphs "\n").
    static std::vector<std::string> shownRows(QTreeView& v) {
        std::vector<std::string> rows;
        for (int r = 0; r < v.model()->rowCount(); ++r)
            rows.push_back(v.model()->index(r, 0).data().toString().toStdString());
        return rows;
    }
    static std::string shownCell(QTreeView& v, int row, int column = 0) {
        return v.model()->index(row, column).data().toString().toStdString();
    }
    static int shownSelection(QTreeView& v) {
        const auto rows = v.selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : rows.empty() ? -1 : -2;
    }
    static std::string shownText(QPlainTextEdit& p) {
        QString text = p.document()->toRawText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return text.toStdString();
    }
    // The highlighted part of a pane's text, paragraphs "\n".
    static std::string highlighted(QPlainTextEdit& p) {
        return p.textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
    }
    // The line a pane paints at its top and which of its wrapped lines, found by hitting the
    // text at the top of the viewport. A sliver under a pixel of the line above may show there:
    // Qt scrolls in whole pixels, and line edges are fractional.
    static fw::TextScroll shownTop(QPlainTextEdit& p) {
        const QTextCursor at = p.cursorForPosition(QPoint(2, 2));
        const QTextLine line = at.block().layout()->lineForTextPosition(at.positionInBlock());
        return {at.block().blockNumber(), line.isValid() ? line.lineNumber() : 0};
    }
    // The scroll bar value that shows `top`: the wrapped lines above it.
    static int scrollValueOf(QPlainTextEdit& p, fw::TextScroll top) {
        return p.document()->findBlockByNumber(top.line).firstLineNumber() + top.offset;
    }
    // The row lies fully inside the view's viewport.
    static bool rowInView(QTreeView& v, int row) {
        return v.viewport()->rect().contains(v.visualRect(v.model()->index(row, 0)));
    }

    // The function fields as the widgets show them: the signature pane, the argument rows,
    // the examples, the description and the "more..." link with its address.
    void expectShowsFunction(const std::string& name) {
        SCOPED_TRACE("showing " + name);
        EXPECT_EQ(shownText(textPane("txFunctionHeader")),
                  window().auxBreakFunctionHeader(signatures::signatureOf(name)));
        std::vector<std::vector<std::string>> expected, shown;
        if (const auto* entry = signatures::argumentsOf(name))
            for (const auto& r : entry->rows)
                expected.push_back({r.name, r.type, r.range, r.defaultValue, r.note});
        QTreeView& arguments = view("lsArguments");
        for (int r = 0; r < arguments.model()->rowCount(); ++r)
            shown.push_back({shownCell(arguments, r, 0), shownCell(arguments, r, 1),
                             shownCell(arguments, r, 2), shownCell(arguments, r, 3),
                             shownCell(arguments, r, 4)});
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(shownText(textPane("txExamples")), examples::exampleTextOf(name));
        fw::Text description;
        for (const auto& entry : descriptions::descriptionTable())
            if (name == entry.name) description = entry.getter();
        EXPECT_EQ(shownText(textPane("txDescription")), description);
        EXPECT_TRUE(linkLabel().isVisible());
        EXPECT_EQ(window().mWebLink, browser::webBase() + "/docs/refs/functions/" +
                                         browser::functionPageName(name) + "/");
    }
    void expectShowsNoFunction() {
        EXPECT_EQ(shownText(textPane("txFunctionHeader")), "");
        EXPECT_EQ(view("lsArguments").model()->rowCount(), 0);
        EXPECT_EQ(shownText(textPane("txExamples")), "");
        EXPECT_EQ(shownText(textPane("txDescription")), "");
        EXPECT_FALSE(linkLabel().isVisible());
    }

    // Qt's keyboard focus is on the widget of the control the core focuses, or on the window's
    // content area when the core focuses none.
    void expectFocusMirrored() {
        fwqt::WindowPeer* peer = fwqt::WindowPeer::of(window());
        QWidget* expected = peer->content();
        if (fwqt::ControlPeer* control = peer->peerOf(window().focus()))
            expected = &control->widget();
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }

    // Points in a view's viewport: the middle of a row's text, and its folder's disclosure zone.
    static QPoint rowText(QTreeView& v, int row) {
        const QRect cell = v.visualRect(v.model()->index(row, 0));
        return {cell.left() + 60, cell.center().y()};
    }
    static QPoint disclosure(QTreeView& v, int row) {
        const QRect cell = v.visualRect(v.model()->index(row, 0));
        return {cell.left() + 8, cell.center().y()};
    }

    // Mouse input at a point of a widget, delivered to the widget's window.
    static QPoint inWindow(QWidget& w, const QPoint& at) { return w.mapTo(w.window(), at); }
    static void click(QWidget& w, const QPoint& at) {
        QTest::mouseClick(w.window()->windowHandle(), Qt::LeftButton, {}, inWindow(w, at));
    }
    static void click(QWidget& w) { click(w, w.rect().center()); }
    static void doubleClick(QWidget& w, const QPoint& at) {
        QTest::mouseDClick(w.window()->windowHandle(), Qt::LeftButton, {}, inWindow(w, at));
    }
    static void drag(QWidget& w, const QPoint& from, const QPoint& to) {
        QWindow* target = w.window()->windowHandle();
        QTest::mousePress(target, Qt::LeftButton, {}, inWindow(w, from));
        QTest::mouseMove(target, inWindow(w, to));
        QTest::mouseRelease(target, Qt::LeftButton, {}, inWindow(w, to));
    }

    // Wheel notches (down for a positive count) over a scroll area, delivered where Qt delivers
    // a wheel: to its viewport.
    static void wheel(QAbstractScrollArea& area, int notches) {
        QWidget& port = *area.viewport();
        const QPointF at = port.rect().center();
        QWheelEvent event(at, port.mapToGlobal(at), {}, QPoint(0, -120 * notches), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&port, &event);
    }

    // Key input to the active window, where Qt hands it to the focused widget or a shortcut.
    static QWindow* keyTarget() {
        QWidget* active = QApplication::activeWindow();
        return active ? active->windowHandle() : nullptr;
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(keyTarget(), key, modifiers);
    }
    static void type(const std::string& text) {
        for (const char c : text)
            QTest::keyClick(keyTarget(), c);
    }

    // The row of a view that shows `text`.
    static int rowOf(QTreeView& v, const std::string& text) {
        for (int r = 0; r < v.model()->rowCount(); ++r)
            if (shownCell(v, r) == text) return r;
        throw std::runtime_error("no row " + text);
    }
    // The user clicks the row of a list that shows `text`, scrolled into view first.
    void clickRow(const char* listName, const std::string& text) {
        QTreeView& v = view(listName);
        const int row = rowOf(v, text);
        list(listName).setScrollPosition(row);
        click(*v.viewport(), rowText(v, row));
    }
    // The user opens the folder of a list that shows `text`, by its disclosure zone, where it is
    // closed.
    void openFolder(const char* listName, const std::string& text) {
        QTreeView& v = view(listName);
        const int row = rowOf(v, text);
        if (list(listName).expanded(row)) return;
        list(listName).setScrollPosition(row);
        click(*v.viewport(), disclosure(v, row));
    }

    // The user clicks the note titled `title` in the shown notes list, or the empty part below
    // the rows, which chooses no note.
    void chooseNote(const char* title) {
        clickRow("lsNotes", title);
        ASSERT_EQ(list("lsNotes").text(), title);
    }
    void chooseNoNote() {
        QTreeView& v = view("lsNotes");
        click(*v.viewport(), QPoint(20, v.viewport()->height() - 10));
        ASSERT_EQ(list("lsNotes").listIndex(), -1);
    }

    // What the core reads of a pane's top agrees with the view, read on its own: the line
    // painted at the top, and the scroll bar's value.
    static void expectCoreReadsTheTop(QPlainTextEdit& p, const fw::TextArea& core) {
        EXPECT_EQ(core.scroll(), shownTop(p));
        EXPECT_EQ(scrollValueOf(p, core.scroll()), p.verticalScrollBar()->value());
    }

    // Where the focus rings of the shown panes, as the window last painted them, disagree with
    // the core: a pane shows its ring exactly when the core has it focused in the active window.
    // Empty when they agree.
    std::string ringDisagreement() const {
        std::string out;
        for (const char* name : paneNames) {
            QPlainTextEdit& p = textPane(name);
            const fw::TextArea& core = pane(name);
            if (!p.isVisible() || !core.useFocusRing || p.frameWidth() == 0) continue;
            const shown::Ring ring = shown::ring(p);
            if (ring == shown::Ring::Unseen) continue;
            const bool expected = core.hasFocus() && window().isActive();
            if (ring != (expected ? shown::Ring::Shown : shown::Ring::None))
                out += std::string(name) + " shows " + shown::toString(ring) +
                       ", the core has it " + (core.hasFocus() ? "focused" : "unfocused") + " in " +
                       (window().isActive() ? "the active window\n" : "an inactive window\n");
        }
        return out;
    }
    // The same once the window has painted: its paints may wait for the window system to follow
    // an activation the core moved, for the window peer's ceiling at most.
    std::string settledRingDisagreement() const {
        if (QTest::qWaitFor([this] { return ringDisagreement().empty(); }, paintWaitMs)) return {};
        return ringDisagreement();
    }
    static constexpr int paintWaitMs = fwqt::WindowPeer::activationWaitMs + 1000;
    static constexpr const char* paneNames[] = {"txFunctionHeader", "txExamples", "txDescription",
                                                "txFormats", "txNotes"};

    // Menu `i` of the main window's menu bar, its item `caption`, and the user choosing that
    // item with the mouse.
    QAction& menuTitle(int i) const { return *frame()->menuBar()->actions().at(i); }
    QAction& item(int menu, const char* caption) const {
        for (QAction* action : menuTitle(menu).menu()->actions())
            if (action->text() == QString::fromUtf8(caption)) return *action;
        throw std::runtime_error(std::string("no item ") + caption);
    }
    // A click on the title of menu `i`, which opens it or, where a menu is open, closes it.
    void clickMenuTitle(int i) const {
        QMenuBar& bar = *frame()->menuBar();
        click(bar, bar.actionGeometry(&menuTitle(i)).center());
    }
    void choose(int i, const char* caption) {
        clickMenuTitle(i);
        QMenu& menu = *menuTitle(i).menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        click(menu, menu.actionGeometry(&item(i, caption)).center());
    }

    // The user picks row `row` of the view selector from its pop-up list.
    void pickView(int row) {
        QComboBox& combo = selector();
        click(combo);
        QAbstractItemView* list = combo.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        click(*list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
        ASSERT_FALSE(list->window()->isVisible());
    }
    void pickView(browser::View view) { pickView(browser::selectorRow(view)); }

    fw::Int32 ticks = 1000;
    int status = -1;
    std::vector<fw::Text> opened;
    std::vector<fw::Text> messages;
    std::vector<fw::Text> errors;

private:
    std::unique_ptr<fwqt::QtPlatform> platform_;
    std::shared_ptr<ReturningLoop> loop_;
    bool started_ = false;
};

} // namespace guitest
