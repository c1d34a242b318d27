/*
 * Shows or hides the controls of each view as a group. Every list is placed at one left edge and
 * every text pane at another, so the views share the same place in the window.
 */
#include "wnReference.h"

#include "Label.h"
#include "TextArea.h"

namespace {
// The left edge of every view list.
constexpr fw::Int32 listLeft = 14;
// The left edge of the format and note text panes.
constexpr fw::Int32 paneLeft = 278;
} // namespace

void wnReference::showHideFunctionsByGroupList(bool show) {
    // The position is set whether the list is shown or hidden.
    need<fw::ListBox>("lsFunctionsByGroup").setLeft(listLeft);
    need<fw::ListBox>("lsFunctionsByGroup").setVisible(show);
}

void wnReference::showHideFunctionsByNameList(bool show) {
    need<fw::ListBox>("lsFunctionsByName").setLeft(listLeft);
    need<fw::ListBox>("lsFunctionsByName").setVisible(show);
}

void wnReference::showHideConstantList(bool show) {
    need<fw::ListBox>("lsConstants").setLeft(listLeft);
    need<fw::ListBox>("lsConstants").setVisible(show);
}

void wnReference::showHideFormatList(bool show) {
    need<fw::ListBox>("lsFormats").setLeft(listLeft);
    need<fw::ListBox>("lsFormats").setVisible(show);
}

void wnReference::showHideNoteList(bool show) {
    need<fw::ListBox>("lsNotes").setLeft(listLeft);
    need<fw::ListBox>("lsNotes").setVisible(show);
}

void wnReference::showHideFunctionFields(bool show) {
    // The signature and argument controls, which both the function views and the Constants view
    // show.
    for (const char* name : {"stFunctionHeader", "txFunctionHeader", "stArguments", "lsArguments"})
        need<fw::Control>(name).setVisible(show);
    // The "req." caption stands over a column the argument list never fills.
    need<fw::Control>("stRequired").setVisible(false);
    // The argument column captions, examples and description follow the same flag.
    for (const char* name : {"stType", "stRange", "stDefault", "stNote", "stExamples", "txExamples",
                             "stDescription", "txDescription"})
        need<fw::Control>(name).setVisible(show);
}

void wnReference::showHideFormatFields(bool show) {
    need<fw::Label>("stFormats").setVisible(show);
    // Only the pane is moved; its caption keeps its place.
    need<fw::TextArea>("txFormats").setLeft(paneLeft);
    need<fw::TextArea>("txFormats").setVisible(show);
}

void wnReference::showHideNoteFields(bool show) {
    need<fw::Label>("stNotes").setVisible(show);
    need<fw::TextArea>("txNotes").setLeft(paneLeft);
    need<fw::TextArea>("txNotes").setVisible(show);
}
