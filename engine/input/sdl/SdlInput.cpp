/*
 * Translates SDL events into the calls of the world's Input. Mouse and touch positions become
 * bottom-left pixels, the left button acts as a finger with its own fixed id, and each SDL touch
 * is mapped to a small id for as long as it is down. handle returns true for events it has dealt
 * with or deliberately swallowed, false for the rest.
 */
#include "engine/input/sdl/SdlInput.h"

#include <set>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

namespace {

// Window units can differ from pixels, and SDL counts y downwards. With an 800x600 window over
// 1600x1200 pixels, (100, 50) becomes (200, 1100). A window size of zero divides by 1 instead.
Vec2 fromWindow(int x, int y, const SdlViewport& v) {
    float sx = static_cast<float>(v.pixelW) / static_cast<float>(v.windowW > 0 ? v.windowW : 1);
    float sy = static_cast<float>(v.pixelH) / static_cast<float>(v.windowH > 0 ? v.windowH : 1);
    return {static_cast<float>(x) * sx, static_cast<float>(v.pixelH) - static_cast<float>(y) * sy};
}

std::optional<Key> walkingKey(SDL_Keycode k) {
    switch (k) {
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
    }
}

// SDL gives touch positions as fractions of the window from its top-left, so only y needs turning
// over.
Vec2 fromTouch(float x, float y, const SdlViewport& v) {
    return {x * static_cast<float>(v.pixelW), (1.0f - y) * static_cast<float>(v.pixelH)};
}

} // namespace

int SdlInput::fingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    auto key = std::make_pair(touch, finger);
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest free id above the mouse's, as fingers come and go.
    std::set<int> used;
    for (auto& [k, id] : fingers_) used.insert(id);
    // Starting above the mouse's id keeps the two apart. If the first two ids are in use and the
    // first is lifted, the next finger gets the first again.
    int id = kMouseFinger + 1;
    while (used.count(id)) ++id;
    fingers_[key] = id;
    return id;
}

bool SdlInput::handle(const SDL_Event& e, World& world, const SdlViewport& view) {
    Input& in = world.input();
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL can also report a touch as a mouse event; passing both on would press two fingers
        // for one contact. The finger cases drop the reverse kind.
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        if (e.button.button != SDL_BUTTON_LEFT) return true;
        mouse_ = fromWindow(e.button.x, e.button.y, view);
        mouseInside_ = true;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // mouseDown_ keeps presses and releases paired: a second press, or a release whose
            // press was not seen, reaches Input as nothing.
            if (!mouseDown_) in.fingerDown(kMouseFinger, mouse_);
            mouseDown_ = true;
        } else if (mouseDown_) {
            in.fingerUp(kMouseFinger, mouse_);
            mouseDown_ = false;
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        mouse_ = fromWindow(e.motion.x, e.motion.y, view);
        mouseInside_ = true;
        // Also while no button is held: the game's mouse position follows the pointer, and an
        // unpressed finger never shows up among the touches.
        in.fingerMove(kMouseFinger, mouse_);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        Vec2 p = fromTouch(e.tfinger.x, e.tfinger.y, view);
        int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) return true;  // a finger that went down before we were watching
        if (e.type == SDL_FINGERDOWN) {
            in.fingerDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            in.fingerMove(id, p);
        } else {
            in.fingerUp(id, p);
            // Frees the id only after the release is queued under it; a new touch taking the same
            // id queues behind that release.
            fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
        }
        return true;
    }
    case SDL_KEYDOWN:
        if (auto k = walkingKey(e.key.keysym.sym)) {
            in.keyDown(*k);
            return true;
        }
        // Walking keys are handled above, where a repeat merely sets the same flag again; here a
        // held Escape must not queue back over and over.
        if (e.key.repeat) return false;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            in.pressBack();
            return true;
        }
        return false;
    case SDL_KEYUP:
        if (auto k = walkingKey(e.key.keysym.sym)) {
            in.keyUp(*k);
            return true;
        }
        return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
        return false;
    default:
        return false;
    }
}

void SdlInput::cancelAll(World& world) {
    // Each cancel needs its id, so this runs before the map is cleared. A later motion or release
    // of these touches finds no id and is ignored.
    for (auto& [k, id] : fingers_) world.input().fingerCancel(id);
    fingers_.clear();
    if (mouseDown_) world.input().fingerCancel(kMouseFinger);
    world.input().releaseKeys();
    mouseDown_ = false;
}

} // namespace eng
