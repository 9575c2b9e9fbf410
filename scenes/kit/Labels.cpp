#include "scenes/kit/Labels.h"

#include "engine/core/World.h"

namespace scenes::kit {
namespace {

eng::Text* words(eng::GameObject* o, const std::string& text, int fontSize, eng::Color color) {
    auto* t = o->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize < kMinFontSize ? kMinFontSize : fontSize;
    t->color = color;
    return t;
}

} // namespace

eng::Text* label(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& text,
                 int fontSize, eng::Color color) {
    eng::GameObject* o = world.create(name, parent);
    fill(o);
    return words(o, text, fontSize, color);
}

eng::Text* text(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& text,
                const Place& place, int fontSize, eng::Color color, eng::TextAnchor alignment) {
    eng::GameObject* o = world.create(name, parent);
    rect(o, place);
    eng::Text* t = words(o, text, fontSize, color);
    t->alignment = alignment;
    return t;
}

} // namespace scenes::kit
