#pragma once
// The scenes' build indices under the short names the scene tests use.
#include "game/SceneIds.h"

inline constexpr int kMenu = scene::kMenu.index;
inline constexpr int kOffice = scene::kOffice.index;
inline constexpr int kNightOne = scene::kOffice.index;  // the office on a fresh store plays night 1
inline constexpr int kCustom = scene::kCustomNight.index;
inline constexpr int kEnding = scene::kEnding.index;
