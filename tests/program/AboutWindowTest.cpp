#include "Exceptions.h"
#include "ProgramFixture.h"
#include "wnAbout.h"

#include "Views.h"
#include <functional>
#include <new>

using testsupport::ProgramTest;

namespace {

// Fixture whose year member and picture reader let each test steer what an About window sees when
// it opens.
class AboutWindow : public ProgramTest {
protected:
    // By default the picture service returns a 700 by 350 picture for id 168 and nullptr for any
    // other id.
    void SetUp() override {
        ProgramTest::SetUp();
        // The lambda reads the member when it is called, not when it is set, so assigning year
        // later in a test changes what the next window opening shows.
        fw::services().currentYear = [this] { return year; };
        usePicture([](fw::Int32 id) {
            return id == 168 ? std::make_shared<fw::Picture>(700, 350) : nullptr;
        });
    }

    // Stands in for the resources: `read` answers every read of a picture, which is counted.
    void usePicture(std::function<std::shared_ptr<fw::Picture>(fw::Int32)> read) {
        // The count goes up before `read` runs, so a read that throws or returns nothing is still
        // counted.
        fw::services().picture = [this, read](fw::Int32 id) {
            ++pictureReads;
            return read(id);
        };
    }

    void chooseAbout() { app().userChooseItem("HelpAbout"); }

    // The open About windows.
    std::vector<wnAbout*> abouts() {
        // Windows in openWindows that are not open are skipped, so an empty result means no About
        // window is showing.
        std::vector<wnAbout*> out;
        for (const auto& w : app().openWindows())
            if (auto* a = dynamic_cast<wnAbout*>(w.get()); a && a->isOpen()) out.push_back(a);
        return out;
    }

    wnAbout& about() {
        const auto open = abouts();
        // Zero or two windows both throw, so a test fails at once instead of checking the wrong
        // window.
        if (open.size() != 1) throw std::runtime_error("not exactly one About window open");
        return *open.front();
    }

    bool aboutItemEnabled() {
        // The Help menu is opened before enabled is read, so the value is the one the menu has
        // when it is shown.
        app().userOpenMenu("HelpMenu");
        return global::HelpAbout()->enabled;
    }

    // The year the currentYear service reports; tests may change it before or while a window is
    // open.
    fw::Int32 year = 2031;
};

TEST_F(AboutWindow, OpensAsAFixedModalPictureWindowWithTwoLabels) {
    chooseAbout();
    wnAbout& w = about();
    EXPECT_EQ(w.title(), "About");
    EXPECT_EQ(w.width(), 700);
    EXPECT_EQ(w.height(), 350);
    EXPECT_EQ(w.placement, 1);
    EXPECT_EQ(w.frame, 2);
    EXPECT_TRUE(w.isModal());
    EXPECT_TRUE(w.hasBackColor);
    EXPECT_EQ(w.backColor, 0xFFFFFFu);
    EXPECT_FALSE(w.closeButton);
    EXPECT_FALSE(w.resizeable);
    EXPECT_FALSE(w.minimizeButton || w.maximizeButton);
    ASSERT_NE(w.backdrop(), nullptr);
    EXPECT_EQ(w.backdrop()->Width(), 700);
    EXPECT_EQ(w.menuBar(), nullptr); // it sets no menu bar of its own
    // window() is the main window; the About window has no menu bar of its own, so the
    // application's bar stays.
    EXPECT_EQ(window().menuBar(), app().menuBar());
    EXPECT_TRUE(w.isActive());
    EXPECT_EQ(app().frontWindow(), &w);

    struct Expected {
        const char* name;
        fw::Int32 left, top, width, height;
        fw::Text text;
        fw::Int32 align;
    };
    const Expected labels[] = {
        {"stCopyright", 509, 324, 177, 20, "\u00A9 2008\u20132031 Brellin Software", 2},
        {"stVersion", 14, 324, 50, 20, "v1.0.5", 0},
    };
    ASSERT_EQ(w.controls().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Expected& e = labels[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(w.controls()[i]->name(), e.name);
        auto& l = w.need<fw::Label>(e.name);
        EXPECT_EQ(l.left(), e.left);
        EXPECT_EQ(l.top(), e.top);
        EXPECT_EQ(l.width(), e.width);
        EXPECT_EQ(l.height(), e.height);
        EXPECT_EQ(l.text(), e.text);
        EXPECT_EQ(l.textAlign, e.align);
        EXPECT_EQ(l.textColor(), 0x1C1C1Cu);
        EXPECT_EQ(l.textFont(), "Arial");
        EXPECT_EQ(l.textSize(), 11);
        EXPECT_FALSE(l.bold() || l.italic() || l.underline());
        EXPECT_TRUE(l.visible() && l.enabled());
    }
    // The copyright label ends 14 pixels from the window's right edge.
    EXPECT_EQ(w.width() - (labels[0].left + labels[0].width), 14);
}

// The year is read once when the window opens, so it survives a change while the window is open
// and is read again for the next window.
TEST_F(AboutWindow, CopyrightShowsTheYearCurrentWhenTheWindowOpens) {
    year = 2030;
    chooseAbout();
    const fw::Text first = about().need<fw::Label>("stCopyright").text();
    EXPECT_NE(first.find("2030 Brellin Software"), std::string::npos) << first;
    year = 2031; // New Year while the window is open
    EXPECT_EQ(about().need<fw::Label>("stCopyright").text(), first);
    // A press anywhere closes the window (see APressAnywhereInItClosesIt), so the next choice
    // opens a fresh one.
    about().userMouseDown(350, 175);
    chooseAbout();
    EXPECT_NE(about().need<fw::Label>("stCopyright").text().find("2031 Brellin Software"),
              std::string::npos);
}

// The second window gets the same shared_ptr, and two openings cause only one service read.
TEST_F(AboutWindow, ThePictureIsReadOnceAndShared) {
    chooseAbout();
    const auto picture = about().backdrop();
    about().userMouseDown(350, 175);
    chooseAbout();
    EXPECT_EQ(about().backdrop(), picture);
    EXPECT_EQ(pictureReads, 1);
}

// Without picture 168, or with resources that cannot be read, the window opens white with its
// labels; nothing is reported and the next window reads again.
TEST_F(AboutWindow, WithoutAPictureItOpensWhiteAndReadsAgainNextTime) {
    // One case returns an empty pointer and the other throws NilObjectException; both must give
    // the same white window.
    const std::vector<
        std::pair<const char*, std::function<std::shared_ptr<fw::Picture>(fw::Int32)>>>
        cases = {
            {"no picture 168", [](fw::Int32) { return std::shared_ptr<fw::Picture>(); }},
            {"unreadable resources",
             [](fw::Int32) -> std::shared_ptr<fw::Picture> {
                 throw fw::NilObjectException("no resources");
             }},
        };
    for (const auto& [what, read] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from a fresh program, so the services and the read count are set again
        // right after the restart.
        restart();
        fw::services().currentYear = [this] { return year; };
        pictureReads = 0;
        usePicture(read);
        chooseAbout();
        ASSERT_EQ(abouts().size(), 1u);
        wnAbout& w = about();
        EXPECT_EQ(w.backdrop(), nullptr);
        EXPECT_EQ(w.backColor, 0xFFFFFFu);
        EXPECT_EQ(w.need<fw::Label>("stVersion").text(), "v1.0.5");
        EXPECT_NE(w.need<fw::Label>("stCopyright").text().find("Brellin Software"),
                  std::string::npos);
        EXPECT_TRUE(w.isActive());
        EXPECT_TRUE(errors.empty());
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(app().quitRequested());

        // Closes the white window and then supplies a picture, to show that a failed read is not
        // remembered.
        w.userMouseDown(1, 1);
        usePicture([](fw::Int32) { return std::make_shared<fw::Picture>(700, 350); });
        chooseAbout();
        EXPECT_NE(about().backdrop(), nullptr);
        // Two reads: the failed or empty one, then the one that succeeds.
        EXPECT_EQ(pictureReads, 2);
    }
}

// A bad_alloc from the picture read becomes the memory message; no window opens and the main
// window stays usable.
TEST_F(AboutWindow, OutOfMemoryShowsTheMessageAndOpensNothing) {
    usePicture([](fw::Int32) -> std::shared_ptr<fw::Picture> { throw std::bad_alloc(); });
    chooseAbout();
    EXPECT_EQ(messages, std::vector<fw::Text>{"Insufficient memory to continue."});
    EXPECT_TRUE(abouts().empty());
    // Only the main window remains.
    EXPECT_EQ(app().openWindows().size(), 1u);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(app().quitRequested());
    EXPECT_TRUE(window().isActive());
    EXPECT_TRUE(aboutItemEnabled());
    // The main window still responds: expanding the first group adds its functions to the list.
    list("lsFunctionsByGroup").userClickDisclosure(0);
    EXPECT_GT(list("lsFunctionsByGroup").listCount(), 17);
}

// The corners use inclusive bounds 0 to 699 and 0 to 349; the label presses use coordinates local
// to each label.
TEST_F(AboutWindow, APressAnywhereInItClosesIt) {
    const std::vector<std::pair<const char*, std::function<void(wnAbout&)>>> presses = {
        {"top left corner", [](wnAbout& w) { w.userMouseDown(0, 0); }},
        {"top right corner", [](wnAbout& w) { w.userMouseDown(699, 0); }},
        {"bottom left corner", [](wnAbout& w) { w.userMouseDown(0, 349); }},
        {"bottom right corner", [](wnAbout& w) { w.userMouseDown(699, 349); }},
        {"middle", [](wnAbout& w) { w.userMouseDown(350, 175); }},
        {"version label", [](wnAbout& w) { w.need<fw::Label>("stVersion").userMouseDown(2, 2); }},
        {"copyright label",
         [](wnAbout& w) { w.need<fw::Label>("stCopyright").userMouseDown(170, 10); }},
    };
    for (const auto& [where, press] : presses) {
        SCOPED_TRACE(where);
        chooseAbout();
        ASSERT_EQ(abouts().size(), 1u);
        press(about());
        EXPECT_TRUE(abouts().empty());
        EXPECT_EQ(app().openWindows().size(), 1u);
        // Closing hands activation back to the main window.
        EXPECT_TRUE(window().isActive());
    }
    EXPECT_TRUE(errors.empty());
}

// The item stays disabled while the About window is in front, even after the application itself is
// deactivated.
TEST_F(AboutWindow, TheAboutItemIsDisabledWhileItIsInFront) {
    EXPECT_TRUE(aboutItemEnabled());
    chooseAbout();
    EXPECT_FALSE(aboutItemEnabled());
    chooseAbout(); // a disabled item opens no second window
    EXPECT_EQ(abouts().size(), 1u);
    about().userDeactivate(); // another application in front: the About window stays the front
    EXPECT_FALSE(aboutItemEnabled());
    about().userActivate();
    about().userMouseDown(350, 175);
    EXPECT_TRUE(aboutItemEnabled());
}

// While the About window is open, clicks, view picks and keys sent to the main window are all
// ignored.
TEST_F(AboutWindow, BlocksTheMainWindowUntilItCloses) {
    pickView(browser::View::Notes);
    chooseAbout();
    EXPECT_FALSE(window().isActive());
    EXPECT_EQ(pane("txDescription").textColor(), 0x888888u);

    window().userActivate();
    list("lsNotes").userClickRow(1);
    selector().userPick(browser::selectorRow(browser::View::ByGroup));
    window().userKey({"w", {true, false, false, false}}); // Command+W would quit
    key("w", {true, false, false, false});                // the About window has no keys
    EXPECT_FALSE(window().isActive());
    EXPECT_EQ(list("lsNotes").listIndex(), -1);
    EXPECT_EQ(selector().listIndex(), 5);
    EXPECT_FALSE(app().quitRequested());
    EXPECT_EQ(abouts().size(), 1u);

    // Closing the window makes the main window accept the same row click that was ignored before.
    about().userMouseDown(10, 10);
    EXPECT_TRUE(window().isActive());
    EXPECT_EQ(pane("txDescription").textColor(), 0x000000u);
    list("lsNotes").userClickRow(1);
    EXPECT_EQ(list("lsNotes").listIndex(), 1);
}

} // namespace

namespace {

// Reads the real resources: id 167 must be absent, and the size is checked only when 168 exists.
TEST(AboutPicture, IsSevenHundredByThreeHundredFiftyWhenSupplied) {
    EXPECT_EQ(resources::picture(167), nullptr);
    const auto picture = resources::picture(168);
    if (!picture) GTEST_SKIP() << "picture 168 is not in the resources yet";
    EXPECT_EQ(picture->Width(), 700);
    EXPECT_EQ(picture->Height(), 350);
}

} // namespace
