#include "scenes/office/OfficeTelephone.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Tappable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/office/CCTV.h"
#include "engine/render/Light.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Panels.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/TelephoneCall.h"
#include "scenes/office/OfficeLayout.h"
#include "scenes/office/OfficeVoicesLines.h"

namespace scenes::office {
namespace {

constexpr eng::Vec3 kFingerTarget{0.45f, 0.35f, 0.4f};  // the telephone is small: a finger-sized target around it
constexpr eng::Color kLampUnlit{0.1f, 0.03f, 0.02f};
constexpr eng::Color kLampGlow{1.0f, 0.3f, 0.15f};
constexpr float kLampReach = 0.9f;  // metres its light falls on the desk while it rings
constexpr eng::Color kSubtitleBox{0, 0, 0, 0.6f};
constexpr int kSubtitleFontSize = 36;

} // namespace

void buildTelephoneCall(eng::World& world, eng::GameObject* hud, eng::GameObject* phone, CCTV* cctv) {
    auto* call = phone->AddComponent<look::TelephoneCall>();
    auto* tap = phone->AddComponent<eng::Tappable>();
    tap->size = kFingerTarget;
    tap->onDown.add(call, &look::TelephoneCall::hangUp);
    call->source = cctv->telehp_aud;
    // Only tonight's call is made: each is megabytes of voice, and a night plays one.
    const int tonight = world.prefs().getInt(cctv->customday ? pref::kCustom : pref::kSave,
                                             cctv->customday ? pref::kCustomDefault : pref::kSaveDefault);
    cctv->telephoneSound.assign(kCallNights, nullptr);
    if (tonight >= 1 && tonight <= kCallNights)
        cctv->telephoneSound[static_cast<std::size_t>(tonight - 1)] =
            look::telephoneCallClip(tonight, callWords(world, tonight), voiceLanguage(world), kCallerVoice);
    for (const auto& clip : cctv->telephoneSound) call->calls.push_back(clip);
    for (const char* key : kCallKeys) call->lines.emplace_back(key);
    tap->center = {0.0f, 0.1f, 0.0f};
    // A red call lamp at the base's back corner; while it rings it blinks and lights the desk.
    eng::GameObject* lamp = kit::mesh(world, phone, "callLamp", eng::Primitive::Sphere, {0.08f, 0.1f, -0.07f}, {0.035f, 0.035f, 0.035f},
                                      kit::matte(kLampUnlit));
    call->lamp = lamp->GetComponent<eng::MeshRenderer>();
    eng::Light* glow = kit::light(world, lamp, "glow", {0.0f, 0.05f, 0.0f}, kLampGlow, 1.2f, kLampReach);
    glow->gameObject()->SetActive(false);
    call->glow = glow->gameObject();
    call->handset = phone->findChild("handset");
    // Under the need bars and the power offer, so the words cover no gauge and no control.
    eng::GameObject* box = kit::panel(world, hud, "callSubtitle", {{0.5f, 1.0f}, {0.0f, -385.0f}, {1000.0f, 100.0f}}, kSubtitleBox);
    call->line = kit::label(world, box, "line", kit::tr(kCallKeys[0]), kSubtitleFontSize, kHudText);
    call->subtitle = box;
    box->SetActive(false);
}

} // namespace scenes::office
