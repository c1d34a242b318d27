#pragma once

#include "ControlPeer.h"
#include "TextArea.h"

#include <QPlainTextEdit>

namespace fwqt {

// A read-only, selectable plain-text pane. Keys go through the window's key routing. The caret,
// the selection and the scroll are the widget's own: the core reads and sets them through the
// pane's view, and copying keeps the text exactly as stored.
class TextAreaPeer : public QPlainTextEdit, public ControlPeer, public fw::TextView {
public:
    TextAreaPeer(fw::TextArea& core, QWidget* parent);
    void detach() override;

    fw::TextSelection selection() const override;
    fw::TextScroll shownTop() const override;
    void select(fw::TextSelection selection) override;
    void showTop(fw::Int32 line) override;
    void showFromStart() override;

protected:
    void sync(fw::Aspect aspect) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    fw::TextArea* pane() const;
    void layOutAllLines();
    // Keeps the scroll bar's maximum at most the value that shows the last line.
    void capScrollRange();
    // The band along the pane's edges where the focus ring shows.
    int ringWidth() const;
    QRegion ringRegion() const;
    void drawFocusRing();
};

} // namespace fwqt
