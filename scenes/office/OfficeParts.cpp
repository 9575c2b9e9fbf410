/*
 * Small builders that create an object under the given parent, or extend one the caller passes in,
 * attach its components and return a pointer for further settings. The larger ones lean on the
 * smaller: meshObject on addMesh, panel and button on addRect, button on label for its caption.
 * toggleAnimator adds a state machine that rests until its bool parameter turns true. Nothing is
 * kept here between calls.
 */
#include "scenes/office/OfficeParts.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::office {

// Only the clip is set; looping, volume and start of play keep the component's defaults until the
// caller changes them on the returned source.
eng::AudioSource* speaker(eng::World& world, const std::string& name, eng::GameObject* parent,
                          const std::string& sound) {
    eng::GameObject* o = world.create(name, parent);
    auto* source = o->AddComponent<eng::AudioSource>();
    source->clip = eng::SoundBank::shared().get(sound);
    return source;
}

eng::MeshRenderer* addMesh(eng::GameObject* o, eng::Primitive primitive, eng::Color color) {
    auto* r = o->AddComponent<eng::MeshRenderer>();
    r->mesh = primitive;
    // A fresh material per renderer, so recolouring one mesh later leaves the others alone.
    r->material = std::make_shared<eng::Material>();
    r->material->color = color;
    return r;
}

eng::GameObject* meshObject(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Primitive primitive,
                            eng::Vec3 position, eng::Vec3 scale, eng::Color color) {
    eng::GameObject* o = world.create(name, parent);
    o->transform.localPosition = position;
    o->transform.localScale = scale;
    addMesh(o, primitive, color);
    return o;
}

eng::RectTransform* addRect(eng::GameObject* o, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    auto* r = o->AddComponent<eng::RectTransform>();
    // Equal anchors pin the rect to one point of its parent, so sizeDelta is its real size, and
    // the centred pivot makes position the offset of its middle. At y 50 from a bottom anchor, a
    // height of 80 spans 10 to 90.
    r->anchorMin = anchor;
    r->anchorMax = anchor;
    r->pivot = {0.5f, 0.5f};
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

eng::GameObject* panel(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                       eng::Vec2 position, eng::Vec2 size, eng::Color color) {
    eng::GameObject* o = world.create(name, parent);
    addRect(o, anchor, position, size);
    auto* image = o->AddComponent<eng::Image>();
    image->color = color;
    // A panel that took hits could swallow taps meant for controls beneath it.
    image->raycastTarget = false;
    return o;
}

eng::GameObject* screenLayer(eng::World& world, const std::string& name, eng::GameObject* parent, eng::Color color,
                             bool takesHits) {
    eng::GameObject* o = world.create(name, parent);
    o->AddComponent<eng::RectTransform>()->fill();
    auto* image = o->AddComponent<eng::Image>();
    image->color = color;
    image->raycastTarget = takesHits;
    return o;
}

eng::Text* label(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& text,
                 int fontSize) {
    eng::GameObject* o = world.create(name, parent);
    o->AddComponent<eng::RectTransform>()->fill();
    auto* t = o->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

eng::Button* button(eng::World& world, const std::string& name, eng::GameObject* parent, const std::string& caption,
                    eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject* o = world.create(name, parent);
    addRect(o, anchor, position, size);
    o->AddComponent<eng::Image>()->color = {0.16f, 0.17f, 0.2f, 0.9f};
    auto* b = o->AddComponent<eng::Button>();
    label(world, "label", o, caption, 40);
    return b;
}

eng::Animator* toggleAnimator(eng::GameObject* o, const std::string& parameter, const std::string& offState,
                              const std::string& onState, const std::string& path, eng::AnimProperty property, float offValue,
                              float onValue, float seconds) {
    auto* anim = o->AddComponent<eng::Animator>();
    // With offValue 0, onValue 2 and seconds 0.5, the on clip runs from 0 to 2 in half a second
    // and the off clip from 2 back to 0.
    auto clip = [&](const std::string& name, float from, float to) {
        auto c = std::make_shared<eng::AnimationClip>();
        c->name = name;
        c->length = seconds;
        c->curves.push_back({path, property, {{0.0f, from}, {seconds, to}}});
        return c;
    };
    anim->addState(offState, clip(offState, onValue, offValue));
    anim->addState(onState, clip(onState, offValue, onValue));
    // Both keys hold offValue. Starting in offState instead would play its clip from onValue, so
    // the scene would open with something visibly switching off.
    anim->addState("Idle", clip("Idle", offValue, offValue));
    anim->defaultState = "Idle";
    // Idle leads only to onState; after the first switch on, the other two states alternate and
    // Idle is not entered again.
    anim->transitions.push_back({"Idle", onState, {{parameter, eng::AnimatorCondition::Mode::If, 0.0f}}, false, 1.0f});
    anim->transitions.push_back({offState, onState, {{parameter, eng::AnimatorCondition::Mode::If, 0.0f}}, false, 1.0f});
    anim->transitions.push_back({onState, offState, {{parameter, eng::AnimatorCondition::Mode::IfNot, 0.0f}}, false, 1.0f});
    return anim;
}

} // namespace scenes::office
