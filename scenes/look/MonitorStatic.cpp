#include "scenes/look/MonitorStatic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Rects.h"

namespace scenes::look {
namespace {

constexpr int kSnowWidth = 192;
constexpr int kSnowHeight = 108;
constexpr float kBarShare = 0.3f;  // the bands' strength beside the snow's
constexpr float kBarHeight = 60.0f;

// A new snow this many times a second of real time, whatever the frame rate: as the
// renderer's own static, and half the uploads of a frame each.
constexpr double kSnowRate = 30.0;

void drawSnowPixels(eng::Texture& texture) {
    static std::uint32_t noise = 0x9e3779b9u;  // its own sequence: the game's generator is for play
    std::uint8_t* p = texture.pixels.data();
    // Whole rows brighten or dim together now and then, as a real feed's lines do.
    for (int y = 0; y < kSnowHeight; ++y) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const int row = static_cast<int>(noise & 0x3f) - 16;
        for (int x = 0; x < kSnowWidth; ++x, p += 4) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int v = std::clamp(static_cast<int>(noise & 0xff) + row, 0, 255);
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(v);
            p[3] = 255;
        }
    }
    ++texture.version;
}

// The feeds on screen share one snow texture, so a menu with several views or a monitor
// with its feed and its switch static still makes and uploads the noise once. It is made
// with its first snow, so whatever shows it first shows snow.
std::shared_ptr<eng::Texture> sharedSnow() {
    static std::weak_ptr<eng::Texture> shared;
    std::shared_ptr<eng::Texture> t = shared.lock();
    if (t) return t;
    t = std::make_shared<eng::Texture>();
    t->name = "monitorSnow";
    t->width = kSnowWidth;
    t->height = kSnowHeight;
    t->repeat = false;
    t->mipmaps = false;
    t->pixels.assign(static_cast<std::size_t>(kSnowWidth * kSnowHeight * 4), 255);
    drawSnowPixels(*t);
    shared = t;
    return t;
}

// Only while something draws the frames (never headless), and a new snow per slot of the
// snow's rate, however many frames fall in it.
void drawSnow(eng::Texture& texture) {
    static double drawnSlot = -1.0;
    eng::World& world = eng::World::current();
    if (world.renderSettings().framesDrawn == 0) return;
    const double slot = std::floor(world.time().unscaledTime * kSnowRate);
    if (slot == drawnSlot) return;
    drawnSlot = slot;
    drawSnowPixels(texture);
}

} // namespace

void MonitorStatic::Awake() {
    texture_ = sharedSnow();
    if (eng::Image* img = snow) img->texture = texture_;
    for (const auto& bar : bars) barImages_.push_back(bar ? bar->GetComponent<eng::Image>() : nullptr);
}

void MonitorStatic::OnEnable() { drawSnow(*texture_); }

void MonitorStatic::burst() { burstLeft_ = burstSeconds; }

float MonitorStatic::alpha() const {
    if (burstLeft_ <= 0.0f || burstSeconds <= 0.0f) return calmAlpha;
    // Thickest at once, thinning back to the calm snow.
    return calmAlpha + (burstAlpha - calmAlpha) * (burstLeft_ / burstSeconds);
}

void MonitorStatic::Update() {
    const float dt = eng::Time::unscaledDeltaTime();
    burstLeft_ = std::max(0.0f, burstLeft_ - dt);
    roll_ = std::fmod(roll_ + barSpeed * dt, 1.0f);
    if (eng::Image* img = snow) img->color.a = alpha();
    // The bands share the roll, spread evenly down the picture.
    const auto count = static_cast<float>(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        eng::RectTransform* bar = bars[i];
        if (!bar) continue;
        const float at = std::fmod(roll_ + static_cast<float>(i) / count, 1.0f);
        bar->anchorMin.y = bar->anchorMax.y = 1.0f - at;
        if (eng::Image* glow = i < barImages_.size() ? barImages_[i] : nullptr) glow->color.a = kBarShare * alpha();
    }
    drawSnow(*texture_);
}

MonitorStatic* snowLayer(eng::World& world, eng::GameObject* parent, const std::string& name, float calm, int bars) {
    eng::GameObject* layer = kit::layer(world, parent, name, {1, 1, 1, calm}, false);
    auto* snow = layer->AddComponent<MonitorStatic>();
    snow->snow = layer->GetComponent<eng::Image>();
    snow->calmAlpha = calm;
    for (int i = 0; i < bars; ++i) {
        // Its strength follows the snow's.
        eng::GameObject* bar = kit::panel(world, layer, "rollingBar", {{0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kBarHeight}}, {1, 1, 1, 0});
        auto* r = bar->GetComponent<eng::RectTransform>();
        r->anchorMin.x = 0.0f;
        r->anchorMax.x = 1.0f;
        snow->bars.push_back(r);
    }
    return snow;
}

} // namespace scenes::look
