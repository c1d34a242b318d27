#pragma once

#include "Driver.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

// Runs a driver scenario and reads the JSON states it prints.
namespace scenario {

struct Outcome {
    int status;
    std::vector<std::string> states; // one JSON document per "state" line
    std::string errors;
};

inline Outcome play(const std::vector<std::string>& lines) {
    std::ostringstream out, err;
    Outcome run;
    run.status = drive::runScenario(lines, out, err);
    std::istringstream states(out.str());
    for (std::string line; std::getline(states, line);)
        run.states.push_back(line);
    run.errors = err.str();
    return run;
}

// The end of the JSON string that opens at `from` (a '"'), just past its closing quote.
inline std::size_t stringEnd(const std::string& json, std::size_t from) {
    for (std::size_t i = from + 1; i < json.size(); ++i) {
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            return i + 1;
    }
    return json.size();
}

// The first field `name` of a JSON text, as written: a string, a scalar, or an array holding no
// "]"; "<missing>" where there is none.
inline std::string field(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const std::size_t at = json.find(key);
    if (at == std::string::npos) return "<missing>";
    const std::size_t from = at + key.size();
    if (json[from] == '"') return json.substr(from, stringEnd(json, from) - from);
    if (json[from] == '[') return json.substr(from, json.find(']', from) - from + 1);
    return json.substr(from, json.find_first_of(",}]", from) - from);
}

} // namespace scenario
