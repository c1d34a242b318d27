#pragma once

#include "ListBox.h"
#include "wnReference.h"

namespace browser {

// The main window's five views, each by its row in the view selector ppDispatcher.
enum class View { ByGroup = 0, ByName = 1, Constants = 3, Formats = 4, Notes = 5 };
// The selector's row between the function views and the others; it shows no view.
inline constexpr int separatorRow = 2;

constexpr int selectorRow(View view) {
    return static_cast<int>(view);
}

// What belongs to a view.
struct ViewParts {
    View view;
    // The view's list, which takes the focus when the view is shown.
    const char* list;
    // The list's rows with every folder closed; 0 for a list without folders.
    int folderCount;
    // Refills the list with every folder closed; null for a list without folders.
    void (wnReference::*rebuild)();

    // The open/close-all triangle serves a list with folders only, and shows open while any of
    // its folders is.
    bool hierarchical() const { return folderCount > 0; }
    bool anyFolderOpen(const fw::ListBox& shown) const { return shown.listCount() > folderCount; }
};

const ViewParts& partsOf(View view);
// The view at a row of the selector; null for the separator and a row outside the selector.
const ViewParts* viewAtRow(int row);

} // namespace browser
