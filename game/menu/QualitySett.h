#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The display quality selector: label i stands for quality level i; the chosen one is red.
// Until the player picks a level, the first start watches its own frames and chooses one.
class QualitySett : public eng::Behaviour<QualitySett> {
public:
    std::vector<eng::Ref<eng::Text>> textsQuality;

    // Frames of the first seconds not counted (shaders compile, the first images are made),
    // then how long the frame time is averaged before a level is chosen.
    float measureWarmup = 1.0f;
    float measureSeconds = 2.0f;

    void Start() override;
    void Update() override;

    // UI action, one per quality button with its level.
    void QualityChange(int i);

    // The level that a frame of this mean length at the default level calls for.
    static int levelForFrameTime(float seconds);

private:
    // Paints and applies level i; returns the level used after range checks.
    int show(int i);

    bool measuring_ = false;
    float watched_ = 0.0f;
    double counted_ = 0.0;
    int frames_ = 0;
};
