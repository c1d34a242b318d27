/*
 * Builds and searches a tree of menu items. append links each child to its parent, the lookups
 * compare names with TextEquals, and both enablement and shortcut matching read the parent chain
 * or the key's modifiers.
 */
#include "MenuItem.h"

namespace fw {

void MenuItem::append(std::shared_ptr<MenuItem> item) {
    // The raw parent pointer only lets effectivelyEnabled walk upward. The parent's children_
    // holds the shared ownership.
    item->parent_ = this;
    children_.push_back(std::move(item));
}

MenuItem* MenuItem::child(const Text& itemName) const {
    for (const auto& c : children_)
        if (TextEquals(c->name, itemName)) return c.get();
    return nullptr;
}

MenuItem* MenuItem::findItem(const Text& itemName) {
    if (TextEquals(name, itemName)) return this;
    for (const auto& c : children_)
        if (MenuItem* found = c->findItem(itemName)) return found;
    return nullptr;
}

MenuItem* MenuItem::item(int i) const {
    if (i < 0 || i >= count()) return nullptr;
    return children_[static_cast<std::size_t>(i)].get();
}

bool MenuItem::effectivelyEnabled() const {
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled) return false;
    return true;
}

bool MenuItem::matchesShortcut(const KeyPress& key) const {
    static const Text prefix = "Cmd+";
    // The shortcut must start with "Cmd+" and be longer than it, so "Cmd+" alone or "Ctrl+Q" never
    // matches.
    if (keyboardShortcut.size() <= prefix.size() || keyboardShortcut.rfind(prefix, 0) != 0)
        return false;
    const Modifiers& m = key.modifiers;
    if (!m.command || m.shift || m.option) return false;
    // Control may also be held only where Keyboard::commandIsControl() is true.
    if (m.control && !Keyboard::commandIsControl()) return false;
    return TextEquals(key.text, keyboardShortcut.substr(prefix.size()));
}

} // namespace fw
