#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace scenes::look {

// A button's tint covers only its own picture; this makes a locked button read as locked
// all over: its caption dims and its lock mark shows while it cannot be pressed.
class ButtonStateLook : public eng::Behaviour<ButtonStateLook> {
public:
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::GameObject> lockMark;
    eng::Color enabledColor = eng::Color::white();
    eng::Color disabledColor{0.45f, 0.43f, 0.42f, 0.8f};

    void Start() override { refresh(); }
    void LateUpdate() override { refresh(); }

private:
    void refresh() {
        eng::Button* b = button;
        if (!b) return;
        const bool open = b->isInteractable();
        if (eng::Text* t = caption) t->color = open ? enabledColor : disabledColor;
        if (eng::GameObject* l = lockMark; l && l->activeSelf() == open) l->SetActive(!open);
    }
};

} // namespace scenes::look
