#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/localization/Localization.h"
#include "scenes/look/Palette.h"

namespace scenes::look {

// The language button of the language in use reads bright and bold, the other dim, so the
// player sees which one is chosen.
class LanguageMark : public eng::Behaviour<LanguageMark> {
public:
    eng::Ref<eng::Text> caption;
    std::string language;

    void LateUpdate() override {
        eng::Text* t = caption;
        const Localization* keeper = Localization::Instance();
        if (!t || !keeper) return;
        const bool chosen = keeper->Language() == language;
        t->color = chosen ? palette::kText : palette::kTextDim;
        t->bold = chosen;
    }
};

} // namespace scenes::look
