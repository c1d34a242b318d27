#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The lines of a line-joined text ("\n" between lines); the empty text has no lines.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find('\n', begin);
        out.push_back(
            text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return out;
        begin = end + 1;
    }
}

// Number of occurrences of `needle` in `text`.
inline int countOf(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t pos = text.find(needle); pos != std::string::npos;
         pos = text.find(needle, pos + needle.size()))
        ++n;
    return n;
}

} // namespace testsupport
