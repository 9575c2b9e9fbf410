#pragma once
// Every preference key the game reads or writes, with the default each read passes.
#include <string_view>

namespace pref {

// Story night to play next: 1 to 5 the story, 6 the extra night, more after further wins.
inline constexpr std::string_view kSave = "save";
inline constexpr int kSaveDefault = 1;
// The night whose settings the custom night plays.
inline constexpr std::string_view kCustom = "custom";
inline constexpr int kCustomDefault = 1;
// Deaths since the last New game; the ending depends on it.
inline constexpr std::string_view kDeathCount = "deathCount";
inline constexpr int kDeathCountDefault = 0;
inline constexpr std::string_view kMoney = "money";
inline constexpr int kMoneyDefault = 0;
// The skin shop: the selected skin of each set, and "skinBuy"/"skinBuyG" + index owned flags.
inline constexpr std::string_view kSkin = "skin";
inline constexpr std::string_view kSkinG = "skinG";
inline constexpr std::string_view kSkinBuy = "skinBuy";
inline constexpr std::string_view kSkinBuyG = "skinBuyG";
inline constexpr int kSkinDefault = 0;
// The arcade's best kill count.
inline constexpr std::string_view kScore = "score";
inline constexpr int kScoreDefault = 0;
// Read only when present; otherwise the system language decides.
inline constexpr std::string_view kLanguage = "Language";

// The display quality level of the menu's settings; an index into its quality labels.
inline constexpr std::string_view kQuality = "quality";
inline constexpr int kQualityDefault = 2;
// The level the first start chose from its measured frame time; "quality", once set, wins.
inline constexpr std::string_view kMeasuredQuality = "measuredQuality";
// How many times the player has been counted for the review prompt; it opens at exactly 1.
inline constexpr std::string_view kOtzy = "otzy";
inline constexpr int kOtzyDefault = 0;
// 1 once the promotion popup has been closed.
inline constexpr std::string_view kQrv4 = "qrv4";
inline constexpr int kQrv4Default = 0;
// The player's sound and comfort settings; volumes are 0 to 1, switches 0 or 1.
inline constexpr std::string_view kMusicVolume = "musicVolume";
inline constexpr std::string_view kEffectsVolume = "effectsVolume";
inline constexpr std::string_view kVoiceVolume = "voiceVolume";
inline constexpr float kVolumeDefault = 1.0f;
inline constexpr std::string_view kSubtitles = "subtitles";
inline constexpr int kSubtitlesDefault = 1;
inline constexpr std::string_view kReducedScares = "reducedScares";
inline constexpr int kReducedScaresDefault = 0;
// 1 once the flashing-lights notice has been shown on a first start.
inline constexpr std::string_view kScareNotice = "scareNotice";
inline constexpr int kScareNoticeDefault = 0;
// First-person look sensitivities: finger drags ("sens0") and the aiming joystick ("sens1").
// The in-scene slider shows "sens0" with its own default until it is first moved.
inline constexpr std::string_view kSens0 = "sens0";
inline constexpr float kSens0Default = 1.0f;
inline constexpr float kSens0SliderDefault = 0.4f;
inline constexpr std::string_view kSens1 = "sens1";
inline constexpr float kSens1Default = 0.02f;
// The first-person settings panel's own default for "quality".
inline constexpr int kQualityFirstPersonDefault = 1;

} // namespace pref
