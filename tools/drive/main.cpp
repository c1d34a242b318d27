#include "Driver.h"

#include <iostream>
#include <string>
#include <vector>

// korvex-drive: plays a scenario from standard input against the program, headless, and prints
// the states of the main window as JSON.
int main() {
    std::vector<std::string> lines;
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return drive::runScenario(lines, std::cout, std::cerr);
}
