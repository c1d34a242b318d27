#pragma once

#include "PaintProbe.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <functional>
#include <set>
#include <utility>

// What the paint benchmarks count of the windows they watch: the paints, the end of the last one
// and the controls they reached. With KORVEX_PAINT_TRACE set, each paint is listed on standard
// error.
class PaintTally {
public:
    using Clock = std::chrono::steady_clock;

    // Counts the paints of the windows `watch` picks; `first` runs from the event loop after the
    // first paint, once the window is up.
    PaintTally(std::function<bool(const QWidget&)> watch, std::function<void()> first)
        : first_(std::move(first)), probe_(std::move(watch), [this] { painted(); }) {}

    int paints = 0;
    Clock::time_point lastPaint;
    std::set<const QWidget*> controls;
    const bool trace = qEnvironmentVariableIsSet("KORVEX_PAINT_TRACE");

private:
    void painted() {
        ++paints;
        lastPaint = Clock::now();
        probe_.noteLastPaint(controls, trace);
        if (first_)
            QMetaObject::invokeMethod(qApp, std::exchange(first_, nullptr), Qt::QueuedConnection);
    }

    std::function<void()> first_;
    PaintProbe probe_;
};
