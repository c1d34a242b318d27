#include "wnAbout.h"

#include "App.h"
#include "Exceptions.h"
#include "Services.h"

#include <new>

namespace {

std::shared_ptr<fw::Picture>& aboutSlot() {
    static std::shared_ptr<fw::Picture> picture;
    return picture;
}

constexpr fw::Int32 aboutPictureId = 168;
constexpr fw::Color labelColor = 0x1C1C1C;

// Gives both labels one look: the given bounds, text and alignment, then labelColor, Arial at size
// 11, plain, single-line, enabled and visible, with no edge locks.
void applyLabel(fw::Label& label, fw::Int32 left, fw::Int32 top, fw::Int32 width, fw::Int32 height,
                const fw::Text& text, fw::Int32 align) {
    label.setBounds(left, top, width, height);
    label.setText(text);
    label.textAlign = align;
    label.setTextColor(labelColor);
    label.setTextFont("Arial");
    label.setTextSize(11);
    label.setBold(false);
    label.setItalic(false);
    label.setUnderline(false);
    label.multiline = false;
    label.setEnabled(true);
    label.setVisible(true);
    label.autoDeactivate = true;
    label.setLocks(false, false, false, false);
}

// Resources that cannot be read leave the About window without its picture, as a missing
// picture does, instead of ending the program; the next About window tries again.
std::shared_ptr<fw::Picture> readAboutPicture() {
    try {
        return fw::Application::require().resources().picture(aboutPictureId);
    } catch (const std::bad_alloc&) {
        // Out-of-memory is passed on instead of being turned into a missing picture;
        // App::_HelpAbout_Action catches bad_alloc around opening this window and reports it.
        throw;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

fw::Text wnAbout::copyrightNotice(const fw::Text& year) {
    return "\u00A9 2008\u2013" + year + " Brellin Software";
}

void wnAbout::layout() {
    setBackdrop(global::about());
    placement = 1;
    setWidth(700);
    setHeight(350);
    minWidth = 64;
    minHeight = 64;
    maxWidth = 32000;
    maxHeight = 32000;
    frame = 2;
    composite = false;
    hasBackColor = true;
    backColor = 0xFFFFFF;
    setTitle("About");
    setVisible(true);
    fullScreen = false;
    menuBarVisible = true;
    closeButton = false;
    resizeable = false;
    liveResize = false;
    maximizeButton = false;
    minimizeButton = false;

    MouseDown.bind([this](fw::Int32 x, fw::Int32 y) { return Event_MouseDown(x, y); });
    Open.bind([this] { Event_Open(); });
    EnableMenuItems.bind([this] { Event_EnableMenuItems(); });
}

void wnAbout::createControls() {
    _CreateControls0();
}

void wnAbout::_CreateControls0() {
    addControl("stCopyright", std::make_unique<fw::Label>());
    auto& copyright = need<fw::Label>("stCopyright");
    applyLabel(copyright, 509, 324, 177, 20, copyrightNotice("2025"), 2);
    copyright.Open.bind([this] { stCopyright_Open(); });

    addControl("stVersion", std::make_unique<fw::Label>());
    applyLabel(need<fw::Label>("stVersion"), 14, 324, 50, 20, "v1.0.5", 0);
}

void wnAbout::stCopyright_Open() {
    const fw::Date now;
    need<fw::Label>("stCopyright").setText(copyrightNotice(fw::Str(now.Year())));
}

bool wnAbout::Event_MouseDown(fw::Int32, fw::Int32) {
    close();
    return false;
}

void wnAbout::Event_Open() {
    auto& version = need<fw::Label>("stVersion");
    version.setTextFont("Arial");
    version.setTextSize(11);
    auto& copyright = need<fw::Label>("stCopyright");
    copyright.setTextFont("Arial");
    copyright.setTextSize(11);
}

// App's handler enables this same item; this window's handler disables it.
void wnAbout::Event_EnableMenuItems() {
    fw::AboutMenuItem* item = global::HelpAbout();
    if (!item) throw fw::NilObjectException("HelpAbout");
    item->enabled = false;
}

namespace global {

std::shared_ptr<fw::Picture> about() {
    if (!aboutSlot()) aboutSlot() = readAboutPicture();
    return aboutSlot();
}

void releaseAbout() {
    aboutSlot().reset();
}

} // namespace global
