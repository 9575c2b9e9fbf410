/*
 * Sorts the renderers under a figure into eyes and everything else once, in Start, then switches
 * the two groups in each LateUpdate by one doorway's door and lamp flags. Parts added to the
 * figure after Start belong to neither group.
 */
#include "scenes/look/DoorwayLight.h"

#include <string>

#include "game/office/RoomControls.h"

namespace scenes::look {
namespace {

bool isEye(const std::string& name) { return name == "eyeLeft" || name == "eyeRight"; }

void collect(eng::GameObject* o, std::vector<eng::Ref<eng::MeshRenderer>>& body, std::vector<eng::Ref<eng::MeshRenderer>>& eyes) {
    // Sorted by the object's own name alone, so a mesh hung under an eye counts as body.
    if (auto* r = o->GetComponent<eng::MeshRenderer>()) (isEye(o->name) ? eyes : body).emplace_back(r);
    for (eng::GameObject* child : o->children()) collect(child, body, eyes);
}

void draw(std::vector<eng::Ref<eng::MeshRenderer>>& parts, bool on) {
    for (auto& p : parts)
        if (eng::MeshRenderer* r = p; r && r->enabled() != on) r->setEnabled(on);
}

} // namespace

void DoorwayLight::Start() {
    if (eng::GameObject* f = figure) collect(f, body_, eyes_);
}

void DoorwayLight::LateUpdate() {
    RoomControls* c = need(controls, "controls");
    if (!c) return;
    // A door flag that is true is read as shut here, and shut overrides the lamp for both groups.
    const bool shut = right ? c->doorRightOpen : c->doorLeftOpen;
    const bool lit = right ? c->lightRightOpen : c->lightLeftOpen;
    draw(body_, lit && !shut);
    draw(eyes_, !shut);
}

} // namespace scenes::look
