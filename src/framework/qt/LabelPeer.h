#pragma once

#include "ControlPeer.h"

#include <QLabel>

namespace fw {
class Label;
}

namespace fwqt {

// A one-line label drawn exactly as stored. Without mouse handlers it is transparent to the
// mouse, so a press reaches the window underneath.
class LabelPeer : public QLabel, public ControlPeer {
public:
    LabelPeer(fw::Label& core, QWidget* parent);

protected:
    void sync(fw::Aspect aspect) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    fw::Label* label() const;
};

} // namespace fwqt
