/*
 * Hands a veil's texture, rectangle and tint to the program in use, and touches no uniform when
 * the veil is null or has no area.
 */
#include "engine/render/gl/ScreenVeil.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/ShaderProgram.h"

namespace eng {

void setVeil(ShaderProgram& program, const ScreenVeil* veil, int unit) {
    if (!veil || veil->w <= 0 || veil->h <= 0) return;
    glUniform1i(program.uniform("uVeil"), unit);
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, veil->texture);
    glActiveTexture(GL_TEXTURE0);
    // The early return keeps these divisions off zero.
    glUniform4f(program.uniform("uVeilRect"), veil->x, veil->y, 1.0f / veil->w, 1.0f / veil->h);
    glUniform4f(program.uniform("uVeilColor"), veil->color.r, veil->color.g, veil->color.b, veil->color.a);
}

} // namespace eng
