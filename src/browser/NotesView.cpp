/*
 * Lists the five note titles in lsNotes and, on a selection, shows the matching note text in
 * txNotes and sets the web link for it.
 */
#include "wnReference.h"

#include "Descriptions.h"
#include "Label.h"
#include "TextArea.h"

void wnReference::setUpNoteList() {
    auto& list = need<fw::ListBox>("lsNotes");
    list.deleteAllRows();
    for (const char* title :
         {"Image quality", "Texts", "Comments", "File Path Syntax", "Deprecations"})
        list.addRow(title);
}

void wnReference::lsNotes_Open() {
    setUpNoteList();
    // Filled but hidden until the Notes view is chosen.
    need<fw::ListBox>("lsNotes").setVisible(false);
}

void wnReference::lsNotes_Change() {
    // The link is hidden first; setUpNotesWebLink shows it again only for a title with a page.
    need<fw::Label>("stWebLink").setVisible(false);
    setUpNotes(need<fw::ListBox>("lsNotes").text());
    setUpNotesWebLink(need<fw::ListBox>("lsNotes").text());
}

void wnReference::setUpNotes(const fw::Text& title) {
    struct Note {
        const char* title;
        fw::Text (*text)();
    };
    // Built once. A title not found in this table leaves the pane's text as it was, after the
    // scroll reset.
    static const Note notes[] = {
        {"Image Quality", &Descriptions::getDescNoteImageQuality},
        {"Texts", &Descriptions::getDescNoteTexts},
        {"Comments", &Descriptions::getDescNoteComments},
        {"File Path Syntax", &Descriptions::getDescNoteFilePathSyntax},
        {"Deprecations", &Descriptions::getDescNoteDeprecations},
    };
    auto& pane = need<fw::TextArea>("txNotes");
    pane.setScrollPosition(0);
    for (const Note& note : notes) {
        if (fw::TextEquals(title, note.title)) {
            pane.setText(note.text());
            return;
        }
    }
}
