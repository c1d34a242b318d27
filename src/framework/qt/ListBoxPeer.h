#pragma once

#include "ControlPeer.h"

#include <QTreeView>

namespace fw {
class ListBox;
}

namespace fwqt {

class ListModel;

// Passes the core's row notifications to the model. Kept apart from the view class, whose own
// reset() would otherwise be overridden by the observer's.
class ListRowsRelay : public ControlPeer {
public:
    ListRowsRelay(fw::ListBox& core, QWidget& widget);

    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted() override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved() override;
    void aboutToReset() override;
    void reset() override;
    void rowChanged(int row) override;

protected:
    // The rows changed; the view lays itself out again.
    virtual void rowsChanged() {}

    ListModel* model_;
};

// A core list shown as a flat multi-column list. Qt's own selection, expansion, type-to-search
// and key handling are off: presses, double clicks and keys go to the core, and the core's
// selection and scroll position are mirrored back.
class ListBoxPeer : public QTreeView, public ListRowsRelay {
public:
    ListBoxPeer(fw::ListBox& core, QWidget* parent);

    fw::ListBox* list() const;
    void detach() override;
    void keyboardSearch(const QString&) override {}

protected:
    void rowsChanged() override;
    void sync(fw::Aspect aspect) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int rowAt(const QPoint& at) const;
    bool inDisclosure(const QPoint& at, int row) const;
    void applyColumnWidths();
    void applySelection();
    void applyScroll();
    void setScrollValue(int value);
    void userScrolled(int action);
    void reportShownTop();
    void followCore();
    void rangeChanged();
    void scrollToSelection();
    void settle();

    bool applyingScroll_ = false;
    bool settlePending_ = false;
    // The core's selection changed while the view was hidden.
    bool revealOnShow_ = false;
};

} // namespace fwqt
