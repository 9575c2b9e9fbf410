#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Something drawn in a canvas. Only graphics with raycastTarget take pointer hits.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Tint the owning button applies (normal, highlighted, pressed, disabled colour).
    Color tint = Color::white();
};

} // namespace eng
