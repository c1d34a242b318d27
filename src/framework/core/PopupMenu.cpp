/*
 * Keeps a pop-up menu's rows and its selection. setInitialValue splits text into rows,
 * setListIndex stores a selection and raises Change, and both user picks and arrow keys go through
 * setListIndex.
 */
#include "PopupMenu.h"

#include "Exceptions.h"
#include "Window.h"

namespace fw {

void PopupMenu::setInitialValue(const Text& rows) {
    rows_.clear();
    Text row;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const char ch = rows[i];
        if (ch == '\r' || ch == '\n') {
            rows_.push_back(row);
            row.clear();
            // A carriage return and line feed together end one row.
            if (ch == '\r' && i + 1 < rows.size() && rows[i + 1] == '\n') ++i;
        } else {
            row += ch;
        }
    }
    // A last row with no end mark is kept, but an empty one is not. For example, "A\rB\r" and
    // "A\rB" both give the two rows A and B.
    if (!row.empty()) rows_.push_back(row);
    notify(Aspect::Text);
}

Text PopupMenu::list(int i) const {
    if (i < 0 || i >= listCount()) return Text();
    return rows_[static_cast<std::size_t>(i)];
}

void PopupMenu::setListIndex(int i) {
    if (i < -1 || i >= listCount()) throw OutOfBoundsException("PopupMenu::ListIndex");
    if (i == index_) return;
    index_ = i;
    notify(Aspect::Selection);
    Change.raise();
}

void PopupMenu::userPick(int i) {
    if (i < 0 || i >= listCount() || isSeparator(i) || i == index_) return;
    runUserEvent(ControlNeeds::ShownAndEnabled, [&] { setListIndex(i); });
}

namespace {

// The keys that open the list, as on a desktop combo box: Space, Option+Down and F4.
bool opensList(const KeyPress& key) {
    const Modifiers& m = key.modifiers;
    if (m.command || m.control) return false;
    const std::uint32_t c = Asc(key.text);
    // Down opens the list only with Option held. Plain Down falls through to the arrow stepping
    // below.
    if (c == keys::Down) return m.option;
    if (m.option) return false;
    if (c == keys::Function) return key.functionKey == 4 && !m.shift;
    return key.text == " ";
}

} // namespace

bool PopupMenu::defaultKeyHandling(const KeyPress& key) {
    if (Control::defaultKeyHandling(key)) return true;
    if (opensList(key)) {
        // The key counts as handled even when no peer is attached.
        if (ControlObserver* peer = observer()) peer->showList();
        return true;
    }
    const std::uint32_t c = Asc(key.text);
    if (c != keys::Up && c != keys::Down) return false;
    const int step = c == keys::Up ? -1 : 1;
    // From index_ -1, Down selects the first non-separator row and Up finds nothing, since i
    // starts at -2. At either end, or with only separators beyond, the selection stays but the key
    // is still reported as handled.
    for (int i = index_ + step; i >= 0 && i < listCount(); i += step) {
        if (!isSeparator(i)) {
            setListIndex(i);
            break;
        }
    }
    return true;
}

} // namespace fw
