#pragma once
#include <string>
#include <vector>

namespace eng {

enum class AnimProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,  // local Euler angles, degrees
    ScaleX, ScaleY, ScaleZ,
    Active,                           // > 0.5 shown
    ColorR, ColorG, ColorB, ColorA,   // the object's graphic or material colour
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// One property of one object under the animated object ("" is the object itself).
struct AnimCurve {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // sorted by time; linear between keys
    float sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimCurve> curves;
};

} // namespace eng
