#pragma once

#include "Text.h"

#include <string>
#include <vector>

class wnReference;

namespace drive {

// What the driver's stand-ins recorded.
struct Records {
    std::vector<fw::Text> opened;
    std::vector<fw::Text> messages;
};

// The state of the program as one JSON document on one line.
std::string stateJson(const Records& records);

std::string jsonString(const fw::Text& text);
std::string colorText(fw::Color color);

} // namespace drive
