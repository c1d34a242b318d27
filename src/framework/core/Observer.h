#pragma once

namespace fw {

// What changed on a core object; peers redraw the matching part. A setter that leaves its value
// as it was tells nobody, so a peer never redraws for nothing.
enum class Aspect {
    Geometry,
    Visible,
    Enabled,
    Font,
    Text,
    Color,
    Scroll,
    Selection,
    Columns,
    Value,
    Active,
    Focus,
    Title,
    Menus,
    Closed,
};

// The peer side of a control. Lists announce row changes in two phases so that a view model
// can bracket them; every other change is one `changed` call.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void changed(Aspect) {}
    virtual void rowsAboutToBeInserted(int /*first*/, int /*last*/) {}
    virtual void rowsInserted() {}
    virtual void rowsAboutToBeRemoved(int /*first*/, int /*last*/) {}
    virtual void rowsRemoved() {}
    virtual void aboutToReset() {}
    virtual void reset() {}
    virtual void rowChanged(int /*row*/) {}
    // A pop-up menu's open-list key: the peer opens the menu's list of rows; a row the user
    // picks there comes back as the menu's user pick.
    virtual void showList() {}
};

// Stores `value` in `field`; true when that changed it.
template <class T> bool assignChanged(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void changed(Aspect) {}
    // The core window is being destroyed; the peer must let go of it.
    virtual void destroyed() {}
};

} // namespace fw
