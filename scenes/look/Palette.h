#pragma once
// The colours the game's scenes share, so the menu, the office and the end screens read
// as one place: dark, cold rooms, warm paper, and the Vorlan's hot eyes.
#include "engine/core/Math.h"

namespace scenes::look::palette {

// ---- the Vorlan
constexpr eng::Color kVorlanSkin{0.075f, 0.065f, 0.07f, 1};  // catches a little light, never reads as grey
constexpr eng::Color kVorlanShadow{0.03f, 0.025f, 0.03f, 1};
constexpr eng::Color kEye{1.0f, 0.62f, 0.38f, 1};
constexpr eng::Color kEyeGlow{1.0f, 0.32f, 0.1f, 1};  // emission: bright enough to read in a dark room

// ---- interface
constexpr eng::Color kText{0.93f, 0.91f, 0.87f, 1};
constexpr eng::Color kTextDim{0.68f, 0.66f, 0.63f, 1};
constexpr eng::Color kBlood{0.78f, 0.08f, 0.06f, 1};
constexpr eng::Color kBloodDark{0.32f, 0.02f, 0.02f, 1};
constexpr eng::Color kPanel{0.06f, 0.06f, 0.075f, 0.88f};
constexpr eng::Color kButton{0.13f, 0.13f, 0.16f, 0.95f};
constexpr eng::Color kButtonEdge{0.55f, 0.08f, 0.06f, 1};
constexpr eng::Color kNight{0.02f, 0.02f, 0.035f, 1};
constexpr eng::Color kPaper{0.87f, 0.84f, 0.76f, 1};
constexpr eng::Color kPaperShade{0.74f, 0.70f, 0.61f, 1};
constexpr eng::Color kInk{0.11f, 0.10f, 0.09f, 1};
constexpr eng::Color kDawnLow{0.95f, 0.62f, 0.36f, 1};
constexpr eng::Color kDawnHigh{0.36f, 0.45f, 0.66f, 1};
constexpr eng::Color kStatic{0.7f, 0.7f, 0.7f, 0.85f};  // a monitor between pictures

// ---- rooms
constexpr eng::Color kConcrete{0.22f, 0.215f, 0.2f, 1};
constexpr eng::Color kFloor{0.13f, 0.12f, 0.11f, 1};
constexpr eng::Color kLampWarm{1.0f, 0.86f, 0.62f, 1};
constexpr eng::Color kLampCold{0.7f, 0.8f, 1.0f, 1};
constexpr eng::Color kEmergency{0.9f, 0.06f, 0.04f, 1};

} // namespace scenes::look::palette
