/*
 * Scales the turn by the frame's time, so a full turn takes 18 seconds at any frame rate.
 */
#include "game/ambient/rotatecamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void rotatecamera::Update() { transform().Rotate(eng::Vec3::up(), kDegreesPerSecond * eng::Time::deltaTime()); }
