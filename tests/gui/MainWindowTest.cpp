#include "QtProgram.h"
#include "wnAbout.h"

#include "Views.h"
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

using guitest::QtProgramTest;

namespace {

class MainWindow : public QtProgramTest {
protected:
    QTreeView& groups() const { return view("lsFunctionsByGroup"); }
    QWidget& content() const { return *frame()->centralWidget(); }

    // Opens "Graphics Primitives" and selects its member in row `row` with the mouse.
    void selectPrimitive(int row) {
        if (!list("lsFunctionsByGroup").expanded(9))
            click(*groups().viewport(), disclosure(groups(), 9));
        click(*groups().viewport(), rowText(groups(), row));
    }

    // The colour the description pane draws its text in.
    QColor descriptionInk() const {
        return textPane("txDescription").palette().color(QPalette::Active, QPalette::Text);
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

// A point of the description pane's viewport at the left edge of character `position`.
QPoint characterAt(QPlainTextEdit& pane, int position) {
    QTextCursor cursor(pane.document());
    cursor.setPosition(position);
    const QRect r = pane.cursorRect(cursor);
    return {r.left(), r.center().y()};
}

} // namespace

TEST_F(MainWindow, ControlWQuitsFromAFocusedListAndOtherWsDoNot) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool quits;
    } keys[] = {
        {Qt::ControlModifier, true}, {Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::NoModifier, false},     {Qt::ShiftModifier, false},
        {Qt::AltModifier, false},
    };
    for (const bool byName : {false, true}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(byName ? "name list, " : "group list, ") + "modifiers " +
                         std::to_string(k.modifiers.toInt()));
            restart();
            if (byName) {
                pickView(browser::View::ByName);
            } else {
                click(*groups().viewport(), rowText(groups(), 3));
            }
            const char* focused = byName ? "lsFunctionsByName" : "lsFunctionsByGroup";
            ASSERT_EQ(window().focus(), &list(focused));
            ASSERT_EQ(QApplication::focusWidget(), &view(focused));
            press(Qt::Key_W, k.modifiers);
            EXPECT_EQ(quitRequested(), k.quits);
            EXPECT_EQ(loopExits(), k.quits ? std::vector<int>{0} : std::vector<int>{});
        }
    }
}

TEST_F(MainWindow, TheEditMenuIsOffWhileAListHasTheFocusAndCopyTakesTheSelectionExactly) {
    QAction& edit = menuTitle(1);
    QAction& copy = item(1, "&Copy");
    ASSERT_EQ(edit.text(), "&Edit");
    EXPECT_FALSE(edit.isEnabled()) << "nothing is focused";

    // AddPicture's description holds "OS X" with U+00A0 between the two words.
    selectPrimitive(17);
    ASSERT_EQ(list("lsFunctionsByGroup").text(), "AddPicture");
    QPlainTextEdit& description = textPane("txDescription");
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_FALSE(copy.isEnabled());
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboard().isEmpty());

    // A click puts the caret into the pane; the caret moves down until the line is in view.
    click(*description.viewport(), QPoint(20, 8));
    EXPECT_EQ(window().focus(), &pane("txDescription"));
    expectFocusMirrored();
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_TRUE(copy.isEnabled());
    const QString stored = QString::fromStdString(pane("txDescription").text());
    const int from = stored.indexOf(QStringLiteral("PDF (OS"));
    const int to = stored.indexOf(QStringLiteral("X only)"), from) + 7;
    ASSERT_GT(from, 0);
    const auto inView = [&](int position) {
        return description.viewport()->rect().contains(characterAt(description, position));
    };
    for (int i = 0; i < 30 && !(inView(from) && inView(to)); ++i)
        press(Qt::Key_Down);
    ASSERT_TRUE(inView(from) && inView(to));

    // A drag over the words selects them; Control+C copies them as stored.
    drag(*description.viewport(), characterAt(description, from), characterAt(description, to));
    EXPECT_EQ(description.textCursor().selectedText(), stored.mid(from, to - from));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QString::fromUtf8("PDF (OS\u00A0X only)"));

    // The selection extended by the keyboard over the next paragraphs keeps the line ends.
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_End, Qt::ShiftModifier);
    const QTextCursor selection = description.textCursor();
    ASSERT_EQ(selection.selectionStart(), from);
    const QString expected = stored.mid(from, selection.selectionEnd() - from);
    ASSERT_TRUE(expected.contains(QLatin1Char('\n')));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), expected);

    // Back in the list the Edit menu is off again and Control+C copies nothing.
    QGuiApplication::clipboard()->clear();
    click(*groups().viewport(), rowText(groups(), 10));
    EXPECT_FALSE(edit.isEnabled());
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboard().isEmpty());
}

TEST_F(MainWindow, TheMoreLinkOpensTheRecordedAddressOnlyWhileItIsVisible) {
    // Presses where the link stands, whatever is shown there.
    const QPoint link = linkLabel().geometry().center();
    click(content(), link);
    EXPECT_TRUE(opened.empty()) << "hidden before the first selection";

    selectPrimitive(10);
    ASSERT_TRUE(linkLabel().isVisible());
    EXPECT_EQ(linkLabel().text(), "more...");
    click(content(), link);
    EXPECT_EQ(opened, std::vector<fw::Text>{window().mWebLink});
    EXPECT_EQ(window().mWebLink, browser::webBase() + "/docs/refs/functions/add_arc/");

    // A folder row empties the fields and hides the link.
    click(*groups().viewport(), rowText(groups(), 9));
    ASSERT_FALSE(linkLabel().isVisible());
    click(content(), link);
    EXPECT_EQ(opened.size(), 1u);

    // Shown again for the next function, it opens that function's page.
    click(*groups().viewport(), rowText(groups(), 11));
    click(content(), link);
    EXPECT_EQ(opened.back(), browser::webBase() + "/docs/refs/functions/add_arrow/");
    EXPECT_EQ(opened.size(), 2u);

    // The constants view hides it.
    pickView(browser::View::Constants);
    ASSERT_FALSE(linkLabel().isVisible());
    click(content(), link);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(MainWindow, TheHelpMenuOpensTheAboutWindowAndAClickOnALabelClosesIt) {
    QAction& about = item(2, "About Quick Reference\u2026");
    EXPECT_TRUE(about.isEnabled());
    choose(2, "About Quick Reference\u2026");

    ASSERT_EQ(app().openWindows().size(), 2u);
    auto* core = dynamic_cast<wnAbout*>(app().frontWindow());
    ASSERT_NE(core, nullptr);
    QPointer<QDialog> dialog = dynamic_cast<QDialog*>(&fwqt::WindowPeer::of(*core)->frame());
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(dialog->windowTitle(), "About");
    EXPECT_EQ(dialog->size(), QSize(700, 350));
    const QRect main = frame()->frameGeometry(), placed = dialog->frameGeometry();
    EXPECT_EQ(placed.topLeft(), QPoint(main.left() + (main.width() - placed.width()) / 2,
                                       main.top() + (main.height() - placed.height()) / 2))
        << "centred over the main window";
    EXPECT_FALSE(about.isEnabled()) << "the About window is in front";
    EXPECT_FALSE(window().isActive());
    EXPECT_EQ(descriptionInk(), QColor(0x88, 0x88, 0x88));

    // The main window takes no input meanwhile.
    click(*groups().viewport(), rowText(groups(), 3));
    EXPECT_EQ(list("lsFunctionsByGroup").listIndex(), -1);

    // A click on the version label reaches the window, which closes.
    fwqt::WindowPeer* peer = fwqt::WindowPeer::of(*core);
    auto* version =
        dynamic_cast<QLabel*>(&peer->peerOf(&core->need<fw::Label>("stVersion"))->widget());
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "v1.0.5");
    click(*version, version->rect().center());
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_EQ(app().openWindows().size(), 1u);

    // The main window comes back to the front, in the core and on screen.
    EXPECT_TRUE(window().isActive());
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame()));
    EXPECT_EQ(descriptionInk(), QColor(Qt::black));
    EXPECT_TRUE(about.isEnabled());

    // Then the main window takes input again, and the menu opens the window once more.
    click(*groups().viewport(), rowText(groups(), 3));
    EXPECT_EQ(list("lsFunctionsByGroup").listIndex(), 3);
    choose(2, "About Quick Reference\u2026");
    EXPECT_EQ(app().openWindows().size(), 2u);
}

// A close request from the window system goes to the core, which decides: the About window has
// no close button and stays open, keeping the main window blocked; the main window's close quits.
TEST_F(MainWindow, AWindowSystemsCloseRequestLeavesTheAboutWindowOpen) {
    choose(2, "About Quick Reference\u2026");
    QPointer<QWidget> dialog = aboutDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_FALSE(dialog->windowHandle()->close());
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_EQ(app().openWindows().size(), 2u);
    click(*groups().viewport(), rowText(groups(), 3));
    EXPECT_EQ(list("lsFunctionsByGroup").listIndex(), -1);
    EXPECT_FALSE(quitRequested());
}

TEST_F(MainWindow, AWindowSystemsCloseRequestToTheMainWindowQuits) {
    EXPECT_TRUE(frame()->windowHandle()->close());
    EXPECT_TRUE(quitRequested());
    EXPECT_EQ(loopExits(), std::vector<int>{0});
}

TEST_F(MainWindow, TheArgumentColumnsAreLaidOutByTheCore) {
    QTreeView& arguments = view("lsArguments");
    const auto sections = [&] {
        std::vector<fw::Int32> widths;
        for (int i = 0; i < arguments.header()->count(); ++i)
            widths.push_back(arguments.header()->sectionSize(i));
        return widths;
    };
    const int width = arguments.viewport()->width();
    EXPECT_EQ(sections(), (std::vector<fw::Int32>{140, 50, 90, 80, 150, width - 510}));

    // New widths are laid out at once; the columns without one share the rest.
    list("lsArguments").setColumnWidths("200");
    const int share = (width - 200) / 5;
    EXPECT_EQ(sections(),
              (std::vector<fw::Int32>{200, share, share, share, share, width - 200 - 4 * share}));
}
