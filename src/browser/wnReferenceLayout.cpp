/*
 * Builds the quick-reference window and its controls. layout() sets the window's size, limits and
 * title, and binds the window events to the Event_ handlers. createControls() walks layoutTable in
 * order. For each row it creates the control by kind, applies the row's bounds, locks, font and
 * visibility, then applies the per-class settings from the label, text-field or list table found
 * by the control's name, and finally binds that control's handlers by name. global::wnReference()
 * hands out one shared window, making and registering it on the first call.
 */
#include "wnReference.h"

#include "DisclosureTriangle.h"
#include "Exceptions.h"
#include "Label.h"
#include "Menu.h"
#include "PopupMenu.h"
#include "TextArea.h"
#include "zqTriangle.h"
#include "zqTypeAheadListBox.h"

namespace {

// Chooses the class that create() builds; TypeAheadListBox and Triangle stand for
// zqTypeAheadListBox and zqTriangle.
enum class Kind { Label, TextField, ListBox, PopupMenu, TypeAheadListBox, Triangle };

// Bit flags for the locked edges. There is no flag with value 4, and applyProperties passes false
// as the third lock argument.
enum Locks : unsigned { None = 0, Left = 1, Top = 2, Bottom = 8 };

// One row of the layout table: class, bounds, locked edges, font and visibility.
struct LayoutRow {
    const char* name;
    Kind kind;
    fw::Int32 left, top, width, height;
    unsigned locks;
    const char* font; // null: the control keeps the framework's font
    // Applied only together with font. The btOpenCloseAll row has no font, so its size of 0 is
    // never used.
    fw::Int32 size;
    bool bold;
    // stWebLink is the only row created hidden.
    bool visible;
};

// LTB is used for the full-height lists and panes (height 345) and for txDescription. LT is used
// for the function header, arguments and examples fields above them.
constexpr unsigned LTB = Left | Top | Bottom;
constexpr unsigned LT = Left | Top;

// clang-format off
const LayoutRow layoutTable[] = {
    {"stArguments",        Kind::Label,            280,  85, 100,  15, None, "Geneva",  9, true,  true},
    {"stExamples",         Kind::Label,            280, 207, 100,  15, None, "Geneva",  9, true,  true},
    {"stDescription",      Kind::Label,            280, 279, 100,  15, None, "Geneva",  9, true,  true},
    {"stType",             Kind::Label,            426,  85,  40,  15, None, "Geneva",  9, false, true},
    {"stRequired",         Kind::Label,            400,  85,  30,  15, None, "Geneva",  9, false, true},
    {"stRange",            Kind::Label,            473,  85,  87,  15, None, "Geneva",  9, false, true},
    {"stDefault",          Kind::Label,            565,  85,  74,  15, None, "Geneva",  9, false, true},
    {"txNotes",            Kind::TextField,        287,  40, 525, 345, LTB,  "Geneva",  9, false, true},
    {"stNote",             Kind::Label,            649,  84,  45,  15, None, "Geneva",  9, false, true},
    {"txFormats",          Kind::TextField,        280,  40, 525, 345, LTB,  "Geneva",  9, false, true},
    {"lsConstants",        Kind::ListBox,           14,  40, 250, 345, LTB,  "Geneva",  9, false, true},
    {"stFunctionHeader",   Kind::Label,            281,  24, 100,  15, None, "Geneva",  9, true,  true},
    {"stFormats",          Kind::Label,            281,  24, 100,  15, None, "Geneva",  9, true,  true},
    {"lsFormats",          Kind::ListBox,           13,  40, 250, 345, LTB,  "Geneva", 10, false, true},
    {"lsFunctionsByGroup", Kind::ListBox,           19,  40, 250, 345, LTB,  "Geneva", 10, false, true},
    {"ppDispatcher",       Kind::PopupMenu,         36,  11, 228,  20, None, "System", 12, false, true},
    {"lsFunctionsByName",  Kind::TypeAheadListBox,  20,  40, 250, 345, LTB,  "Geneva", 10, false, true},
    {"btOpenCloseAll",     Kind::Triangle,          19,  11,  12,  20, None, nullptr,   0, false, true},
    {"txFunctionHeader",   Kind::TextField,        278,  40, 525,  41, LT,   "Courier", 10, false, true},
    {"lsArguments",        Kind::ListBox,          278, 101, 525,  98, LT,   "Courier", 10, false, true},
    {"txExamples",         Kind::TextField,        278, 223, 525,  48, LT,   "Courier", 10, false, true},
    {"txDescription",      Kind::TextField,        278, 296, 525,  89, LTB,  "Geneva",  9, false, true},
    {"stWebLink",          Kind::Label,            761,  23,  42,  15, None, "Geneva", 10, false, false},
    {"lsNotes",            Kind::ListBox,           12,  40, 250, 345, LTB,  "Geneva", 10, false, true},
    {"stNotes",            Kind::Label,            280,   6, 100,  15, None, "Geneva",  9, true,  true},
};

// Per-label settings looked up by name in applyProperties. Every Label row of layoutTable needs a
// row here; all 12 labels have one. align is handed to textAlign as it stands.
struct LabelProperties { const char* name; const char* text; fw::Int32 align; fw::Color color; bool autoDeactivate; };
const LabelProperties labelTable[] = {
    {"stArguments",      "Arguments:",   0, 0x000000, false},
    {"stExamples",       "Examples:",    0, 0x000000, false},
    {"stDescription",    "Description:", 0, 0x000000, false},
    {"stType",           "type",         1, 0x000000, false},
    {"stRequired",       "req.",         0, 0x000000, false},
    {"stRange",          "range",        1, 0x000000, false},
    {"stDefault",        "default",      1, 0x000000, false},
    {"stNote",           "note",         0, 0x000000, false},
    {"stFunctionHeader", "Function:",    0, 0x000000, false},
    {"stFormats",        "Details:",     0, 0x000000, false},
    {"stWebLink",        "more...",      2, 0x000000, true},
    {"stNotes",          "Details:",     0, 0xEDEDED, false},
};

// Per-text-area settings for the five text fields. Only the vertical scrollbar, styling and
// auto-deactivation vary; the other text-area properties are fixed in applyProperties.
struct TextFieldProperties { const char* name; bool scrollbarVertical; bool styled; bool autoDeactivate; };
const TextFieldProperties textFieldTable[] = {
    {"txNotes",          true,  true,  false},
    {"txFormats",        true,  true,  false},
    {"txFunctionHeader", false, false, false},
    {"txExamples",       false, false, false},
    {"txDescription",    true,  true,  true},
};

// Per-list settings. lsFunctionsByName is a zqTypeAheadListBox but takes the ListBox branch of
// applyProperties, so it needs a row here too. It is the only list that is not hierarchical and
// the only one with a row height of 16; the others pass -1.
struct ListProperties { const char* name; fw::Int32 columns; const char* widths; bool hierarchical; fw::Int32 rowHeight; bool autoDeactivate; };
const ListProperties listTable[] = {
    {"lsConstants",        1, "",                     true,  -1, false},
    {"lsFormats",          1, "",                     true,  -1, true},
    {"lsFunctionsByGroup", 1, "",                     true,  -1, true},
    {"lsFunctionsByName",  1, "",                     false, 16, true},
    {"lsArguments",        6, "120,25,35,105,80,150", false, -1, true},
    {"lsNotes",            1, "",                     true,  -1, true},
};
// clang-format on

// The row of a property table for the control of that name; a control missing from its table
// is the nil-object error.
template <class Row, std::size_t N>
const Row& needRow(const Row (&table)[N], const fw::Text& name) {
    // Linear search by exact name. The first matching row wins, so a duplicated name hides any
    // later row with that name.
    for (const Row& row : table)
        if (name == row.name) return row;
    // Reached when a control's class branch finds no row for its name; setup stops with
    // NilObjectException.
    throw fw::NilObjectException("no layout properties for " + name);
}

// Every Kind has a case, so nullptr comes back only for a value outside the enum.
std::unique_ptr<fw::Control> create(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return std::make_unique<fw::Label>();
    case Kind::TextField:
        return std::make_unique<fw::TextArea>();
    case Kind::ListBox:
        return std::make_unique<fw::ListBox>();
    case Kind::PopupMenu:
        return std::make_unique<fw::PopupMenu>();
    case Kind::TypeAheadListBox:
        return std::make_unique<zqTypeAheadListBox>();
    case Kind::Triangle:
        return std::make_unique<zqTriangle>();
    }
    return nullptr;
}

// Sets the properties common to every control first, then the class-specific ones. Bold comes from
// the row, while italic and underline are always cleared and every control is enabled.
void applyProperties(fw::Control& c, const LayoutRow& row) {
    c.setBounds(row.left, row.top, row.width, row.height);
    c.setLocks((row.locks & Left) != 0, (row.locks & Top) != 0, false, (row.locks & Bottom) != 0);
    if (row.font) {
        c.setTextFont(row.font);
        c.setTextSize(row.size);
    }
    c.setBold(row.bold);
    c.setItalic(false);
    c.setUnderline(false);
    c.setEnabled(true);
    c.setVisible(row.visible);

    const fw::Text name = row.name;
    // The casts are tried in order and stop at the first match, so a zqTypeAheadListBox takes the
    // ListBox branch. Each branch needs a row for the name in its own table, or needRow throws.
    if (auto* label = dynamic_cast<fw::Label*>(&c)) {
        const LabelProperties& p = needRow(labelTable, name);
        label->setText(p.text);
        label->textAlign = p.align;
        label->setTextColor(p.color);
        label->autoDeactivate = p.autoDeactivate;
        label->multiline = false;
    } else if (auto* pane = dynamic_cast<fw::TextArea*>(&c)) {
        const TextFieldProperties& p = needRow(textFieldTable, name);
        pane->border = true;
        pane->multiline = true;
        pane->readOnly = true;
        pane->scrollbarHorizontal = false;
        pane->scrollbarVertical = p.scrollbarVertical;
        pane->styled = p.styled;
        pane->useFocusRing = true;
        pane->acceptTabs = false;
        pane->setTextColor(0x000000);
        pane->backColor = 0xFFFFFF;
        pane->setText("");
        pane->autoDeactivate = p.autoDeactivate;
    } else if (auto* list = dynamic_cast<fw::ListBox*>(&c)) {
        const ListProperties& p = needRow(listTable, name);
        list->columnCount = p.columns;
        list->setColumnWidths(p.widths);
        list->hierarchical = p.hierarchical;
        list->defaultRowHeight = p.rowHeight;
        list->hasHeading = false;
        list->autoDeactivate = p.autoDeactivate;
    } else if (auto* popup = dynamic_cast<fw::PopupMenu*>(&c)) {
        // Six entries separated by carriage returns. Index 0, "Functions by Group", matches the
        // list that Event_Open shows.
        popup->setInitialValue("Functions by Group\rFunctions by Name\r-\rConstants\r"
                               "Format Specifiers\rImportant Notes");
        popup->setListIndex(0);
        popup->autoDeactivate = true;
    } else if (auto* triangle = dynamic_cast<zqTriangle*>(&c)) {
        // zqTriangle::setValue already leaves doRunActionEvent true, and the flag is set to true
        // again three lines below.
        triangle->setValue(false);
        triangle->facing = 0;
        triangle->setAcceptFocus(false);
        triangle->doRunActionEvent = true;
        triangle->autoDeactivate = true;
    }
}

} // namespace

// Sets up the window itself. The width of 817 equals maxWidth, so the window opens at its widest
// and can only be made narrower, down to 278.
void wnReference::layout() {
    setMenuBar(global::Menu());
    setWidth(817);
    setHeight(400);
    minWidth = 278;
    minHeight = 216;
    maxWidth = 817;
    maxHeight = 32000;
    placement = 0;
    frame = 0;
    setTitle("Korvex 4 Quick Reference");
    resizeable = true;
    liveResize = true;
    closeButton = true;
    minimizeButton = true;
    maximizeButton = true;
    setVisible(true);
    menuBarVisible = true;
    fullScreen = false;
    composite = false;
    hasBackColor = false;
    backColor = 0xFFFFFF;

    // Each window event is forwarded to the Event_ method of the same name on this window; KeyDown
    // also passes the handler's result back.
    Open.bind([this] { Event_Open(); });
    Close.bind([this] { Event_Close(); });
    KeyDown.bind([this](const fw::Text& key) { return Event_KeyDown(key); });
    EnableMenuItems.bind([this] { Event_EnableMenuItems(); });
    Resizing.bind([this] { Event_Resizing(); });
    Activate.bind([this] { Event_Activate(); });
    Deactivate.bind([this] { Event_Deactivate(); });
}

void wnReference::createControls() {
    _CreateControls0();
}

// Creates the controls in layoutTable order. addControl receives each new control as a unique_ptr,
// and the control is then looked up by name to configure it.
void wnReference::_CreateControls0() {
    for (const LayoutRow& row : layoutTable) {
        addControl(row.name, create(row.kind));
        fw::Control& c = need<fw::Control>(row.name);
        applyProperties(c, row);
        // Handlers are bound only after the properties are applied, so events raised by the
        // setters during setup reach no handler of this window.
        bindHandlers(c);
    }
}

// Dispatches by name. The static_casts rely on layoutTable giving each name the matching kind.
// Names without a branch, such as every label but stWebLink and every text area but
// txFunctionHeader, get no handlers.
void wnReference::bindHandlers(fw::Control& c) {
    const fw::Text& name = c.name();
    if (name == "lsConstants") {
        auto& list = static_cast<fw::ListBox&>(c);
        list.CollapseRow.bind([this](int row) { lsConstants_CollapseRow(row); });
        list.ExpandRow.bind([this](int row) { lsConstants_ExpandRow(row); });
        list.DoubleClick.bind([this] { lsConstants_DoubleClick(); });
        list.Open.bind([this] { lsConstants_Open(); });
    } else if (name == "lsFormats") {
        auto& list = static_cast<fw::ListBox&>(c);
        list.Change.bind([this] { lsFormats_Change(); });
        list.ExpandRow.bind([this](int row) { lsFormats_ExpandRow(row); });
        list.CollapseRow.bind([this](int row) { lsFormats_CollapseRow(row); });
        list.DoubleClick.bind([this] { lsFormats_DoubleClick(); });
        list.Open.bind([this] { lsFormats_Open(); });
    } else if (name == "lsFunctionsByGroup") {
        auto& list = static_cast<fw::ListBox&>(c);
        list.CollapseRow.bind([this](int row) { lsFunctionsByGroup_CollapseRow(row); });
        list.ExpandRow.bind([this](int row) { lsFunctionsByGroup_ExpandRow(row); });
        list.DoubleClick.bind([this] { lsFunctionsByGroup_DoubleClick(); });
        list.Open.bind([this] { lsFunctionsByGroup_Open(); });
        list.Change.bind([this] { lsFunctionsByGroup_Change(); });
    } else if (name == "ppDispatcher") {
        static_cast<fw::PopupMenu&>(c).Change.bind([this] { ppDispatcher_Change(); });
    } else if (name == "lsFunctionsByName") {
        auto& list = static_cast<fw::ListBox&>(c);
        list.Change.bind([this] { lsFunctionsByName_Change(); });
        list.Open.bind([this] { lsFunctionsByName_Open(); });
    } else if (name == "btOpenCloseAll") {
        // zqTriangle derives from DisclosureTriangle, whose Open and Action events are the ones
        // bound here.
        auto& triangle = static_cast<fw::DisclosureTriangle&>(c);
        triangle.Open.bind([this] { btOpenCloseAll_Open(); });
        triangle.Action.bind([this] { btOpenCloseAll_Action(); });
    } else if (name == "txFunctionHeader") {
        static_cast<fw::TextArea&>(c).TextChange.bind([this] { txFunctionHeader_TextChange(); });
    } else if (name == "lsArguments") {
        // The value returned by lsArguments_CellTextPaint is passed back to the list.
        static_cast<fw::ListBox&>(c).CellTextPaint.bind(
            [this](fw::Graphics& g, int row, int column, int x, int y) {
                return lsArguments_CellTextPaint(g, row, column, x, y);
            });
    } else if (name == "stWebLink") {
        auto& label = static_cast<fw::Label&>(c);
        label.MouseDown.bind(
            [this](fw::Int32 x, fw::Int32 y) { return stWebLink_MouseDown(x, y); });
        label.MouseEnter.bind([this] { stWebLink_MouseEnter(); });
        label.MouseExit.bind([this] { stWebLink_MouseExit(); });
    } else if (name == "lsNotes") {
        auto& list = static_cast<fw::ListBox&>(c);
        list.Change.bind([this] { lsNotes_Change(); });
        list.Open.bind([this] { lsNotes_Open(); });
    }
}

namespace global {

::wnReference& wnReference() {
    fw::Application& app = fw::Application::require();
    // Every call after the first finds the registered window here, so all callers share one
    // window.
    if (auto* existing = app.findImplicitWindow<::wnReference>()) return *existing;
    // Built and opened first; the list of implicit windows then holds it for later calls.
    auto& window = fw::Window::make<::wnReference>();
    // Registering the window is what lets the lookup above find it on the next call.
    app.registerImplicitWindow(&window);
    return window;
}

} // namespace global
