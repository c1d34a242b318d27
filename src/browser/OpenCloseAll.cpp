/*
 * Places the open/close-all triangle and, when the user toggles it, rebuilds the current view's
 * folder list with every folder closed, then opens all of them if the triangle now shows open.
 */
#include "wnReference.h"

#include "PopupMenu.h"
#include "Views.h"
#include "zqTriangle.h"

void wnReference::btOpenCloseAll_Open() {
    auto& triangle = need<zqTriangle>("btOpenCloseAll");
    // Fixed position in the window.
    triangle.setLeft(19);
    triangle.setTop(10);
}

void wnReference::btOpenCloseAll_Action() {
    auto& triangle = need<zqTriangle>("btOpenCloseAll");
    // False only right after code set the triangle's value itself; that Action is skipped once.
    if (triangle.doRunActionEvent) {
        const browser::ViewParts* view =
            browser::viewAtRow(need<fw::PopupMenu>("ppDispatcher").listIndex());
        if (view && view->hierarchical()) {
            auto& list = need<fw::ListBox>(view->list);
            // Hiding the list takes its focus; the user did not ask for that, so it comes back.
            const bool hadFocus = list.hasFocus();
            // The list stays hidden while it is rebuilt and expanded.
            list.setVisible(false);
            (this->*view->rebuild)();
            if (triangle.value()) {
                const int count = list.listCount();
                // Expanded from the last folder up, so rows added below a folder leave the folders
                // above it at their indices.
                for (int i = count - 1; i >= 0; --i)
                    list.setExpanded(i, true);
            }
            list.setVisible(true);
            if (hadFocus) list.setFocus();
        }
    }
    // Always reset, so the next Action raised by the user runs again.
    triangle.doRunActionEvent = true;
}
