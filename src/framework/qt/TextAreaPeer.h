#pragma once

#include "ControlPeer.h"

#include <QPlainTextEdit>

namespace fw {
class TextArea;
}

namespace fwqt {

// A read-only, selectable plain-text pane. Keys go through the window's key routing; the
// selection is mirrored both ways, and copying keeps the text exactly as stored.
class TextAreaPeer : public QPlainTextEdit, public ControlPeer {
public:
    TextAreaPeer(fw::TextArea& core, QWidget* parent);

protected:
    void sync(fw::Aspect aspect) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    fw::TextArea* pane() const;
    void applySelection();
    void applyScroll();
    void layOutShownLines();
    void drawFocusRing();
    void userSelected();
    // Tells the core where the view is scrolled to, when that differs from what it knows.
    void reportScroll();

    bool applying_ = false;
};

} // namespace fwqt
