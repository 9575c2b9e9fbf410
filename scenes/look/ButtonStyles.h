#pragma once
// How the buttons of the menu and the ending look: dark, a red edge at the left, light caption.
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

} // namespace scenes::look
