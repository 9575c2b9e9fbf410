#pragma once
// Shapes the office builder uses more than once: meshes, UI pieces, sound sources and the
// state machines behind the doors and lights.
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class GameObject;
class RectTransform;
class Text;
class World;
} // namespace eng

namespace scenes::office {

// A sound source on its own object, holding one clip of the sound bank.
eng::AudioSource* speaker(eng::World& world, const std::string& name, eng::GameObject* parent,
                          const std::string& sound);

eng::MeshRenderer* addMesh(eng::GameObject* o, eng::Primitive primitive, eng::Color color);
eng::GameObject* meshObject(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Primitive primitive,
                            eng::Vec3 position, eng::Vec3 scale, eng::Color color);

eng::RectTransform* addRect(eng::GameObject* o, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
eng::GameObject* panel(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                       eng::Vec2 position, eng::Vec2 size, eng::Color color);
// A full-screen layer; `takesHits` false lets taps through to what lies under it.
eng::GameObject* screenLayer(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Color color,
                             bool takesHits);
eng::Text* label(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& text,
                 int fontSize);
eng::Button* button(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& caption,
                    eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);

// Two states switched by a bool parameter: `offState` while false, `onState` while true,
// each a short clip moving one property of the child `path` to its end value. The scene
// starts in a still "Idle" state at the off value.
eng::Animator* toggleAnimator(eng::GameObject* o, const std::string& parameter, const std::string& offState,
                              const std::string& onState, const std::string& path, eng::AnimProperty property, float offValue,
                              float onValue, float seconds);

} // namespace scenes::office
