#pragma once

#include "Text.h"
#include "TextLines.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace descshape {

using Getter = fw::Text (*)();

// Number of lines in each run of non-empty lines, in order.
inline std::vector<int> blockSizes(const std::string& text) {
    std::vector<int> out;
    int run = 0;
    for (const std::string& line : testsupport::linesOf(text)) {
        if (line.empty()) {
            if (run > 0) out.push_back(run);
            run = 0;
        } else {
            ++run;
        }
    }
    if (run > 0) out.push_back(run);
    return out;
}

// 1-based numbers of the lines that begin with a blank.
inline std::set<int> indentedLines(const std::string& text) {
    std::set<int> out;
    const auto lines = testsupport::linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i].front() == ' ') out.insert(static_cast<int>(i) + 1);
    return out;
}

// 1-based numbers of the lines that end in a blank.
inline std::set<int> trailingBlankLines(const std::string& text) {
    std::set<int> out;
    const auto lines = testsupport::linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i].back() == ' ') out.insert(static_cast<int>(i) + 1);
    return out;
}

// How often each character beyond ASCII occurs.
inline std::map<std::uint32_t, int> nonAsciiCounts(const std::string& text) {
    std::map<std::uint32_t, int> out;
    for (std::uint32_t cp : fw::codePoints(text))
        if (cp > 0x7F) ++out[cp];
    return out;
}

} // namespace descshape
