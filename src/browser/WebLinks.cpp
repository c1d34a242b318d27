/*
 * Keeps mWebLink, the address the "more..." label opens, in step with what is shown. Functions,
 * notes and formats each map to a page path under the web base, and the label's visibility follows
 * whether such a page exists. The label changes its color and underline on hover and opens
 * mWebLink on a press.
 */
#include "wnReference.h"

#include "Label.h"
#include "PageName.h"
#include "Services.h"
#include "TextArea.h"

namespace {

struct PagePath {
    const char* title;
    const char* path;
};

// "Deprecations" has no entry, so its link is hidden.
const PagePath notePages[] = {
    {"Image Quality", "/docs/refs/images/#export_to_filemaker"},
    {"Texts", "/docs/refs/texts/"},
    {"Comments", "/docs/getting_started/scripts/#comments"},
    {"File Path Syntax", "/docs/refs/images/#file_path_syntax"},
};

struct FormatPage {
    const char* group;
    const char* item;
    const char* path;
};

// Looked up by both group and item; a folder row's text never matches as an item.
const FormatPage formatPages[] = {
    {"Number Formats", "Definition", "/docs/refs/numbers/#output"},
    {"Number Formats", "Examples", "/docs/refs/numbers/#output"},
    {"Date & Time Formats", "Definition", "/docs/refs/datetime/#output"},
    {"Date & Time Formats", "Examples", "/docs/refs/datetime/#output"},
};

// The text color of the label while the pointer is over it; linkColor is used otherwise.
constexpr fw::Color linkHoverColor = 0x0000FF;
constexpr fw::Color linkColor = 0x000000;

} // namespace

void wnReference::setUpWebLink(const fw::Text& path) {
    // The path is appended directly, so it starts with "/"; an empty path leaves the web base
    // alone.
    mWebLink = browser::webBase() + path;
}

void wnReference::setUpWebLinkForFunction(const fw::Text& name) {
    // Starts as the base alone and gets the function's page only while the header shows text. For
    // example, "AxisLine" gives the base followed by "/docs/refs/functions/axis_line/".
    mWebLink = browser::webBase();
    auto& link = need<fw::Label>("stWebLink");
    link.setVisible(!need<fw::TextArea>("txFunctionHeader").text().empty());
    if (link.visible())
        mWebLink = mWebLink + "/docs/refs/functions/" + browser::functionPageName(name) + "/";
}

void wnReference::setUpNotesWebLink(const fw::Text& title) {
    for (const PagePath& note : notePages) {
        if (fw::TextEquals(title, note.title)) {
            need<fw::Label>("stWebLink").setVisible(true);
            setUpWebLink(note.path);
            return;
        }
    }
    // No match hides the link and leaves the address as the web base alone.
    need<fw::Label>("stWebLink").setVisible(false);
    setUpWebLink("");
}

void wnReference::setUpFormatsWebLink(const fw::Text& group, const fw::Text& item) {
    for (const FormatPage& format : formatPages) {
        if (fw::TextEquals(group, format.group) && fw::TextEquals(item, format.item)) {
            need<fw::Label>("stWebLink").setVisible(true);
            setUpWebLink(format.path);
            return;
        }
    }
    need<fw::Label>("stWebLink").setVisible(false);
    // The same fallback as for notes.
    setUpWebLink("");
}

void wnReference::stWebLink_MouseEnter() {
    auto& link = need<fw::Label>("stWebLink");
    link.setTextColor(linkHoverColor);
    link.setUnderline(true);
}

void wnReference::stWebLink_MouseExit() {
    auto& link = need<fw::Label>("stWebLink");
    link.setTextColor(linkColor);
    link.setUnderline(false);
}

bool wnReference::stWebLink_MouseDown(fw::Int32, fw::Int32) {
    // A hidden link is never opened.
    if (need<fw::Label>("stWebLink").visible()) fw::ShowURL(mWebLink);
    return false;
}
