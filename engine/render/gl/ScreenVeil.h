#pragma once
#include "engine/core/Math.h"

namespace eng {

// A texture stretched over a rectangle of the window and laid over everything under it at
// some strength, as a translucent image of the UI would be: the film look's pass can lay it
// in the same pass, and what the UI draws before it then takes it into its own colour.
struct ScreenVeil {
    unsigned texture = 0;
    float x = 0, y = 0, w = 0, h = 0;  // pixels, origin bottom-left
    Color color{1, 1, 1, 0};           // tint, and its strength in alpha
};

class ShaderProgram;

// Sets the veil's uniforms (kVeilSnippet, VEILED) of `program`, in use, its texture on `unit`.
void setVeil(ShaderProgram& program, const ScreenVeil* veil, int unit);

} // namespace eng
