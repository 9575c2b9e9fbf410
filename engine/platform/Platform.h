#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Services of the device the game runs on.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Only http and https addresses are opened; anything else is refused with a log line.
    bool openURL(const std::string& url);
    // "Russian", "English", ... as the device reports its preferred language.
    virtual std::string systemLanguage() const { return systemLanguage_; }
    void setSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
    const std::vector<std::string>& openedURLs() const { return opened_; }

    static bool isWebAddress(const std::string& url);

protected:
    virtual bool openChecked(const std::string& /*url*/) { return true; }

private:
    bool quitRequested_ = false;
    std::string systemLanguage_ = "English";
    std::vector<std::string> opened_;
};

} // namespace eng
