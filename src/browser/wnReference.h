#pragma once

#include "Graphics.h"
#include "ListBox.h"
#include "MenuItem.h"
#include "Window.h"

// The main window: the five views with their lists and panes, the view selector, the
// open/close-all triangle and the "more..." web link.
class wnReference : public fw::Window {
public:
    wnReference() = default;

    // The address a press on the "more..." link opens: empty at creation, then the web base
    // followed by the page path of what is shown, or the web base alone.
    fw::Text mWebLink;

    // Control event handlers.
    void lsConstants_CollapseRow(int row);
    void lsConstants_ExpandRow(int row);
    void lsConstants_DoubleClick();
    void lsConstants_Open();
    void lsFormats_Change();
    void lsFormats_ExpandRow(int row);
    void lsFormats_CollapseRow(int row);
    void lsFormats_DoubleClick();
    void lsFormats_Open();
    void lsFunctionsByGroup_CollapseRow(int row);
    void lsFunctionsByGroup_ExpandRow(int row);
    void lsFunctionsByGroup_DoubleClick();
    void lsFunctionsByGroup_Open();
    void lsFunctionsByGroup_Change();
    void ppDispatcher_Change();
    void lsFunctionsByName_Change();
    void lsFunctionsByName_Open();
    void btOpenCloseAll_Open();
    void btOpenCloseAll_Action();
    void txFunctionHeader_TextChange();
    bool lsArguments_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y);
    bool stWebLink_MouseDown(fw::Int32 x, fw::Int32 y);
    void stWebLink_MouseEnter();
    void stWebLink_MouseExit();
    void lsNotes_Change();
    void lsNotes_Open();

    // The Edit menu of the window's menu bar, found by name.
    fw::MenuItem* EditMenu() const;

    // Window events.
    bool Event_KeyDown(const fw::Text& key);
    void Event_Close();
    void Event_Open();
    void Event_EnableMenuItems();
    void Event_Resizing();
    void Event_Activate();
    void Event_Deactivate();

    // The road of a selection: the selected row's text, unchanged, to the five content
    // methods in order.
    void showFunction(const fw::Text& name);

    // Views and content.
    void setUpFunctionsByGroupList();
    void showHideConstantList(bool show);
    void showHideFunctionsByGroupList(bool show);
    void setUpFunctionHeader(const fw::Text& name);
    void setUpExamples(const fw::Text& name);
    void setUpDescription(const fw::Text& name);
    void setUpArguments(const fw::Text& name);
    void initArguments(int count);
    void storeArguments(int row, const fw::Text& name, const fw::Text& type, const fw::Text& range,
                        const fw::Text& defaultValue, const fw::Text& note);
    void setUpWindow();
    fw::Text auxBreakFunctionHeader(const fw::Text& text) const;
    fw::Text auxCreateChars(const fw::Text& text, int count) const;
    void setUpConstantList();
    void setUpFunctionsByNameList();
    void setUpFormats(const fw::Text& group, const fw::Text& item);
    void setUpFormatList();
    void showHideFunctionFields(bool show);
    void showHideFunctionsByNameList(bool show);
    void showHideFormatFields(bool show);
    void showHideFormatList(bool show);
    void functionsByNameSelect();
    void functionsByGroupSelect();
    // Select the function of that name in the name list, or in the group list (its folder
    // expanded as needed); no row where there is none.
    void selectInNameList(const fw::Text& name);
    void selectInGroupList(const fw::Text& name);
    // The function list selects the function the function fields show; no function row when
    // they show none.
    void selectShownFunction(fw::ListBox& list);
    void setUpWebLinkForFunction(const fw::Text& name);
    void setUpNotes(const fw::Text& title);
    void showHideNoteList(bool show);
    void showHideNoteFields(bool show);
    void setUpNoteList();
    void setUpWebLink(const fw::Text& path);
    void setUpNotesWebLink(const fw::Text& title);
    void setUpFormatsWebLink(const fw::Text& group, const fw::Text& item);

protected:
    void layout() override;
    void createControls() override;
    void addMenuHandlers() override {}

private:
    void _CreateControls0();
    void bindHandlers(fw::Control& control);
    // The format group of the selected row of lsFormats: the nearest folder at or above it.
    fw::Text selectedFormatGroup();
};

namespace global {

// The one main window, created and opened on the first call.
::wnReference& wnReference();

} // namespace global
