/*
 * Builds the program's menu bar, one top-level menu per method, each first appended to the bar and
 * then filled by name with its items. One Menu is shared through a function-local static slot:
 * global::Menu creates it on the first call, every later call returns the same object, and after
 * releaseMenu the next call builds a new one.
 */
#include "Menu.h"

#include "Exceptions.h"

namespace {

std::shared_ptr<Menu>& slot() {
    static std::shared_ptr<Menu> menu;
    return menu;
}

template <class Item>
std::shared_ptr<fw::MenuItem> makeItem(const fw::Text& name, bool autoEnable,
                                       const fw::Text& caption, const fw::Text& shortcut = {}) {
    auto item = std::make_shared<Item>();
    item->name = name;
    item->autoEnable = autoEnable;
    item->text = caption;
    // An empty shortcut leaves the item's own default in place, whereas appendMenu always writes
    // an empty shortcut.
    if (!shortcut.empty()) item->keyboardShortcut = shortcut;
    return item;
}

void appendMenu(fw::MenuBar& bar, const fw::Text& name, const fw::Text& caption) {
    auto menu = std::make_shared<fw::MenuItem>();
    menu->name = name;
    menu->autoEnable = false;
    menu->text = caption;
    menu->keyboardShortcut = "";
    bar.append(menu);
}

void appendTo(fw::MenuBar& bar, const fw::Text& menuName, std::shared_ptr<fw::MenuItem> item) {
    // Lookup is by name, so appendMenu for menuName must come first; a missing menu throws
    // NilObjectException carrying that name.
    fw::MenuItem* menu = bar.child(menuName);
    if (!menu) throw fw::NilObjectException(menuName);
    menu->append(std::move(item));
}

} // namespace

// Menus appear on the bar in call order: File, then Edit, then Help.
Menu::Menu() {
    Untitled0();
    Untitled2();
    Untitled3();
}

void Menu::Untitled0() {
    appendMenu(*this, "FileMenu", "&File");
    appendTo(*this, "FileMenu", makeItem<fw::QuitMenuItem>("FileQuit", true, "&Quit", "Cmd+Q"));
}

void Menu::Untitled2() {
    appendMenu(*this, "EditMenu", "&Edit");
    appendTo(*this, "EditMenu", makeItem<fw::MenuItem>("EditUndo", true, "&Undo", "Cmd+Z"));
    appendTo(*this, "EditMenu", makeItem<fw::MenuItem>("UntitledMenu2", false, "-"));
    appendTo(*this, "EditMenu", makeItem<fw::MenuItem>("EditCut", true, "Cu&t", "Cmd+X"));
    appendTo(*this, "EditMenu", makeItem<fw::MenuItem>("EditCopy", true, "&Copy", "Cmd+C"));
    appendTo(*this, "EditMenu", makeItem<fw::MenuItem>("EditPaste", true, "&Paste", "Cmd+V"));
    appendTo(*this, "EditMenu", makeItem<fw::MenuItem>("EditClear", true, "&Delete"));
    appendTo(*this, "EditMenu", makeItem<fw::MenuItem>("UntitledSeparator", false, "-"));
    appendTo(*this, "EditMenu",
             makeItem<fw::MenuItem>("EditSelectAll", true, "Select &All", "Cmd+A"));
}

void Menu::Untitled3() {
    appendMenu(*this, "HelpMenu", "Help");
    appendTo(*this, "HelpMenu",
             makeItem<fw::AboutMenuItem>("HelpAbout", true, "About Quick Reference\u2026"));
}

namespace global {

std::shared_ptr<::Menu> Menu() {
    if (!slot()) slot() = std::make_shared<::Menu>();
    return slot();
}

void releaseMenu() {
    slot().reset();
}

} // namespace global
