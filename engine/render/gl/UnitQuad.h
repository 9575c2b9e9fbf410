#pragma once

namespace eng {

// A vertex array of the unit square (0,0)-(1,1) as a triangle strip on attribute 0,
// the shape every screen-space pass draws.
void makeUnitQuad(unsigned& vao, unsigned& vbo);

} // namespace eng
