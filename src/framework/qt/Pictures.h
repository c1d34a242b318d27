#pragma once

#include "Picture.h"

#include <QImage>

namespace fwqt {

// The picture as a QImage: its own QImage, or its PNG data decoded; a null image otherwise.
QImage decodePicture(const fw::Picture& picture);

} // namespace fwqt
