#pragma once

#include <QObject>
#include <functional>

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
    ~PaintProbe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* windowOf(QObject* watched) const;

    std::function<bool(const QWidget&)> watch_;
    std::function<void()> painted_;
    QWidget* painting_ = nullptr;
    bool sawPaint_ = false;
};
