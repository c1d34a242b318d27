#pragma once

#include "Picture.h"

#include <memory>

namespace resources {

// Picture `id` of the program's resources (168: the About picture), or null when there is none.
// The picture's image is its PNG data, a std::shared_ptr<const fw::EncodedImage>.
std::shared_ptr<fw::Picture> picture(fw::Int32 id);

} // namespace resources
