/*
 * Returns a picture's own QImage, or Qt's decoding of its encoded bytes; any other content or a
 * null pointer gives a null image.
 */
#include "Pictures.h"

namespace fwqt {

QImage decodePicture(const fw::Picture& picture) {
    if (const auto* image = std::any_cast<QImage>(&picture.image())) return *image;
    if (const auto* encoded =
            std::any_cast<std::shared_ptr<const fw::EncodedImage>>(&picture.image())) {
        if (!*encoded) return QImage();
        const auto& bytes = (*encoded)->bytes;
        return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    }
    return QImage();
}

} // namespace fwqt
