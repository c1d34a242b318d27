#pragma once

#include "Picture.h"

#include <memory>
#include <vector>

namespace resources {

// The PNG data of a picture of the program's own resources.
struct PngData {
    std::vector<unsigned char> bytes;
};

// Picture `id` of the program's resources (168: the About picture), or null when there is none.
// The picture's image is a std::shared_ptr<const PngData>.
std::shared_ptr<fw::Picture> picture(fw::Int32 id);

} // namespace resources
