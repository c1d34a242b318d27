#pragma once

#include "Text.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace desctest {

using Getter = fw::Text (*)();

// Line counts of the runs of non-empty lines, in order.
inline std::vector<int> blockSizes(const std::vector<std::string>& lines) {
    std::vector<int> out;
    int run = 0;
    for (const std::string& line : lines) {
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

// Every code point above U+007F with its number of occurrences.
inline std::map<std::uint32_t, int> nonAscii(const std::string& text) {
    std::map<std::uint32_t, int> out;
    for (std::uint32_t c : fw::codePoints(text))
        if (c > 0x7F) ++out[c];
    return out;
}

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

inline bool hasLine(const std::vector<std::string>& lines, const std::string& wanted) {
    for (const std::string& line : lines)
        if (line == wanted) return true;
    return false;
}

// A description text: its block shape, whole lines that it must hold, fragments that carry
// facts a rewrite could lose, and its characters beyond ASCII with their counts.
struct DescCase {
    const char* name;
    Getter get;
    std::vector<int> blocks;
    std::vector<std::string> lines;
    std::vector<std::string> facts;
    std::map<std::uint32_t, int> special;
};

inline void checkDescCase(const DescCase& c) {
    SCOPED_TRACE(c.name);
    const std::string text = c.get();
    const std::vector<std::string> lines = testsupport::linesOf(text);

    int expectedLines = static_cast<int>(c.blocks.size()) - 1;
    for (int n : c.blocks)
        expectedLines += n;
    EXPECT_EQ(static_cast<int>(lines.size()), expectedLines);
    EXPECT_EQ(blockSizes(lines), c.blocks);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_FALSE(lines[i].empty() && lines[i - 1].empty()) << "doubled empty line at " << i;

    for (const std::string& wanted : c.lines)
        EXPECT_TRUE(hasLine(lines, wanted)) << "missing line: " << wanted;
    for (const std::string& fact : c.facts)
        EXPECT_NE(text.find(fact), std::string::npos) << "missing: " << fact;
    EXPECT_EQ(nonAscii(text), c.special);

    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    for (const std::string& line : lines) {
        if (!line.empty()) {
            EXPECT_NE(line.back(), ' ') << "trailing blank: " << line;
        }
    }
}

} // namespace desctest
