#pragma once

#include "Text.h"

#include <any>
#include <memory>

namespace fw {

// A picture read from the application's resources; the image data is the toolkit's.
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
