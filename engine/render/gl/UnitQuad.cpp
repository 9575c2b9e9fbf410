/*
 * Uploads the corners once and unbinds the vertex array at the end, so that later attribute calls
 * elsewhere cannot change the recorded layout.
 */
#include "engine/render/gl/UnitQuad.h"

#include <GLES3/gl3.h>

namespace eng {

void makeUnitQuad(unsigned& vao, unsigned& vbo) {
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

} // namespace eng
