#include "wnReference.h"

#include "PopupMenu.h"
#include "zqTriangle.h"

void wnReference::btOpenCloseAll_Open() {
    auto& triangle = need<zqTriangle>("btOpenCloseAll");
    triangle.setLeft(19);
    triangle.setTop(10);
}

void wnReference::btOpenCloseAll_Action() {
    auto& triangle = need<zqTriangle>("btOpenCloseAll");
    if (triangle.doRunActionEvent) {
        const char* listName = nullptr;
        void (wnReference::*rebuild)() = nullptr;
        switch (need<fw::PopupMenu>("ppDispatcher").listIndex()) {
        case 0:
            listName = "lsFunctionsByGroup";
            rebuild = &wnReference::setUpFunctionsByGroupList;
            break;
        case 3:
            listName = "lsConstants";
            rebuild = &wnReference::setUpConstantList;
            break;
        case 4:
            listName = "lsFormats";
            rebuild = &wnReference::setUpFormatList;
            break;
        default:
            break;
        }
        if (listName) {
            auto& list = need<fw::ListBox>(listName);
            // Hiding the list takes its focus; the user did not ask for that, so it comes back.
            const bool hadFocus = list.hasFocus();
            list.setVisible(false);
            (this->*rebuild)();
            if (triangle.value()) {
                const int count = list.listCount();
                for (int i = count - 1; i >= 0; --i)
                    list.setExpanded(i, true);
            }
            list.setVisible(true);
            if (hadFocus) list.setFocus();
        }
    }
    triangle.doRunActionEvent = true;
}
