#pragma once

#include "Control.h"

namespace fw {

// A selection in characters from 0; without a selection, `start` is the caret.
struct TextSelection {
    Int32 start = 0;
    Int32 length = 0;
    bool operator==(const TextSelection& o) const { return start == o.start && length == o.length; }
};

// The top line shown, and how many of its wrapped lines are scrolled past.
struct TextScroll {
    Int32 line = 0;
    Int32 offset = 0;
    bool operator==(const TextScroll& o) const { return line == o.line && offset == o.offset; }
    bool operator!=(const TextScroll& o) const { return !(*this == o); }
};

// The widget that shows a pane. The caret, the selection and the scroll are the widget's: the
// toolkit changes them on its own (a click, a key, a layout after a resize), so the pane reads
// and sets them here rather than keeping a copy that could go stale.
class TextView {
public:
    virtual ~TextView() = default;
    virtual TextSelection selection() const = 0;
    // The line at the top and the wrapped line of it that the view shows there, exactly.
    virtual TextScroll shownTop() const = 0;
    // Selects, leaving the view where it is.
    virtual void select(TextSelection selection) = 0;
    // Shows `line` from its start at the top, as far as the view can.
    virtual void showTop(Int32 line) = 0;
    // The first line at the top, the caret at the start, nothing selected. Changes only what is
    // not so already.
    virtual void showFromStart() = 0;
};

// A read-only multi-line text field. Its text is shown exactly as stored; the user can select
// and copy it but never change it.
class TextArea : public Control {
public:
    bool focusable() const override { return true; }

    const Text& text() const { return text_; }
    // Stores the text and sets the pane up: first line at the top, caret at the start, nothing
    // selected, also for the same text. Raises TextChange when the text differs from the stored
    // one (exact comparison).
    void setText(const Text& text);
    Int32 scrollPosition() const { return scroll().line; }
    // Sets the top line, shown from its start.
    void setScrollPosition(Int32 line);
    // How many of the top line's wrapped lines are scrolled past.
    Int32 scrollOffset() const { return scroll().offset; }
    int lineCount() const;

    Color textColor() const { return textColor_; }
    void setTextColor(Color c);
    Color backColor = 0xFFFFFF;
    bool readOnly = true, multiline = true, border = true;
    bool scrollbarVertical = false, scrollbarHorizontal = false;
    bool styled = false, acceptTabs = false, useFocusRing = true;

    // Without a view the pane keeps its own caret, selection and scroll (headless use).
    void setView(TextView* view) { view_ = view; }
    TextView* view() const { return view_; }
    TextSelection selection() const { return view_ ? view_->selection() : selection_; }
    TextScroll scroll() const { return view_ ? view_->shownTop() : scroll_; }

    Int32 selStart() const { return selection().start; }
    Int32 selLength() const { return selection().length; }
    Text selectedText() const;
    // Selects the whole text and leaves the view where it is.
    void selectAll();
    // Puts the selection on the clipboard exactly as stored.
    void copy() const;

    Event<void()> TextChange;

    // User input as the driver and headless tests give it; a widget takes the user's own input
    // itself and the pane reads the outcome from it. Like every user event, each is dropped
    // while the pane's window takes no input. The user selects (a length of 0 moves the caret),
    // which focuses the pane; the user scrolls `line` to the top.
    void userSelect(Int32 start, Int32 length);
    void userScrollTo(Int32 line);
    bool defaultKeyHandling(const KeyPress& key) override;

private:
    Int32 clampLine(Int32 line) const;
    Text textOf(TextSelection selection) const;
    void select(TextSelection selection);

    Text text_;
    Color textColor_ = 0x000000;
    TextView* view_ = nullptr;
    TextSelection selection_;
    TextScroll scroll_;
};

} // namespace fw
