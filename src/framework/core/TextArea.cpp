#include "TextArea.h"

#include "Services.h"
#include "Window.h"

#include <algorithm>

namespace fw {

void TextArea::setText(const Text& text) {
    const bool changed = assignChanged(text_, text);
    if (changed) notify(Aspect::Text);
    // A text write is a set-up, the same text included: it undoes whatever the user moved.
    if (view_) {
        view_->showFromStart();
    } else {
        selection_ = {};
        scroll_ = {};
    }
    if (changed) TextChange.raise();
}

int TextArea::lineCount() const {
    return CountFields(text_, EndOfLine());
}

Int32 TextArea::clampLine(Int32 line) const {
    return std::clamp(line, 0, std::max(0, lineCount() - 1));
}

void TextArea::setScrollPosition(Int32 line) {
    const TextScroll top{clampLine(line), 0};
    if (scroll() == top) return;
    if (view_)
        view_->showTop(top.line);
    else
        scroll_ = top;
}

void TextArea::setTextColor(Color c) {
    if (assignChanged(textColor_, c)) notify(Aspect::Color);
}

Text TextArea::selectedText() const {
    return textOf(selection());
}

Text TextArea::textOf(TextSelection s) const {
    return Mid(text_, s.start + 1, s.length);
}

void TextArea::select(TextSelection s) {
    if (selection() == s) return;
    if (view_)
        view_->select(s);
    else
        selection_ = s;
}

void TextArea::selectAll() {
    select({0, Len(text_)});
}

void TextArea::copy() const {
    // The selection is read once: with a widget, each read asks it.
    const TextSelection s = selection();
    if (s.length > 0) services().setClipboard(textOf(s));
}

void TextArea::userSelect(Int32 start, Int32 length) {
    runUserEvent(ControlNeeds::Window, [&] {
        const Int32 len = Len(text_);
        const Int32 from = std::clamp(start, 0, len);
        select({from, std::clamp(length, 0, len - from)});
        setFocus();
    });
}

void TextArea::userScrollTo(Int32 line) {
    runUserEvent(ControlNeeds::Window, [&] { setScrollPosition(line); });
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
