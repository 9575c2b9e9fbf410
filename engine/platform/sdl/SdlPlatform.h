#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

namespace eng {

// Device services through SDL: the browser for web links and the preferred language,
// read once when the platform is made.
class SdlPlatform : public Platform {
public:
    SdlPlatform();

    // "ru" -> "Russian", "en" -> "English"; "Unknown" for languages the game does not name.
    static std::string languageName(std::string_view code);
    // Tests replace the system opener; returns 0 on success like SDL_OpenURL.
    void setOpener(std::function<int(const char*)> opener) { opener_ = std::move(opener); }

protected:
    bool openChecked(const std::string& url) override;

private:
    std::function<int(const char*)> opener_;
};

} // namespace eng
