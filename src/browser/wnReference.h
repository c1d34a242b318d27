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

    // wnReferenceEvents.cpp: the window's own events and its restyling.
    bool Event_KeyDown(const fw::Text& key);
    void Event_Close();
    void Event_Open();
    void Event_EnableMenuItems();
    void Event_Resizing();
    void Event_Activate();
    void Event_Deactivate();
    void setUpWindow();
    // The Edit menu of the window's menu bar, found by name.
    fw::MenuItem* EditMenu() const;

    // ViewSwitch.cpp: the view selector and the carry-over between the function lists.
    void ppDispatcher_Change();
    void functionsByNameSelect();
    void functionsByGroupSelect();
    // Select the function of that name in the name list, or in the group list (its folder
    // expanded as needed); no row where there is none.
    void selectInNameList(const fw::Text& name);
    void selectInGroupList(const fw::Text& name);
    // The function list selects the function the function fields show; no function row when
    // they show none.
    void selectShownFunction(fw::ListBox& list);

    // ViewGroups.cpp: each view's controls shown or hidden together.
    void showHideFunctionsByGroupList(bool show);
    void showHideFunctionsByNameList(bool show);
    void showHideFunctionFields(bool show);
    void showHideConstantList(bool show);
    void showHideFormatList(bool show);
    void showHideFormatFields(bool show);
    void showHideNoteList(bool show);
    void showHideNoteFields(bool show);

    // FunctionLists.cpp: the two function lists.
    void lsFunctionsByGroup_Open();
    void lsFunctionsByGroup_Change();
    void lsFunctionsByName_Open();
    void lsFunctionsByName_Change();
    void setUpFunctionsByGroupList();
    void setUpFunctionsByNameList();
    // The road of a selection: the selected row's text, unchanged, to the five content
    // methods in order.
    void showFunction(const fw::Text& name);

    // HierarchicalLists.cpp: folders opened, closed and double-clicked.
    void lsFunctionsByGroup_ExpandRow(int row);
    void lsFunctionsByGroup_CollapseRow(int row);
    void lsFunctionsByGroup_DoubleClick();
    void lsConstants_ExpandRow(int row);
    void lsConstants_CollapseRow(int row);
    void lsConstants_DoubleClick();
    void lsFormats_ExpandRow(int row);
    void lsFormats_CollapseRow(int row);
    void lsFormats_DoubleClick();

    // ContentPanes.cpp: the signature, argument, examples and description panes.
    void setUpFunctionHeader(const fw::Text& name);
    void txFunctionHeader_TextChange();
    fw::Text auxBreakFunctionHeader(const fw::Text& text) const;
    fw::Text auxCreateChars(const fw::Text& text, int count) const;
    void setUpArguments(const fw::Text& name);
    void initArguments(int count);
    void storeArguments(int row, const fw::Text& name, const fw::Text& type, const fw::Text& range,
                        const fw::Text& defaultValue, const fw::Text& note);
    bool lsArguments_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y);
    void setUpExamples(const fw::Text& name);
    void setUpDescription(const fw::Text& name);

    // ConstantsView.cpp.
    void lsConstants_Open();
    void setUpConstantList();

    // FormatsView.cpp.
    void lsFormats_Open();
    void lsFormats_Change();
    void setUpFormatList();
    void setUpFormats(const fw::Text& group, const fw::Text& item);

    // NotesView.cpp.
    void lsNotes_Open();
    void lsNotes_Change();
    void setUpNoteList();
    void setUpNotes(const fw::Text& title);

    // OpenCloseAll.cpp: the open/close-all triangle.
    void btOpenCloseAll_Open();
    void btOpenCloseAll_Action();

    // WebLinks.cpp: the "more..." link and its address.
    void setUpWebLink(const fw::Text& path);
    void setUpWebLinkForFunction(const fw::Text& name);
    void setUpFormatsWebLink(const fw::Text& group, const fw::Text& item);
    void setUpNotesWebLink(const fw::Text& title);
    bool stWebLink_MouseDown(fw::Int32 x, fw::Int32 y);
    void stWebLink_MouseEnter();
    void stWebLink_MouseExit();

protected:
    // wnReferenceLayout.cpp: the layout table.
    void layout() override;
    void createControls() override;
    void addMenuHandlers() override {}

private:
    // wnReferenceLayout.cpp.
    void _CreateControls0();
    void bindHandlers(fw::Control& control);
    // FormatsView.cpp: the format group of the selected row of lsFormats, the nearest folder at
    // or above it.
    fw::Text selectedFormatGroup();
};

namespace global {

// The one main window, created and opened on the first call.
::wnReference& wnReference();

} // namespace global
