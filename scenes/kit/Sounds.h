#pragma once
// Sound sources holding clips of the sound bank.
#include <memory>
#include <string>

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

std::shared_ptr<const eng::AudioClip> sound(const std::string& name);
// A source on its own object.
eng::AudioSource* speaker(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& clip);

} // namespace scenes::kit
