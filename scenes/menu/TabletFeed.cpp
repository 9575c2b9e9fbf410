/*
 * Ties a room's camera to this view: it is switched on and off with the view, and its viewport
 * follows the view's rectangle on screen.
 */
#include "scenes/menu/TabletFeed.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace scenes::menu {

void TabletFeed::OnEnable() {
    // Fitted before the camera is switched on, so its first picture does not use an old viewport.
    fitFeed();
    if (eng::Camera* c = feed) c->setEnabled(true);
}

void TabletFeed::OnDisable() {
    if (eng::Camera* c = feed) c->setEnabled(false);
}

void TabletFeed::LateUpdate() { fitFeed(); }

void TabletFeed::fitFeed() {
    eng::Camera* c = feed;
    const auto* rect = GetComponent<eng::RectTransform>();
    if (!c || !rect) return;
    const eng::World& w = world();
    // At least 1, so a window of zero size cannot cause a division by zero.
    const float W = static_cast<float>(std::max(1, w.screenWidth())), H = static_cast<float>(std::max(1, w.screenHeight()));
    const eng::Rect r = rect->screenRect();
    // The viewport is in fractions of the screen: a width of 960 on a screen of 1920 gives 0.5.
    c->viewport = {r.x / W, r.y / H, r.w / W, r.h / H};
}

} // namespace scenes::menu
