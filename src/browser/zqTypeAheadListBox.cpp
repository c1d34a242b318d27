#include "zqTypeAheadListBox.h"

#include "Keyboard.h"
#include "Services.h"

namespace {

// A key whose first character is printable ASCII, typed without Option, Alt, Control or Command.
bool isTypingKey(const fw::Text& key) {
    const std::uint32_t code = fw::Asc(key);
    if (code <= 31 || code >= 127) return false;
    return !fw::Keyboard::optionKey() && !fw::Keyboard::altKey() && !fw::Keyboard::controlKey() &&
           !fw::Keyboard::commandKey();
}

} // namespace

bool zqTypeAheadListBox::Event_KeyDown(const fw::Text& key) {
    const bool taken = KeyDown.raise(key);
    // An empty key text (a modifier alone, a dead key, a composition) is no key: the prefix stays.
    if (key.empty()) return false;
    if (taken || !isTypingKey(key)) {
        reset(key);
        return false;
    }

    const fw::Int32 now = fw::Ticks();
    // Ticks elapsed since the previous key, modulo 2^32: no overflow at the end of the tick
    // range, and a pause across a wrap of the tick count still counts as a pause.
    const std::uint32_t elapsed =
        static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(mLastTypeTime);
    if (elapsed < static_cast<std::uint32_t>(typeAheadInterval)) {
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
