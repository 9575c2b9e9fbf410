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
inline constexpr std::string_view kScore = "score";
// Read only when present; otherwise the system language decides.
inline constexpr std::string_view kLanguage = "Language";

} // namespace pref
