/*
 * Builds canvas objects in one step: each builder creates the object under its parent, gives it a
 * rectangle, then adds the picture or text drawn in it. The rectangle comes from place(), except
 * for the full picture, which fills its parent. The picture builders return the object, while
 * text() returns the component, so a caller can change the words later.
 */
#include "scenes/look/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes::look {

eng::RectTransform* place(eng::GameObject* o, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    auto* r = o->AddComponent<eng::RectTransform>();
    // Both anchors on one point keep the size at sizeDelta, whatever size the parent has.
    r->anchorMin = anchor;
    r->anchorMax = anchor;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

eng::GameObject* image(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                       eng::Vec2 position, eng::Vec2 size, eng::Color color, bool takesHits) {
    eng::GameObject* o = world.create(name, parent);
    place(o, anchor, position, size);
    auto* i = o->AddComponent<eng::Image>();
    i->color = color;
    i->raycastTarget = takesHits;
    return o;
}

eng::GameObject* fullImage(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Color color,
                           bool takesHits) {
    eng::GameObject* o = world.create(name, parent);
    o->AddComponent<eng::RectTransform>()->fill();
    auto* i = o->AddComponent<eng::Image>();
    i->color = color;
    i->raycastTarget = takesHits;
    return o;
}

eng::Text* text(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& words,
                eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, int fontSize, eng::Color color,
                eng::TextAnchor alignment) {
    eng::GameObject* o = world.create(name, parent);
    place(o, anchor, position, size);
    auto* t = o->AddComponent<eng::Text>();
    t->text = words;
    // A size below the minimum is raised silently: 24 becomes 30.
    t->fontSize = fontSize < kMinFontSize ? kMinFontSize : fontSize;
    t->color = color;
    t->alignment = alignment;
    return t;
}

} // namespace scenes::look
