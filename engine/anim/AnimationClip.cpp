/*
 * Evaluates a keyframe curve, holding the end values outside the keys and giving 0 without keys.
 */
#include "engine/anim/AnimationClip.h"

namespace eng {

float AnimCurve::sample(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1.0f;
            // Keys (1, 10) and (3, 20) at t = 1.5 give u = 0.25 and the value 12.5.
            return a.value + (b.value - a.value) * u;
        }
    }
    return keys.back().value;
}

} // namespace eng
