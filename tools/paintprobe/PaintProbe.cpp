/*
 * Observes the paints of one top-level Qt window through an application-wide event filter. When an
 * Expose or UpdateRequest event reaches the watched window, eventFilter runs that event's handling
 * at once with painting_ set, collects each Paint event reaching a widget of that window
 * meanwhile, then swallows the original event and calls painted_ if anything painted.
 * noteLastPaint reads the collected widgets afterwards; EventTrace is a separate filter that only
 * prints events and lets them pass.
 */
#include "PaintProbe.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <cstdio>

PaintProbe::PaintProbe(std::function<bool(const QWidget&)> watch, std::function<void()> painted)
    : watch_(std::move(watch)), painted_(std::move(painted)) {
    // The filter stays on qApp for the probe's whole life; the destructor removes it again.
    qApp->installEventFilter(this);
}

PaintProbe::~PaintProbe() {
    qApp->removeEventFilter(this);
}

const QWidget* PaintProbe::controlOf(const QWidget* widget) {
    // Starts at the widget itself, so a widget with a control's name is its own control.
    for (const QWidget* at = widget; at; at = at->parentWidget())
        if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
            return at;
    return nullptr;
}

QString PaintProbe::nameOf(const QWidget* widget) {
    const QString own = widget->objectName().isEmpty()
                            ? QString::fromLatin1(widget->metaObject()->className())
                            : widget->objectName();
    const QWidget* control = controlOf(widget);
    // Example: an unnamed viewport of class QWidget inside lsConstants gives
    // "lsConstants/QWidget"; lsConstants itself gives just "lsConstants".
    return !control || control == widget ? own : control->objectName() + "/" + own;
}

void PaintProbe::noteLastPaint(std::set<const QWidget*>& controls, bool trace) const {
    QStringList names;
    for (const QWidget* w : widgets_) {
        if (const QWidget* control = controlOf(w)) controls.insert(control);
        if (trace) names << nameOf(w);
    }
    // The title comes from the first recorded widget's window; eventFilter records only widgets of
    // the one window being painted.
    if (trace && !widgets_.empty())
        std::fprintf(stderr, "paint %s: %s\n",
                     qPrintable(widgets_.front()->window()->windowTitle()),
                     qPrintable(names.join(QStringLiteral(", "))));
}

QWidget* PaintProbe::windowOf(QObject* watched) const {
    if (watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        return widget->isWindow() ? widget : nullptr;
    }
    // Expose and UpdateRequest may arrive at the QWindow rather than the widget, so the QWindow is
    // matched back to its top-level widget; a child widget gives null.
    if (watched->isWindowType())
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == watched) return widget;
    return nullptr;
}

bool PaintProbe::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // During the handling started below, every event passes through untouched, and only Paint
    // events of widgets in the window being painted are recorded; paints of other windows in that
    // time do not count.
    if (painting_) {
        if (type == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == painting_)
            widgets_.push_back(static_cast<QWidget*>(watched));
        return false;
    }
    if (type != QEvent::Expose && type != QEvent::UpdateRequest) return false;
    QWidget* window = windowOf(watched);
    if (!window || !watch_(*window)) return false;
    painting_ = window;
    widgets_.clear();
    // QObject::event is public; this is the handling Qt would run next.
    watched->event(event);
    painting_ = nullptr;
    // A handling that painted no widget does not call painted_.
    if (!widgets_.empty()) painted_();
    return true;
}

EventTrace::EventTrace(std::function<bool(const QWidget&)> watch, Kinds kinds)
    : watch_(std::move(watch)), kinds_(std::move(kinds)) {}

bool EventTrace::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    // Each matching entry prints one line, so a kind listed twice prints twice; the event still
    // goes on to its target.
    for (const auto& [type, what] : kinds_)
        if (event->type() == type && watch_(*widget->window()))
            std::fprintf(stderr, "  %s: %s\n", what, qPrintable(PaintProbe::nameOf(widget)));
    return false;
}
