#pragma once

#include "Text.h"
#include "TextLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Checks of a line-joined text: its blocks of lines, its indented lines and lines ending in a
// blank, whole lines and fragments it holds, and its characters beyond ASCII.
namespace textshape {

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

// Number of lines of a text made of these blocks with one empty line between two blocks.
inline int lineCountOf(const std::vector<int>& blocks) {
    int lines = blocks.empty() ? 0 : static_cast<int>(blocks.size()) - 1;
    for (int n : blocks)
        lines += n;
    return lines;
}

// The text is these blocks, separated by exactly one empty line, with no empty line before the
// first or after the last.
inline void expectBlocks(const std::string& text, const std::vector<int>& blocks) {
    EXPECT_EQ(blockSizes(text), blocks);
    EXPECT_EQ(static_cast<int>(testsupport::linesOf(text).size()), lineCountOf(blocks));
}

inline bool beginsWithBlank(const std::string& line) {
    return !line.empty() && line.front() == ' ';
}

inline bool endsWithBlank(const std::string& line) {
    return !line.empty() && line.back() == ' ';
}

// 1-based numbers of the lines for which `test` holds.
inline std::set<int> lineNumbersWhere(const std::string& text, bool (*test)(const std::string&)) {
    std::set<int> out;
    const std::vector<std::string> lines = testsupport::linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (test(lines[i])) out.insert(static_cast<int>(i) + 1);
    return out;
}

// Every line that begins with a blank, in order, as it stands in the text.
inline std::vector<std::string> indentedLines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : testsupport::linesOf(text))
        if (beginsWithBlank(line)) out.push_back(line);
    return out;
}

inline std::set<int> indentedLineNumbers(const std::string& text) {
    return lineNumbersWhere(text, beginsWithBlank);
}

inline std::set<int> trailingBlankLineNumbers(const std::string& text) {
    return lineNumbersWhere(text, endsWithBlank);
}

inline bool hasLine(const std::string& text, const std::string& wanted) {
    for (const std::string& line : testsupport::linesOf(text))
        if (line == wanted) return true;
    return false;
}

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// `s` with every `from` replaced by `to`, left to right.
inline std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t pos = s.find(from); pos != std::string::npos;
         pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    return s;
}

// Line `index` of a text, counted from 0; throws std::out_of_range past the last line.
inline std::string lineAt(const std::string& text, std::size_t index) {
    return testsupport::linesOf(text).at(index);
}

// Line `line` of the text `get` returns, counted from 1, or "<none>" where there is none.
inline std::string lineOf(Getter get, int line) {
    const std::vector<std::string> lines = testsupport::linesOf(get());
    return line >= 1 && line <= static_cast<int>(lines.size()) ? lines[line - 1] : "<none>";
}

// All characters beyond ASCII, in order of appearance.
inline std::string nonAsciiOf(const std::string& text) {
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) out += c;
    return out;
}

// How often each code point above U+007F occurs.
inline std::map<std::uint32_t, int> nonAsciiCounts(const std::string& text) {
    std::map<std::uint32_t, int> out;
    for (std::uint32_t cp : fw::codePoints(text))
        if (cp > 0x7F) ++out[cp];
    return out;
}

// What one text must look like.
struct Case {
    const char* name;
    Getter get;
    // Number of lines of each block, blocks being separated by one empty line.
    std::vector<int> blocks;
    // Every line that begins with a blank, in order, as it stands in the text.
    std::vector<std::string> indented;
    // Lines that must stand in the text as whole lines.
    std::vector<std::string> lines;
    // Fragments that must stand in the text exactly.
    std::vector<std::string> fragments;
    // All characters beyond ASCII, in order of appearance.
    std::string nonAscii;
};

inline void expectText(const Case& c) {
    SCOPED_TRACE(c.name);
    const std::string text = c.get();
    expectBlocks(text, c.blocks);
    EXPECT_EQ(indentedLines(text), c.indented);
    for (const std::string& line : c.lines)
        EXPECT_TRUE(hasLine(text, line)) << "missing line: " << line;
    for (const std::string& fragment : c.fragments)
        EXPECT_NE(text.find(fragment), std::string::npos) << "missing: " << fragment;
    EXPECT_EQ(nonAsciiOf(text), c.nonAscii);
}

// No tab, no carriage return and no line that ends in a blank.
inline void expectNoStrayWhiteSpace(const Case& c) {
    SCOPED_TRACE(c.name);
    const std::string text = c.get();
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(trailingBlankLineNumbers(text), std::set<int>{});
}

// No line that ends in a blank and no two blanks side by side.
inline void expectSingleBlanks(const Case& c) {
    SCOPED_TRACE(c.name);
    const std::string text = c.get();
    EXPECT_EQ(trailingBlankLineNumbers(text), std::set<int>{});
    EXPECT_EQ(text.find("  "), std::string::npos);
}

// Number of different texts the getters of `cases` return.
template <class Cases> std::size_t distinctTexts(const Cases& cases) {
    std::set<std::string> texts;
    for (const auto& c : cases)
        texts.insert(c.get());
    return texts.size();
}

} // namespace textshape
