/*
 * Gives the autoplayers eyes and fingers on a running session. A name is looked up through the
 * cache in found_, the object is read by what it shows, and a touch goes from the object to a
 * point chosen by aimAt and on to the world's input as a finger. Tapping, pressing, dragging and
 * releasing step frames themselves, while raw down, move and up leave that to the caller. The
 * cache is emptied in frame() after a scene load, so time has to pass through there.
 */
#include "app/autoplay/Screen.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace autoplay {

Screen::Screen(app::Session& session) : session_(session), fps_(session.options().fps) {
    // Held by the world's list past this screen, so it owns only a flag.
    std::shared_ptr<bool> stale = stale_;
    world().activeSceneChanged.add(std::function<void(int, int)>([stale](int, int) { *stale = true; }));
}

eng::World& Screen::world() { return session_.world(); }

void Screen::frame() {
    if (!open_) return;
    // Once the session refuses a frame, later calls do nothing and now() stands still, so a loop
    // that waits on the clock must test open() too.
    if (!session_.frame(1.0 / fps_)) open_ = false;
    ++frames_;
    // A scene load replaces every object, so nothing looked up before it may be used after.
    if (*stale_) {
        *stale_ = false;
        found_.clear();
    }
}

void Screen::wait(double seconds) {
    // Rounds up to whole frames: 0.51 s at 60 fps is 30.6, so 31. The small subtraction keeps a
    // product a hair above 30 from costing an extra frame.
    const auto n = static_cast<long long>(std::ceil(seconds * fps_ - 1e-6));
    for (long long i = 0; i < n && open_; ++i) frame();
}

eng::GameObject* Screen::find(std::string_view name) {
    std::string key(name);
    auto it = found_.find(key);
    // A remembered object that has since been destroyed fails the second test and is searched for
    // afresh.
    if (it != found_.end() && it->second) return it->second.get();
    eng::GameObject* o = world().find(name);
    // Only what exists is remembered: an object still to come is looked for again.
    if (o) found_[key] = o;
    return o;
}

eng::GameObject* Screen::findIn(std::string_view parent, std::string_view child) {
    // Shares the map with plain names; the slash keeps the same child under two parents apart.
    std::string key = std::string(parent) + "/" + std::string(child);
    auto it = found_.find(key);
    if (it != found_.end() && it->second) return it->second.get();
    eng::GameObject* p = find(parent);
    eng::GameObject* o = p ? p->findChild(child) : nullptr;
    if (o) found_[key] = o;
    return o;
}

bool Screen::shown(std::string_view name) {
    eng::GameObject* o = find(name);
    return o && o->activeInHierarchy();
}

bool Screen::shownIn(std::string_view parent, std::string_view child) {
    eng::GameObject* o = findIn(parent, child);
    return o && o->activeInHierarchy();
}

std::string Screen::text(std::string_view name) {
    eng::GameObject* o = find(name);
    if (!o) return {};
    if (auto* t = o->GetComponent<eng::Text>()) return t->text;
    if (auto* t = o->GetComponent<eng::RichText>()) return t->text;
    if (auto* t = o->GetComponentInChildren<eng::Text>(true)) return t->text;
    return {};
}

int Screen::number(std::string_view name, int fallback) {
    const std::string s = text(name);
    int v = 0;
    // Reads leading digits only: "87%" gives 87, while an empty label, one that starts with a
    // letter or a space, or a number too big for an int gives the fallback.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : fallback;
}

float Screen::fill(std::string_view name, float fallback) {
    eng::GameObject* o = find(name);
    eng::Image* i = o ? o->GetComponent<eng::Image>() : nullptr;
    return i ? i->fillAmount() : fallback;
}

bool Screen::swung(std::string_view parent, std::string_view child, float degrees) {
    eng::GameObject* o = findIn(parent, child);
    if (!o || !o->activeInHierarchy()) return false;
    // For a unit quaternion w is the cosine of half the angle, hence 360 rather than 180 below: 30
    // degrees gives a limit of cos 15, about 0.966, and a smaller w means a wider turn. The sign
    // is dropped because q and -q are the same rotation.
    const float w = std::fabs(o->transform.localRotation.w);
    return w < std::cos(degrees * 3.14159265f / 360.0f);
}

namespace {

bool within(const eng::GameObject* hit, const eng::GameObject* o) {
    // Climbs from the hit to its ancestors, so touching a label inside a button counts as touching
    // the button.
    for (const eng::GameObject* p = hit; p; p = p->transform.parent() ? p->transform.parent()->gameObject() : nullptr)
        if (p == o) return true;
    return false;
}

} // namespace

std::optional<eng::Vec2> Screen::aimAt(eng::GameObject* o) {
    auto at = world().pointer().screenPointOf(o);
    if (!at) return std::nullopt;
    auto* rect = o->GetComponent<eng::RectTransform>();
    // An object without a RectTransform skips the cover test and is aimed at directly.
    if (!rect || within(world().pointer().uiHit(*at), o)) return at;
    // Something lies over its middle: a finger goes for the part that shows.
    if (std::getenv("NIGHTOFFICE_AUTOPLAY_TRACE")) {
        eng::GameObject* over = world().pointer().uiHit(*at);
        std::fprintf(stderr, "%s is covered by %s\n", o->name.c_str(), over ? over->name.c_str() : "nothing");
    }
    const eng::Rect r = rect->screenRect();
    // Tries up to 25 points, the middle row first and each row from its centre: a rect 200 wide at
    // x 100 is probed at 200, 150, 250, 120 and 280.
    for (float fy : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f})
        for (float fx : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
            const eng::Vec2 p{r.x + r.w * fx, r.y + r.h * fy};
            if (within(world().pointer().uiHit(p), o)) return p;
        }
    // No probed point reaches the object, so the finger still goes to the middle and the tap is
    // counted as covered.
    ++covered_;
    return at;
}

bool Screen::tapObject(eng::GameObject* o) {
    // A false return has stepped no frame, so a caller that loops on it must let time pass itself.
    if (!o || !o->activeInHierarchy()) return false;
    auto at = aimAt(o);
    if (!at) return false;
    tapAt(*at);
    return true;
}

bool Screen::tap(std::string_view name) { return tapObject(find(name)); }

bool Screen::tapIn(std::string_view parent, std::string_view child) { return tapObject(findIn(parent, child)); }

bool Screen::press(std::string_view name) {
    // One held finger at a time; 0 stands for none, which works because newFinger() counts up from
    // 1000.
    if (heldFinger_) return false;
    eng::GameObject* o = find(name);
    if (!o || !o->activeInHierarchy()) return false;
    auto at = aimAt(o);
    if (!at) return false;
    heldFinger_ = newFinger();
    heldAt_ = *at;
    down(heldFinger_, heldAt_);
    frame();
    return true;
}

void Screen::drag(float dx, float dy) {
    if (!heldFinger_) return;
    heldAt_ = {heldAt_.x + dx, heldAt_.y + dy};
    move(heldFinger_, heldAt_);
    frame();
}

void Screen::release() {
    if (!heldFinger_) return;
    up(heldFinger_, heldAt_);
    heldFinger_ = 0;
    frame();
}

eng::Vec2 Screen::size() {
    return {static_cast<float>(world().screenWidth()), static_cast<float>(world().screenHeight())};
}

std::vector<Screen::Sighting> Screen::sightings(std::string_view name, float height) {
    std::vector<Sighting> out;
    eng::Camera* eye = eng::Camera::main();
    if (!eye || !eye->isActiveAndEnabled()) return out;
    const eng::Vec2 frameSize = size();
    const eng::Vec3 from = eye->transform().position();
    world().forEachObject([&](eng::GameObject* o) {
        if (o->destroyed() || o->name != name || !o->activeInHierarchy()) return;
        const eng::Vec3 p = o->transform.position() + eng::Vec3{0, height, 0};
        const eng::Vec3 s = eye->WorldToScreenPoint(p);
        // A z of 0 or less lies behind the eye, where the projected x and y could still land
        // inside the frame.
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > frameSize.x || s.y > frameSize.y) return;
        // Distance runs from the eye to the raised point, not to the feet.
        out.push_back({o, {s.x, s.y}, (p - from).length()});
    });
    return out;
}

bool Screen::shownOn(eng::GameObject* figure, std::string_view child) {
    eng::GameObject* o = figure ? figure->findChild(child) : nullptr;
    return o && o->activeInHierarchy();
}

void Screen::tapAt(eng::Vec2 at) {
    const int f = newFinger();
    // Down and up fall in separate frames, so the game gets a frame with the finger on the screen
    // before it lifts.
    down(f, at);
    frame();
    up(f, at);
    frame();
}

void Screen::down(int finger, eng::Vec2 at) {
    // Counts every finger put down, so presses and the starts of drags are in taps() as well.
    ++taps_;
    world().input().fingerDown(finger, at);
}

void Screen::move(int finger, eng::Vec2 at) { world().input().fingerMove(finger, at); }

void Screen::up(int finger, eng::Vec2 at) { world().input().fingerUp(finger, at); }

} // namespace autoplay
