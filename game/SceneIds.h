#pragma once
// The scenes of the build: the index the game loads by and the name it reloads by.

struct SceneId {
    int index;
    const char* name;
};

namespace scene {

inline constexpr SceneId kMenu{0, "Menu"};
// A new story starts here; later story nights play in kOffice.
inline constexpr SceneId kFirstNight{1, "FirstNight"};
inline constexpr SceneId kOffice{2, "Office"};
// Plays the night stored under the custom-night key and never advances the story.
inline constexpr SceneId kCustomNight{3, "CustomNight"};
inline constexpr SceneId kEnding{4, "Ending"};
// The endless fight for a score and the shop's money, entered from the menu.
inline constexpr SceneId kArcade{5, "Arcade"};
// A firing range for looking at the weapons; nothing in the game loads it.
inline constexpr SceneId kWeaponRange{50, "WeaponRange"};

} // namespace scene
