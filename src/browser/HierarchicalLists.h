#pragma once

#include "ListBox.h"
#include "zqTriangle.h"

namespace browser {

// The folder counts of the three hierarchical lists.
inline constexpr int groupFolderCount = 17;
inline constexpr int constantFolderCount = 64;
inline constexpr int formatFolderCount = 2;

// Inserts the folder's members as its child rows and shows the triangle open.
void expandFolder(fw::ListBox& list, int row, zqTriangle& triangle);
// Removes the folder's child rows, last first, and shows the triangle open while any folder of
// the list still is.
void collapseFolder(fw::ListBox& list, int row, int folderCount, zqTriangle& triangle);
// Toggles the selected row; nothing happens without a selection or on a plain row.
void toggleSelectedFolder(fw::ListBox& list);

} // namespace browser
