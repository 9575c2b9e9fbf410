/*
 * Keeps the table of link addresses and opens one only after testing it. open() asks usable() on
 * each call, so an address swapped through addresses() counts from the next call on.
 */
#include "game/menu/Links.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace links {

// The settings of this build: placeholders on the reserved example domain until the real
// pages exist.
std::array<std::string, kLinkCount>& addresses() {
    // The enum value is the index, so the order must match Link: kFirstGame is 5 and game-1 is the
    // sixth string. A list that is too short still compiles and leaves empty strings at the end,
    // which usable() refuses.
    static std::array<std::string, kLinkCount> a{
        "https://example.com/store/night-office",
        "https://example.com/maker/social",
        "https://example.com/maker/videos",
        "https://example.com/maker/messenger",
        "https://example.com/maker/chat-invite",
        "https://example.com/store/game-1",
        "https://example.com/store/game-2",
        "https://example.com/store/game-3",
        "https://example.com/store/game-4",
        "https://example.com/store/game-5",
        "https://example.com/store/game-6",
        "https://example.com/store/game-7",
        "https://example.com/store/game-8",
        "https://example.com/store/game-9",
        "https://example.com/store/game-10",
        "https://example.com/store/game-11",
        "https://example.com/store/game-12",
        "https://example.com/store/game-13",
        "https://example.com/store/game-14",
        "https://example.com/store/game-15",
        "https://example.com/store/game-16",
        "https://example.com/store/game-17",
        "https://example.com/store/game-18",
        "https://example.com/desktop-store/game-1",
    };
    return a;
}

namespace {

// Searching back from position 0 can match only at the very start, so this is a case-sensitive
// prefix test.
bool secure(const std::string& url) { return url.rfind("https://", 0) == 0 && eng::Platform::isWebAddress(url); }

} // namespace

bool usable(Link link) {
    // Callers cast plain numbers to Link, so the range is checked before the table is indexed.
    if (link >= kLinkCount) return false;
    const std::string& url = addresses()[link];
    if (secure(url)) return true;
    static std::set<std::string> told;
    // The key joins number and address, so a link given another bad address is logged anew.
    if (told.insert(std::to_string(link) + url).second)
        eng::Log::line("Link " + std::to_string(link) + " has no https address ('" + url + "'): its button is off");
    return false;
}

void open(Link link) {
    if (usable(link)) eng::World::current().platform().openURL(addresses()[link]);
}

} // namespace links
