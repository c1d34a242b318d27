#pragma once

#include "Script.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace drive {

// Runs a scenario against the real program on the headless framework and writes the states it
// asks for to `out`. Returns the exit status: 0, or 2 after a script error (reported to `err`
// before anything is written to `out`).
int runScenario(const std::vector<std::string>& lines, std::ostream& out, std::ostream& err);

} // namespace drive
