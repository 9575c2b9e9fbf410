/*
 * Holds the data of a plain label and the nine text anchors that RichText shares; a label starts
 * with raycastTarget off unless its owner sets it.
 */
#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A plain text label.
class Text : public Behaviour<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 40;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
};

} // namespace eng
