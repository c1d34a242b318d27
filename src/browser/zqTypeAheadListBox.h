#pragma once

#include "ListBox.h"

// A list box that selects the first row whose text begins with, or sorts after, the prefix
// typed in quick succession.
class zqTypeAheadListBox : public fw::ListBox {
public:
    fw::IntArray mCachedRowIndices;
    fw::TextArray mCachedRows;
    fw::Int32 mLastTypeTime = 0;
    fw::Text mTypeBuffer;
    fw::Int32 TypeSelectColumn = 0;

    // The class's own event, raised with every key before type-ahead sees it; true takes the key
    // out of type-ahead.
    fw::Event<bool(const fw::Text& key)> KeyDown;

    // The list's key handler: true when the key was used for type-ahead.
    bool Event_KeyDown(const fw::Text& key);

    bool keyHook(const fw::Text& key) override { return Event_KeyDown(key); }

    // Keys typed less than this many ticks apart extend the prefix.
    static constexpr fw::Int32 typeAheadInterval = 30;

private:
    void reset(const fw::Text& key);
    void fillCache();
};
