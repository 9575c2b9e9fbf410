#pragma once
// How the buttons of the menu and the ending look: dark, a red edge at the left, light caption;
// and the office's own, which light up under the finger.
#include "scenes/kit/Buttons.h"
#include "scenes/look/Palette.h"

namespace scenes::look {

constexpr int kEdgedButtonFontSize = 52;

inline kit::ButtonStyle edgedButton(int fontSize = kEdgedButtonFontSize) {
    kit::ButtonStyle style;
    style.face = palette::kButton;
    style.ink = palette::kText;
    style.fontSize = fontSize;
    style.edge = palette::kButtonEdge;
    return style;
}

// The office's faces are dark, so the usual pressed tint (a shade darker) would not show: held
// down they light up instead, and a touch less under a hovering mouse.
inline kit::ButtonStyle officeButton() {
    kit::ButtonStyle style;
    style.colors.highlighted = {1.35f, 1.35f, 1.35f, 1.0f};
    style.colors.pressed = {2.6f, 2.6f, 2.4f, 1.0f};
    return style;
}

} // namespace scenes::look
