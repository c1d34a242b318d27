#include "Descriptions.h"
#include "TextLines.h"

#include <gtest/gtest.h>

using testsupport::linesOf;

// Paragraphs that two texts share must read alike word for word.
TEST(SharedParagraphs, PictureStyleAndAddPictureShareTheirSourceParagraphs) {
    const auto picture = linesOf(Descriptions::getDescAddPicture());
    const auto style = linesOf(Descriptions::getDescPictureStyle());
    ASSERT_EQ(picture.size(), 11u);
    ASSERT_EQ(style.size(), 11u);
    // Paragraphs 3 to 6 of one are paragraphs 2 to 5 of the other.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(picture[4 + 2 * k], style[2 + 2 * k]);
    // The source and print-quality statements of the first paragraph recur.
    const std::string statement = picture[2];
    EXPECT_NE(style[0].find(statement), std::string::npos);
    EXPECT_NE(Descriptions::getDescBackgroundPict().find(statement), std::string::npos);
}
