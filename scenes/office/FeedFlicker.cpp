#include "scenes/office/FeedFlicker.h"

#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "scenes/look/MonitorStatic.h"

namespace scenes::office {

bool FeedFlicker::shownHasHim() const {
    const CCTV* c = cctv;
    if (!c || c->lastCamera < 0 || c->lastCamera >= static_cast<int>(c->cameras.size())) return false;
    const CameraView* view = c->cameras[static_cast<std::size_t>(c->lastCamera)];
    return view && view->VorlanVisible();
}

void FeedFlicker::OnEnable() {
    const CCTV* c = cctv;
    room_ = c ? c->lastCamera : -1;
    him_ = shownHasHim();
}

void FeedFlicker::Update() {
    const CCTV* c = cctv;
    if (!c) return;
    const bool him = shownHasHim();
    // A switch has its own static; only his coming and going in the same room flickers.
    if (c->lastCamera == room_ && him != him_)
        if (look::MonitorStatic* f = feed) f->burst();
    room_ = c->lastCamera;
    him_ = him;
}

} // namespace scenes::office
