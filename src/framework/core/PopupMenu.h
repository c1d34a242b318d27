#pragma once

#include "Control.h"

#include <vector>

namespace fw {

// A pop-up menu. A row "-" is a separator: drawn as a line, never picked, keeping its index.
class PopupMenu : public Control {
public:
    bool focusable() const override { return true; }

    // Rows separated by carriage returns (line feeds accepted too).
    void setInitialValue(const Text& rows);
    int listCount() const { return static_cast<int>(rows_.size()); }
    Text list(int i) const;
    bool isSeparator(int i) const { return list(i) == "-"; }
    int listIndex() const { return index_; }
    // Raises Change when the value differs; out-of-range values throw OutOfBoundsException.
    void setListIndex(int i);
    Text text() const { return list(index_); }

    Event<void()> Change;

    // The user picks row i; separators, the selected row and rows out of range do nothing.
    void userPick(int i);
    // Keys of the focused menu: Tab moves the focus; Up and Down pick the neighbouring row,
    // stepping over separators; Space, Option+Down and F4 ask the peer to open the list.
    bool defaultKeyHandling(const KeyPress& key) override;

private:
    std::vector<Text> rows_;
    int index_ = -1;
};

} // namespace fw
