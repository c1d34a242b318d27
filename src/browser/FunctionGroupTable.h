#pragma once

#include <vector>

namespace browser {

// The 17 function groups as stored: names in list order and each group's members joined by ",".
extern const char* const functionGroupNames;

// The member list of group k (1-based), or null outside 1..17.
const char* functionGroupMembers(int k);

inline constexpr int functionGroupCount = 17;

} // namespace browser
