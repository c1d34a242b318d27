/*
 * Checks the lsArguments list that showFunction fills: one row per ArgumentRow of the signature
 * table entry, in the columns name, type, range, default and note plus an empty sixth, with the
 * middle three centred. It also checks that each selection starts scrolled to the top, that
 * unknown or argumentless names empty the list, and that an inactive window greys every cell.
 */
#include "ArgumentTable.h"
#include "ProgramFixture.h"

using testsupport::ProgramTest;

using ArgumentPane = ProgramTest;

// The lowercase name still finds the "Barcode128" entry, so the lookup ignores case.
TEST_F(ArgumentPane, FillsOneRowPerArgumentWithCentredMiddleCells) {
    window().showFunction("barcode128");
    fw::ListBox& args = list("lsArguments");
    const signatures::ArgumentEntry* entry = signatures::argumentsOf("Barcode128");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(args.listCount(), static_cast<int>(entry->rows.size()));
    ASSERT_GT(args.listCount(), 0);
    for (int row = 0; row < args.listCount(); ++row) {
        const signatures::ArgumentRow& r = entry->rows[static_cast<std::size_t>(row)];
        EXPECT_EQ(args.cell(row, 0), r.name);
        EXPECT_EQ(args.cell(row, 1), r.type);
        EXPECT_EQ(args.cell(row, 2), r.range); // blanks kept
        EXPECT_EQ(args.cell(row, 3), r.defaultValue);
        EXPECT_EQ(args.cell(row, 4), r.note);
        EXPECT_EQ(args.cell(row, 5), "");
        EXPECT_EQ(args.cellAlignment(row, 0), fw::Alignment::Default);
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(args.cellAlignment(row, col), fw::Alignment::Center);
        EXPECT_EQ(args.cellAlignment(row, 4), fw::Alignment::Default);
    }
}

// Showing the same function again still resets the scroll. Names with no arguments, a group name,
// the empty name and a trailing space all give zero rows.
TEST_F(ArgumentPane, EmptyCaseAndEveryNewSelectionStartAtTheTop) {
    window().showFunction("AddText");
    fw::ListBox& args = list("lsArguments");
    ASSERT_EQ(args.listCount(), 15);
    args.setScrollPosition(10);
    window().showFunction("AddText");
    EXPECT_EQ(args.scrollPosition(), 0);
    for (const char* name : {"CloseChart", "CloseDrawing", "CloseView", "Charts", "", "AddText "}) {
        window().showFunction(name);
        EXPECT_EQ(args.listCount(), 0) << name;
        EXPECT_EQ(args.scrollPosition(), 0);
    }
}

// Every cell turns grey, the selected row included; after reactivation, row 0 is black again.
TEST_F(ArgumentPane, EveryCellIsGreyWhileTheWindowIsInactive) {
    window().showFunction("AddArc");
    fw::ListBox& args = list("lsArguments");
    ASSERT_GT(args.listCount(), 0);
    args.userClickRow(0); // the selected row too
    window().userDeactivate();
    for (int row = 0; row < args.listCount(); ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(args.paintCellForTest(row, col), 0x888888u);
    window().userActivate();
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(args.paintCellForTest(0, col), 0x000000u);
}
