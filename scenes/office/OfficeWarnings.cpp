#include "scenes/office/OfficeWarnings.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/office/CCTV.h"
#include "scenes/kit/Sounds.h"
#include "scenes/office/VorlanWarnings.h"

namespace scenes::office {
namespace {

constexpr const char* kStepSound = "footstep";
constexpr const char* kArrivalSound = "vorlan_arrival";
// Which side each door is heard from, in the desk's order of doors (left, right).
constexpr float kDoorPan[] = {-0.85f, 0.85f};
constexpr float kArrivalVolume = 1.0f;

} // namespace

void buildOfficeWarnings(eng::World& world, eng::GameObject* sounds, CCTV* cctv) {
    eng::GameObject* root = world.create("vorlanWarnings", sounds);
    auto* warnings = root->AddComponent<VorlanWarnings>();
    warnings->desk = cctv;
    warnings->stepClip = kit::sound(kStepSound);
    warnings->arrivalClip = kit::sound(kArrivalSound);
    warnings->steps = world.create("vorlanSteps", root)->AddComponent<eng::AudioSource>();
    warnings->masks.emplace_back(cctv->telehp_aud);
    for (std::size_t d = 0; d < std::size(kDoorPan); ++d) {
        eng::GameObject* spot = world.create("vorlanAtDoorSound" + std::to_string(d), root);
        if (d < cctv->vorlanAtDoors.size() && cctv->vorlanAtDoors[d])
            spot->transform.localPosition = cctv->vorlanAtDoors[d]->transform.position();
        // Panned by side rather than by distance: the player on the monitor must hear it too.
        auto* source = spot->AddComponent<eng::AudioSource>();
        source->panStereo = kDoorPan[d];
        source->volume = kArrivalVolume;
        warnings->doors.push_back(source);
    }
}

} // namespace scenes::office
