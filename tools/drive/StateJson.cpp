/*
 * Builds the JSON snapshot of the running program that the driver writes out. stateJson reads the
 * current application, its wnReference main window and any open wnAbout windows, and composes one
 * object from them. controlJson, listRows and menuStates add the nested objects for each control,
 * list row and menu item, while jsonString and colorText format every text and color. A missing
 * application or main window gives fixed fallback values rather than failing, so a snapshot can
 * still be taken after quitting.
 */
#include "StateJson.h"

#include "App.h"
#include "DisclosureTriangle.h"
#include "Label.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "TextArea.h"
#include "wnAbout.h"
#include "wnReference.h"
#include "zqTriangle.h"

#include <cstdio>
#include <sstream>

namespace drive {

std::string jsonString(const fw::Text& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string colorText(fw::Color color) {
    char buf[16];
    // Only the low 24 bits are shown, always as six upper-case hex digits: 0x12ABCDEF gives
    // "0xABCDEF", 0xFF gives "0x0000FF".
    std::snprintf(buf, sizeof buf, "0x%06X", color & 0xFFFFFFu);
    return buf;
}

namespace {

const char* boolText(bool b) {
    return b ? "true" : "false";
}

// Items are joined by commas; an empty list gives [].
std::string textList(const std::vector<fw::Text>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + jsonString(items[i]);
    return out + "]";
}

// Any value other than the three named ones reads as "default".
const char* alignmentText(fw::Alignment a) {
    switch (a) {
    case fw::Alignment::Left:
        return "left";
    case fw::Alignment::Center:
        return "center";
    case fw::Alignment::Right:
        return "right";
    default:
        return "default";
    }
}

// Walks the menu tree depth first and writes each non-separator item as a name:enabled pair; first
// is shared through the recursion so only the very first pair goes without a comma. A separator's
// own entry is skipped, but its children are still visited.
void menuStates(const fw::MenuItem& item, std::string& out, bool& first) {
    for (int i = 0; i < item.count(); ++i) {
        const fw::MenuItem& c = *item.item(i);
        if (!c.isSeparator()) {
            out += std::string(first ? "" : ",") + jsonString(c.name) + ":" + boolText(c.enabled);
            first = false;
        }
        menuStates(c, out, first);
    }
}

std::string listRows(fw::ListBox& list, bool arguments) {
    std::string out = "[";
    for (int row = 0; row < list.listCount(); ++row) {
        // Starts from the declared column count, at least two for a hierarchical list and one
        // otherwise, then keeps taking columns while the next cell is non-empty, so text beyond
        // the declared columns still shows; the first empty cell ends the row. The count is worked
        // out per row.
        int columns = std::max<int>(list.columnCount, list.hierarchical ? 2 : 1);
        while (!list.cell(row, columns).empty())
            ++columns;
        std::string cells, align;
        for (int col = 0; col < columns; ++col) {
            cells += (col ? "," : "") + jsonString(list.cell(row, col));
            align += std::string(col ? "," : "") + "\"" +
                     alignmentText(list.cellAlignment(row, col)) + "\"";
        }
        out += std::string(row ? "," : "") + "{\"cells\":[" + cells + "]";
        out += std::string(",\"folder\":") + boolText(list.isFolder(row));
        out += std::string(",\"expanded\":") + boolText(list.expanded(row));
        // Boldness, like the paint color below, is read from column 0 only.
        out += std::string(",\"bold\":") + boolText(list.cellBold(row, 0));
        // Alignments and the paint color are written only for the list named lsArguments.
        if (arguments) {
            out += ",\"align\":[" + align + "]";
            out += ",\"paintColor\":\"" + colorText(list.paintCellForTest(row, 0)) + "\"";
        }
        out += "}";
    }
    return out + "]";
}

std::string controlJson(fw::Control& c) {
    std::ostringstream o;
    o << "{\"visible\":" << boolText(c.visible()) << ",\"enabled\":" << boolText(c.enabled())
      << ",\"left\":" << c.left() << ",\"top\":" << c.top() << ",\"width\":" << c.width()
      << ",\"height\":" << c.height() << ",\"font\":" << jsonString(c.textFont())
      << ",\"size\":" << c.textSize();
    // The casts are tried in this order and the first match wins, so each control gets at most one
    // set of extra fields.
    if (auto* pane = dynamic_cast<fw::TextArea*>(&c)) {
        o << ",\"text\":" << jsonString(pane->text()) << ",\"scroll\":" << pane->scrollPosition()
          << ",\"color\":\"" << colorText(pane->textColor()) << "\"";
    } else if (auto* label = dynamic_cast<fw::Label*>(&c)) {
        o << ",\"text\":" << jsonString(label->text()) << ",\"color\":\""
          << colorText(label->textColor()) << "\",\"underline\":" << boolText(label->underline());
    } else if (auto* list = dynamic_cast<fw::ListBox*>(&c)) {
        o << ",\"listIndex\":" << list->listIndex() << ",\"text\":" << jsonString(list->text())
          << ",\"scroll\":" << list->scrollPosition()
          << ",\"rows\":" << listRows(*list, c.name() == "lsArguments");
    } else if (auto* popup = dynamic_cast<fw::PopupMenu*>(&c)) {
        o << ",\"listIndex\":" << popup->listIndex() << ",\"text\":" << jsonString(popup->text());
    } else if (auto* triangle = dynamic_cast<fw::DisclosureTriangle*>(&c)) {
        o << ",\"value\":" << boolText(triangle->value());
    }
    o << "}";
    return o.str();
}

} // namespace

std::string stateJson(const Records& records) {
    std::ostringstream o;
    fw::Application* app = fw::Application::current();
    // Without an application the main window is null, and every field below falls back: empty
    // title, zero sizes, inactive, null focus.
    auto* main = app ? app->findImplicitWindow<wnReference>() : nullptr;
    auto* appObject = dynamic_cast<App*>(app);

    // quit reads true when there is no application at all.
    o << "{\"title\":" << jsonString(main ? main->title() : "")
      << ",\"width\":" << (main ? main->width() : 0)
      << ",\"height\":" << (main ? main->height() : 0)
      << ",\"active\":" << boolText(main && main->isActive())
      << ",\"quit\":" << boolText(!app || app->quitRequested()) << ",\"focus\":"
      << (main && main->focus() ? jsonString(main->focus()->name()) : std::string("null"))
      << ",\"maxCharsPerLine\":" << (appObject ? appObject->maxCharsPerLine : 0)
      << ",\"webLink\":" << jsonString(main ? main->mWebLink : "")
      << ",\"opened\":" << textList(records.opened)
      << ",\"messages\":" << textList(records.messages);

    std::string menu;
    bool first = true;
    // The menu object gets one key per item name, across all levels of the tree.
    if (app && app->menuBar()) menuStates(*app->menuBar(), menu, first);
    o << ",\"menu\":{" << menu << "}";

    o << ",\"aboutWindows\":[";
    bool firstAbout = true;
    if (app) {
        for (const auto& w : app->openWindows()) {
            auto* about = dynamic_cast<wnAbout*>(w.get());
            // Windows of other types and About windows that are not open are left out.
            if (!about || !about->isOpen()) continue;
            o << (firstAbout ? "" : ",") << "{\"title\":" << jsonString(about->title())
              << ",\"version\":" << jsonString(about->need<fw::Label>("stVersion").text())
              << ",\"copyright\":" << jsonString(about->need<fw::Label>("stCopyright").text())
              << ",\"hasPicture\":" << boolText(about->backdrop() != nullptr)
              << ",\"active\":" << boolText(about->isActive()) << "}";
            firstAbout = false;
        }
    }
    o << "]";

    if (main) {
        // The main window's btOpenCloseAll is looked up by name and written on its own, outside
        // controls, with its doRunActionEvent flag.
        auto& t = main->need<zqTriangle>("btOpenCloseAll");
        o << ",\"triangle\":{\"value\":" << boolText(t.value())
          << ",\"enabled\":" << boolText(t.enabled())
          << ",\"doRunActionEvent\":" << boolText(t.doRunActionEvent) << ",\"left\":" << t.left()
          << ",\"top\":" << t.top() << "}";
        o << ",\"controls\":{";
        bool firstControl = true;
        // Controls keep the window's own order, each keyed by its name.
        for (const auto& c : main->controls()) {
            o << (firstControl ? "" : ",") << jsonString(c->name()) << ":" << controlJson(*c);
            firstControl = false;
        }
        o << "}";
    } else {
        // Keeps the same keys as with a main window, so readers of the JSON find triangle and
        // controls either way.
        o << ",\"triangle\":null,\"controls\":{}";
    }
    o << "}";
    return o.str();
}

} // namespace drive
