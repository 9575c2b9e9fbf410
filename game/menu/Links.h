#pragma once
// The addresses the menu points outside the game at: the game's own store page and the
// maker's 23 links. Only https addresses are opened; a link whose address is empty or not https
// keeps its button switched off.
#include <array>
#include <cstddef>
#include <string>

namespace links {

enum Link : std::size_t {
    kStorePage,     // this game's own page, for the review prompt
    kMakerSocial,
    kMakerVideo,
    kMakerMessenger,
    kMakerChat,
    kFirstGame,     // 18 other games in the phone store, kFirstGame to kFirstGame + 17
    kDesktopGame = kFirstGame + 18,
    kLinkCount
};
inline constexpr std::size_t kOtherGames = 18;

// The build's settings (Links.cpp); tests may swap one for a while.
std::array<std::string, kLinkCount>& addresses();

// Whether the link may be opened; says once in the log why not.
bool usable(Link link);
// Opens it through the platform, or refuses with one log line.
void open(Link link);

} // namespace links
