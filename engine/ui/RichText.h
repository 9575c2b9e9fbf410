#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {

// A text label that reads markup: <b>..</b>, <i>..</i>, <color=#RRGGBB[AA]>..</color>, <size=N>..</size>.
class RichText : public Behaviour<RichText, Graphic> {
public:
    RichText() { raycastTarget = false; }
    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;

    // The text with the markup removed.
    std::string plainText() const;
};

} // namespace eng
