#pragma once
#include "engine/core/Component.h"

namespace eng {

// Alpha and pointer behaviour shared by everything below it.
class CanvasGroup : public Behaviour<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace eng
