#pragma once

namespace eng {
class Button;
class GameObject;
class World;
} // namespace eng

namespace scenes::menu {

// The settings, on an always-active object "settings" under `canvas` that carries the quality
// selector, the frame-rate cap and the player's sound and comfort settings. `opener` (a menu
// button) opens the page "settingsPanel": quality buttons "QualityChange0".."QualityChange3",
// an empty "languageRow" for the language buttons, sliders "musicVolume", "effectsVolume" and
// "voiceVolume", switches "toggleSubtitles" and "toggleReducedScares", "openLinks" (the maker's
// links page "linksPanel") and "closeSettings". On a first start, "scareNotice" across the top
// warns of flashing lights and loud sounds for a few seconds, its "openSettings" leading here.
void buildMenuSettings(eng::World& world, eng::GameObject* canvas, eng::Button* opener);

} // namespace scenes::menu
