#pragma once

#include <QApplication>
#include <memory>

namespace fwqt {

// Creates the QApplication. Where no window system can be started (no display, an unknown
// platform), Qt would print several lines and abort; this writes one line to standard error
// instead, with Qt's cause cut and escaped for the terminal (TerminalText.h) and a platform name it
// quotes as it was given, and ends the process with exit status 1. The messages Qt logs while the
// application is being created are held back until it exists, then logged as usual.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

} // namespace fwqt
