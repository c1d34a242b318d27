#include "LineBreaking.h"

namespace signatures {

fw::Text breakFunctionHeader(const fw::Text& text, const std::function<int()>& maxCharsPerLine) {
    if (fw::Len(text) <= maxCharsPerLine()) return text;

    // Continuation lines start in the column of the first argument.
    const int indent = fw::InStr(text, "(");

    fw::Text result;
    fw::Text remaining = text;
    while (fw::Len(remaining) > maxCharsPerLine()) {
        int n = maxCharsPerLine();
        while (n > 0 && fw::Mid(remaining, n, 1) != ";")
            --n;
        // Without a ";" in reach the text cannot be broken further; it stays whole as the last
        // line rather than looping for ever.
        if (n <= 0) break;
        result += fw::Left(remaining, n) + fw::EndOfLine();
        remaining = createChars(" ", indent) + fw::Mid(remaining, n + 1);
    }
    return result + remaining;
}

fw::Text createChars(const fw::Text& text, int count) {
    fw::Text out;
    for (int i = 1; i <= count; ++i)
        out += text;
    return out;
}

} // namespace signatures
