#include "ListBoxPeer.h"

#include "Guard.h"
#include "KeyMapping.h"
#include "ListBox.h"
#include "ListDelegate.h"
#include "ListModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

namespace fwqt {

ListRowsRelay::ListRowsRelay(fw::ListBox& core, QWidget& widget)
    : ControlPeer(core, widget), model_(new ListModel(core, &widget)) {}

void ListRowsRelay::rowsAboutToBeInserted(int first, int last) {
    model_->rowsAboutToBeInserted(first, last);
}
void ListRowsRelay::rowsInserted() {
    model_->rowsInserted();
    rowsChanged();
}
void ListRowsRelay::rowsAboutToBeRemoved(int first, int last) {
    model_->rowsAboutToBeRemoved(first, last);
}
void ListRowsRelay::rowsRemoved() {
    model_->rowsRemoved();
    rowsChanged();
}
void ListRowsRelay::aboutToReset() {
    model_->aboutToReset();
}
void ListRowsRelay::reset() {
    model_->reset();
    rowsChanged();
}
void ListRowsRelay::rowChanged(int row) {
    model_->rowChanged(row);
}

ListBoxPeer::ListBoxPeer(fw::ListBox& core, QWidget* parent)
    : QTreeView(parent), ListRowsRelay(core, *this) {
    setModel(model_);
    setItemDelegate(new ListDelegate(*this, this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Lists have no focus ring: with every column showing the focus, the view would frame
    // its current row itself, also the row 0 Qt makes current on focus-in.
    setAllColumnsShowFocus(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    header()->hide();
    header()->setMinimumSectionSize(0);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    // The core lays out every column, the last one included; resizes re-apply its layout.
    header()->setStretchLastSection(false);
    // The user moves the scroll bar with actions (wheel, drag, clicks, its keys); any other
    // change of its value or range is Qt's own, and the view then follows the core.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &ListBoxPeer::userScrolled);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ListBoxPeer::followCore);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ListBoxPeer::rangeChanged);
    attach();
}

fw::ListBox* ListBoxPeer::list() const {
    return static_cast<fw::ListBox*>(core());
}

void ListBoxPeer::detach() {
    ControlPeer::detach();
    model_->detach();
}

void ListBoxPeer::sync(fw::Aspect aspect) {
    ControlPeer::sync(aspect);
    if (!list()) return;
    switch (aspect) {
    case fw::Aspect::Geometry:
    case fw::Aspect::Columns:
        applyColumnWidths();
        break;
    case fw::Aspect::Selection:
        applySelection();
        break;
    case fw::Aspect::Scroll:
        applyScroll();
        break;
    case fw::Aspect::Active:
        viewport()->update();
        break;
    default:
        break;
    }
}

void ListBoxPeer::rowsChanged() {
    // Qt lays changed rows out on a timer, which fires after the next paint: the scroll bar
    // would then come or go, the columns narrow and the list paint again. A posted call runs
    // before the paint, once for all the rows one input changed.
    if (settlePending_) return;
    settlePending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { settle(); }, Qt::QueuedConnection);
}

void ListBoxPeer::settle() {
    settlePending_ = false;
    executeDelayedItemsLayout();
}

void ListBoxPeer::rangeChanged() {
    // Qt shows or hides an as-needed scroll bar through a queued call, after the paint, and the
    // narrower viewport and its columns then paint again: the peer decides at once instead.
    QScrollBar* bar = verticalScrollBar();
    const Qt::ScrollBarPolicy policy =
        bar->maximum() > bar->minimum() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != policy) {
        setVerticalScrollBarPolicy(policy);
        // A widget being shown asks for its paint with a posted event, which can come after the
        // paint under way and paint the scroll bar a second time: it asks now, and the posted
        // request goes. Sending the posted requests instead would make Qt queue every event
        // posted later in this action behind the paint: the list itself, shown after its scroll
        // bar in a rebuild or a view switch, would paint again.
        for (QWidget* shown : {bar->parentWidget(), static_cast<QWidget*>(bar)}) {
            if (!shown->isVisible()) continue;
            shown->update();
            QCoreApplication::removePostedEvents(shown, QEvent::UpdateLater);
        }
    }
    followCore();
}

void ListBoxPeer::applyColumnWidths() {
    fw::ListBox* core = list();
    if (!core) return;
    const std::vector<fw::Int32> widths = core->columnLayout(viewport()->width());
    const int columns = std::min(model_->columnCount(), static_cast<int>(widths.size()));
    bool resized = false;
    {
        // The view answers a resized section on a timer, after the next paint; it is done here.
        const QSignalBlocker blocker(header());
        for (int i = 0; i < columns; ++i) {
            const int width = widths[static_cast<std::size_t>(i)];
            if (header()->sectionSize(i) == width) continue;
            header()->resizeSection(i, width);
            resized = true;
        }
    }
    if (!resized) return;
    updateGeometries();
    viewport()->update();
}

void ListBoxPeer::applySelection() {
    fw::ListBox* core = list();
    if (!core) return;
    const int row = core->listIndex();
    {
        const QSignalBlocker blocker(selectionModel());
        if (row >= 0) {
            selectionModel()->setCurrentIndex(model_->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
        } else {
            selectionModel()->clear();
        }
    }
    // A hidden view does not know which rows it will fit: it shows the new selection when shown.
    if (isVisible())
        scrollToSelection();
    else
        revealOnShow_ = true;
    viewport()->update();
}

void ListBoxPeer::applyScroll() {
    fw::ListBox* core = list();
    if (!core) return;
    // The scroll range must be current before the value is set, or it is clamped.
    executeDelayedItemsLayout();
    updateGeometries();
    followCore();
}

void ListBoxPeer::setScrollValue(int value) {
    const QScopedValueRollback<bool> applying(applyingScroll_, true);
    verticalScrollBar()->setValue(value);
}

void ListBoxPeer::userScrolled(int action) {
    fw::ListBox* core = list();
    if (!core || action == QAbstractSlider::SliderNoAction) return;
    // The slider holds the new position; its value follows when the signal returns.
    const int value = verticalScrollBar()->sliderPosition();
    if (core->scrollPosition() != value) intoCore([&] { core->userScrollTo(value); });
}

void ListBoxPeer::reportShownTop() {
    fw::ListBox* core = list();
    // A hidden view's range is not yet laid out for its rows and height: it tells when shown.
    if (!core || !isVisible()) return;
    const int top = verticalScrollBar()->value();
    if (core->scrollPosition() != top) intoCore([&] { core->viewShowsTop(top); });
}

void ListBoxPeer::followCore() {
    fw::ListBox* core = list();
    if (!core || applyingScroll_) return;
    // The view shows the core's row as far as its range allows, also after Qt moved it on its
    // own (a clamp on a resize or show, a model reset); the core takes the row it could not show.
    if (verticalScrollBar()->value() != core->scrollPosition())
        setScrollValue(core->scrollPosition());
    reportShownTop();
}

void ListBoxPeer::scrollToSelection() {
    fw::ListBox* core = list();
    if (!core || core->listIndex() < 0) return;
    // The view knows exactly which rows fit: where it scrolls to show the selection, the core
    // learns the row at the top.
    {
        const QScopedValueRollback<bool> applying(applyingScroll_, true);
        scrollTo(model_->index(core->listIndex(), 0));
    }
    reportShownTop();
}

int ListBoxPeer::rowAt(const QPoint& at) const {
    const QModelIndex index = indexAt(at);
    return index.isValid() ? index.row() : -1;
}

bool ListBoxPeer::inDisclosure(const QPoint& at, int row) const {
    fw::ListBox* core = list();
    if (!core || !core->hierarchical || !core->isFolder(row)) return false;
    const int left =
        visualRect(model_->index(row, 0)).left() + core->rowDepth(row) * ListDelegate::Indent;
    return at.x() >= left && at.x() < left + ListDelegate::Indent;
}

bool ListBoxPeer::event(QEvent* event) {
    if (routeTabPress(event, [this](QKeyEvent* key) { keyPressEvent(key); })) return true;
    return QTreeView::event(event);
}

bool ListBoxPeer::viewportEvent(QEvent* event) {
    // The rows paint as the core has the window active or not, and repaint when the core's
    // activation changes (sync): the view's own repaint for Qt's activation would paint them
    // again, after the core's, when the window system follows.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        return QAbstractScrollArea::viewportEvent(event);
    return QTreeView::viewportEvent(event);
}

void ListBoxPeer::focusInEvent(QFocusEvent* event) {
    // A list shows no focus: Qt's focus leaving and coming back with the window system's
    // activation would repaint it for nothing, in a pass of its own where the window system has
    // an uncovered part of the window repainted first.
    if (event->reason() != Qt::ActiveWindowFocusReason) QTreeView::focusInEvent(event);
}

void ListBoxPeer::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason) QTreeView::focusOutEvent(event);
}

void ListBoxPeer::keyPressEvent(QKeyEvent* event) {
    deliverKey(*event);
}

void ListBoxPeer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    fw::ListBox* core = list();
    if (!core || event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at);
    const fw::Modifiers modifiers = toModifiers(event->modifiers());
    if (row >= 0 && inDisclosure(at, row))
        intoCore([&] { core->userClickDisclosure(row); });
    else
        intoCore([&] { core->userClickRow(row, modifiers); });
}

void ListBoxPeer::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    fw::ListBox* core = list();
    if (!core || event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at);
    if (row < 0) return;
    // The second press on a triangle is another disclosure click, not a double click.
    if (inDisclosure(at, row))
        intoCore([&] { core->userClickDisclosure(row); });
    else
        intoCore([&] { core->userDoubleClickRow(row); });
}

void ListBoxPeer::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ListBoxPeer::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void ListBoxPeer::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    applyColumnWidths();
}

void ListBoxPeer::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    // A list shown again shows the rows it showed when hidden; only a selection made while it
    // was hidden is brought into view. Positions set while hidden could not take effect on a
    // view of unknown size.
    applyScroll();
    if (revealOnShow_) scrollToSelection();
    revealOnShow_ = false;
}

} // namespace fwqt
