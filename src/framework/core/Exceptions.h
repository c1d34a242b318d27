#pragma once

#include <stdexcept>
#include <string>

namespace fw {

// A missing object was used: a control or menu item not found by name, a nil picture.
class NilObjectException : public std::runtime_error {
public:
    explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

// An index outside its valid range.
class OutOfBoundsException : public std::out_of_range {
public:
    explicit OutOfBoundsException(const std::string& what) : std::out_of_range(what) {}
};

} // namespace fw
