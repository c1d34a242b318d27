/*
 * Turns program resources into pictures: only id 168 is known, and its embedded PNG data is
 * checked and measured before being wrapped, with its whole byte range, in a Picture.
 */
#include "Resources.h"

#include <cstddef>

extern const unsigned char aboutPicturePng[];
extern const std::size_t aboutPicturePngSize;

namespace resources {

namespace {

// Reads four bytes most significant first, so 00 00 02 BC gives 700.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// A PNG starts with its 8-byte signature and the IHDR chunk holding width and height.
std::shared_ptr<fw::Picture> fromPng(const unsigned char* data, std::size_t size) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Width and height sit at bytes 16 to 23, so shorter data gives null.
    if (size < 24) return nullptr;
    for (int i = 0; i < 8; ++i)
        if (data[i] != signature[i]) return nullptr;
    const auto width = static_cast<fw::Int32>(bigEndian32(data + 16));
    const auto height = static_cast<fw::Int32>(bigEndian32(data + 20));
    auto png = std::make_shared<const fw::EncodedImage>(fw::EncodedImage{{data, data + size}});
    return std::make_shared<fw::Picture>(width, height, png);
}

} // namespace

std::shared_ptr<fw::Picture> picture(fw::Int32 id) {
    if (id == 168) return fromPng(aboutPicturePng, aboutPicturePngSize);
    return nullptr;
}

} // namespace resources
