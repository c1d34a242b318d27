#pragma once

#include "Text.h"

#include <any>
#include <memory>
#include <vector>

namespace fw {

// An image in a file format (PNG), as the resources hold it; the toolkit decodes it to draw it.
struct EncodedImage {
    std::vector<unsigned char> bytes;
};

// A picture read from the application's resources. Its image is the toolkit's own image or a
// std::shared_ptr<const EncodedImage>.
class Picture {
public:
    Picture(Int32 width, Int32 height, std::any image = {})
        : width_(width), height_(height), image_(std::move(image)) {}
    Int32 Width() const { return width_; }
    Int32 Height() const { return height_; }
    const std::any& image() const { return image_; }

private:
    Int32 width_;
    Int32 height_;
    std::any image_;
};

// The program's own resources.
class ResourceFile {
public:
    // A new picture for resource `id`, or null when there is none.
    std::shared_ptr<Picture> picture(Int32 id) const;
};

} // namespace fw
