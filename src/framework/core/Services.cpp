/*
 * Holds the process-wide Services table, filled with headless defaults on first use, and thin
 * wrappers that call through it: Ticks, MsgBox, ShowURL and Date. resetServices copies a fresh
 * default table over the installed one.
 */
#include "Services.h"

#include "Picture.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace fw {

namespace {

Services defaults() {
    Services s;
    // The start instant is taken on the first defaults() call and then kept across resetServices,
    // so the default ticks count from first use.
    static const auto start = std::chrono::steady_clock::now();
    s.ticks = [] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Milliseconds times 60, divided by 1000, gives sixtieths of a second. For example, 1500
        // ms gives 90 ticks.
        return static_cast<Int32>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() * 60 / 1000);
    };
    s.currentYear = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return static_cast<Int32>(local.tm_year + 1900);
    };
    s.asyncShiftKey = [] { return false; };
    s.asyncControlKey = [] { return false; };
    s.picture = [](Int32) { return std::shared_ptr<Picture>(); };
    s.openUrl = [](const Text&) { return true; };
    s.messageBox = [](const Text&) {};
    s.setClipboard = [](const Text&) {};
    s.reportError = [](const Text& line) { std::cerr << line << '\n'; };
    return s;
}

} // namespace

Services& services() {
    static Services s = defaults();
    return s;
}

void resetServices() {
    // This also replaces loop and peers with the empty pointers of a default Services.
    services() = defaults();
}

Int32 Ticks() {
    return services().ticks();
}

void MsgBox(const Text& message) {
    services().messageBox(message);
}

bool isWebAddress(const Text& url) {
    Text rest;
    if (url.rfind("https://", 0) == 0)
        rest = url.substr(8);
    else if (url.rfind("http://", 0) == 0)
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest[0] == '/') return false;
    for (const char ch : rest) {
        const auto c = static_cast<unsigned char>(ch);
        // Printable ASCII only, and none of the characters a URL may not hold unescaped.
        if (c <= 32 || c >= 127 || ch == '"' || ch == '<' || ch == '>' || ch == '\\' || ch == '^' ||
            ch == '`' || ch == '{' || ch == '|' || ch == '}')
            return false;
    }
    return true;
}

bool ShowURL(const Text& url) {
    // The address is checked before the service is called, so a refused address never reaches the
    // installed openUrl.
    if (!isWebAddress(url)) return false;
    return services().openUrl(url);
}

Date::Date() : year_(services().currentYear()) {}

} // namespace fw
