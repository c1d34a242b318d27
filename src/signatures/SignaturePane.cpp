/*
 * Drives the signature pane of a window: setUpFunctionHeader fills the txFunctionHeader text area,
 * and functionHeaderTextChanged shows stWebLink while that area holds text.
 */
#include "SignaturePane.h"

#include "Label.h"
#include "SignatureTable.h"
#include "TextArea.h"

namespace signatures {

void setUpFunctionHeader(fw::Window& window, const fw::Text& name,
                         const std::function<fw::Text(const fw::Text&)>& breakText) {
    window.need<fw::TextArea>("txFunctionHeader").setScrollPosition(0);
    window.need<fw::TextArea>("txFunctionHeader").setText(signatureOf(name));
    // breakText is given the text as read back from the area after the first setText, not the
    // value returned by signatureOf.
    const fw::Text signature = window.need<fw::TextArea>("txFunctionHeader").text();
    window.need<fw::TextArea>("txFunctionHeader").setText(breakText(signature));
}

void functionHeaderTextChanged(fw::Window& window) {
    const bool shown = !window.need<fw::TextArea>("txFunctionHeader").text().empty();
    window.need<fw::Label>("stWebLink").setVisible(shown);
}

} // namespace signatures
