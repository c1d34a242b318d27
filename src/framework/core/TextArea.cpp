#include "TextArea.h"

#include "Services.h"
#include "Window.h"

#include <algorithm>

namespace fw {

void TextArea::setText(const Text& text) {
    const bool selected = assignChanged(selStart_, 0) | assignChanged(selLength_, 0);
    const bool scrolled = assignChanged(scroll_, 0) | assignChanged(scrollOffset_, 0);
    if (!assignChanged(text_, text)) {
        // The same text: only what the user changed in it (caret, selection, scroll, as the view
        // reported them) goes back to its start.
        if (selected) notify(Aspect::Selection);
        if (scrolled) notify(Aspect::Scroll);
        return;
    }
    notify(Aspect::Text);
    TextChange.raise();
}

int TextArea::lineCount() const {
    return CountFields(text_, EndOfLine());
}

Int32 TextArea::clampLine(Int32 line) const {
    return std::clamp(line, 0, std::max(0, lineCount() - 1));
}

void TextArea::setScrollPosition(Int32 line) {
    const bool changed = assignChanged(scroll_, clampLine(line)) | assignChanged(scrollOffset_, 0);
    if (changed) notify(Aspect::Scroll);
}

void TextArea::setTextColor(Color c) {
    if (assignChanged(textColor_, c)) notify(Aspect::Color);
}

Text TextArea::selectedText() const {
    return Mid(text_, selStart_ + 1, selLength_);
}

void TextArea::selectAll() {
    selStart_ = 0;
    selLength_ = Len(text_);
    notify(Aspect::Selection);
}

void TextArea::copy() const {
    if (selLength_ > 0) services().setClipboard(selectedText());
}

void TextArea::userSelect(Int32 start, Int32 length) {
    runUserEvent(ControlNeeds::Window, [&] {
        const Int32 len = Len(text_);
        selStart_ = std::clamp(start, 0, len);
        selLength_ = std::clamp(length, 0, len - selStart_);
        setFocus();
    });
}

void TextArea::userScrollTo(Int32 line, Int32 offset) {
    scroll_ = clampLine(line);
    scrollOffset_ = std::max(0, offset);
}

bool TextArea::defaultKeyHandling(const KeyPress& key) {
    if (Control::defaultKeyHandling(key)) return true;
    // Keys that move the caret or scroll the pane are used by it; typing keys are not, since
    // the text cannot change.
    const std::uint32_t c = Asc(key.text);
    if (c == keys::Up || c == keys::Down || c == keys::Left || c == keys::Right ||
        c == keys::Home || c == keys::End || c == keys::PageUp || c == keys::PageDown)
        return !key.modifiers.command && !key.modifiers.control;
    return false;
}

} // namespace fw
