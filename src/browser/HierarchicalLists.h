#pragma once

#include "ListBox.h"
#include "Views.h"
#include "zqTriangle.h"

namespace browser {

// Inserts the folder's members as its child rows and shows the triangle open.
void expandFolder(fw::ListBox& list, int row, zqTriangle& triangle);
// Removes the folder's child rows, last first, and shows the triangle open while any folder of
// the view's list still is.
void collapseFolder(fw::ListBox& list, int row, const ViewParts& view, zqTriangle& triangle);
// Toggles the selected row; nothing happens without a selection or on a plain row.
void toggleSelectedFolder(fw::ListBox& list);

} // namespace browser
