/*
 * Scrolls the description area to the top, then shows the text of the first table entry whose name
 * compares equal, or an empty text when none does.
 */
#include "DescriptionPane.h"

#include "DescriptionTable.h"
#include "TextArea.h"

namespace descriptions {

void setUpDescription(fw::Window& window, const fw::Text& name) {
    window.need<fw::TextArea>("txDescription").setScrollPosition(0);
    for (const DescriptionEntry& entry : descriptionTable()) {
        if (fw::TextCompare(name, entry.name) == 0) {
            window.need<fw::TextArea>("txDescription").setText(entry.getter());
            return;
        }
    }
    window.need<fw::TextArea>("txDescription").setText(fw::Text());
}

} // namespace descriptions
