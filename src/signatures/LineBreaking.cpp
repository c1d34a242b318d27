#include "LineBreaking.h"

namespace signatures {

fw::Text breakFunctionHeader(const fw::Text& text, const std::function<int()>&) { return text; }

fw::Text createChars(const fw::Text& text, int count) {
    fw::Text out;
    for (int i = 1; i <= count; ++i) out += text;
    return out;
}

} // namespace signatures
