#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class CCTV;

namespace scenes::office {

// The night's voices and scares: the Vorlan's voice, the scare sounds, the kill comments kept
// ready for the fights, and the Vorlan's walks on every figure of his. The components sit on
// "OfficeVoices", which is never hidden; their sources go under `sounds`, so they fall silent
// with the office.
eng::GameObject* buildOfficeVoices(eng::World& world, eng::GameObject* sounds, CCTV* cctv);

} // namespace scenes::office
