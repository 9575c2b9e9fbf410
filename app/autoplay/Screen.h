#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace app {
class Session;
}
namespace eng {
class World;
}

namespace autoplay {

// What a player's eyes and fingers reach: objects by the names they carry on screen, their
// labels and bars, and fingers put down through the game's own pointer routing. It never
// reads a component's private state.
class Screen {
public:
    explicit Screen(app::Session& session);

    eng::World& world();
    double fps() const { return fps_; }
    // Unscaled seconds since this screen began.
    double now() const { return static_cast<double>(frames_) / fps_; }
    long long taps() const { return taps_; }
    // Taps aimed at an element with no part of it left uncovered.
    long long coveredTaps() const { return covered_; }
    // False once the game has closed.
    bool open() const { return open_; }

    void frame();
    void wait(double seconds);

    bool shown(std::string_view name);
    bool shownIn(std::string_view parent, std::string_view child);
    std::string text(std::string_view name);
    // The label read as a whole number, or `fallback` when it shows none.
    int number(std::string_view name, int fallback);
    float fill(std::string_view name, float fallback);
    // True while a shown part is turned away from its rest by more than `degrees` (a
    // defender's kicking leg in the air).
    bool swung(std::string_view parent, std::string_view child, float degrees);

    // A finger put down on the centre of a shown object and lifted there (two frames); false
    // when it is not on screen.
    bool tap(std::string_view name);
    bool tapIn(std::string_view parent, std::string_view child);
    bool press(std::string_view name);
    // Moves the held finger by (dx, dy) screen pixels over one frame.
    void drag(float dx, float dy);
    void release();
    bool holding() const { return heldFinger_ != 0; }

    // A figure in view: where on screen a point `height` above its feet shows, and how far
    // away it stands.
    struct Sighting {
        eng::GameObject* figure = nullptr;
        eng::Vec2 at{};
        float distance = 0.0f;
    };
    // Every shown object of that name standing in front of the eye and inside the frame.
    std::vector<Sighting> sightings(std::string_view name, float height);
    // A shown part of a figure found by `sightings` (a mark it carries only when hit).
    bool shownOn(eng::GameObject* figure, std::string_view child);
    eng::Vec2 size();

    // Raw fingers, for a player that aims anywhere.
    void tapAt(eng::Vec2 at);
    void down(int finger, eng::Vec2 at);
    void move(int finger, eng::Vec2 at);
    void up(int finger, eng::Vec2 at);
    int newFinger() { return nextFinger_++; }

    // Forget what was looked up: objects go with a scene load.
    void forget() { found_.clear(); }

private:
    eng::GameObject* find(std::string_view name);
    eng::GameObject* findIn(std::string_view parent, std::string_view child);
    bool tapObject(eng::GameObject* o);
    std::optional<eng::Vec2> aimAt(eng::GameObject* o);

    app::Session& session_;
    double fps_;
    long long frames_ = 0;
    long long taps_ = 0;
    long long covered_ = 0;
    bool open_ = true;
    int nextFinger_ = 1000;
    int heldFinger_ = 0;
    eng::Vec2 heldAt_{};
    // Set by every scene load, a reload of the same scene too.
    std::shared_ptr<bool> stale_ = std::make_shared<bool>(false);
    // Watched references: an object destroyed outside a scene load (an advert) reads as gone.
    std::unordered_map<std::string, eng::Ref<eng::GameObject>> found_;
};

} // namespace autoplay
