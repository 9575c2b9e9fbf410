#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The display quality selector: label i stands for quality level i; the chosen one is red.
class QualitySett : public eng::Behaviour<QualitySett> {
public:
    std::vector<eng::Ref<eng::Text>> textsQuality;

    void Start() override;

    // UI action, one per quality button with its level.
    void QualityChange(int i);
};
