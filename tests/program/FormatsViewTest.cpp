/*
 * Tests the Formats view: a list with two folders, number formats and date-time formats, each
 * holding Definition and Examples rows, together with the txFormats pane and web link they drive.
 * Choosing an entry row shows its description from the first line and sets mWebLink to webBase
 * plus its group's page. Folder rows, a cleared selection and an emptied list hide the link and
 * leave the text in place. An entry's group comes from the nearest folder above it, so collapsing
 * the first folder moves the rows below it into the other group.
 */
#include "Descriptions.h"
#include "PageName.h"
#include "ProgramFixture.h"
#include "Views.h"

using testsupport::ProgramTest;

namespace {

// Page paths are appended to browser::webBase() to form the expected link address.
const char* const kNumberPage = "/docs/refs/numbers/#output";
const char* const kDateTimePage = "/docs/refs/datetime/#output";

class FormatsView : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        pickView(browser::View::Formats);
    }

    fw::ListBox& formats() { return list("lsFormats"); }
    fw::TextArea& details() { return pane("txFormats"); }
    bool linkShown() { return label("stWebLink").visible(); }
};

// Both folders start open, and each folder's second column lists its children separated by commas.
TEST_F(FormatsView, OpensOnSixRowsWithBothGroupsExpanded) {
    ASSERT_TRUE(formats().visible());
    EXPECT_EQ(rowTexts("lsFormats"),
              (std::vector<std::string>{"Number Formats", "Definition", "Examples",
                                        "Date & Time Formats", "Definition", "Examples"}));
    for (int row = 0; row < 6; ++row) {
        const bool folder = row == 0 || row == 3;
        EXPECT_EQ(formats().isFolder(row), folder) << row;
        EXPECT_EQ(formats().expanded(row), folder) << row;
        EXPECT_EQ(formats().cellBold(row, 0), folder) << row;
    }
    EXPECT_EQ(formats().cell(0, 1), "Definition,Examples");
    EXPECT_EQ(formats().cell(3, 1), "Definition,Examples");
    EXPECT_EQ(formats().listIndex(), -1);
    EXPECT_TRUE(details().visible());
    EXPECT_EQ(details().text(), "");
    EXPECT_FALSE(linkShown());
    EXPECT_FALSE(pane("txFunctionHeader").visible());
    EXPECT_TRUE(triangle().enabled());
    EXPECT_TRUE(triangle().value());
}

TEST_F(FormatsView, AnEntryShowsItsTextFromTheFirstLineAndItsLink) {
    struct Case {
        int row;
        fw::Text (*text)();
        const char* page;
    };
    const Case cases[] = {
        {1, Descriptions::getDescNumberFormatDefinition, kNumberPage},
        {2, Descriptions::getDescNumberFormatExamples, kNumberPage},
        {4, Descriptions::getDescDateTimeFormatDefinition, kDateTimePage},
        {5, Descriptions::getDescDateTimeFormatExamples, kDateTimePage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        details().userScrollTo(5);
        formats().userClickRow(c.row);
        EXPECT_EQ(details().text(), c.text());
        EXPECT_EQ(details().scrollPosition(), 0);
        EXPECT_TRUE(linkShown());
        EXPECT_EQ(window().mWebLink, browser::webBase() + c.page);
    }
}

// A folder row keeps the text and its scroll, hides the link and resets mWebLink to webBase alone.
TEST_F(FormatsView, AFolderRowKeepsTheTextAndItsScrollPosition) {
    formats().userClickRow(5);
    details().userScrollTo(3);
    for (int folder : {3, 0}) {
        formats().userClickRow(folder);
        EXPECT_EQ(details().text(), Descriptions::getDescDateTimeFormatExamples()) << folder;
        EXPECT_EQ(details().scrollPosition(), 3) << folder;
        EXPECT_FALSE(linkShown()) << folder;
        EXPECT_EQ(window().mWebLink, browser::webBase()) << folder;
    }
}

// A click at -1 clears the selection; the text stays but scrolls back to its first line, and the
// link is hidden.
TEST_F(FormatsView, ClearingTheSelectionKeepsTheTextFromItsFirstLine) {
    formats().userClickRow(1);
    details().userScrollTo(4);
    formats().userClickRow(-1);
    EXPECT_EQ(formats().listIndex(), -1);
    EXPECT_EQ(details().text(), Descriptions::getDescNumberFormatDefinition());
    EXPECT_EQ(details().scrollPosition(), 0);
    EXPECT_FALSE(linkShown());
}

// The group of an entry is the nearest folder row above it, recognised by its text.
TEST_F(FormatsView, WithNumberFormatsCollapsedDefinitionBelongsToDateAndTime) {
    // Collapsing Number Formats leaves the Date & Time entries at rows 2 and 3.
    formats().userClickDisclosure(0);
    ASSERT_EQ(rowTexts("lsFormats"),
              (std::vector<std::string>{"Number Formats", "Date & Time Formats", "Definition",
                                        "Examples"}));
    formats().userClickRow(2);
    EXPECT_EQ(details().text(), Descriptions::getDescDateTimeFormatDefinition());
    EXPECT_EQ(window().mWebLink, browser::webBase() + kDateTimePage);
    EXPECT_TRUE(linkShown());
}

// Closing all empties and rebuilds the list; the text, its scroll of 2 and mWebLink are all kept,
// and only the link label is hidden.
TEST_F(FormatsView, EmptyingTheListOnlyHidesTheLink) {
    formats().userClickRow(4);
    details().userScrollTo(2);
    const fw::Text address = window().mWebLink;
    triangle().userClick(); // closes all: the list is emptied and rebuilt collapsed
    EXPECT_EQ(rowTexts("lsFormats"),
              (std::vector<std::string>{"Number Formats", "Date & Time Formats"}));
    EXPECT_EQ(formats().listIndex(), -1);
    EXPECT_FALSE(linkShown());
    EXPECT_EQ(details().text(), Descriptions::getDescDateTimeFormatDefinition());
    EXPECT_EQ(details().scrollPosition(), 2);
    EXPECT_EQ(window().mWebLink, address);
}

// Hiding and showing the view keeps the selected row, its text and its link.
TEST_F(FormatsView, SwitchingViewsKeepsTheSelectionTextAndLink) {
    formats().userClickRow(2);
    pickView(browser::View::Notes);
    EXPECT_FALSE(formats().visible());
    pickView(browser::View::Formats);
    EXPECT_EQ(formats().listIndex(), 2);
    EXPECT_EQ(details().text(), Descriptions::getDescNumberFormatExamples());
    EXPECT_TRUE(linkShown());
    EXPECT_EQ(window().mWebLink, browser::webBase() + kNumberPage);
}

} // namespace
