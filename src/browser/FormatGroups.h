#pragma once

#include <iterator>

namespace browser {

// The format list's folders, in list order; each holds the entries "Definition" and "Examples".
inline constexpr const char* numberFormats = "Number Formats";
inline constexpr const char* dateTimeFormats = "Date & Time Formats";
inline constexpr const char* formatGroups[] = {numberFormats, dateTimeFormats};
inline constexpr int formatGroupCount = static_cast<int>(std::size(formatGroups));

} // namespace browser
