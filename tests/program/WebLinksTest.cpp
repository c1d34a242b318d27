/*
 * Checks how script function names become page names on the documentation site, and how the
 * window's web link label follows the selection. The link is shown, hidden, coloured and opened
 * depending on the selected row of the function group list, the notes list, the formats list and
 * the current view. `window().mWebLink` holds the address the label would open. The fixture's
 * `opened` list records every address actually handed to the browser, so the tests can tell a
 * hidden link's press from a shown one's.
 */
#include "FunctionGroupTable.h"
#include "PageName.h"
#include "ProgramFixture.h"

#include "Views.h"
#include <cctype>

using testsupport::ProgramTest;

namespace {

class WebLinks : public ProgramTest {
protected:
    fw::Label& link() { return label("stWebLink"); }
    // Joins the site base, the functions path and the page name, closing with a slash;
    // functionPage("add_arc") gives webBase() + "/docs/refs/functions/add_arc/".
    fw::Text functionPage(const std::string& page) {
        return browser::webBase() + "/docs/refs/functions/" + page + "/";
    }
    // Selects a child row of the group list: folder `folder`, member `member` (from 1).
    void selectMember(int folder, int member) {
        // The folder must be opened first so its members exist as rows; member counts from 1, so
        // member 1 is the row right below the folder, and selectMember(2, 7) clicks row 9.
        list("lsFunctionsByGroup").userClickDisclosure(folder);
        list("lsFunctionsByGroup").userClickRow(folder + member);
    }
};

// The words of a script function name: a capital or digit after a small letter begins a word,
// and so does the last capital of a run that a small letter follows.
std::string wordsInLowerCase(const std::string& name) {
    std::string out;
    // Each char is widened through unsigned char because the <cctype> functions are undefined for
    // negative values other than EOF, which bytes above 0x7F would give.
    auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Traced on "SaveAsPDFFile": "A" follows "e" and "P" follows "s", so both start words; the
        // first "F" sits between two capitals, so it does not; the second "F" is followed by "i",
        // so it does. The result is "save_as_pdf_file". In "BarChart2D" only the "2" starts a
        // word, because "D" follows a digit, not a small letter, giving "bar_chart_2d".
        const bool startsWord =
            i > 0 &&
            (((isUpper(c) || isDigit(c)) && isLower(name[i - 1])) ||
             (isUpper(c) && isUpper(name[i - 1]) && i + 1 < name.size() && isLower(name[i + 1])));
        // Index 0 never starts a word, so the output never begins with an underscore.
        if (startsWord) out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace

TEST(FunctionPageName, FollowsTheRuleAndTheFixedTable) {
    const struct {
        const char* name;
        const char* page;
    } cases[] = {
        {"AddArc", "add_arc"},
        {"AxisMajorTickLabelBackground", "axis_major_tick_label_background"},
        {"BarChart2D", "bar_chart_2d"},
        {"ErrorBarStyle2D", "error_bar_style_2d"},
        {"Barcode128", "barcode_128"},
        {"Barcode39", "barcode_39"},
        {"BarcodeEAN", "barcode_ean"},
        {"BarcodeI25", "barcode_i25"},
        {"BarcodePDF417", "barcode_pdf417"},
        {"BarcodeQR", "barcode_qr"},
        {"SendToClipboard", "send_to_clipboard"},
        {"SetThousandsSep", "set_thousands_sep"},
        {"SaveAsBMPFile", "save_as_bmp_file"},
        {"SaveAsEMFFile", "save_as_emf_file"},
        {"SaveAsGIFFile", "save_as_gif_file"},
        {"SaveAsJPGFile", "save_as_jpg_file"},
        {"SaveAsPDFFile", "save_as_pdf_file"},
        {"SaveAsPNGFile", "save_as_png_file"},
        {"SaveAsSVGFile", "save_as_svg_file"},
        {"SaveAsTIFFile", "save_as_tif_file"},
        {"saveastiffile", "save_as_tif_file"}, // the fixed table ignores letter case
        // Texts that are not script function names.
        {"", ""},
        {"Curve Fitting", "curve _fitting"},
        {"X", "x"},
        {"1A", "1_a"},
        {"ABCdef", "a_bc_def"}, // the first letter stands alone; "d" follows two capitals
        {"AbcDEFGhi", "abc_defg_hi"},
        {"Ab-Cd", "ab-_cd"},
        {"Fl\xc3\xa4"
         "che",
         "fl\xc3\xa4"
         "che"},
    };
    // Streaming the name into the failure message tells which of the many rows broke.
    for (const auto& c : cases)
        EXPECT_EQ(browser::functionPageName(c.name), c.page) << c.name;
}

TEST(FunctionPageName, GivesEveryScriptFunctionItsWordsInLowerCase) {
    // Groups and their comma-separated member fields are both numbered from 1, so both loops run
    // up to and including the count.
    for (int k = 1; k <= browser::functionGroupCount; ++k) {
        const fw::Text members = browser::functionGroupMembers(k);
        for (int i = 1; i <= fw::CountFields(members, ","); ++i) {
            const fw::Text name = fw::NthField(members, ",", i);
            // Only real script function names are held to this rule; the first test shows that
            // other texts, such as "ABCdef", can map differently.
            EXPECT_EQ(browser::functionPageName(name), wordsInLowerCase(name)) << name;
        }
    }
}

TEST(WebBase, IsAnAbsoluteAddressWithoutTrailingSlash) {
    // Having no trailing slash lets functionPage() and the note paths append "/docs/..." without
    // doubling the slash.
    EXPECT_TRUE(fw::isWebAddress(browser::webBase()));
    EXPECT_NE(browser::webBase().back(), '/');
}

TEST_F(WebLinks, IsEmptyAndHiddenUntilTheFirstSelection) {
    EXPECT_EQ(window().mWebLink, "");
    EXPECT_FALSE(link().visible());
    EXPECT_EQ(link().text(), "more...");
}

TEST_F(WebLinks, SelectedFunctionOpensItsPage) {
    selectMember(2, 7); // Barcodes: BarcodePDF417
    ASSERT_TRUE(link().visible());
    // The address is set by the selection alone, before any press; the press then hands exactly
    // that one address to the browser.
    EXPECT_EQ(window().mWebLink, functionPage("barcode_pdf417"));
    link().userMouseDown(3, 4);
    EXPECT_EQ(opened, (std::vector<fw::Text>{functionPage("barcode_pdf417")}));

    selectMember(14 + 8, 8); // Output, below the eight barcodes: SaveAsTIFFile
    ASSERT_EQ(list("lsFunctionsByGroup").text(), "SaveAsTIFFile");
    link().userMouseDown(3, 4);
    EXPECT_EQ(opened.back(), functionPage("save_as_tif_file"));
}

TEST_F(WebLinks, HiddenLinkIsNeverOpened) {
    selectMember(9, 1);                         // AddArc
    list("lsFunctionsByGroup").userClickRow(9); // its folder
    EXPECT_FALSE(link().visible());
    // Selecting a folder row leaves the bare base as the address and hides the label, so a press
    // on it opens nothing.
    EXPECT_EQ(window().mWebLink, browser::webBase());
    link().userMouseDown(3, 4);
    EXPECT_TRUE(opened.empty());

    list("lsFunctionsByGroup").userClickRow(10);
    pickView(browser::View::Constants); // the constants view hides the link and keeps the address
    EXPECT_FALSE(link().visible());
    EXPECT_EQ(window().mWebLink, functionPage("add_arc"));
    link().userMouseDown(3, 4);
    EXPECT_TRUE(opened.empty());
}

TEST_F(WebLinks, EmptyNameWithASignatureShownGivesTheEmptyPageName) {
    selectMember(9, 1);
    // With a function row selected, an empty name still builds an address, base +
    // "/docs/refs/functions//", and leaves the label visible.
    window().setUpWebLinkForFunction("");
    EXPECT_TRUE(link().visible());
    EXPECT_EQ(window().mWebLink, functionPage(""));
}

TEST_F(WebLinks, MouseTurnsTheLinkBlueAndUnderlined) {
    selectMember(9, 1);
    // Before the pointer enters, the label is drawn in black without an underline.
    EXPECT_EQ(link().textColor(), 0x000000u);
    EXPECT_FALSE(link().underline());
    link().userMouseEnter();
    EXPECT_EQ(link().textColor(), 0x0000FFu);
    EXPECT_TRUE(link().underline());
    link().userMouseDown(1, 1); // a press changes the look of neither
    EXPECT_EQ(link().textColor(), 0x0000FFu);
    EXPECT_TRUE(link().underline());
    // The press still opens the page once, even though it leaves the label's look unchanged.
    EXPECT_EQ(opened.size(), 1u);

    // The look survives hiding and showing the label.
    list("lsFunctionsByGroup").userClickRow(9);
    // Row 10 is AddArc again, so the label is shown once more with the look it had when it was
    // hidden.
    list("lsFunctionsByGroup").userClickRow(10);
    ASSERT_TRUE(link().visible());
    EXPECT_EQ(link().textColor(), 0x0000FFu);
    link().userMouseExit();
    EXPECT_EQ(link().textColor(), 0x000000u);
    EXPECT_FALSE(link().underline());
}

TEST_F(WebLinks, NotesAndFormatsLinkTheirPages) {
    const fw::Text base = browser::webBase();
    pickView(browser::View::Notes);
    const struct {
        int row;
        const char* path; // null: hidden
    } notes[] = {
        {0, "/docs/refs/images/#export_to_filemaker"}, // "Image quality"
        {1, "/docs/refs/texts/"},
        {2, "/docs/getting_started/scripts/#comments"},
        {3, "/docs/refs/images/#file_path_syntax"},
        {4, nullptr}, // Deprecations
    };
    for (const auto& n : notes) {
        list("lsNotes").userClickRow(n.row);
        // A null path stands for a header row: the label is hidden and the address falls back to
        // the bare base, as the next check expects.
        EXPECT_EQ(link().visible(), n.path != nullptr) << n.row;
        EXPECT_EQ(window().mWebLink, base + (n.path ? n.path : "")) << n.row;
    }

    pickView(browser::View::Formats);
    const struct {
        int row;
        const char* path;
    } formats[] = {
        {0, nullptr}, // "Number Formats"
        {1, "/docs/refs/numbers/#output"},
        {2, "/docs/refs/numbers/#output"},
        {3, nullptr}, // "Date & Time Formats"
        {4, "/docs/refs/datetime/#output"},
        {5, "/docs/refs/datetime/#output"},
    };
    for (const auto& f : formats) {
        list("lsFormats").userClickRow(f.row);
        EXPECT_EQ(link().visible(), f.path != nullptr) << f.row;
        EXPECT_EQ(window().mWebLink, base + (f.path ? f.path : "")) << f.row;
    }
    list("lsFormats").userClickRow(4);
    link().userMouseDown(1, 1);
    EXPECT_EQ(opened, (std::vector<fw::Text>{base + "/docs/refs/datetime/#output"}));
}

TEST_F(WebLinks, OnlyWebAddressesReachTheBrowser) {
    const struct {
        const char* url;
        bool handed;
    } cases[] = {
        {"https://korvex.example/docs/refs/functions/add_arc/", true},
        {"http://localhost:8080/docs/refs/numbers/#output", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///docs", false},
        {"https://korvex.example/a b", false},
        {"https://korvex.example/a\"; rm -rf ~", false},
        {"https://korvex.example/`id`", false},
        {"https://korvex.example/\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that every case is judged only by what its own call handed on.
        opened.clear();
        // ShowURL's result says whether the address was handed to the browser; `opened` must then
        // hold exactly that address, and nothing when the result is false.
        EXPECT_EQ(fw::ShowURL(c.url), c.handed) << c.url;
        EXPECT_EQ(opened, c.handed ? std::vector<fw::Text>{c.url} : std::vector<fw::Text>{})
            << c.url;
    }
}
