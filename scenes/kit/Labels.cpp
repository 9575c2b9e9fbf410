#include "scenes/kit/Labels.h"

#include "engine/core/World.h"
#include "game/localization/LanguageTables.h"
#include "game/localization/TextLocalization.h"
#include "game/localization/Untranslated.h"

namespace scenes::kit {
namespace {

eng::Text* words(eng::GameObject* o, const Words& w, int fontSize, eng::Color color) {
    // The new object wakes only once its key is set, also when made outside a scene load.
    o->SetActive(false);
    auto* t = o->AddComponent<eng::Text>();
    t->text = w.text;
    t->fontSize = fontSize < kMinFontSize ? kMinFontSize : fontSize;
    t->color = color;
    if (!w.key.empty()) {
        // English until the language keeper labels it, which it does at every scene load.
        if (const std::string* english = builtInTables().english->find(w.key)) t->text = *english;
        auto* keyed = o->AddComponent<TextLocalization>();
        keyed->text = t;
        keyed->key = w.key;
    } else if (w.untranslated) {
        o->AddComponent<Untranslated>();
    }
    o->SetActive(true);
    return t;
}

} // namespace

Words tr(std::string key) {
    Words w("");
    w.key = std::move(key);
    return w;
}

Words asIs(std::string words) {
    Words w(std::move(words));
    w.untranslated = true;
    return w;
}

eng::Text* label(eng::World& world, eng::GameObject* parent, const std::string& name, const Words& w, int fontSize,
                 eng::Color color) {
    eng::GameObject* o = world.create(name, parent);
    fill(o);
    return words(o, w, fontSize, color);
}

eng::Text* text(eng::World& world, eng::GameObject* parent, const std::string& name, const Words& w,
                const Place& place, int fontSize, eng::Color color, eng::TextAnchor alignment) {
    eng::GameObject* o = world.create(name, parent);
    rect(o, place);
    eng::Text* t = words(o, w, fontSize, color);
    t->alignment = alignment;
    return t;
}

} // namespace scenes::kit
