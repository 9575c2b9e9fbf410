#pragma once
// The snow of a security feed: noise that moves every frame and bright bars rolling down
// through it, faint over a steady picture and thick for a moment when told to burst.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class World;
class RectTransform;
struct Texture;
} // namespace eng

namespace scenes::look {

class MonitorStatic : public eng::Behaviour<MonitorStatic> {
public:
    eng::Ref<eng::Image> snow;                      // the noise, stretched over the picture
    std::vector<eng::Ref<eng::RectTransform>> bars;  // rolling bands, each over the full width
    float calmAlpha = 0.1f;
    float burstAlpha = 0.75f;
    float burstSeconds = 0.3f;
    float barSpeed = 0.35f;  // screen heights a second

    void burst();
    float alpha() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<eng::Texture> texture_;  // one snow for every feed: drawn once a frame
    std::vector<eng::Image*> barImages_;
    float burstLeft_ = 0.0f;
    float roll_ = 0.0f;
};

// Snow over the whole of `parent`, letting taps through, with `bars` bands rolling down it.
MonitorStatic* snowLayer(eng::World& world, eng::GameObject* parent, const std::string& name, float calm, int bars);

} // namespace scenes::look
