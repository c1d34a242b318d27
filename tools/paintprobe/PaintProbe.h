#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <functional>
#include <set>
#include <utility>
#include <vector>

class QWidget;

// Notes when a top-level window has painted. Qt paints a window's backing store and flushes it
// to the screen inside the handling of the window's Expose event (the first frame) or of its
// UpdateRequest event (every later repaint). Installed on qApp, the probe handles those events of
// the watched window itself, so that it sees the moment the paint and flush are done; a handling
// during which no widget of the window received a Paint event does not count.
class PaintProbe : public QObject {
public:
    // `watch` picks the window to watch among the top-level widgets; `painted` runs after each
    // paint of it.
    PaintProbe(std::function<bool(const QWidget&)> watch, std::function<void()> painted);

    // The control a painted widget belongs to: its nearest ancestor named as a control (not one
    // of Qt's own parts, named "qt_..."); null for the window's frame and content area.
    static const QWidget* controlOf(const QWidget* widget);
    // A painted widget by the control it belongs to, then its own name or class:
    // "lsConstants/qt_scrollarea_viewport", "lsConstants", "QWidget".
    static QString nameOf(const QWidget* widget);

    // The widgets that received a Paint event in the last paint of the window, in order.
    const std::vector<const QWidget*>& paintedWidgets() const { return widgets_; }
    // Adds the controls the last paint reached to `controls` and, with `trace`, prints the paint
    // on standard error: "paint <window title>: <widget names>".
    void noteLastPaint(std::set<const QWidget*>& controls, bool trace) const;
    ~PaintProbe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* windowOf(QObject* watched) const;

    std::function<bool(const QWidget&)> watch_;
    std::function<void()> painted_;
    QWidget* painting_ = nullptr;
    std::vector<const QWidget*> widgets_;
};

// With the paint trace on: prints on standard error each event of the given kinds that reaches a
// widget of a watched window, by its name as PaintProbe gives it ("  focus in: lsNotes"), the
// usual causes of one paint more. Installed on qApp.
class EventTrace : public QObject {
public:
    using Kinds = std::vector<std::pair<QEvent::Type, const char*>>;
    EventTrace(std::function<bool(const QWidget&)> watch, Kinds kinds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWidget&)> watch_;
    Kinds kinds_;
};
