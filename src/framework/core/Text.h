#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fw {

// UTF-8 text. Positions and lengths count code points; text positions are 1-based and a
// failed search gives 0.
using Text = std::string;
using Color = std::uint32_t;
using Int32 = std::int32_t;

// Equality and ordering fold ASCII A-Z to a-z and compare code point by code point; no
// trimming, no locale collation. TextCompare is 0 exactly when TextEquals is true.
bool TextEquals(const Text& a, const Text& b);
int TextCompare(const Text& a, const Text& b);

int Len(const Text& s);
Text Left(const Text& s, int n);
Text Right(const Text& s, int n);
Text Mid(const Text& s, int start);
Text Mid(const Text& s, int start, int length);
int InStr(const Text& s, const Text& sub);
int InStr(int start, const Text& s, const Text& sub);
Text Lowercase(const Text& s);
std::uint32_t Asc(const Text& s);
Text Chr(std::uint32_t code);
Text Str(Int32 value);
int CountFields(const Text& s, const Text& sep);
Text NthField(const Text& s, const Text& sep, int n);
const Text& EndOfLine();

// Decodes UTF-8 into code points; malformed bytes decode as U+FFFD one byte at a time.
std::vector<std::uint32_t> codePoints(const Text& s);
void appendCodePoint(Text& out, std::uint32_t code);

class TextArray {
public:
    TextArray() = default;
    TextArray(std::initializer_list<Text> items) : items_(items) {}

    void Append(const Text& v) { items_.push_back(v); }
    void Insert(int pos, const Text& v);
    void RemoveAll() { items_.clear(); }
    int LastIndex() const { return static_cast<int>(items_.size()) - 1; }
    int Count() const { return static_cast<int>(items_.size()); }
    int IndexOf(const Text& v) const;
    void Sort();
    const Text& operator[](int i) const;
    Text& operator[](int i);
    const std::vector<Text>& items() const { return items_; }

private:
    std::vector<Text> items_;
};

class IntArray {
public:
    void Append(int v) { items_.push_back(v); }
    void Insert(int pos, int v);
    void RemoveAll() { items_.clear(); }
    int LastIndex() const { return static_cast<int>(items_.size()) - 1; }
    int Count() const { return static_cast<int>(items_.size()); }
    int IndexOf(int v) const;
    int operator[](int i) const;
    int& operator[](int i);

private:
    std::vector<int> items_;
};

TextArray Split(const Text& s, const Text& sep);

} // namespace fw
