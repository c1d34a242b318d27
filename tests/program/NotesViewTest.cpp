/*
 * Tests the notes view, which SetUp picks before each test: five plain rows, each of which fills
 * txNotes from a description getter, scrolls it back to the first line and sets the link to
 * webBase plus its page, or hides the link. Clearing the selection or switching views keeps the
 * shown text.
 */
#include "Descriptions.h"
#include "PageName.h"
#include "ProgramFixture.h"
#include "Views.h"

using testsupport::ProgramTest;

namespace {

class NotesView : public ProgramTest {
protected:
    // The base SetUp must run first so that the window exists before pickView.
    void SetUp() override {
        ProgramTest::SetUp();
        pickView(browser::View::Notes);
    }

    fw::ListBox& notes() { return list("lsNotes"); }
    fw::TextArea& details() { return pane("txNotes"); }
    bool linkShown() { return label("stWebLink").visible(); }
};

TEST_F(NotesView, OpensOnFivePlainRows) {
    ASSERT_TRUE(notes().visible());
    EXPECT_EQ(rowTexts("lsNotes"), (std::vector<std::string>{"Image quality", "Texts", "Comments",
                                                             "File Path Syntax", "Deprecations"}));
    for (int row = 0; row < 5; ++row) {
        EXPECT_FALSE(notes().isFolder(row)) << row;
        EXPECT_FALSE(notes().cellBold(row, 0)) << row;
    }
    EXPECT_EQ(notes().listIndex(), -1);
    EXPECT_TRUE(details().visible());
    EXPECT_EQ(details().text(), "");
    EXPECT_FALSE(linkShown());
    // The triangle is disabled and off in this view.
    EXPECT_FALSE(triangle().enabled());
    EXPECT_FALSE(triangle().value());
}

TEST_F(NotesView, EachNoteShowsItsTextFromTheFirstLineAndItsLink) {
    struct Case {
        int row;
        fw::Text (*text)();
        const char* page; // null: no page, the link stays hidden
    };
    const Case cases[] = {
        {0, Descriptions::getDescNoteImageQuality, "/docs/refs/images/#export_to_filemaker"},
        {1, Descriptions::getDescNoteTexts, "/docs/refs/texts/"},
        {2, Descriptions::getDescNoteComments, "/docs/getting_started/scripts/#comments"},
        {3, Descriptions::getDescNoteFilePathSyntax, "/docs/refs/images/#file_path_syntax"},
        {4, Descriptions::getDescNoteDeprecations, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Scrolling away before each click shows that the click itself resets the scroll position
        // to 0.
        details().userScrollTo(1);
        notes().userClickRow(c.row);
        EXPECT_EQ(details().text(), c.text());
        EXPECT_EQ(details().scrollPosition(), 0);
        // Deprecations has no page: its link is hidden and mWebLink is the bare base.
        EXPECT_EQ(linkShown(), c.page != nullptr);
        EXPECT_EQ(window().mWebLink, browser::webBase() + (c.page ? c.page : ""));
    }
}

// Clearing the selection keeps the last note's text but scrolls back to the top, hides the link
// and resets mWebLink.
TEST_F(NotesView, ClearingTheSelectionKeepsTheTextFromItsFirstLine) {
    notes().userClickRow(3);
    details().userScrollTo(20);
    ASSERT_EQ(details().scrollPosition(), 20);
    notes().userClickRow(-1);
    EXPECT_EQ(details().text(), Descriptions::getDescNoteFilePathSyntax());
    EXPECT_EQ(details().scrollPosition(), 0);
    EXPECT_FALSE(linkShown());
    EXPECT_EQ(window().mWebLink, browser::webBase());
}

TEST_F(NotesView, ComingBackToANoteShowsItFromItsFirstLine) {
    notes().userClickRow(0);
    details().userScrollTo(6);
    notes().userClickRow(1);
    details().userScrollTo(6);
    notes().userClickRow(0);
    EXPECT_EQ(details().text(), Descriptions::getDescNoteImageQuality());
    EXPECT_EQ(details().scrollPosition(), 0);

    // Another view and back: the selection, the text and the link are kept.
    pickView(browser::View::Formats);
    pickView(browser::View::Notes);
    EXPECT_EQ(notes().listIndex(), 0);
    EXPECT_EQ(details().text(), Descriptions::getDescNoteImageQuality());
    EXPECT_TRUE(linkShown());
}

} // namespace
