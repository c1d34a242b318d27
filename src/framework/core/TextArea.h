#pragma once

#include "Control.h"

namespace fw {

// A read-only multi-line text field. Its text is shown exactly as stored; the user can select
// and copy it but never change it.
class TextArea : public Control {
public:
    bool focusable() const override { return true; }

    const Text& text() const { return text_; }
    // Stores the text, clears the selection and shows the first line; raises TextChange when
    // the text differs from the stored one (exact comparison).
    void setText(const Text& text);
    Int32 scrollPosition() const { return scroll_; }
    // Sets the top line, shown from its start.
    void setScrollPosition(Int32 line);
    // How many of the top line's wrapped lines the view has scrolled past, as the user left it.
    Int32 scrollOffset() const { return scrollOffset_; }
    int lineCount() const;

    Color textColor() const { return textColor_; }
    void setTextColor(Color c);
    Color backColor = 0xFFFFFF;
    bool readOnly = true, multiline = true, border = true;
    bool scrollbarVertical = false, scrollbarHorizontal = false;
    bool styled = false, acceptTabs = false, useFocusRing = true;

    // Selection in characters from 0; without a selection, the caret.
    Int32 selStart() const { return selStart_; }
    Int32 selLength() const { return selLength_; }
    Text selectedText() const;
    void selectAll();
    // Puts the selection on the clipboard exactly as stored.
    void copy() const;

    Event<void()> TextChange;

    // User input.
    // The user moved the caret or the selection.
    void userSelect(Int32 start, Int32 length);
    // The view shows `line` at its top, `offset` of its wrapped lines scrolled past.
    void userScrollTo(Int32 line, Int32 offset = 0);
    bool defaultKeyHandling(const KeyPress& key) override;

private:
    Int32 clampLine(Int32 line) const;

    Text text_;
    Int32 scroll_ = 0;
    Int32 scrollOffset_ = 0;
    Color textColor_ = 0x000000;
    Int32 selStart_ = 0, selLength_ = 0;
};

} // namespace fw
