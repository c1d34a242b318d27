#pragma once

#include "TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shapecheck {

// What one description text must look like.
struct Case {
    const char* name;
    std::string (*get)();
    // Number of lines of each block, blocks being separated by one empty line.
    std::vector<int> blocks;
    // Every line that begins with a blank, in order, as it stands in the text.
    std::vector<std::string> indented;
    // Further lines that must stand in the text as whole lines.
    std::vector<std::string> lines;
    // Fragments that must stand in the text exactly.
    std::vector<std::string> fragments;
    // All characters beyond ASCII, in order of appearance.
    std::string nonAscii;
};

// Line counts of the runs between empty lines; a leading, trailing or doubled empty line shows
// up as a run of 0.
inline std::vector<int> blockSizes(const std::string& text) {
    std::vector<int> sizes;
    int run = 0;
    for (const std::string& line : testsupport::linesOf(text)) {
        if (line.empty()) {
            sizes.push_back(run);
            run = 0;
        } else {
            ++run;
        }
    }
    sizes.push_back(run);
    return sizes;
}

inline std::vector<std::string> linesBeginningWithBlank(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : testsupport::linesOf(text))
        if (!line.empty() && line[0] == ' ') out.push_back(line);
    return out;
}

inline std::string nonAsciiOf(const std::string& text) {
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) out += c;
    return out;
}

inline bool hasLine(const std::string& text, const std::string& line) {
    for (const std::string& l : testsupport::linesOf(text))
        if (l == line) return true;
    return false;
}

inline int linesEndingInBlank(const std::string& text) {
    int n = 0;
    for (const std::string& line : testsupport::linesOf(text))
        if (!line.empty() && line.back() == ' ') ++n;
    return n;
}

inline void expectShape(const Case& c) {
    SCOPED_TRACE(c.name);
    const std::string text = c.get();
    EXPECT_EQ(blockSizes(text), c.blocks);
    EXPECT_EQ(linesBeginningWithBlank(text), c.indented);
    for (const std::string& line : c.lines)
        EXPECT_TRUE(hasLine(text, line)) << "missing line: " << line;
    for (const std::string& fragment : c.fragments)
        EXPECT_NE(text.find(fragment), std::string::npos) << "missing: " << fragment;
    EXPECT_EQ(nonAsciiOf(text), c.nonAscii);
}

} // namespace shapecheck
