#include "scenes/office/MonitorRiseTaps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/CCTV.h"

namespace scenes::office {

bool MonitorRiseTaps::rising() const {
    const CCTV* c = cctv;
    if (!c || !c->tv_bool) return false;
    // Out in the yard the monitor's picture is put away while it stays up: nothing is rising.
    if (const DefensePelkoManag* d = DefensePelkoManag::instance; d && d->scream2) return false;
    const eng::GameObject* screen = c->gameCanvas;
    return !screen || !screen->activeInHierarchy();
}

void MonitorRiseTaps::OnPointerClick(const eng::PointerEvent& e) {
    if (!rising()) return;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const eng::RectTransform* b = buttons[i];
        if (b && b->screenRect().contains(e.position)) {
            queued_ = static_cast<int>(i);
            if (eng::AudioSource* a = accepted) a->PlayOneShot(a->clip);
            return;
        }
    }
    if (eng::AudioSource* r = refused) r->PlayOneShot(r->clip);
}

void MonitorRiseTaps::answerSelect(int index) {
    const CCTV* c = cctv;
    if (!c || !c->tv_bool || rising() || index != c->lastCamera) return;
    if (eng::AudioSource* r = refused) r->PlayOneShot(r->clip);
}

void MonitorRiseTaps::Update() {
    const bool up = rising();
    if (auto* g = GetComponent<eng::Graphic>()) g->raycastTarget = up;
    CCTV* c = cctv;
    if (!c || queued_ < 0 || up) return;
    // Risen: show the camera asked for, as its own button would have. A lowering or a
    // death before then drops the wish with the monitor.
    const int index = queued_;
    queued_ = -1;
    if (c->tv_bool && c->allowInteractions) c->ToggleCamera(index);
}

} // namespace scenes::office
