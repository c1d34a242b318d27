#include "zqTypeAheadListBox.h"

#include "Keyboard.h"
#include "Services.h"

namespace {

// A key whose first character is printable ASCII, typed without Option, Alt, Control or Command.
bool isTypingKey(const fw::Text& key) {
    if (key.empty()) return false;
    const std::uint32_t code = fw::Asc(key);
    if (code <= 31 || code >= 127) return false;
    return !fw::Keyboard::optionKey() && !fw::Keyboard::altKey() && !fw::Keyboard::controlKey() &&
           !fw::Keyboard::commandKey();
}

} // namespace

bool zqTypeAheadListBox::Event_KeyDown(const fw::Text& key) {
    if (KeyDown.raise(key)) {
        reset(key);
        return false;
    }
    // An empty key text (a modifier alone, a dead key) is no typing key and keeps the prefix.
    if (key.empty()) return false;
    if (!isTypingKey(key)) {
        reset(key);
        return false;
    }

    const fw::Int32 now = fw::Ticks();
    if (now < mLastTypeTime + typeAheadInterval) {
        mTypeBuffer += key;
    } else {
        mTypeBuffer = key;
        mCachedRows.RemoveAll();
        mCachedRowIndices.RemoveAll();
    }
    mLastTypeTime = now;
    const int n = fw::Len(mTypeBuffer);

    if (mCachedRows.Count() != listCount()) fillCache();

    for (int k = 0; k <= mCachedRows.LastIndex(); ++k) {
        if (fw::TextCompare(fw::Left(mCachedRows[k], n), mTypeBuffer) >= 0) {
            setListIndex(mCachedRowIndices[k]);
            break;
        }
    }
    return true;
}

void zqTypeAheadListBox::fillCache() {
    // Rows may have changed since the cache was filled: start again from an empty cache.
    mCachedRows.RemoveAll();
    mCachedRowIndices.RemoveAll();
    for (int i = 0; i < listCount(); ++i) {
        const fw::Text t = cell(i, TypeSelectColumn);
        int lo = 0;
        int hi = mCachedRows.LastIndex();
        int mid = hi / 2;
        while (lo <= hi) {
            const int order = fw::TextCompare(t, mCachedRows[mid]);
            if (order < 0)
                hi = mid - 1;
            else if (order > 0)
                lo = mid + 1;
            else
                break;
            mid = lo + (hi - lo) / 2;
        }
        mCachedRows.Insert(mid, t);
        mCachedRowIndices.Insert(mid, i);
    }
}

void zqTypeAheadListBox::reset(const fw::Text& key) {
    mTypeBuffer = key;
    mLastTypeTime = fw::Ticks();
    mCachedRows.RemoveAll();
    mCachedRowIndices.RemoveAll();
}
