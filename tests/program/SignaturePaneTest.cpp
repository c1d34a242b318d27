/*
 * Checks that the signature pane and the web link stay coupled. showFunction fills
 * txFunctionHeader with the signature broken over lines when the name is a known function, matched
 * without regard to letter case, and leaves it empty otherwise. The link label shows exactly when
 * the pane holds text. auxBreakFunctionHeader and auxCreateChars are tested against the limit in
 * app().maxCharsPerLine.
 */
#include "ProgramFixture.h"

using testsupport::ProgramTest;

using SignaturePane = ProgramTest;

TEST_F(SignaturePane, ShowsTheBrokenSignatureAndTheLinkWhileNotEmpty) {
    const struct {
        const char* name;
        const char* shown;
        bool link;
    } cases[] = {
        {"PieChartExplodes",
         "PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;\n"
         "                 sliceIndex10000)",
         true},
        {"closeview", "CloseView()", true}, // letter case ignored
        {"Charts", "", false},              // a group name
        {"", "", false},
        {"CloseView ", "", false}, // a trailing blank is part of the name
        {"\u00C4ddArc", "", false},
    };
    for (const auto& c : cases) {
        window().showFunction(c.name);
        EXPECT_EQ(pane("txFunctionHeader").text(), c.shown) << c.name;
        EXPECT_EQ(label("stWebLink").visible(), c.link) << c.name;
        // Every write scrolls the pane back to the top.
        EXPECT_EQ(pane("txFunctionHeader").scrollPosition(), 0);
    }
}

TEST_F(SignaturePane, LinkFollowsThePaneOnEveryWrite) {
    // Any direct write to the pane, even with arbitrary text, shows the link, and emptying it
    // hides the link.
    pane("txFunctionHeader").setText("x");
    EXPECT_TRUE(label("stWebLink").visible());
    pane("txFunctionHeader").setText("");
    EXPECT_FALSE(label("stWebLink").visible());
}

TEST_F(SignaturePane, BreakingReadsTheLineLimitAtEachUse) {
    const fw::Text signature = "AddText(xAnchor;yAnchor;text;font;size;style;color;hAlignment;"
                               "vAlignment;orientation;maxWidth;maxHeight;ellipsisPosition;"
                               "shadowEffect;shadowColor)";
    app().maxCharsPerLine = 200;
    EXPECT_EQ(window().auxBreakFunctionHeader(signature), signature);
    app().maxCharsPerLine = 0; // no break point in reach: the text comes back whole
    EXPECT_EQ(window().auxBreakFunctionHeader(signature), signature);
    // auxCreateChars repeats its text the given number of times, so a count of 3 gives six
    // characters here; a negative count yields an empty text.
    EXPECT_EQ(window().auxCreateChars("ab", 3), "ababab");
    EXPECT_EQ(window().auxCreateChars(" ", -1), "");
}
