#pragma once

#include "Label.h"
#include "Picture.h"
#include "Window.h"

// The About window: the About picture as backdrop, the version and the copyright notice. A press
// anywhere in it closes it.
class wnAbout : public fw::Window {
public:
    wnAbout() = default;

    void stCopyright_Open();
    bool Event_MouseDown(fw::Int32 x, fw::Int32 y);
    void Event_Open();
    void Event_EnableMenuItems();

    // The copyright notice for the given year.
    static fw::Text copyrightNotice(const fw::Text& year);

protected:
    void layout() override;
    void createControls() override;
    void addMenuHandlers() override {}

private:
    void _CreateControls0();
};

namespace global {

// The About picture, read once from the resources and cached; null while there is none or the
// resources cannot be read.
std::shared_ptr<fw::Picture> about();
// Drops the cached picture (the first step of the shut-down).
void releaseAbout();

} // namespace global
