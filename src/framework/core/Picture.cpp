/*
 * Loads resource pictures through the installed picture service, if one is set.
 */
#include "Picture.h"

#include "Services.h"

namespace fw {

std::shared_ptr<Picture> ResourceFile::picture(Int32 id) const {
    const auto& load = services().picture;
    return load ? load(id) : nullptr;
}

} // namespace fw
