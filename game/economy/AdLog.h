#pragma once
// The one line each advert event writes to the log.
#include <string>

namespace economy::adlog {

inline constexpr const char* kLoaded = "Video loaded";
inline constexpr const char* kFailed = "Video failed";
inline constexpr const char* kShowFailed = "Video show failed";
inline constexpr const char* kShown = "Video shown";
inline constexpr const char* kClicked = "Video clicked";
inline constexpr const char* kClosed = "Video closed";
inline constexpr const char* kExpired = "Video expired";
// "Reward: " + the amount in its shortest general form + " " + the reward's name.
std::string reward(double amount, const std::string& name);

} // namespace economy::adlog
