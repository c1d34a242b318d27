/*
 * Forwards the function panes' setup and events from wnReference to helpers in the signatures,
 * examples and descriptions namespaces, passing the window itself so the helpers reach its
 * controls.
 */
#include "wnReference.h"

#include "App.h"
#include "ArgumentPane.h"
#include "DescriptionPane.h"
#include "ExamplesPane.h"
#include "LineBreaking.h"
#include "SignaturePane.h"

void wnReference::setUpFunctionHeader(const fw::Text& name) {
    // The helper gets a lambda bound to this window, so it breaks the header text through
    // auxBreakFunctionHeader.
    signatures::setUpFunctionHeader(
        *this, name, [this](const fw::Text& t) { return auxBreakFunctionHeader(t); });
}

void wnReference::txFunctionHeader_TextChange() {
    signatures::functionHeaderTextChanged(*this);
}

fw::Text wnReference::auxBreakFunctionHeader(const fw::Text& text) const {
    // The line width is read through a lambda each time the helper calls it, so it is the value of
    // maxCharsPerLine at that moment.
    return signatures::breakFunctionHeader(text, [] { return global::App().maxCharsPerLine; });
}

fw::Text wnReference::auxCreateChars(const fw::Text& text, int count) const {
    return signatures::createChars(text, count);
}

void wnReference::setUpArguments(const fw::Text& name) {
    signatures::setUpArguments(*this, name);
}

void wnReference::initArguments(int count) {
    signatures::initArguments(*this, count);
}

void wnReference::storeArguments(int row, const fw::Text& name, const fw::Text& type,
                                 const fw::Text& range, const fw::Text& defaultValue,
                                 const fw::Text& note) {
    signatures::storeArguments(*this, row, name, type, range, defaultValue, note);
}

bool wnReference::lsArguments_CellTextPaint(fw::Graphics& g, int, int, int, int) {
    // The three int parameters go unused here; only the argument list and the graphics context
    // reach the helper, and its result is returned as is.
    return signatures::argumentCellTextPaint(need<fw::ListBox>("lsArguments"), g);
}

void wnReference::setUpExamples(const fw::Text& name) {
    examples::setUpExamples(*this, name);
}

void wnReference::setUpDescription(const fw::Text& name) {
    descriptions::setUpDescription(*this, name);
}
