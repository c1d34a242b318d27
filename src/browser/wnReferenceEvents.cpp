/*
 * Drives the quick-reference window at run time. On open it restyles the controls from
 * restyleTable, shows the functions-by-group list and the function fields, and hides the other
 * panes. It then resets the open/close-all triangle without letting that reset rebuild a list.
 * Closing the window or pressing Command-W quits the application. The Edit menu is disabled when
 * nothing or one of the lists has focus, the Examples label hides in short windows, and the
 * description text colour changes with activation.
 */
#include "wnReference.h"

#include "App.h"
#include "Exceptions.h"
#include "Label.h"
#include "TextArea.h"
#include "zqTriangle.h"

namespace {

// Heights up to 217 hide the Examples label. With the minHeight of 216 set in layout(), a window
// 216 or 217 high hides it and one 218 high shows it.
constexpr fw::Int32 examplesLabelMinHeight = 217;

// One row of the restyling: font, size and, where given, height and column widths.
struct Restyle {
    // Must name a control that createControls() has added, because every field of the row is
    // applied by looking the control up by this name.
    const char* name;
    const char* font;
    fw::Int32 size;
    fw::Int32 height;         // 0: unchanged
    const char* columnWidths; // null: unchanged
};

// clang-format off
const Restyle restyleTable[] = {
    {"lsFunctionsByGroup", "System",  10,   0, nullptr},
    {"lsFunctionsByName",  "System",  10,   0, nullptr},
    {"lsConstants",        "System",  10,   0, nullptr},
    {"lsFormats",          "System",  10,   0, nullptr},
    {"lsNotes",            "System",  10,   0, nullptr},
    {"stWebLink",          "System",  10,   0, nullptr},
    {"stFunctionHeader",   "System",  10,   0, nullptr},
    {"txFunctionHeader",   "Courier", 11,  37, nullptr},
    {"stArguments",        "System",  10,   0, nullptr},
    {"lsArguments",        "Courier", 11, 101, "140,50,90,80,150"},
    {"stRequired",         "System",  10,   0, nullptr},
    {"stType",             "System",  10,   0, nullptr},
    {"stRange",            "System",  10,   0, nullptr},
    {"stDefault",          "System",  10,   0, nullptr},
    {"stNote",             "System",  10,   0, nullptr},
    {"stExamples",         "System",  10,   0, nullptr},
    {"txExamples",         "Courier", 11,  48, nullptr},
    {"stDescription",      "System",  10,   0, nullptr},
    {"txDescription",      "Verdana", 10,   0, nullptr},
    {"stFormats",          "System",  10,   0, nullptr},
    {"txFormats",          "Courier", 11,   0, nullptr},
    {"stNotes",            "System",  10,   0, nullptr},
    {"txNotes",            "Courier", 11,   0, nullptr},
};
// clang-format on

} // namespace

// Holding Shift and Control while the window opens gives it the alternative title; otherwise the
// title set in layout() stays.
void wnReference::Event_Open() {
    if (fw::Keyboard::asyncShiftKey() && fw::Keyboard::asyncControlKey())
        setTitle("Korvex Quick Reference");
    setUpWindow();
    showHideFunctionsByGroupList(true);
    showHideFunctionsByNameList(false);
    showHideFunctionFields(true);
    showHideConstantList(false);
    showHideFormatList(false);
    showHideFormatFields(false);
    showHideNoteList(false);
    showHideNoteFields(false);
    auto& triangle = need<zqTriangle>("btOpenCloseAll");
    // Cleared before setValue so that the Action raised by the base setter skips rebuilding a
    // list. zqTriangle::setValue sets the flag back to true afterwards.
    triangle.doRunActionEvent = false;
    triangle.setValue(false);
    // With no control focused, Event_EnableMenuItems disables the Edit menu.
    setFocus(nullptr);
}

// Overrides the fonts and sizes that applyProperties took from layoutTable. For example, lsFormats
// goes from Geneva 10 to System 10, and txFunctionHeader goes from Courier 10 at height 41 to
// Courier 11 at height 37.
void wnReference::setUpWindow() {
    for (const Restyle& row : restyleTable) {
        need<fw::Control>(row.name).setTextFont(row.font);
        need<fw::Control>(row.name).setTextSize(row.size);
        // A height of 0 keeps the layout height. txDescription keeps its 89, while lsArguments
        // goes from 98 to 101.
        if (row.height > 0) need<fw::Control>(row.name).setHeight(row.height);
        // Only the lsArguments row carries widths; they replace the widths listTable gave that
        // list at creation.
        if (row.columnWidths) need<fw::ListBox>(row.name).setColumnWidths(row.columnWidths);
    }
}

void wnReference::Event_Close() {
    global::App().quit();
}

// Always returns false, so the key is never reported as handled. Command-W quits just as closing
// the window does.
bool wnReference::Event_KeyDown(const fw::Text& key) {
    if (fw::Keyboard::commandKey() && fw::TextEquals(key, "W")) global::App().quit();
    return false;
}

fw::MenuItem* wnReference::EditMenu() const {
    return findMenuItem("EditMenu");
}

// A missing Edit menu raises NilObjectException. The menu is only ever disabled here: when another
// control has focus, it keeps whatever enabled state it already had.
void wnReference::Event_EnableMenuItems() {
    fw::MenuItem* editMenu = EditMenu();
    if (!editMenu) throw fw::NilObjectException("EditMenu");
    fw::Control* focused = focus();
    if (!focused) {
        editMenu->enabled = false;
        return;
    }
    static const char* const lists[] = {"lsFunctionsByGroup", "lsFunctionsByName", "lsArguments",
                                        "lsConstants",        "lsFormats",         "lsNotes"};
    for (const char* list : lists) {
        if (fw::TextEquals(focused->name(), list)) {
            editMenu->enabled = false;
            return;
        }
    }
}

// Acts only while the formats and notes panes are both hidden. With either of them shown, the
// Examples label is left as it is.
void wnReference::Event_Resizing() {
    if (!need<fw::TextArea>("txFormats").visible() && !need<fw::TextArea>("txNotes").visible())
        need<fw::Label>("stExamples").setVisible(height() > examplesLabelMinHeight);
}

// Description text is set to 0x000000 here and to 0x888888 in Event_Deactivate.
void wnReference::Event_Activate() {
    need<fw::TextArea>("txDescription").setTextColor(0x000000);
}

void wnReference::Event_Deactivate() {
    need<fw::TextArea>("txDescription").setTextColor(0x888888);
}
