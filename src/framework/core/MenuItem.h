#pragma once

#include "Keyboard.h"
#include "Text.h"

#include <memory>
#include <vector>

namespace fw {

// A menu or menu item. A caption of "-" makes a separator; captions keep their "&" marks.
class MenuItem {
public:
    MenuItem() = default;
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Text name;
    Text text;
    Text keyboardShortcut; // "Cmd+Q", or empty
    bool autoEnable = false;
    bool enabled = true;

    void append(std::shared_ptr<MenuItem> item);
    MenuItem* child(const Text& itemName) const;
    // Depth-first search of the whole subtree, in order.
    MenuItem* findItem(const Text& itemName);
    int count() const { return static_cast<int>(children_.size()); }
    MenuItem* item(int i) const;
    MenuItem* parent() const { return parent_; }

    bool isSeparator() const { return text == "-"; }
    // Enabled, and every menu above it enabled too.
    bool effectivelyEnabled() const;
    // Whether a key press chooses this item: Command held, Shift and Option not, and the key's
    // character equal to the shortcut's key (letter case ignored).
    bool matchesShortcut(const KeyPress& key) const;

private:
    std::vector<std::shared_ptr<MenuItem>> children_;
    MenuItem* parent_ = nullptr;
};

class MenuBar : public MenuItem {};

// The platform's Quit item: choosing it quits the application.
class QuitMenuItem : public MenuItem {};

// The platform's About item, placed where the platform's About items go.
class AboutMenuItem : public MenuItem {};

} // namespace fw
