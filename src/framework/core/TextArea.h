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
    void setScrollPosition(Int32 line);
    int lineCount() const;

    Color textColor() const { return textColor_; }
    void setTextColor(Color c);
    Color backColor = 0xFFFFFF;
    bool readOnly = true, multiline = true, border = true;
    bool scrollbarVertical = false, scrollbarHorizontal = false;
    bool styled = false, acceptTabs = false, useFocusRing = true;

    // Selection in characters from 0.
    Int32 selStart() const { return selStart_; }
    Int32 selLength() const { return selLength_; }
    Text selectedText() const;
    void selectAll();
    // Puts the selection on the clipboard exactly as stored.
    void copy() const;

    Event<void()> TextChange;

    // User input.
    void userSelect(Int32 start, Int32 length);
    void userScrollTo(Int32 line);
    bool defaultKeyHandling(const KeyPress& key) override;

private:
    Text text_;
    Int32 scroll_ = 0;
    Color textColor_ = 0x000000;
    Int32 selStart_ = 0, selLength_ = 0;
};

} // namespace fw
