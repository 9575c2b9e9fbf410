/*
 * Lets through only http and https links that name something after the scheme, records them, and
 * hands them to openChecked, the hook a derived platform overrides.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace eng {

bool Platform::isWebAddress(const std::string& url) {
    std::string lower(url.size(), '\0');
    std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme) return false;
    auto host = lower.find("//") + 2;
    if (host >= lower.size()) return false;
    // No spaces or control characters: they could change what the system opener does.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool Platform::openURL(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::line("Refused to open '" + url + "': only http and https addresses are opened");
        return false;
    }
    opened_.push_back(url);
    return openChecked(url);
}

} // namespace eng
